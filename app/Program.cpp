// Option parsing and the program's frame wiring: input, network and kit polling, rendering.
#include "app/Program.h"

#include <SDL.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>

#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/files/PersistentData.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/kits/Kits.h"
#include "engine/net/HttpClient.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/ScriptDriver.h"
#include "engine/ui/Canvas.h"
#include "services/SoundPause.h"

namespace kq::app {
namespace {
// Turns the command line into one running program around a single static Options object, which
// RunProgram fills and CurrentOptions exposes to the scenes. RunProgram applies the options,
// starts the renderer, adds the per-frame hooks, has the caller register its scenes and picks the
// one to load. Frames then come either from a script on a fixed clock or from a loop on real time.
// Each step relies on those before it, so the order matters.
Options& Current() {
    static Options options;
    return options;
}

// A signal handler may do very little, so it only sets this flag. The unscripted loop reads it
// between frames and then falls through to the normal teardown.
std::atomic<bool> stopRequested{false};
void OnSignal(int) {
    stopRequested = true;
}

// The first number must stop exactly at the 'x' and the second at the end of the string. "540x960"
// gives 540 and 960; "540x" reads the height as 0 and fails the lower bound. The outputs are
// written only on success.
bool ParseSize(const std::string& s, int& w, int& h) {
    auto x = s.find('x');
    if (x == std::string::npos) return false;
    char* end = nullptr;
    long a = std::strtol(s.c_str(), &end, 10);
    if (end != s.c_str() + x) return false;
    long b = std::strtol(s.c_str() + x + 1, &end, 10);
    // strtol clamps an overflowing number to the limits of long, which the bounds reject, so the
    // casts to int below cannot lose digits.
    if (*end != 0 || a < 16 || b < 16 || a > 8192 || b > 8192) return false;
    w = int(a);
    h = int(b);
    return true;
}
}  // namespace

std::string Usage() {
    return "usage: kivoquest [--server URL] [--data-dir DIR] [--headless] [--size WxH] [--script "
           "FILE]\n"
           "                 [--screenshot-dir DIR] [--open-game ID] [--scene NAME] [--seed N]\n"
           "                 [--dev-controls]\n";
}

const Options& CurrentOptions() {
    return Current();
}

// Starts from the defaults, so nothing survives from an earlier call; a repeated option keeps its
// last value. On failure `out` may be partly filled. The caller should pass an empty `error`,
// since success does not clear it.
bool ParseOptions(int argc, char** argv, Options& out, std::string& error) {
    out = Options{};
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves `i` past the value so that the loop does not read it as an option. The next
        // argument is taken whatever it looks like.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        if (a == "--headless")
            out.headless = true;
        else if (a == "--server") {
            if (!value(out.server)) return false;
        } else if (a == "--data-dir") {
            if (!value(out.dataDir)) return false;
        } else if (a == "--script") {
            if (!value(out.script)) return false;
        } else if (a == "--screenshot-dir") {
            if (!value(out.screenshotDir)) return false;
        } else if (a == "--open-game") {
            if (!value(out.openGame)) return false;
        } else if (a == "--scene") {
            if (!value(out.scene)) return false;
        } else if (a == "--seed") {
            std::string s;
            if (!value(s)) return false;
            uint32_t seed = 0;
            // from_chars reports an error for "-1" and for 4294967296, which does not fit. For
            // "12x" it succeeds but stops at the 'x', which is why the end is checked too.
            auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), seed);
            if (ec != std::errc() || end != s.data() + s.size()) {
                error = "--seed takes a whole number from 0 to 4294967295, found \"" + s + "\"";
                return false;
            }
            out.seed = seed;
        } else if (a == "--dev-controls") {
            out.devControls = true;
        } else if (a == "--legacy") {
            out.scene = "0-Legacy";
        } else if (a == "--size") {
            std::string s;
            if (!value(s)) return false;
            if (!ParseSize(s, out.width, out.height)) {
                error = "--size takes WIDTHxHEIGHT (16 to 8192 pixels each), found \"" + s + "\"";
                return false;
            }
        } else if (a == "--help" || a == "-h") {
            // False with an empty message means that help was asked for: RunProgram then prints
            // the usage alone and exits with 0 instead of 2.
            error = "";
            return false;
        } else {
            error = "unknown option \"" + a + "\"";
            return false;
        }
    }
    // rfind with position 0 matches only at the very start of the string. An empty address passes,
    // because RunProgram replaces it with the default later.
    if (!out.server.empty() && out.server.rfind("http://", 0) != 0 &&
        out.server.rfind("https://", 0) != 0) {
        error = "--server takes an http:// or https:// address, found \"" + out.server + "\"";
        return false;
    }
    return true;
}

// Scripted frames come as fast as they are computed, so a server answer would arrive after a
// number of frames that depends on the machine's load. Before each scripted frame the requests in
// flight get real time to finish (bounded), so that a script sees the same order of events on a
// busy machine as on an idle one.
static void SettleNetwork() {
    HttpClient& http = HttpClient::Main();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (http.InFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
        // The polling hook runs only inside Engine::Step, which does not start until this function
        // returns, so the loop has to poll for itself.
        http.WaitForActivity(20);
        http.Poll();
    }
}

