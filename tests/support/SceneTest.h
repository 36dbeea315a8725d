// The fixture of a game's scene tests that need no server: a fresh data folder, the game's id as
// the current game, the tutorial flag down and the game's scene added. Frames are stepped by hand
// at 1/60 s; nothing waits on the wall clock.
//
//   class PigeonScene : public kq::testing::SceneTest {
//     protected:
//       PigeonScene() : SceneTest(games::pigeon()) {}
//   };
//   TEST_F(PigeonScene, ...) { LoadGame(); Step(3.3); Press("PlayButton"); ... }
//
// Link the target kq_scene_fixture.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "framework/GameTable.h"
#include "tests/support/DataFolder.h"

namespace kq::testing {

class SceneTest : public ::testing::Test {
  protected:
    explicit SceneTest(GameRegistration game) : game_(std::move(game)) {}
    void SetUp() override;
    void TearDown() override;

    // Loads the game's scene (it starts on the next frame).
    void LoadGame() const;
    static void Step(double seconds);
    // Steps until the predicate holds; false after `seconds` of stepped time.
    static bool StepUntil(const std::function<bool()>& done, double seconds);
    // Presses the button of the object `name` (the test fails when there is none).
    static void Press(const std::string& name);

    std::unique_ptr<DataFolder> data;

  private:
    GameRegistration game_;
};

}  // namespace kq::testing
