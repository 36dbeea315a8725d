#include "tests/support/SceneTest.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "framework/GamePlayUIController.h"
#include "services/GlobalScript.h"

namespace kq::testing {

namespace {
constexpr double kFrame = 1.0 / 60.0;
}

void SceneTest::SetUp() {
    data = std::make_unique<DataFolder>("kq-scene-" + std::to_string(game_.gameId));
    GlobalScript::gameData.game_id = std::to_string(game_.gameId);
    GamePlayUIController::tutorialBool = false;
    ASSERT_TRUE(AddGameScene(game_));
}

void SceneTest::TearDown() {
    data.reset();
    GamePlayUIController::tutorialBool = false;
}

void SceneTest::LoadGame() const {
    SceneManager::LoadScene(GameSceneName(game_));
}

void SceneTest::Step(double seconds) {
    for (int f = 0; f < int(seconds * 60 + 0.5); ++f) Engine::Step(kFrame);
}

bool SceneTest::StepUntil(const std::function<bool()>& done, double seconds) {
    for (int f = 0; f < int(seconds * 60); ++f) {
        if (done()) return true;
        Engine::Step(kFrame);
    }
    return done();
}

void SceneTest::Press(const std::string& name) {
    GameObject* go = GameObject::Find(name);
    ASSERT_NE(go, nullptr) << name;
    auto* button = go->GetComponent<Button>();
    ASSERT_NE(button, nullptr) << name << " has no button";
    button->Press();
}

}  // namespace kq::testing
