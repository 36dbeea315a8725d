// What every local kit shares: the data folder, the outcome settings, the call log and the
// queue through which results reach the main thread.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kq::kits {

// Results of kit calls wait here until the frame loop polls, as a platform kit hands its
// answers to the main thread. A result whose kit or object is gone by then is dropped.
class CompletionQueue {
  public:
    void Post(std::weak_ptr<const void> owner, std::function<void()> work);
    // Runs what was queued before this call, in order; results queued meanwhile wait for the
    // next poll. Returns how many ran.
    int Poll();
    std::size_t Pending() const;

    // Called with the text of an exception a callback threw; the other results still run.
    std::function<void(const std::string&)> onError;

  private:
    struct Item {
        std::weak_ptr<const void> owner;
        std::function<void()> work;
    };
    mutable std::mutex mutex_;
    std::vector<Item> items_;
};

// One line per kit call: what was asked and what the stand-in answered. Never holds a
// token, a password or an answer body.
struct KitCall {
    std::string kit;
    std::string call;
    std::string detail;
};

class KitLog {
  public:
    void Record(std::string kit, std::string call, std::string detail = {});
    void Warn(std::string kit, std::string message);
    const std::vector<KitCall>& Calls() const { return calls_; }
    // The calls of one kit, optionally of one operation.
    std::vector<KitCall> Find(std::string_view kit, std::string_view call = {}) const;
    void Clear() { calls_.clear(); }
    // Where the lines are written; stderr until the engine log takes them. Null keeps them silent.
    void SetSink(std::function<void(const std::string& line)> sink) { sink_ = std::move(sink); }

  private:
    std::vector<KitCall> calls_;
    std::function<void(const std::string&)> sink_ = DefaultSink;
    static void DefaultSink(const std::string& line);
};

// Outcome and value settings of the kits. A value is looked up, first match wins, in:
//   1. Set() by a test,
//   2. the environment: KQ_KIT_<KIT>_<KEY>, then for outcomes KQ_KIT_<KIT> (all operations
//      of that kit that know the outcome),
//   3. kits.json in the data folder: {"<kit>": {"<key>": value}} or, for outcomes,
//      {"<kit>": "<outcome>"}.
class KitConfig {
  public:
    // A missing file is fine; a malformed one is reported through the log and ignored.
    void LoadFile(const std::filesystem::path& file, KitLog& log);
    void Set(std::string kit, std::string key, std::string value);
    void Clear(std::string_view kit, std::string_view key);
    void ClearAll();

    std::optional<std::string> Value(std::string_view kit, std::string_view key) const;
    // Like Value, but also takes the kit-wide setting.
    std::optional<std::string> OutcomeText(std::string_view kit, std::string_view op) const;

  private:
    std::optional<std::string> FromSet(std::string_view kit, std::string_view key) const;
    static std::optional<std::string> FromEnv(std::string_view kit, std::string_view key);
    std::map<std::string, std::string, std::less<>> set_;
    std::map<std::string, std::string, std::less<>> file_;  // "kit.key", and "kit" for kit-wide
};

class KitContext {
  public:
    // An empty folder keeps everything in memory (nothing is stored between runs).
    explicit KitContext(std::filesystem::path dataDir);

    const std::filesystem::path& DataDir() const { return dataDir_; }
    // A file of the kits' own, below <data folder>/kits/; empty when there is no data folder.
    std::filesystem::path KitFile(std::string_view name) const;

    KitConfig& Config() { return config_; }
    const KitConfig& Config() const { return config_; }
    CompletionQueue& Queue() { return queue_; }
    KitLog& Log() { return log_; }
    int Poll() { return queue_.Poll(); }

    // The outcome chosen for one operation: its setting read through the names it accepts.
    // No setting, or one this operation does not know, gives the fallback (the latter with a
    // warning, unless it came from the kit-wide setting, which only applies where it fits).
    template <typename Outcome>
    Outcome Choose(std::string_view kit, std::string_view op,
                   std::initializer_list<std::pair<std::string_view, Outcome>> names,
                   Outcome fallback) {
        const std::optional<std::string> text = config_.OutcomeText(kit, op);
        if (!text) return fallback;
        for (const auto& [name, outcome] : names) {
            if (*text == name) return outcome;
        }
        if (config_.Value(kit, op)) {
            log_.Warn(std::string(kit), "unknown outcome \"" + *text + "\" for " + std::string(op) +
                                            "; using the default");
        }
        return fallback;
    }

    std::string Text(std::string_view kit, std::string_view key, std::string fallback) const;
    bool Flag(std::string_view kit, std::string_view key, bool fallback) const;

  private:
    std::filesystem::path dataDir_;
    KitConfig config_;
    CompletionQueue queue_;
    KitLog log_;
};

// Random lower-case hex digits from the system's random source.
std::string RandomHex(std::size_t digits);

// Reads an id kept in a file, or makes one with `make` and stores it there (owner-only).
// The stored text is used when `valid` accepts it; otherwise a new one replaces it.
std::string LoadOrCreateId(KitContext& context, std::string_view kit, std::string_view fileName,
                           const std::function<bool(std::string_view)>& valid,
                           const std::function<std::string()>& make);

}  // namespace kq::kits
