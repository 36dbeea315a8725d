// Game benchmarks: a frame of every game in play (logic, physics and the offscreen render). The
// fish scene answers now and then, the space gun keeps 200 meteors under a full volley; every other
// game plays a seeded round of taps, its median frame the figure.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench_report.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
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
#include "games/GameTable.h"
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

// A fresh world on the headless renderer at the program's window size, with game `game`'s scene
// loading.
void OpenHeadless(const kq::GameRegistration& game) {
    using namespace kq;
    Engine::Reset();
    RenderSystem::Init(kq::bench::ProgramWindow());
    Input::Install();
    UISystem::Install();
    GlobalScript::gameData.game_id = std::to_string(game.gameId);
    const std::string scene = GameSceneName(game);
    if (!SceneManager::HasScene(scene)) AddGameScene(game);
    SceneManager::LoadScene(scene);
}

// The program's window size; fish crossing, releases, an answer popping a balloon now and then.
void BM_FishFrame(benchmark::State& state) {
    using namespace kq;
    kq::testing::DataFolder data("kq-bench-fish");
    PlayerPrefs::SetInt("TutorialFish", 1);
    OpenHeadless(games::fish_arithmetic());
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
BENCHMARK(BM_FishFrame)->Name("game.fish_arithmetic_frame");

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
    OpenHeadless(games::space_gun());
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

// The other games by folder name and id.
const std::vector<std::pair<int, std::string>>& SeededGames() {
    static const std::vector<std::pair<int, std::string>> games = {
        {16, "coloured_cheese"},    {7, "eggs_farm"},        {2, "car_parking"},
        {20, "choose_once"},        {3, "eyes_on_the_card"}, {5, "follow_the_lead"},
        {24, "leaves_cards"},       {11, "messy_artist"},    {21, "odd_one_out"},
        {22, "pick_the_letters"},   {8, "pigeon"},           {14, "squirrel"},
        {15, "calculation_search"}, {4, "the_balance"},      {23, "treasure_islands"},
        {10, "whats_my_bill"},      {19, "constellations"},  {6, "look_from_above"},
        {13, "pipe_it_up"},         {18, "sliding_blocks"},  {12, "tangram"},
        {17, "toolbox_packing"}};
    return games;
}

// Presses the start panel's and the tutorial's buttons while they show.
void PressStartButtons() {
    using namespace kq;
    for (const char* name : {"PlayButton", "SkipTutorialButton"})
        if (GameObject* go = GameObject::Find(name))
            if (auto* b = go->GetComponent<Button>(); b && b->interactable()) b->onClick.Invoke();
}

// The game opened, started and played with a tap every third of a second at seeded places in the
// middle of the screen; the median of 300 frames in milliseconds, or a negative value when the
// game could not be opened.
double SeededPlayMedianFrame(int id, const std::string& folder) {
    using namespace kq;
    const GameRegistration* game = nullptr;
    for (const GameRegistration& g : GameTable())
        if (g.gameId == id) game = &g;
    if (!game) return -1;
    kq::testing::DataFolder data("kq-bench-" + folder);
    Random::InitState(uint32_t(id) * 7919u);
    GamePlayUIController::tutorialBool = false;
    OpenHeadless(*game);
    const std::string scene = GameSceneName(*game);
    const int width = 540, height = 960;
    const double dt = 1.0 / 60.0;
    for (int f = 0; f < 300; ++f) {  // the start panel, a tutorial skipped, the count-down
        if (f % 10 == 0) PressStartButtons();
        Engine::Step(dt);
    }
    if (KivoScoringSystem* scoring = KivoScoringSystem::instance())
        scoring->healthIndex = 1 << 20;  // a play that goes on
    Timer::timerBool = false;
    std::mt19937 taps{uint32_t(id)};
    std::uniform_real_distribution<float> across(0.1f, 0.9f), down(0.2f, 0.8f);
    Vector2 at;
    std::vector<double> frames;
    for (int f = 0; f < 300; ++f) {
        if (f % 20 == 0) {
            at = {across(taps) * float(width), down(taps) * float(height)};
            Input::QueuePointer(PointerEvent::Kind::Move, at);
            Input::QueuePointer(PointerEvent::Kind::Down, at);
        } else if (f % 20 == 2) {
            Input::QueuePointer(PointerEvent::Kind::Up, at);
        }
        auto start = std::chrono::steady_clock::now();
        Engine::Step(dt);
        frames.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() * 1e3);
    }
    if (SceneManager::GetActiveScene().name != scene)
        std::fprintf(stderr, "bench_game: %s left its scene during the play\n", folder.c_str());
    Engine::Reset();
    RenderSystem::Shutdown();
    std::nth_element(frames.begin(), frames.begin() + long(frames.size() / 2), frames.end());
    return frames[frames.size() / 2];
}

const bool kSeededGamesRegistered = [] {
    for (const auto& [id, folder] : SeededGames()) {
        benchmark::RegisterBenchmark(("game." + folder + "_frame").c_str(),
                                     [id = id, folder = folder](benchmark::State& state) {
                                         for (auto _ : state) {
                                             double ms = SeededPlayMedianFrame(id, folder);
                                             if (ms < 0) state.SkipWithError("no such game");
                                             state.counters["value"] = ms;
                                         }
                                         state.SetLabel("ms");
                                     })
            ->Iterations(1)
            ->Repetitions(3);
    }
    return true;
}();

}  // namespace

KQ_BENCH_MAIN()
