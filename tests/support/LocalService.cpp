// The test helper that runs kivoquest-service as a child process.
#include "tests/support/LocalService.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

extern char** environ;

namespace kq::testing {

// Returns once the child has printed its address, or after about 20 s. Nothing is thrown: each
// failure leaves port_ at 0 and a reason in error_, so callers must check ok() first.
LocalService::LocalService(std::vector<std::string> extra_args) {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char folder[] = "/tmp/kq-service-XXXXXX";
    if (!mkdtemp(folder)) {
        error_ = "cannot make a data folder";
        return;
    }
    data_dir_ = folder;
    int out[2];
    if (pipe(out) != 0) {
        error_ = "cannot make a pipe";
        return;
    }
    // Port 0 lets the system pick a free port, so services of parallel tests do not collide; the
    // number comes back on the child's first output line.
    std::vector<std::string> args = {KQ_SERVICE_BINARY, "--port", "0",       "--bind",
                                     "127.0.0.1",       "--data", data_dir_, "--test-routes"};
    args.insert(args.end(), extra_args.begin(), extra_args.end());
    std::vector<char*> argv;
    // argv points into the strings of args, so args must be complete before this loop and stay
    // unchanged until the spawn.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, LogPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to go: while it is open, a child that dies early
    // gives no end of file and the loop below runs to its deadline.
    close(out[1]);
    if (rc != 0) {
        pid_ = -1;
        close(out[0]);
        error_ = std::string("cannot start ") + KQ_SERVICE_BINARY;
        return;
    }
    // The first line names the address: "kivoquest-service listening on
    // http://127.0.0.1:N/api/auth/".
    std::string line;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The line may arrive in pieces, so they are gathered up to the newline. Polling in 200 ms
    // slices lets the deadline be checked while the child is silent; a read of 0 means it closed
    // its output.
    while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, 200) <= 0) continue;
        char buffer[256];
        ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        line.append(buffer, size_t(n));
    }
    close(out[0]);
    auto at = line.find("127.0.0.1:");
    if (at != std::string::npos) port_ = std::atoi(line.c_str() + at + 10);
    if (port_ <= 0) {
        error_ = "the service did not start; see " + LogPath();
        Stop();
    }
}

// The process is stopped before its folder is removed. KQ_KEEP_SERVICE_DATA keeps the folder
// whatever its value, even an empty one.
LocalService::~LocalService() {
    Stop();
    if (!data_dir_.empty() && !std::getenv("KQ_KEEP_SERVICE_DATA")) {
        std::error_code ec;
        std::filesystem::remove_all(data_dir_, ec);
    }
}

void LocalService::Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // 100 tries of 50 ms give the service about 5 s to end by itself.
    for (int i = 0; i < 100; ++i) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            // Cleared before the check, so a later Stop() returns at once and cannot signal a
            // process that has reused the number.
            pid_ = -1;
            CheckEnd(status);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

void LocalService::CheckEnd(int status) const {
    // A clean stop ends with 0. Anything else (a crash, or a sanitizer's report, which ends the
    // process with an error) would pass unseen, since the log goes with the data folder: show the
    // log and end this test process with the failure.
    const bool clean = (WIFEXITED(status) && WEXITSTATUS(status) == 0) ||
                       (WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    // Without a port the start itself failed, which error_ already tells, so the test process goes
    // on.
    if (clean || port_ <= 0) return;
    std::fprintf(stderr, "kivoquest-service ended badly (status %d); its log:\n", status);
    if (FILE* log = std::fopen(LogPath().c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, log)) > 0)
            std::fwrite(buffer, 1, n, stderr);
        std::fclose(log);
    }
    std::fflush(stderr);
    // abort() runs no destructors, so the data folder and its log stay on disk.
    std::abort();
}

std::string LocalService::BaseUrl() const {
    return Root() + "/api/auth/";
}

std::string LocalService::Root() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

}  // namespace kq::testing
