// The menu against the local service on loopback with a signed-up user: the time from the
// games-menu scene load to its loading overlay closing (the eleven start-up requests and the wait
// for three of them), the time from the games page's Play to a game's first frame and back, and
// the menu's memory before and after every game.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>

#include "bench_report.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/files/PersistentData.h"
#include "engine/input/Input.h"
#include "engine/json/Record.h"
#include "engine/kits/Kits.h"
#include "engine/net/HttpClient.h"
#include "engine/render/RenderSystem.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/testing/ScriptDriver.h"
#include "engine/ui/Canvas.h"
#include "framework/OpenGame.h"
#include "games/GameTable.h"
#include "screens/menu/GameElementHandler.h"
#include "screens/menu/HomePageHandler.h"
#include "screens/menu/MenuScene.h"
#include "services/ApiHandler.h"
#include "services/DelegateHandler.h"
#include "services/GlobalScript.h"
#include "services/SuccessAnswer.h"
#include "tests/support/DataFolder.h"
#include "tests/support/LocalService.h"

namespace {

using namespace kq;

bool StepUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 100000 && !done(); ++i) {
        HttpClient::Main().WaitForActivity(1);
        HttpClient::Main().Poll();
        kits::Kits::Poll();
        Engine::Step(1.0 / 60);
    }
    return done();
}

bool HomeShown() {
    auto* shell = GameObject::FindObjectOfType<HomePageHandler>();
    return shell && shell->startDone;
}

// The local service with a signed-up user whose texts are in, the menu and every game in the scene
// table; made once for the whole run.
struct SignedUpMenu {
    kq::testing::DataFolder data{"kq-bench-menu"};
    kq::testing::LocalService service{{"--quiet"}};
    bool ok = false;

    SignedUpMenu() {
        Debug::SetPrintLevel(LogLevel::Warning);
        if (!service.ok()) return;
        std::random_device random;
        Engine::Reset();
        SceneManager::ClearScenes();
        SceneManager::AddScene(kGamesMenuScene, BuildGamesMenuScene);
        RegisterGameScenes();
        ApiHandler* api = GameObject::Create("ApiHandler")->AddComponent<ApiHandler>();
        api->baseUrl = service.BaseUrl();
        GlobalScript::SetLanguageInd(1);
        SignUpSystem form;
        form.name = "Bench User";
        form.email = "bench" + std::to_string(random()) + "@example.com";
        form.password = form.password_confirmation = "correct-horse-7";
        form.age = 30;
        form.language_id = 1;
        form.gender = "male";
        form.country_code = "UAE";
        bool signedUp = false;
        api->ApiSignUp(form, [&](bool answered, const std::string& body) {
            std::optional<SuccessResponseParams> answer =
                answered ? ReadSuccessAnswer<SuccessResponseParams>(body) : std::nullopt;
            if (answer) {
                GlobalScript::SetSessionToken("Bearer " + answer->data.access_token);
                GlobalScript::SetUserLogIn(1);
            }
            signedUp = true;
        });
        StepUntil([&] { return signedUp; });
        api->ApiAppTranslation([](bool answered, const std::string& body) {
            AppTranslation texts;
            if (answered && json::FromJson(body, texts)) GlobalScript::app_Translation = texts;
        });
        StepUntil([] { return GlobalScript::app_Translation.has_value(); });
        GlobalScript::SetSelectedDomainsIndex({3, 0, 1});
        ok = GlobalScript::app_Translation.has_value();
    }
    // The world goes before the service and the data folder it talks to and stores in.
    ~SignedUpMenu() { Engine::Reset(); }
};

SignedUpMenu& Menu() {
    static std::unique_ptr<SignedUpMenu> menu;
    if (!menu) {
        menu = std::make_unique<SignedUpMenu>();
        kq::bench::AtEnd([] { menu.reset(); });
    }
    return *menu;
}

void BM_MenuStart(benchmark::State& state) {
    if (!Menu().ok) {
        state.SkipWithError("the local service or the sign-up failed");
        return;
    }
    kq::bench::Measure(state, "ms", [&] {
        SceneManager::LoadScene(kGamesMenuScene);
        Engine::Step(1.0 / 60);
        StepUntil(HomeShown);
    });
}
BENCHMARK(BM_MenuStart)->Name("menu.start_to_home")->Unit(benchmark::kMillisecond)->Iterations(20);

