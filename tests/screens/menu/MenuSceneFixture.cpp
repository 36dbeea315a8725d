// The games-menu scene tests' fixture.
#include "MenuSceneFixture.h"

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/files/PersistentData.h"
#include "engine/input/Input.h"
#include "engine/json/Record.h"
#include "engine/kits/Kits.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "engine/render/RenderSystem.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/testing/ScriptDriver.h"
#include "engine/ui/Text.h"
#include "screens/menu/HomePageHandler.h"
#include "screens/menu/MenuScene.h"
#include "services/DelegateHandler.h"
#include "services/GlobalScript.h"
#include "tests/support/Headless.h"

namespace kq::test {

// Builds the world the games-menu tests run in and gives them the steps to drive it. SetUp opens
// the data folder and hooks up the overlay, log and network polling; StartService then creates the
// ApiHandler that SignUp and LoadTexts send through, so it has to come before both. Frames advance
// only when StepFrames or StepUntil calls Engine::Step, which is also when queued input and
// answers are worked through. TearDown unhooks everything before it resets the engine and drops
// the service and folder.
GameObject* Find(const std::string& name) {
    return ScriptDriver::FindObject(name, false);
}

GameObject* FindPath(const std::string& path) {
    const size_t slash = path.find('/');
    GameObject* first = ScriptDriver::FindObject(path.substr(0, slash), true);
    // Without a slash the whole path was the name, so the first object is the answer. Going on
    // would wrap npos + 1 to 0 and search for the name below itself.
    if (!first || slash == std::string::npos) return first;
    Transform* below = first->transform()->Find(path.substr(slash + 1));
    return below ? below->gameObject() : nullptr;
}

void MenuSceneTest::SetUp() {
    data = std::make_unique<testing::DataFolder>("kq-menu");
    dir = data->path();
    Overlay::Register(&overlay);
    Input::Install();
    listener_ =
        Debug::AddListener([this](LogLevel, const std::string& line) { log.push_back(line); });
    // Polling runs inside each step, so a test that waits for an answer has to keep stepping.
    hook_ = Engine::AddHook(FramePhase::Input, [] {
        HttpClient::Main().Poll();
        kits::Kits::Poll();
    });
    SceneManager::AddScene(kGamesMenuScene, BuildGamesMenuScene);
}

void MenuSceneTest::TearDown() {
    Engine::RemoveHook(hook_);
    Debug::RemoveListener(listener_);
    Overlay::Unregister(&overlay);
    Engine::Reset();
    // SignUp stores the session token with this prefix, so a log line holding it has leaked a
    // token. EXPECT lets the cleanup below still run.
    for (const std::string& line : log)
        EXPECT_EQ(line.find("Bearer "), std::string::npos) << "log line holds a token: " << line;
    service.reset();
    data.reset();
}

bool MenuSceneTest::StartService() {
    service = std::make_unique<kq::testing::LocalService>(ServiceArgs());
    if (!service->ok()) {
        ADD_FAILURE() << service->error();
        return false;
    }
    GameObject* object = GameObject::Create("ApiHandler");
    api = object->AddComponent<ApiHandler>();
    api->baseUrl = service->BaseUrl();
    return true;
}

bool MenuSceneTest::SignUp(const std::string& name) {
    // The process id and counter keep sign-ups apart: the first two in process 4120 start with
    // menu4120-1 and menu4120-2.
    static int counter = 0;
    email = "menu" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + "@example.com";
    SignUpSystem form;
    form.name = name;
    form.email = email;
    form.password = form.password_confirmation = "correct-horse-7";
    form.age = 30;
    form.language_id = 1;
    form.gender = "female";
    form.country_code = "UAE";
    bool done = false, ok = false;
    api->ApiSignUp(form, [&](bool sent, const std::string& body) {
        // Set for a failed answer too, so a refusal ends the wait at once instead of running into
        // the time limit; `ok` tells the two apart.
        done = true;
        SuccessResponseParams answer;
        if (sent && json::FromJson(body, answer) && answer.status == "success") {
            ok = true;
            GlobalScript::SetSessionToken("Bearer " + answer.data.access_token);
            GlobalScript::SetUserLogIn(1);
            GlobalScript::profileData = answer;
            GlobalScript::SetCountryCode(answer.data.country_code);
        }
    });
    if (!StepUntil([&] { return done; }) || !ok) return false;
    // The tests count on this order: the games tab opens on the first entry, which they expect to
    // be Math.
    GlobalScript::SetSelectedDomainsIndex({3, 0, 1});
    return true;
}

bool MenuSceneTest::LoadTexts(int languageInd, const std::string& direction) {
    GlobalScript::SetLanguageInd(languageInd);
    GlobalScript::SetLanguageDir(direction);
    bool done = false;
    api->ApiAppTranslation([&](bool ok, const std::string& body) {
        done = true;
        AppTranslation texts;
        if (ok && json::FromJson(body, texts)) GlobalScript::app_Translation = texts;
    });
    // `done` also turns true on a failed answer, so the texts themselves are checked as well.
    return StepUntil([&] { return done; }) && GlobalScript::app_Translation.has_value();
}

bool MenuSceneTest::OpenMenu(double seconds) {
    SceneManager::LoadScene(kGamesMenuScene);
    // StepUntil checks before it steps. Without this frame, a shell left by an earlier OpenMenu in
    // the same test, its startDone still true, could end the wait at once.
    StepFrames(1);
    return StepUntil(
        [] {
            auto* shell = GameObject::FindObjectOfType<HomePageHandler>();
            return shell && shell->startDone;
        },
        seconds);
}

bool MenuSceneTest::StepUntil(const std::function<bool()>& done, double seconds) {
    // The limit is real time, because the service answers in real time, while the engine gets a
    // fixed 1/60 second per turn however long the turn took.
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        HttpClient::Main().WaitForActivity(2);
        Engine::Step(1.0 / 60);
    }
    return true;
}

