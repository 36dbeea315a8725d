// The service tests' fixture.
#include "ServicesFixture.h"

#include <filesystem>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/files/PersistentData.h"
#include "engine/kits/Kits.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/PlayerPrefs.h"
#include "services/DelegateHandler.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"
#include "services/SoundPause.h"

namespace kq::test {

void ServicesTest::SetUp() {
    Engine::Reset();
    std::random_device random;
    dir = (std::filesystem::temp_directory_path() /
           ("kq-services-" + std::to_string(random()) + std::to_string(random())))
              .string();
    std::filesystem::create_directories(dir);
    files::SetPersistentDataPath(dir);
    PlayerPrefs::Open(dir + "/prefs.sqlite");
    CredentialStore::SetFolder(dir + "/credentials");
    kits::Kits::Start(dir);
    GlobalScript::ResetSession();
    DelegateHandler::ClearAll();
    GamesTranslationManager::game_Translation.reset();
    GamesTranslationManager::gameTranslationDone = false;
    GamesTranslationManager::gameTranslationFailed = false;
    ApiHandler::openTutorial = nullptr;
    SoundPause::apply = nullptr;
    Reachability::ForceOffline(false);
    Overlay::Register(&overlay);
    listener_ =
        Debug::AddListener([this](LogLevel, const std::string& line) { log.push_back(line); });
    hook_ = Engine::AddHook(FramePhase::Input, [] {
        HttpClient::Main().Poll();
        kits::Kits::Poll();
    });
}

void ServicesTest::TearDown() {
    Engine::RemoveHook(hook_);
    Debug::RemoveListener(listener_);
    Overlay::Unregister(&overlay);
    Reachability::ForceOffline(false);
    Engine::Reset();
    Time::timeScale = 1.0f;
    std::vector<std::string> forbidden = {"Bearer ", kToken, kPassword};
    for (const std::string& s : secrets)
        if (!s.empty()) forbidden.push_back(s);
    for (const std::string& line : log)
        for (const std::string& secret : forbidden)
            EXPECT_EQ(line.find(secret), std::string::npos) << "log line holds a secret: " << line;
    PlayerPrefs::Close();
    kits::Kits::Stop();
    files::SetPersistentDataPath("");
    CredentialStore::SetFolder("");
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

ApiHandler* ServicesTest::MakeApi() {
    GameObject* object = GameObject::Create("ApiHandler");
    ApiHandler* api = object->AddComponent<ApiHandler>();
    api->baseUrl = server.base();
    return api;
}

bool ServicesTest::StepUntil(const std::function<bool()>& done, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        Engine::Step(1.0 / 60.0);
        HttpClient::Main().WaitForActivity(2);
    }
    return true;
}

void ServicesTest::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        Engine::Step(1.0 / 60.0);
        HttpClient::Main().WaitForActivity(1);
    }
}

bool ServicesTest::LogContains(const std::string& text) const {
    for (const std::string& line : log)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace kq::test
