// The end-to-end flows' fixture.
#include "tests/support/FlowTest.h"

#include <chrono>
#include <filesystem>

#include "BuildPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/kits/Kits.h"
#include "engine/net/HttpClient.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/ScriptDriver.h"
#include "engine/ui/Canvas.h"
#include "services/ui/LanguageSelectionBtn.h"
#include "tests/support/Headless.h"
#include "tests/support/ServiceData.h"

namespace kq::testing {

namespace {
// A bound on the real time one frame may wait for the service: a safety net for a lost answer,
// far beyond what a busy machine takes for a local request.
constexpr auto kSettleBound = std::chrono::seconds(20);
}  // namespace

// Runs the app's scenes against a local service, with frames that wait for the requests in flight.
// SetUp starts the service, the renderer and the log listener; the test then calls OpenData, loads
// a scene and drives it with scripts, lines or single frames, which all pass through Frame().
// StopApp followed by OpenData restarts the app on the same folder. TearDown stops the app and
// then searches the collected log for secrets.
FlowTest::FlowTest(std::string name, std::string scriptFolder)
    : name_(std::move(name)), scriptFolder_(std::move(scriptFolder)) {}

void FlowTest::SetUp() {
    service = std::make_unique<LocalService>(ServiceArgs());
    ASSERT_TRUE(service->ok()) << service->error();
    ASSERT_TRUE(StartHeadless(540, 960));
    listener_ =
        Debug::AddListener([this](LogLevel, const std::string& line) { log.push_back(line); });
}

void FlowTest::TearDown() {
    // Stopped while the renderer is still up and the listener still attached, so lines logged
    // during the shutdown are searched too.
    StopApp();
    // The listener captures this fixture and must not outlive it.
    Debug::RemoveListener(listener_);
    RenderSystem::Shutdown();
    // An empty string among the secrets would be found in every line and fail the test.
    for (const std::string& line : log)
        for (const std::string& secret : secrets)
            EXPECT_EQ(line.find(secret), std::string::npos)
                << "a log line holds a secret: " << line;
    data.reset();
}

void FlowTest::OpenData() {
    if (!data)
        data = std::make_unique<DataFolder>("kq-" + name_);
    else
        data->Open();
    dir = data->path();
    LanguageSelectionBtn::currentSelectedBtn = nullptr;
    kits::Kits::Log().SetSink(nullptr);
    Input::Install();
    UISystem::Install();
    // Added after the folder is opened, because opening resets the engine.
    hook_ = Engine::AddHook(FramePhase::Input, [] {
        HttpClient::Main().Poll();
        kits::Kits::Poll();
    });
    open_ = true;
    AppOpened();
}

void FlowTest::StopApp() {
    if (!open_) return;
    // Cleared first, so a StopApp called from AppStopping returns at once.
    open_ = false;
    Engine::RemoveHook(hook_);
    // The derived fixture gets its turn while the settings and kits are still open.
    AppStopping();
    data->Close();
}

void FlowTest::RunScript(const std::string& name) {
    ScriptDriver driver([this](double dt) { Frame(dt); }, 1.0 / 60.0);
    driver.outputDir = ScreenshotDir();
    ASSERT_TRUE(driver.LoadFile(std::string(KQ_SOURCE_DIR) + "/" + scriptFolder_ + "/" + name))
        << driver.error();
    ASSERT_EQ(driver.Run(), 0) << driver.error();
}

bool FlowTest::RunLines(const std::vector<std::string>& lines) {
    ScriptDriver driver([this](double dt) { Frame(dt); }, 1.0 / 60.0);
    driver.outputDir = ScreenshotDir();
    // The lines share one driver and stop at the first that fails.
    for (const std::string& line : lines)
        if (!driver.RunLine(line)) {
            ADD_FAILURE() << line << ": " << driver.error();
            return false;
        }
    return true;
}

void FlowTest::Frame(double dt) {
    HttpClient& http = HttpClient::Main();
    const auto until = std::chrono::steady_clock::now() + kSettleBound;
    // An answer handled by Poll may start another request; the loop waits for that one as well.
    // Past the bound the frame is stepped anyway.
    while (http.InFlight() > 0 && std::chrono::steady_clock::now() < until) {
        http.WaitForActivity(10);
        http.Poll();
    }
    Engine::Step(dt);
}

void FlowTest::Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
}

bool FlowTest::FramesUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        Frame();
    }
    // One more look after the last frame, so a condition met by that frame still counts.
    return done();
}

int FlowTest::ServiceRequests(const std::string& path) const {
    // The trailing space ends the path, so a longer path with the same beginning is not counted.
    return ServiceLogLines(*service, "/api/auth/" + path + " ");
}

bool FlowTest::LogContains(const std::string& text) const {
    for (const std::string& line : log)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

std::string FlowTest::ScreenshotDir() const {
    std::string folder = std::string(KQ_SOURCE_DIR) + "/build/screenshots/" + name_;
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace kq::testing