int RunProgram(int argc, char** argv, const std::function<void()>& registerScenes) {
    // A reference to the shared object, so the changes made below are what CurrentOptions returns.
    Options& opt = Current();
    std::string error;
    if (!ParseOptions(argc, argv, opt, error)) {
        if (!error.empty()) std::cerr << "kivoquest: " << error << "\n";
        std::cerr << Usage();
        return error.empty() ? 0 : 2;
    }
    if (!opt.dataDir.empty()) {
        if (!files::CreateDirectories(opt.dataDir)) {
            std::cerr << "kivoquest: cannot use the data folder \"" << opt.dataDir << "\"\n";
            return 2;
        }
        files::SetPersistentDataPath(opt.dataDir);
    }
    // Must come before registerScenes, whose scenes copy the address from CurrentOptions.
    if (opt.server.empty()) opt.server = kDefaultServer;
    // The seed is optional rather than 0 by default, so `--seed 0` still seeds the generator.
    // SetProcessSeed gets the optional itself and can tell the two cases apart.
    if (opt.seed) Random::InitState(*opt.seed);
    Random::SetProcessSeed(opt.seed);
    Application::SetDeveloperControls(opt.devControls);

    RenderSettings rs;
    rs.width = opt.width;
    rs.height = opt.height;
    rs.headless = opt.headless;
    if (!RenderSystem::Init(rs, &error)) {
        if (opt.headless) {
            std::cerr << "kivoquest: cannot start the offscreen renderer: " << error << "\n";
        } else {
            std::cerr << "kivoquest: " << error << "\n"
                      << "kivoquest: run with --headless to use the app without a display\n";
        }
        return 2;
    }

    // The frame: input (from the window, or queued by the script driver), then network and kit
    // results so that callbacks run before Update; rendering is RenderSystem's own hook.
    if (!opt.headless) Input::SetEventSource([] { SdlInput::Pump(); });
    Input::Install();
    // The hook ids are kept because the teardown at the end removes both hooks by id.
    int netHook = Engine::AddHook(FramePhase::Input, [] { HttpClient::Main().Poll(); });
    kits::Kits::Start();
    int kitHook = Engine::AddHook(FramePhase::Input, [] { kits::Kits::Poll(); });
    UISystem::Install();
    // The sound setting and the pauses of the services reach the mixer.
    SoundPause::apply = [](bool paused) { AudioListener::set_pause(paused); };

    registerScenes();
    if (SceneManager::sceneCountInBuildSettings() == 0) {
        std::cerr << "kivoquest: no scenes are registered\n";
        RenderSystem::Shutdown();
        return 2;
    }
    // Checked only after registration, since no name is known before it.
    if (!opt.scene.empty() && !SceneManager::HasScene(opt.scene)) {
        std::cerr << "kivoquest: --scene: there is no scene \"" << opt.scene << "\"\n";
        Engine::Reset();
        RenderSystem::Shutdown();
        return 2;
    }
    // --scene wins when --open-game is given too. openGameAtStart may be unset, so it is tested
    // before the call; calling an empty std::function would throw.
    if (!opt.scene.empty()) {
        SceneManager::LoadScene(opt.scene);
    } else if (opt.openGame.empty()) {
        SceneManager::LoadScene(0);
    } else if (!openGameAtStart || !openGameAtStart(opt.openGame, error)) {
        std::cerr << "kivoquest: "
                  << (openGameAtStart ? error : "--open-game: games are not available yet") << "\n";
        Engine::Reset();
        RenderSystem::Shutdown();
        return 2;
    }
    Engine::Step(0);  // the load takes effect at the end of this first frame

    int rc = 0;
    if (!opt.script.empty()) {
        // Scripts run on a fixed clock: 1/60 s of real time per frame, as fast as frames come.
        ScriptDriver driver(
            [](double dt) {
                SettleNetwork();
                Engine::Step(dt);
            },
            1.0 / 60.0);
        driver.outputDir = opt.screenshotDir;
        // Run is skipped when the file does not load. Either failure sets the exit code to 1 and
        // still goes on to the teardown.
        if (!driver.LoadFile(opt.script) || driver.Run() != 0) {
            std::cerr << "kivoquest: " << driver.error() << "\n";
            rc = 1;
        }
    } else {
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        auto last = std::chrono::steady_clock::now();
        const auto frame = std::chrono::microseconds(16667);
        while (!stopRequested && !SdlInput::quitRequested() && !Application::quitRequested()) {
            auto now = std::chrono::steady_clock::now();
            // The time since the last frame began includes its sleep, so a steady run gives about
            // 0.0167 s. The cap keeps a stall from becoming one huge step: after 3 s the engine
            // advances by only 0.25 s.
            double dt = std::min(0.25, std::chrono::duration<double>(now - last).count());
            last = now;
            Engine::Step(dt);
            auto spent = std::chrono::steady_clock::now() - now;
            // Sleeps for the rest of the frame: 5,000 µs of work leaves 11,667 µs. A frame that
            // overruns is followed by the next at once.
            if (spent < frame) std::this_thread::sleep_for(frame - spent);
        }
    }

    Engine::RemoveHook(netHook);
    Engine::RemoveHook(kitHook);
    Input::SetEventSource({});
    // The engine is reset while the renderer still exists; the early exits for a bad scene or game
    // keep the same order.
    Engine::Reset();
    RenderSystem::Shutdown();
    return rc;
}

}  // namespace kq::app
