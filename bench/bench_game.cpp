// Game benchmarks: one frame of the fish scene in play, and of the space gun with 200 meteors under
// a full volley (logic, physics and the offscreen render).
#include <filesystem>

#include "bench_report.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/files/PersistentData.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "framework/Timer.h"
#include "games/action/space_gun/Gun.h"
#include "games/action/space_gun/MeteorSpawner.h"
#include "games/action/space_gun/Scene.h"
#include "games/action/space_gun/SpacegunManager.h"
#include "games/numbers/fish_arithmetic/FishGameManager.h"
#include "games/numbers/fish_arithmetic/RandomNumberAssignment.h"
#include "games/numbers/fish_arithmetic/Scene.h"
#include "services/GlobalScript.h"
#include "tests/support/DataFolder.h"

namespace {

// The program's window size; fish crossing, releases, an answer popping a balloon now and then.
void BM_FishFrame(benchmark::State& state) {
    using namespace kq;
    kq::testing::DataFolder data("kq-bench-fish");
    PlayerPrefs::SetInt("TutorialFish", 1);
    Engine::Reset();
    RenderSettings rs;
    rs.width = 540;
    rs.height = 960;
    RenderSystem::Init(rs);
    Input::Install();
    UISystem::Install();
    GlobalScript::gameData.game_id = "1";
    AddGameScene(games::fish_arithmetic());
    SceneManager::LoadScene(GameSceneName(games::fish_arithmetic()));
    for (int f = 0; f < 240; ++f) Engine::Step(1.0 / 60.0);  // past the count-down
    KivoScoringSystem::instance()->healthIndex = 1 << 20;    // a play that goes on
    Timer::timerBool = false;
    int frame = 0;
    kq::bench::Measure(state, "ms", [&] {
        if (++frame % 45 == 0)
            if (FishGameManager* m = FishGameManager::instance())
                for (int i = 0; i < fish::kSlots; ++i)
                    if (m->OnScreen(i)) {
                        m->answerString =
                            std::to_string(RandomNumberAssignment::fishGameResult[size_t(i)]);
                        m->AnswerChecking();
                        break;
                    }
        Engine::Step(1.0 / 60.0);
    });
    Engine::Reset();
    RenderSystem::Shutdown();
}
BENCHMARK(BM_FishFrame)->Name("game.fish_frame");

// Level 60 with 300 bullets a second (45 rows of fire) held at the middle, 200 meteors in play.
bool HoldAtTheMiddle(float& x) {
    x = 0;
    return true;
}
void BM_SpaceGunFrame(benchmark::State& state) {
    using namespace kq;
    kq::testing::DataFolder data("kq-bench-space-gun");
    PlayerPrefs::SetInt("TutorialSpaceGun", 1);
    PlayerPrefs::SetInt("curruntLevel", 60);
    Engine::Reset();
    RenderSettings rs;
    rs.width = 540;
    rs.height = 960;
    RenderSystem::Init(rs);
    Input::Install();
    UISystem::Install();
    GlobalScript::gameData.game_id = "9";
    AddGameScene(games::space_gun());
    SceneManager::LoadScene(GameSceneName(games::space_gun()));
    Engine::Step(1.0 / 60.0);
    if (GameObject* play = GameObject::Find("PlayButton"))
        if (auto* b = play->GetComponent<Button>()) b->onClick.Invoke();
    for (int f = 0; f < 240; ++f) Engine::Step(1.0 / 60.0);  // past the count-down
    Gun::pointerOverride = &HoldAtTheMiddle;
    if (Gun* gun = Gun::Instance()) gun->NormalBullets(300);
    if (MeteorSpawner* s = MeteorSpawner::Instance()) {
        s->set_enabled(false);  // exactly the 200 below
        for (int i = 0; i < 200; ++i) s->SpawnBall(1 + i % 5, 1 << 30);
    }
    for (int f = 0; f < 120; ++f) Engine::Step(1.0 / 60.0);
    kq::bench::Measure(state, "ms", [&] { Engine::Step(1.0 / 60.0); });
    Gun::pointerOverride = nullptr;
    Engine::Reset();
    RenderSystem::Shutdown();
}
BENCHMARK(BM_SpaceGunFrame)->Name("game.space_gun_frame");

}  // namespace

KQ_BENCH_MAIN()
