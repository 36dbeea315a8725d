// Debug log: leveled lines to stderr, with listeners that tests can read.
#pragma once

#include <functional>
#include <string>

namespace kq {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

class Debug {
  public:
    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    static void Write(LogLevel level, const std::string& message);

    // Lines below this level are not printed (listeners still hear them).
    // KQ_LOG_LEVEL=info|warning|error.
    static void SetPrintLevel(LogLevel level);
    static LogLevel PrintLevel();

    using Listener = std::function<void(LogLevel, const std::string&)>;
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

}  // namespace kq