// A script driver whose frames poll the network and the kits as the program's frames do.
ScriptDriver Driver() {
    return ScriptDriver([](double dt) {
        HttpClient::Main().WaitForActivity(1);
        HttpClient::Main().Poll();
        kits::Kits::Poll();
        Engine::Step(dt);
    });
}

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// The pigeon from the games page and back: Play to the game's first drawn frame (`opening`), and
// the pause panel's Quit to the menu's first drawn frame (`back`), in milliseconds.
bool OpenAndLeaveThePigeon(double& opening, double& back) {
    const std::string game = "8-ThePigeon";
    ScriptDriver driver = Driver();
    auto failed = [&](const std::string& what) {
        std::fprintf(stderr, "bench_menu: %s %s\n", what.c_str(), driver.error().c_str());
        return false;
    };
    SceneManager::LoadScene(kGamesMenuScene);
    Engine::Step(1.0 / 60);
    if (!StepUntil(HomeShown)) return failed("the menu did not start");
    for (const char* line : {"wait-until-active HomeTile_1 20", "tap BottomGames", "wait 0.5"})
        if (!driver.RunLine(line)) return failed(line);
    // The tile may lie below the fold for this user's domains: opened as its tap opens it.
    GameObject* tile = GameObject::Find("GameTile_0_8");
    auto* element = tile ? tile->GetComponent<GameElementHandler>() : nullptr;
    if (!element) return failed("no tile GameTile_0_8");
    DelegateHandler::OpenGame(element->gameListData, element->gameData, element->from,
                              element->domainType);
    if (!driver.RunLine("wait-until-active GameDataPage 2")) return failed("the game's page");
    auto start = std::chrono::steady_clock::now();
    if (!driver.RunLine("tap PlayButton")) return failed("tap PlayButton");
    if (!StepUntil([&] { return SceneManager::GetActiveScene().name == game; }))
        return failed("the game's scene");
    Engine::Step(1.0 / 60);  // its first frame drawn
    opening = Since(start);
    // The tutorial the first time, the count-down afterwards.
    auto active = [](const char* name) {
        GameObject* go = GameObject::Find(name);
        return go && go->activeInHierarchy();
    };
    if (!StepUntil([&] { return active("TutorialPanel") || active("CountDownPanel"); }))
        return failed("neither the tutorial nor the count-down");
    if (active("TutorialPanel") && !driver.RunLine("tap SkipTutorialButton"))
        return failed("tap SkipTutorialButton");
    for (const char* line :
         {"wait-until-active GamePlayPanel 15", "tap PauseButton", "expect-active PausePanel"})
        if (!driver.RunLine(line)) return failed(line);
    start = std::chrono::steady_clock::now();
    if (!driver.RunLine("tap QuitButton")) return failed("tap QuitButton");
    if (!StepUntil([] { return SceneManager::GetActiveScene().name == kGamesMenuScene; }))
        return failed("back to the menu");
    Engine::Step(1.0 / 60);
    back = Since(start);
    return StepUntil(HomeShown);
}

void OpenGameFigure(benchmark::State& state, bool wayBack) {
    if (!Menu().ok) {
        state.SkipWithError("the local service or the sign-up failed");
        return;
    }
    // Frames drawn, as a person sees them, and taps that land where the program's would.
    if (!RenderSystem::Init(kq::bench::ProgramWindow())) {
        state.SkipWithError("the headless renderer did not start");
        return;
    }
    Input::Install();
    UISystem::Install();
    for (auto _ : state) {
        double opening = 0, back = 0;
        if (!OpenAndLeaveThePigeon(opening, back)) {
            state.SkipWithError("the pigeon could not be opened and left from the games page");
            break;
        }
        state.counters["value"] = wayBack ? back : opening;
    }
    state.SetLabel("ms");
    RenderSystem::Shutdown();
}
void BM_OpenGame(benchmark::State& state) {
    OpenGameFigure(state, false);
}
BENCHMARK(BM_OpenGame)->Name("app.open_game")->Iterations(1)->Repetitions(5)->UseRealTime();
void BM_OpenGameBack(benchmark::State& state) {
    OpenGameFigure(state, true);
}
BENCHMARK(BM_OpenGameBack)
    ->Name("app.open_game_back")
    ->Iterations(1)
    ->Repetitions(5)
    ->UseRealTime();

// Resident memory of the process in megabytes.
double ResidentMB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The menu's memory before any game, and the most it holds after coming back from each game of
// the table in turn (opened as a menu opens it, played for two seconds, left for the menu).
struct MenuMemory {
    double before = 0, after = 0;
    bool ok = false;
};
const MenuMemory& MemoryAfterGames() {
    static MenuMemory memory = [] {
        MenuMemory m;
        if (!Menu().ok) return m;
        SceneManager::LoadScene(kGamesMenuScene);
        Engine::Step(1.0 / 60);
        if (!StepUntil(HomeShown)) return m;
        for (int f = 0; f < 60; ++f) Engine::Step(1.0 / 60);
        m.before = ResidentMB();
        for (const GameRegistration& game : GameTable()) {
            std::string error;
            if (!LaunchGame(game.gameId, Menu().service.BaseUrl(), 0, error)) {
                std::fprintf(stderr, "bench_menu: %s\n", error.c_str());
                return m;
            }
            const std::string scene = GameSceneName(game);
            if (!StepUntil([&] { return SceneManager::GetActiveScene().name == scene; })) return m;
            for (int f = 0; f < 120; ++f) Engine::Step(1.0 / 60);
            SceneManager::LoadScene(kGamesMenuScene);
            Engine::Step(1.0 / 60);
            if (!StepUntil(HomeShown)) return m;
            for (int f = 0; f < 60; ++f) Engine::Step(1.0 / 60);
            m.after = std::max(m.after, ResidentMB());
        }
        m.ok = true;
        return m;
    }();
    return memory;
}

void MemoryFigure(benchmark::State& state, double MenuMemory::*field) {
    for (auto _ : state) {
        if (!MemoryAfterGames().ok) {
            state.SkipWithError("a game could not be opened or left");
            return;
        }
        state.counters["value"] = MemoryAfterGames().*field;
    }
    state.SetLabel("MB");
}
void BM_MenuMemory(benchmark::State& state) {
    MemoryFigure(state, &MenuMemory::before);
}
BENCHMARK(BM_MenuMemory)->Name("menu.memory")->Iterations(1)->Repetitions(1);
void BM_MenuMemoryAfterGames(benchmark::State& state) {
    MemoryFigure(state, &MenuMemory::after);
}
BENCHMARK(BM_MenuMemoryAfterGames)
    ->Name("menu.memory_after_every_game")
    ->Iterations(1)
    ->Repetitions(1);

}  // namespace

KQ_BENCH_MAIN()
