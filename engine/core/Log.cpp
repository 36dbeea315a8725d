// Debug log implementation: stderr printing and listener fan-out.
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

namespace kq {
namespace {

// Prints messages that reach the current level to stderr and passes every message to the
// listeners. The level and the listener table are function-local statics, built on first use, so
// logging also works during static initialisation.
LogLevel InitialLevel() {
    const char* env = std::getenv("KQ_LOG_LEVEL");
    if (env && std::strcmp(env, "warning") == 0) return LogLevel::Warning;
    if (env && std::strcmp(env, "error") == 0) return LogLevel::Error;
    // Unset or unrecognised values, including other letter cases, end up here.
    return LogLevel::Info;
}

LogLevel& Level() {
    static LogLevel level = InitialLevel();
    return level;
}

std::map<int, Debug::Listener>& Listeners() {
    static std::map<int, Debug::Listener> listeners;
    return listeners;
}

}  // namespace

void Debug::Log(const std::string& m) {
    Write(LogLevel::Info, m);
}
void Debug::LogWarning(const std::string& m) {
    Write(LogLevel::Warning, m);
}
void Debug::LogError(const std::string& m) {
    Write(LogLevel::Error, m);
}

void Debug::Write(LogLevel level, const std::string& message) {
    if (level >= Level()) {
        // Indexed by the enum value, so the order must follow LogLevel.
        static const char* names[] = {"info", "warning", "error"};
        std::fprintf(stderr, "[%s] %s\n", names[int(level)], message.c_str());
    }
    // Copy so that a listener may remove itself while being called.
    auto listeners = Listeners();
    for (auto& [id, listener] : listeners) listener(level, message);
}

void Debug::SetPrintLevel(LogLevel level) {
    Level() = level;
}
LogLevel Debug::PrintLevel() {
    return Level();
}

int Debug::AddListener(Listener listener) {
    static int next = 1;
    Listeners()[next] = std::move(listener);
    // Ids are not reused, so an old id cannot remove a newer listener.
    return next++;
}

void Debug::RemoveListener(int id) {
    Listeners().erase(id);
}

}  // namespace kq
