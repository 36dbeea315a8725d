// The service tests' fixture.
#include "ServicesFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/kits/Kits.h"
#include "engine/net/HttpClient.h"

namespace kq::test {

// Gives each service test its own data folder, overlay, log capture and polling hook, and takes
// them down again. Engine::Step runs the hook in the input phase, which is how HTTP and kit
// answers arrive while a test waits. TearDown unhooks first, since the callbacks use this fixture,
// then resets the engine and searches the captured log for secrets.
void ServicesTest::SetUp() {
    data = std::make_unique<testing::DataFolder>("kq-services");
    dir = data->path();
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
    Engine::Reset();
    std::vector<std::string> forbidden = {"Bearer ", kToken, kPassword};
    // An empty text is found in any line, so letting one in would fail the check for each line
    // logged.
    for (const std::string& s : secrets)
        if (!s.empty()) forbidden.push_back(s);
    for (const std::string& line : log)
        for (const std::string& secret : forbidden)
            EXPECT_EQ(line.find(secret), std::string::npos) << "log line holds a secret: " << line;
    data.reset();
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
        // The limit is wall time, while each step advances the engine by a fixed 1/60 s. The
        // predicate is tested first, so a condition that already holds returns true without a
        // step.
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
