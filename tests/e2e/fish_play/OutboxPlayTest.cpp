// A play's result that the service did not take: kept in the outbox, shown on the board, sent at
// the program's next start exactly once; one whose answer was lost after it was stored is never
// sent again; a program killed after the failure sends it at the next start.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "BuildPaths.h"
#include "engine/core/GameObject.h"
#include "engine/files/PersistentData.h"
#include "engine/net/BlockingRequest.h"
#include "engine/store/PlayerPrefs.h"
#include "framework/Timer.h"
#include "games/numbers/fish_arithmetic/Scene.h"
#include "services/ResultOutbox.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ServiceData.h"

extern char** environ;

namespace kq {
namespace {

// The outbox file of a data folder: its number of results (0 when there is none).
int KeptIn(const std::string& folder) {
    std::optional<std::string> text = files::ReadFile(folder + "/Outbox.json");
    if (!text) return 0;
    size_t n = 0;
    for (size_t at = text->find("\"key\""); at != std::string::npos;
         at = text->find("\"key\"", at + 1))
        ++n;
    return int(n);
}

std::string WriteScript(const std::string& folder, const std::string& lines) {
    const std::string path = folder + "/start.script";
    std::ofstream(path) << lines;
    return path;
}

class OutboxPlay : public testing::GameTest {
  protected:
    // A fish play whose clock runs out with the tutorial seen, up to its board.
    void PlayToTheBoard(const std::string& screenshot) {
        PlayerPrefs::SetInt("TutorialFish", 1);
        ASSERT_TRUE(OpenGame(games::fish_arithmetic()));
        Run("wait-until-active GamePlayPanel 20");
        Timer* clock = GameObject::Find("Clock")->GetComponent<Timer>();
        clock->min = 0;
        clock->sec = 2;
        Run("wait-until-active ScoreBoardPanel 15");
        Run("wait 5");
        if (GameObject::Find("ContinueButton")) Run("tap ContinueButton");
        Run("wait 1.6");
        if (!screenshot.empty()) Run("screenshot " + screenshot);
    }
    // The results the service was sent (its request log).
    int Sends() const { return testing::ServiceLogLines(*service, "/api/auth/user-game-status "); }
    // The program started on a folder holding this user's session and the test's outbox, to the
    // games menu and a little longer.
    int NextStart(const std::string& folder) {
        std::filesystem::copy_file(data->path() + "/Outbox.json", folder + "/Outbox.json",
                                   std::filesystem::copy_options::overwrite_existing);
        return RunProgram({"--data-dir", folder, "--script",
                           WriteScript(folder, "wait-until-scene 0-GamesMenu 30\nwait 3\n")},
                          120);
    }
};

class RefusedOnce : public OutboxPlay {
    std::vector<std::string> ServiceArgs() override {
        return {"--fault", "user-game-status*1=status:500"};
    }
};

// Refused once: kept, and sent again after the next answer of the service (the board's own
// requests), once; the next start finds nothing more to send.
TEST_F(RefusedOnce, TheResultIsSentAgainOnceTheServiceAnswers) {
    PlayToTheBoard("");
    ASSERT_TRUE(StepUntil([&] { return Results(1) == 1; }, 10));
    StepSeconds(1);
    EXPECT_EQ(Sends(), 2) << "the refused send and the one re-send";
    EXPECT_TRUE(ResultOutbox::Entries().empty());
    EXPECT_EQ(KeptIn(data->path()), 0);
    EXPECT_EQ(GameObject::Find("ResultWaitingText"), nullptr) << "the line goes once it is sent";
    EXPECT_EQ(NextStart(ProgramDataFolder()), 0);
    EXPECT_EQ(Results(1), 1);
    EXPECT_EQ(Sends(), 2);
}

class Refused : public OutboxPlay {
    std::vector<std::string> ServiceArgs() override {
        return {"--fault", "user-game-status=status:503"};
    }

