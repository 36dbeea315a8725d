// The kivoquest program: command-line options and the run of the app (window or headless, by hand
// or driven by a script).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kq::app {

struct Options {
    std::string server;   // base address of the REST service ("" : the local service)
    std::string dataDir;  // persistent data folder ("" : the default)
    bool headless = false;
    int width = 540, height = 960;
    std::string script;
    std::string screenshotDir = ".";
    std::string openGame;          // game id to open at start
    std::string scene;             // a registered scene to start in ("" : build index 0)
    std::optional<uint32_t> seed;  // seeds Random and every game's own generator (replays)
    bool devControls = false;      // shows the scenes' developer-only controls
};

// The local service the app talks to without --server.
inline constexpr const char* kDefaultServer = "http://127.0.0.1:8765/api/auth/";

// What --open-game runs once the scenes are registered (set by the scene table): opens the game
// with that id, or returns false with a message.
inline std::function<bool(const std::string& id, std::string& error)> openGameAtStart;

// False with a message for unknown options or bad values.
bool ParseOptions(int argc, char** argv, Options& out, std::string& error);
std::string Usage();
// The options of the running program (defaults before RunProgram).
const Options& CurrentOptions();

// Runs the app with the scenes that `registerScenes` adds (build index 0 starts). Exit codes:
// 0 done, 1 a script check failed, 2 the program cannot start as asked (bad options, no display).
int RunProgram(int argc, char** argv, const std::function<void()>& registerScenes);

}  // namespace kq::app
