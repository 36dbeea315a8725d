// Every set that returned is on disk: a child process writing settings is SIGKILLed, the parent
// reopens the store and reads every value back.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/store/PlayerPrefs.h"
#include "engine/store/PlayerPrefsX.h"
#include "tests/engine/files/TempFolder.h"

namespace kq {
namespace {

using kq::testing::TempFolder;

int ValueFor(int i) {
    return i * 7919 - 3;
}

std::string Key(int i) {
    std::string key = "k";
    key += std::to_string(i);
    return key;
}

std::string TextFor(int i) {
    std::string text = "text ";
    text += std::to_string(i);
    return text;
}

// The child writes keys 0, 1, 2, ... and reports each finished SetInt through the pipe. With
// `killSelfAfter` >= 0 it kills itself right after that SetInt returns; otherwise it writes until
// the parent kills it.
void RunChild(const std::string& path, int reportFd, int killSelfAfter) {
    PlayerPrefs::Open(path);
    for (int i = 0;; ++i) {
        std::string key = Key(i);
        PlayerPrefs::SetString(key + "s", TextFor(i));
        PlayerPrefsX::SetIntArray(key + "a", {i, -i});
        PlayerPrefs::SetInt(key, ValueFor(i));
        if (i == killSelfAfter) kill(getpid(), SIGKILL);
        if (write(reportFd, &i, sizeof i) != sizeof i) _exit(3);
    }
}

// Starts the child and returns the highest index whose SetInt it reported done.
int WriteUntilKilled(const std::string& path, int killSelfAfter, int parentKillsAt) {
    PlayerPrefs::Close();
    int fds[2];
    if (pipe(fds) != 0) return -2;
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        RunChild(path, fds[1], killSelfAfter);
        _exit(0);
    }
    close(fds[1]);
    int last = killSelfAfter >= 0 ? killSelfAfter : -1;
    int i = 0;
    while (read(fds[0], &i, sizeof i) == sizeof i) {
        last = std::max(last, i);
        if (i == parentKillsAt) kill(child, SIGKILL);
    }
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    return last;
}

void ExpectEverySetUpTo(const std::string& path, int last) {
    ASSERT_TRUE(PlayerPrefs::Open(path));
    for (int i = 0; i <= last; ++i) {
        std::string key = Key(i);
        ASSERT_EQ(PlayerPrefs::GetInt(key, INT32_MIN), ValueFor(i)) << key;
        ASSERT_EQ(PlayerPrefs::GetString(key + "s"), TextFor(i)) << key;
        ASSERT_EQ(PlayerPrefsX::GetIntArray(key + "a"), (std::vector<int>{i, -i})) << key;
    }
    PlayerPrefs::Close();
}

TEST(StoreKill, KilledRightAfterSetIntReturnsKeepsEveryValue) {
    TempFolder tmp;
    std::string path = tmp / "PlayerPrefs.sqlite";
    int last = WriteUntilKilled(path, 40, -1);
    ASSERT_EQ(last, 40);
    ExpectEverySetUpTo(path, last);
}

TEST(StoreKill, KilledWhileWritingKeepsEveryReportedValue) {
    TempFolder tmp;
    std::string path = tmp / "PlayerPrefs.sqlite";
    int last = WriteUntilKilled(path, -1, 300);
    ASSERT_GE(last, 300);
    ExpectEverySetUpTo(path, last);
    // A second run on the recovered file appends to it.
    int again = WriteUntilKilled(path, 5, -1);
    ExpectEverySetUpTo(path, again);
}

}  // namespace
}  // namespace kq
