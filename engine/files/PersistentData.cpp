// The persistent data folder and atomic file writes on POSIX.
#include "engine/files/PersistentData.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>

namespace kq::files {
namespace {

namespace fs = std::filesystem;

// Chooses and creates the app's data folder and wraps POSIX file calls in helpers that report
// failure through their return value. The chosen folder is the one piece of shared path state, and
// both functions that touch it hold this mutex. A write goes to a temporary file, is flushed,
// renamed over the target, and then the folder entry is flushed too.
std::mutex& PathMutex() {
    static std::mutex mutex;
    return mutex;
}

// Hands out a reference to the shared string, so callers hold PathMutex while using it. Empty
// means that no folder was chosen.
std::string& ChosenPath() {
    static std::string path;
    return path;
}

// An absolute XDG_DATA_HOME wins, so "/data" gives "/data/kivoquest". After it come a non-empty
// HOME, the user's passwd entry and finally the working folder.
std::string DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG rules ignore relative values.
    if (xdg && xdg[0] == '/') return (fs::path(xdg) / "kivoquest").string();
    const char* home = std::getenv("HOME");
    const char* base = ".";
    if (home && home[0]) {
        base = home;
    } else if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) {
        base = pw->pw_dir;
    }
    return (fs::path(base) / ".local/share/kivoquest").string();
}

// Read this right after the failing call, since later calls may overwrite errno.
std::string ErrorText() {
    return std::strerror(errno);
}

// write may accept only part of the data: if it takes 4 of 10 bytes, the next round offers the
// remaining 6 from offset 4. An interrupted call is simply repeated.
bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

// Makes a finished rename survive a crash of the machine, not only of the process.
void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Best effort: the rename has already happened, so a folder that cannot be opened does not
    // turn the write into a failure.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string PersistentDataPath() {
    std::string path;
    {
        // The lock covers only the copy of the path, so the disk work below does not hold up other
        // callers.
        std::lock_guard lock(PathMutex());
        path = ChosenPath().empty() ? DefaultPath() : ChosenPath();
    }
    if (!CreateDirectories(path)) LogWarning("cannot create the data folder " + path);
    return path;
}

void SetPersistentDataPath(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    // Made absolute now, so that a later change of the working folder does not move the data.
    std::error_code ec;
    if (!path.empty() && path[0] != '/') path = fs::absolute(path, ec).string();
    std::lock_guard lock(PathMutex());
    ChosenPath() = std::move(path);
}

bool CreateDirectories(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories also returns false when the folder was already there, so the result comes
    // from looking at the path. A plain file in its place gives false.
    return fs::is_directory(path, ec);
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::exists(path, ec);
}

std::optional<std::string> ReadFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    // Checked on the open descriptor, so it concerns the very file that will be read; folders,
    // pipes and devices are refused.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string data;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        // Zero marks the end of the file. An empty file therefore yields an empty string, not
        // nullopt.
        if (n == 0) break;
        data.append(buffer, size_t(n));
    }
    ::close(fd);
    return data;
}

bool WriteFileAtomic(const std::string& path, const std::string& data, unsigned mode) {
    if (path.empty()) return false;
    std::string folder = fs::path(path).parent_path().string();
    if (!folder.empty() && !CreateDirectories(folder)) {
        LogWarning("cannot create the folder " + folder);
        return false;
    }
    static std::atomic<unsigned> counter{0};
    // The process id keeps processes apart and the counter keeps calls within one apart. The file
    // sits beside the target because rename cannot cross file systems.
    std::string temp =
        path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode_t(mode));
    if (fd < 0) {
        LogWarning("cannot write " + path + ": " + ErrorText());
        return false;
    }
    // The data must reach the disk before the rename, or a crash could leave the final name on
    // incomplete contents.
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    // Captured before close, which may change errno.
    std::string why = ok ? "" : ErrorText();
    // close stands first in the condition so that the descriptor is released after a failed write
    // too.
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        why = ErrorText();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        LogWarning("cannot write " + path + ": " + why);
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool EnsureFile(const std::string& path) {
    if (path.empty()) return false;
    std::string folder = fs::path(path).parent_path().string();
    if (!folder.empty() && !CreateDirectories(folder)) return false;
    // Without O_TRUNC an existing file keeps its contents, and without O_EXCL its presence is no
    // error.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool DeleteFile(const std::string& path) {
    return !path.empty() && ::unlink(path.c_str()) == 0;
}

void LogWarning(const std::string& message) {
    std::fprintf(stderr, "[warning] %s\n", message.c_str());
    std::fflush(stderr);
}

}  // namespace kq::files
