// Time from the games-menu scene load to its loading overlay closing, against the local service on
// loopback with a signed-up user (the eleven start-up requests and the wait for three of them).
#include <filesystem>
#include <random>

#include "bench_report.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/files/PersistentData.h"
#include "engine/json/Record.h"
#include "engine/kits/Kits.h"
#include "engine/net/HttpClient.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/PlayerPrefs.h"
#include "screens/menu/HomePageHandler.h"
#include "screens/menu/MenuScene.h"
#include "services/ApiHandler.h"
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

void BM_MenuStart(benchmark::State& state) {
    Debug::SetPrintLevel(LogLevel::Warning);
    std::random_device random;
    kq::testing::DataFolder data("kq-bench-menu");
    kq::testing::LocalService service({"--quiet"});
    if (!service.ok()) {
        state.SkipWithError(service.error().c_str());
        return;
    }
    Engine::Reset();
    SceneManager::ClearScenes();
    SceneManager::AddScene(kGamesMenuScene, BuildGamesMenuScene);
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
    api->ApiSignUp(form, [&](bool ok, const std::string& body) {
        std::optional<SuccessResponseParams> answer =
            ok ? ReadSuccessAnswer<SuccessResponseParams>(body) : std::nullopt;
        if (answer) {
            GlobalScript::SetSessionToken("Bearer " + answer->data.access_token);
            GlobalScript::SetUserLogIn(1);
        }
        signedUp = true;
    });
    StepUntil([&] { return signedUp; });
    api->ApiAppTranslation([](bool ok, const std::string& body) {
        AppTranslation texts;
        if (ok && json::FromJson(body, texts)) GlobalScript::app_Translation = texts;
    });
    StepUntil([] { return GlobalScript::app_Translation.has_value(); });
    GlobalScript::SetSelectedDomainsIndex({3, 0, 1});

    kq::bench::Measure(state, "ms", [&] {
        SceneManager::LoadScene(kGamesMenuScene);
        Engine::Step(1.0 / 60);
        StepUntil([] {
            auto* shell = GameObject::FindObjectOfType<HomePageHandler>();
            return shell && shell->startDone;
        });
    });
}
BENCHMARK(BM_MenuStart)->Name("menu.start_to_home")->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

KQ_BENCH_MAIN()
