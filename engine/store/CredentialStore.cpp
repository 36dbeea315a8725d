// Credential files: owner-only folder and files, no symlinks followed, values never logged.
#include "engine/store/CredentialStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

#include "engine/files/PersistentData.h"

namespace kq {
namespace {

// Stores each secret as one file named after it, checking the folder again on each access to a
// file. Set, Get and Delete take this mutex, then go through SecretPath, which checks the name and
// creates or tightens the folder; an empty path means refusal and ends the call. The helpers
// expect the mutex to be held already and do not lock it themselves, because it is not recursive.
// Warnings carry names and paths but not the secret.
std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

// Empty means that no folder was chosen and the default applies. Read and write it with the mutex
// held.
std::string& ChosenFolder() {
    static std::string folder;
    return folder;
}

bool ValidName(const std::string& name) {
    // Refusing a leading dot rules out "." and "..". As '/' is not an accepted character either, a
    // name cannot lead out of the folder; "a..b" is harmless and passes.
    if (name.empty() || name.size() > 128 || name[0] == '.') return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

std::string FolderLocked() {
    return ChosenFolder().empty() ? files::PersistentDataPath() + "/credentials" : ChosenFolder();
}

// The folder, created or tightened to 0700; empty when it cannot be trusted.
std::string SecureFolder() {
    std::string folder = FolderLocked();
    if (!files::CreateDirectories(folder)) {
        files::LogWarning("credentials: cannot create " + folder);
        return {};
    }
    struct stat st {};
    // lstat describes a symlink itself and not its target, so a link to a folder fails the S_ISDIR
    // test.
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
        files::LogWarning("credentials: " + folder + " is not a folder of this user");
        return {};
    }
    // Only the permission bits are compared: a folder at 0755 is changed to 0700, and one already
    // at 0700 is left alone.
    if ((st.st_mode & 0777) != 0700 && ::chmod(folder.c_str(), 0700) != 0) {
        files::LogWarning("credentials: cannot restrict " + folder);
        return {};
    }
    return folder;
}

std::string SecretPath(const std::string& name) {
    if (!ValidName(name)) {
        files::LogWarning("credentials: refused the name \"" + name + "\"");
        return {};
    }
    std::string folder = SecureFolder();
    return folder.empty() ? std::string() : folder + "/" + name;
}

}  // namespace

bool CredentialStore::Set(const std::string& name, const std::string& secret) {
    std::lock_guard lock(Mutex());
    std::string path = SecretPath(name);
    if (path.empty()) return false;
    if (!files::WriteFileAtomic(path, secret, 0600)) {
        files::LogWarning("credentials: cannot store \"" + name + "\"");
        return false;
    }
    return true;
}

std::optional<std::string> CredentialStore::Get(const std::string& name) {
    std::lock_guard lock(Mutex());
    std::string path = SecretPath(name);
    if (path.empty()) return std::nullopt;
    // O_NOFOLLOW makes the open fail when the file itself is a symlink, and O_CLOEXEC keeps the
    // descriptor out of programs this process starts.
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // A secret that was never stored is a normal answer, so a missing file is not logged.
        if (errno != ENOENT) files::LogWarning("credentials: cannot read \"" + name + "\"");
        return std::nullopt;
    }
    struct stat st {};
    // Checks the open descriptor and not the path, so the file examined is the one read below even
    // if the name is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        files::LogWarning("credentials: \"" + name + "\" is not a file of this user");
        return std::nullopt;
    }
    // A copy put there by hand may be readable by others; close that gap before using it.
    if ((st.st_mode & 077) != 0) ::fchmod(fd, 0600);
    std::string secret;
    char buffer[4096];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before it delivered data; this is no failure, so it is
        // tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            files::LogWarning("credentials: cannot read \"" + name + "\"");
            return std::nullopt;
        }
        if (n == 0) break;
        // Appends by count, so zero bytes inside a secret are kept.
        secret.append(buffer, size_t(n));
    }
    ::close(fd);
    return secret;
}

bool CredentialStore::Has(const std::string& name) {
    // Takes no lock of its own, since Get does and locking twice would deadlock. A secret that
    // exists but cannot be read counts as absent.
    return Get(name).has_value();
}

bool CredentialStore::Delete(const std::string& name) {
    std::lock_guard lock(Mutex());
    std::string path = SecretPath(name);
    if (path.empty()) return false;
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

// Trailing slashes go, because SecretPath adds its own: "/data/keys//" becomes "/data/keys", while
// "/" stays. The folder is not created or checked until a secret is next accessed.
void CredentialStore::SetFolder(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    std::lock_guard lock(Mutex());
    ChosenFolder() = std::move(folder);
}

std::string CredentialStore::Folder() {
    std::lock_guard lock(Mutex());
    return FolderLocked();
}

}  // namespace kq
