// The fixture of every game's tests: a data folder with a user signed in on the real local
// service, the headless renderer, the HTTP queue polled each frame, a games-menu stand-in to quit
// to, and the game opened as the program's --open-game does. What the service stored is read back
// from its database: the user's results of a game, its progress and its tutorial status.
//
//   class FishPlay : public kq::testing::GameTest {};
//   TEST_F(FishPlay, ...) {
//       ASSERT_TRUE(OpenGame(games::fish_arithmetic()));
//       Run("wait-until-active GamePlayPanel 20");
//       Run("tap Key1");
//       EXPECT_EQ(Results(1), 1);
//   }
//
// Link the target kq_game_fixture (with the game's own library).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/testing/ScriptDriver.h"
#include "framework/GameTable.h"
#include "tests/support/DataFolder.h"
#include "tests/support/LocalService.h"

namespace kq::testing {

class GameTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Options of the service (for example {"--fault", "user-game-info=500"}), read by SetUp.
    virtual std::vector<std::string> ServiceArgs() { return {}; }

    // Adds the game's scene and opens it as --open-game does (session, records, loading overlay),
    // then steps until the scene is the active one. The language is the one stored (English
    // unless the test chose another before).
    bool OpenGame(const GameRegistration& game, double seconds = 10.0);
    // A game with a start-panel demo opens on its start panel: waits for it to wait for its play
    // button, checks the demo is on show, and taps the button.
    void PlayFromStartPanel();
    // Stores the language the next OpenGame shows: 1 English, 2 Arabic (read right to left).
    static void Language(int index);
    // One script-driver line (tap NAME, wait SECONDS, expect-text NAME "TEXT", ...); a failed
    // check fails the test with the driver's message.
    void Run(const std::string& line);
    // Steps frames of 1/60 s until the predicate holds, waiting briefly on the network between
    // frames; false after `seconds` of stepped time.
    bool StepUntil(const std::function<bool()>& done, double seconds = 10.0);
    void StepSeconds(double seconds);
    // What the object shows (its own or its label's text); empty when there is no such object.
    static std::string Shown(const std::string& name);

    // Runs the play's clock (the object "Clock") down to its last seconds, continues past the
    // score board (with a screenshot of it when `screenshot` is given) and checks that exactly one
    // result of the game reached the service, with the points the board showed.
    void ExpectOneResultAtTheClockEnd(int gameId, const std::string& screenshot = "");

    // The signed-in user's results of a game on the service, and the last one's score.
    int Results(int gameId) const;
    std::optional<int> LastScore(int gameId) const;
    // A number of the last result of a game: "score", "highscore", "unlock_level", "level",
    // "rating" or "custom" (the correct answers); nothing before a result.
    std::optional<int> LastResult(int gameId, const std::string& column) const;
    // The results of a game sent in daily training with that group ("easy", ...).
    int TrainingResults(int gameId, const std::string& group) const;
    // A text of the last result of a game: "stat_1" or "stat_2"; nothing before a result.
    std::optional<std::string> LastResultText(int gameId, const std::string& column) const;
    // The user's progress of a game on the service ("unlock_level"); nothing before a result.
    std::optional<int> UnlockLevel(int gameId) const;
    // The user's tutorial status of a game on the service; nothing before it was ever set.
    std::optional<int> TutorialStatus(int gameId) const;
    // One statement on the service's database (ServiceData.h's ServiceInt), and the signed-in
    // user's row id there as a sub-query.
    int ServiceInt(const std::string& sql) const;
    std::string UserRow() const;
    // Today's training plan of the signed-in user: the easy list's games (ids joined by commas).
    bool PlanTraining(const std::string& easyIds) const;

    // A data folder for the program itself (--data-dir) holding this user's session and
    // language; the program must not share the test's open settings file.
    std::string ProgramDataFolder(const std::string& name = "program");
    // Runs the kivoquest program with `args` (after the program's path) and the service's
    // --server; its exit code, or -1 when it was still running after `timeoutSeconds` of its own
    // processor time (it is then killed). A busy machine slows the program without counting
    // against it; one that waits without working is stopped after four times the limit in wall
    // time and 30 s more. `elapsed` receives the wall time it ran.
    int RunProgram(const std::vector<std::string>& args, double timeoutSeconds,
                   double* elapsed = nullptr) const;
    // Where screenshots go (build/screenshots).
    static std::string ScreenshotDir();
    // The kivoquest program's path, for a test that starts and stops it itself.
    static std::string AppBinary();

    std::unique_ptr<DataFolder> data;
    std::unique_ptr<LocalService> service;
    std::unique_ptr<ScriptDriver> driver;
    std::string token;  // the signed-in user's bearer token, without "Bearer "
    std::string email;

  private:
    std::optional<int> QueryInt(const std::string& sql, int gameId) const;
    std::optional<std::string> QueryText(const std::string& sql, int gameId) const;
    int hook_ = 0;
};

}  // namespace kq::testing