void MenuSceneTest::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Engine::Step(1.0 / 60);
}

void MenuSceneTest::Press(GameObject* object, double holdSeconds, float dragY) {
    Vector2 at;
    ASSERT_TRUE(ScriptDriver::ScreenPointOf(object, at)) << object->name;
    Input::QueuePointer(PointerEvent::Kind::Move, at);
    Input::QueuePointer(PointerEvent::Kind::Down, at);
    StepFrames(1);
    // At 60 frames a second, 0.05 s gives 3 frames and 0.4 s gives 24; a zero hold still gets one.
    // A drag of -150 over 0.1 s moves in 6 steps of -25.
    const int frames = std::max(1, int(holdSeconds * 60));
    for (int i = 1; i <= frames; ++i) {
        if (dragY != 0)
            Input::QueuePointer(PointerEvent::Kind::Move, at + Vector2{0, dragY * i / frames});
        StepFrames(1);
    }
    // Released where the last move ended, so letting go adds no movement.
    Input::QueuePointer(PointerEvent::Kind::Up, at + Vector2{0, dragY});
    StepFrames(2);
}

// Matching is by substring, so a trailing space matters: "/user " leaves out
// "/user-general-settings/".
int MenuSceneTest::ServiceRequests(const std::string& path) const {
    return testing::ServiceLogLines(*service, path);
}

bool MenuSceneTest::ServiceSql(const std::string& sql) {
    return testing::ServiceSql(*service, sql);
}

std::string MenuSceneTest::Today() const {
    return testing::Today();
}

void MenuSceneTest::Headless() {
    // A failure here only leaves this function; callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
    // as well.
    ASSERT_TRUE(testing::StartHeadless(540, 960));
}

std::string MenuSceneTest::Shoot(const std::string& folder, const std::string& name, int frames) {
    StepFrames(frames);
    const std::string path = (std::filesystem::current_path() / folder / name).string();
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::string error;
    EXPECT_TRUE(RenderSystem::SaveScreenshot(path, &error)) << error;
    return path;
}

std::string MenuSceneTest::TextOf(const std::string& objectName) {
    // "Parent/child" names a child of the first object called Parent.
    GameObject* go = nullptr;
    // A leading slash is not split: such a name goes whole to FindObject.
    if (auto slash = objectName.find('/'); slash != std::string::npos && slash > 0) {
        if (GameObject* parent = ScriptDriver::FindObject(objectName.substr(0, slash), true))
            if (Transform* child = parent->transform()->Find(objectName.substr(slash + 1)))
                go = child->gameObject();
    } else {
        go = ScriptDriver::FindObject(objectName, true);
    }
    Text* text = go ? go->GetComponentInChildren<Text>(true) : nullptr;
    // A missing object, one without a Text and an empty text all give "", so a non-empty result
    // proves that the object exists too.
    return text ? text->text() : std::string();
}

bool MenuSceneTest::ActiveObject(const std::string& objectName) {
    GameObject* go = ScriptDriver::FindObject(objectName, false);
    return go && go->activeInHierarchy();
}

}  // namespace kq::test
