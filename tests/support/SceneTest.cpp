/*
 * Builds a fresh world for each test of one game's scene and moves it forward by hand. SetUp makes
 * the data folder, sets the shared game state, prepares screen, renderer, input and driver for a
 * scripted fixture, and registers the scene; the test then loads it and steps frames. The
 * controller's flags are static and outlive a test, so they are lowered both before and after.
 * TearDown goes from the driver to the data to the renderer, and that order matters.
 */
#include "tests/support/SceneTest.h"

#include "tests/support/Headless.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/GamePlayUIController.h"
#include "services/GlobalScript.h"

namespace kq::testing {

namespace {
constexpr double kFrame = 1.0 / 60.0;
constexpr int kWidth = 720, kHeight = 1280;
}  // namespace

void SceneTest::SetUp() {
    data = std::make_unique<DataFolder>("kq-scene-" + std::to_string(game_.gameId));
    GlobalScript::gameData.game_id = std::to_string(game_.gameId);
    GamePlayUIController::tutorialBool = false;
    GamePlayUIController::replayBool = false;
    GamePlayUIController::levelReplayBool = false;
    if (scripted_) {
        Screen::width = kWidth;
        Screen::height = kHeight;
        if (setup_.renderer) {
            StartRenderer();
            // A fatal check inside StartRenderer only leaves that function, so SetUp has to look
            // for the failure and stop by itself.
            if (HasFatalFailure()) return;
        }
        if (setup_.input) {
            Input::Install();
            UISystem::Install();
        }
        driver = std::make_unique<ScriptDriver>();
        driver->outputDir = "screenshots";
    }
    // The scene is only registered here; nothing of it exists until the test calls LoadGame and
    // steps a frame.
    ASSERT_TRUE(AddGameScene(game_));
}

void SceneTest::TearDown() {
    driver.reset();
    data.reset();  // the world first, while the renderer is still there
    // Only a renderer that this fixture started successfully is shut down.
    if (rendering_) RenderSystem::Shutdown();
    rendering_ = false;
    GamePlayUIController::tutorialBool = false;
    GamePlayUIController::replayBool = false;
    GamePlayUIController::levelReplayBool = false;
}

void SceneTest::StartRenderer() {
    if (rendering_) return;
    ASSERT_TRUE(StartHeadless(kWidth, kHeight));
    rendering_ = true;
}

void SceneTest::Run(const std::string& line) {
    // The constructor without a SceneSetup leaves driver null, so this check fails the test with a
    // hint before the null pointer is used.
    ASSERT_TRUE(driver) << "the fixture was made without a SceneSetup: " << line;
    ASSERT_TRUE(driver->RunLine(line)) << line << ": " << driver->error();
}

bool SceneTest::Active(const std::string& name) {
    return GameObject::Find(name) != nullptr;
}

std::string SceneTest::TextOf(const std::string& name) {
    GameObject* go = GameObject::Find(name);
    Text* t = go ? go->GetComponent<Text>() : nullptr;
    return t ? t->text() : "<none>";
}

void SceneTest::LoadGame() const {
    SceneManager::LoadScene(GameSceneName(game_));
}

void SceneTest::Step(double seconds) {
    // Adding 0.5 rounds to the nearest frame: 3.3 s gives 198 frames even if the product lands
    // just under 198, and 0.01 s still gives one.
    for (int f = 0; f < int(seconds * 60 + 0.5); ++f) Engine::Step(kFrame);
}

bool SceneTest::StepUntil(const std::function<bool()>& done, double seconds) {
    // The predicate is tested before each frame, so one that already holds costs no step. The test
    // after the loop sees the result of the last frame: 5 s means up to 300 steps and 301 tests.
    for (int f = 0; f < int(seconds * 60); ++f) {
        if (done()) return true;
        Engine::Step(kFrame);
    }
    return done();
}

// Calls the button component directly, without pointer input, so it also works in a fixture
// without a SceneSetup.
void SceneTest::Press(const std::string& name) {
    GameObject* go = GameObject::Find(name);
    ASSERT_NE(go, nullptr) << name;
    auto* button = go->GetComponent<Button>();
    ASSERT_NE(button, nullptr) << name << " has no button";
    button->Press();
}

void SceneTest::WaitOnStartPanel() {
    ASSERT_TRUE(StepUntil(
        [] {
            // The controller may not exist in the first frames after loading, so a null instance
            // just means to keep stepping.
            GamePlayUIController* c = GamePlayUIController::instance();
            return c && c->waitingForPlay() && Active("MainMenu");
        },
        5))
        << "the start panel never waited for its play button";
}

void SceneTest::PlayFromStartPanel() {
    WaitOnStartPanel();
    // The failed wait returns here as usual; without this check the press would add a second,
    // misleading failure.
    if (::testing::Test::HasFatalFailure()) return;
    Press("PlayButton");
}

}  // namespace kq::testing