  protected:
    // Lets the service take results again.
    void ServiceBack() {
        HttpRequest clear("DELETE", service->Root() + "/test/faults");
        ASSERT_EQ(SendBlocking(clear).status, 200);
    }
};

TEST_F(Refused, TheResultWaitsOnTheBoardAndGoesAtTheNextStartOnce) {
    PlayToTheBoard("outbox_en_board.png");
    ASSERT_TRUE(StepUntil([] { return ResultOutbox::Entries().size() == 1; }, 10));
    StepSeconds(1);
    EXPECT_EQ(Results(1), 0);
    Run("expect-active ResultWaitingText");
    Run("expect-text ResultWaitingText \"Your result will be sent when the service is back.\"");
    EXPECT_EQ(KeptIn(data->path()), 1) << "on disk at once, not at the end of the run";

    ServiceBack();
    const std::string folder = ProgramDataFolder();
    EXPECT_EQ(NextStart(folder), 0);
    EXPECT_EQ(Results(1), 1);
    EXPECT_EQ(KeptIn(folder), 0);
    // Started again with the old outbox: the service knows the key and stores nothing new.
    EXPECT_EQ(NextStart(folder), 0);
    EXPECT_EQ(Results(1), 1);
}

TEST_F(Refused, TheBoardSaysItInArabic) {
    Language(2);
    PlayToTheBoard("outbox_ar_board.png");
    ASSERT_TRUE(StepUntil([] { return ResultOutbox::Entries().size() == 1; }, 10));
    StepSeconds(1);
    Run("expect-active ResultWaitingText");
    const std::string shown = Shown("ResultWaitingText");
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(shown.find("result"), std::string::npos) << "drawn in Arabic: " << shown;
}

class AnswerLost : public OutboxPlay {
    std::vector<std::string> ServiceArgs() override {
        return {"--fault", "user-game-status*1=lost"};
    }
};

TEST_F(AnswerLost, AStoredResultWhoseAnswerWasLostIsNeverSentAgain) {
    PlayToTheBoard("");
    ASSERT_TRUE(StepUntil([&] { return Results(1) == 1; }, 10));
    StepSeconds(1);
    EXPECT_TRUE(ResultOutbox::Entries().empty());
    EXPECT_EQ(GameObject::Find("ResultWaitingText"), nullptr) << "no line without a kept result";
    EXPECT_EQ(KeptIn(data->path()), 0);
    const std::string folder = ProgramDataFolder();
    EXPECT_EQ(RunProgram({"--data-dir", folder, "--script",
                          WriteScript(folder, "wait-until-scene 0-GamesMenu 30\nwait 3\n")},
                         120),
              0);
    EXPECT_EQ(Results(1), 1);
    EXPECT_EQ(Sends(), 1);
}

// The program keeps the result, tries again after later answers (refused too), and is killed;
// the next start, with the service taking results again, sends it once.
TEST_F(Refused, AProgramKilledAfterTheFailureSendsTheResultAtTheNextStart) {
    PlayToTheBoard("");
    ASSERT_TRUE(StepUntil([] { return ResultOutbox::Entries().size() == 1; }, 10));
    const std::string folder = ProgramDataFolder();
    std::filesystem::copy_file(data->path() + "/Outbox.json", folder + "/Outbox.json",
                               std::filesystem::copy_options::overwrite_existing);

    // Its start re-sends (refused again) and it runs on until it is killed.
    std::vector<std::string> all = {AppBinary(),
                                    "--headless",
                                    "--server",
                                    service->BaseUrl(),
                                    "--data-dir",
                                    folder,
                                    "--script",
                                    WriteScript(folder,
                                                "wait-until-scene 0-GamesMenu 30\n"
                                                "wait 100000\n")};
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, all[0].c_str(), nullptr, nullptr, argv.data(), environ), 0);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (Sends() < 2 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ::kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_EQ(Sends(), 2) << "the start's re-send, refused";
    EXPECT_EQ(KeptIn(folder), 1) << "a refused re-send keeps it";
    EXPECT_EQ(Results(1), 0);

    ServiceBack();
    EXPECT_EQ(RunProgram({"--data-dir", folder, "--script",
                          WriteScript(folder, "wait-until-scene 0-GamesMenu 30\nwait 3\n")},
                         120),
              0);
    EXPECT_EQ(Results(1), 1);
    EXPECT_EQ(KeptIn(folder), 0);
}

}  // namespace
}  // namespace kq
