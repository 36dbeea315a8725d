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
// A game whose tests tap and drag through the script driver, or take screenshots, asks for the
// input and the renderer with a SceneSetup (the screen is 720 x 1280 either way):
//
//   TangramScene() : SceneTest(games::tangram(), {.renderer = true, .input = true}) {}
//   TEST_F(TangramScene, ...) { LoadGame(); Step(0.5); Run("tap BoardButton0"); ... }
//
// Link the target kq_scene_fixture.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/testing/ScriptDriver.h"
#include "framework/GameTable.h"
#include "tests/support/DataFolder.h"

namespace kq::testing {

// What a scene's tests need besides the scene.
struct SceneSetup {
    // The headless renderer from SetUp on (screenshots, text measured by the font). Without it,
    // StartRenderer() starts it when a test needs it: frames that draw nothing stay quick.
    bool renderer = false;
    // The pointer input and the UI's event system, so that the script driver's taps and drags
    // reach the scene as a player's would.
    bool input = false;
};

class SceneTest : public ::testing::Test {
  protected:
    explicit SceneTest(GameRegistration game) : game_(std::move(game)) {}
    SceneTest(GameRegistration game, SceneSetup setup)
        : game_(std::move(game)), setup_(setup), scripted_(true) {}
    void SetUp() override;
    void TearDown() override;

    // Loads the game's scene (it starts on the next frame).
    void LoadGame() const;
    static void Step(double seconds);
    // Steps until the predicate holds; false after `seconds` of stepped time.
    static bool StepUntil(const std::function<bool()>& done, double seconds);
    // Presses the button of the object `name` (the test fails when there is none).
    static void Press(const std::string& name);
    // A game with a start-panel demo opens on its start panel: steps until the panel waits for
    // its play button (the test fails when it never does)...
    static void WaitOnStartPanel();
    // ... and presses it.
    static void PlayFromStartPanel();

    // With a SceneSetup: one script-driver line (tap NAME, drag-to NAME TARGET SECONDS,
    // screenshot FILE.png, ...); a failed command fails the test with the driver's message.
    void Run(const std::string& line);
    // Starts the headless renderer at 720 x 1280 (once; stopped at the end of the test).
    void StartRenderer();
    // Whether an active object of that name exists.
    static bool Active(const std::string& name);
    // The text of the object's own Text, or "<none>" when there is no such object or text.
    static std::string TextOf(const std::string& name);

    std::unique_ptr<DataFolder> data;
    // With a SceneSetup: stepping 1/60 s frames, screenshots in "screenshots".
    std::unique_ptr<ScriptDriver> driver;

  private:
    GameRegistration game_;
    SceneSetup setup_;
    bool scripted_ = false;
    bool rendering_ = false;
};

}  // namespace kq::testing
