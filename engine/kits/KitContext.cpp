// Shared plumbing of the local kits.
#include "engine/kits/KitContext.h"

#include <cctype>
#include <cstdlib>
#include <iostream>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/files/PersistentData.h"

namespace kq::kits {

// Settings, call log and result queue for the kits, tied together by KitContext. A kit reads its
// outcome from KitConfig, notes the call in KitLog and posts its result, which runs when Poll
// takes the batch. KitConfig looks through three layers: values set in code, the environment, then
// kits.json, which KitContext reads once while it is built. A mutex guards the queue, so Post may
// come from another thread; the log and the settings have no lock and belong to one thread.
void CompletionQueue::Post(std::weak_ptr<const void> owner, std::function<void()> work) {
    std::lock_guard lock(mutex_);
    items_.push_back({std::move(owner), std::move(work)});
}

int CompletionQueue::Poll() {
    std::vector<Item> batch;
    {
        std::lock_guard lock(mutex_);
        // Swapping empties the queue in one step and frees the mutex before any callback runs. A
        // callback may therefore call Post itself; with the lock still held, that would deadlock,
        // as the mutex is not recursive.
        batch.swap(items_);
    }
    int ran = 0;
    for (Item& item : batch) {
        // Locked for the call, so the owner cannot go away halfway through its own result.
        const std::shared_ptr<const void> owner = item.owner.lock();
        // A result whose owner is gone is skipped and not counted in the return value.
        if (!owner) continue;
        try {
            item.work();
        } catch (const std::exception& e) {
            if (onError) onError(e.what());
        } catch (...) {
            if (onError) onError("unknown exception");
        }
        // A callback that threw counts as run too: three live items, one of them throwing, give 3.
        ++ran;
    }
    return ran;
}

std::size_t CompletionQueue::Pending() const {
    std::lock_guard lock(mutex_);
    // Includes items whose owner has expired, since expiry is checked only in Poll.
    return items_.size();
}

void KitLog::DefaultSink(const std::string& line) {
    std::cerr << line << '\n';
}

void KitLog::Record(std::string kit, std::string call, std::string detail) {
    // The line goes to the sink first, because the three strings are moved from on the next line.
    if (sink_) sink_("kits: " + kit + " " + call + (detail.empty() ? "" : ": " + detail));
    calls_.push_back({std::move(kit), std::move(call), std::move(detail)});
}

void KitLog::Warn(std::string kit, std::string message) {
    // Warnings are stored as ordinary calls named "warning", so Find(kit, "warning") returns them.
    Record(std::move(kit), "warning", std::move(message));
}

std::vector<KitCall> KitLog::Find(std::string_view kit, std::string_view call) const {
    std::vector<KitCall> found;
    for (const KitCall& c : calls_) {
        if (c.kit == kit && (call.empty() || c.call == call)) found.push_back(c);
    }
    return found;
}

namespace {

std::string Key(std::string_view kit, std::string_view key) {
    return std::string(kit) + "." + std::string(key);
}

// Builds the variable name: "gallery" and "pick" give KQ_KIT_GALLERY_PICK, and an empty key gives
// KQ_KIT_GALLERY. Other characters become '_', so "a-b" and "a.b" share one variable.
std::string EnvName(std::string_view kit, std::string_view key) {
    std::string name = "KQ_KIT_";
    auto add = [&name](std::string_view part) {
        for (char c : part) {
            // isalnum and toupper are undefined for negative values, which a plain char can hold.
            const auto u = static_cast<unsigned char>(c);
            name.push_back(std::isalnum(u) ? static_cast<char>(std::toupper(u)) : '_');
        }
    };
    add(kit);
    if (!key.empty()) {
        name.push_back('_');
        add(key);
    }
    return name;
}

std::optional<std::string> Env(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    // A variable set to nothing counts as unset, so the lookup goes on to the next layer.
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

std::optional<std::string> ScalarText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    // Numbers become their JSON text, so 5 is read as "5". Null, arrays and objects fall through
    // to no value.
    if (value.is_number()) return value.dump();
    return std::nullopt;
}

}  // namespace

void KitConfig::LoadFile(const std::filesystem::path& file, KitLog& log) {
    // Cleared first, so entries of an earlier file do not linger, even when the new one is missing
    // or malformed. Values from Set() are kept apart and stay.
    file_.clear();
    const std::optional<std::string> text = files::ReadFile(file.string());
    if (!text) return;
    // The false argument turns parse exceptions off; malformed text comes back as a discarded
    // value, which the next check catches.
    const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        log.Warn("config", file.string() + " is not a JSON object; kit settings ignored");
        return;
    }
    for (const auto& [kit, entry] : root.items()) {
        // A plain value is kit-wide: {"google": "error"} is stored under "google", while
        // {"facebook": {"login": "cancel"}} is stored under "facebook.login".
        if (const std::optional<std::string> all = ScalarText(entry)) {
            file_[kit] = *all;
            continue;
        }
        if (!entry.is_object()) {
            log.Warn("config", "setting \"" + kit + "\" in kits.json is neither text nor object");
            continue;
        }
        for (const auto& [key, value] : entry.items()) {
            if (const std::optional<std::string> v = ScalarText(value)) {
                file_[Key(kit, key)] = *v;
            } else {
                log.Warn("config",
                         "setting \"" + kit + "." + key + "\" in kits.json is not a value");
            }
        }
    }
}

void KitConfig::Set(std::string kit, std::string key, std::string value) {
    set_[Key(kit, key)] = std::move(value);
}

void KitConfig::Clear(std::string_view kit, std::string_view key) {
    if (auto it = set_.find(Key(kit, key)); it != set_.end()) set_.erase(it);
}

void KitConfig::ClearAll() {
    set_.clear();
}

std::optional<std::string> KitConfig::FromSet(std::string_view kit, std::string_view key) const {
    if (auto it = set_.find(Key(kit, key)); it != set_.end()) return it->second;
    return std::nullopt;
}

std::optional<std::string> KitConfig::FromEnv(std::string_view kit, std::string_view key) {
    return Env(EnvName(kit, key));
}

// The kit-wide settings are left out here, which lets KitContext::Choose tell a setting meant for
// one operation from one meant for the whole kit.
std::optional<std::string> KitConfig::Value(std::string_view kit, std::string_view key) const {
    if (auto v = FromSet(kit, key)) return v;
    if (auto v = FromEnv(kit, key)) return v;
    if (auto it = file_.find(Key(kit, key)); it != file_.end()) return it->second;
    return std::nullopt;
}

std::optional<std::string> KitConfig::OutcomeText(std::string_view kit, std::string_view op) const {
    if (auto v = FromSet(kit, op)) return v;
    if (auto v = FromEnv(kit, op)) return v;
    // The kit-wide variable comes before both file entries, so KQ_KIT_GALLERY=cancel wins over
    // {"gallery": {"pick": "error"}} in kits.json.
    if (auto v = FromEnv(kit, {})) return v;
    if (auto it = file_.find(Key(kit, op)); it != file_.end()) return it->second;
    if (auto it = file_.find(kit); it != file_.end()) return it->second;
    return std::nullopt;
}

KitContext::KitContext(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {
    if (!dataDir_.empty()) config_.LoadFile(dataDir_ / "kits.json", log_);
    // Capturing this is sound because the mutex in the queue makes the context neither copyable
    // nor movable, so its address stays the same.
    queue_.onError = [this](const std::string& what) {
        log_.Warn("queue", "a kit callback threw: " + what);
    };
}

std::filesystem::path KitContext::KitFile(std::string_view name) const {
    if (dataDir_.empty()) return {};
    return dataDir_ / "kits" / std::string(name);
}

std::string KitContext::Text(std::string_view kit, std::string_view key,
                             std::string fallback) const {
    return config_.Value(kit, key).value_or(std::move(fallback));
}

bool KitContext::Flag(std::string_view kit, std::string_view key, bool fallback) const {
    const std::optional<std::string> v = config_.Value(kit, key);
    if (!v) return fallback;
    // Any other text means false, even when the fallback is true, and case matters: "TRUE" is
    // false. JSON true and 1 arrive here as "true" and "1".
    return *v == "true" || *v == "1" || *v == "yes" || *v == "on";
}

std::string RandomHex(std::size_t digits) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device source;
    std::string out;
    out.reserve(digits);
    while (out.size() < digits) {
        unsigned int bits = source();
        // Each draw yields up to eight digits, lowest four bits first. Ten digits take two draws,
        // the second giving only two digits.
        for (int i = 0; i < 8 && out.size() < digits; ++i, bits >>= 4)
            out.push_back(kHex[bits & 15]);
    }
    return out;
}

std::string LoadOrCreateId(KitContext& context, std::string_view kit, std::string_view fileName,
                           const std::function<bool(std::string_view)>& valid,
                           const std::function<std::string()>& make) {
    const std::filesystem::path file = context.KitFile(fileName);
    if (file.empty()) {
        context.Log().Warn(std::string(kit), "no data folder: " + std::string(fileName) +
                                                 " is kept for this run only");
        // The id is not remembered here, so a second call without a data folder makes another one;
        // the caller has to hold on to it.
        return make();
    }
    if (const std::optional<std::string> stored = files::ReadFile(file.string())) {
        // The file is written with a line end, which has to go before the check, or an id stored
        // below would fail a strict `valid`.
        std::string id = *stored;
        while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
        if (valid(id)) return id;
        context.Log().Warn(std::string(kit),
                           file.string() + " holds no valid id; making a new one");
    }
    std::string id = make();
    // A failed write is only logged. The caller still gets a usable id, but the next run will not
    // find it.
    if (!files::WriteFileAtomic(file.string(), id + "\n", 0600)) {
        context.Log().Warn(std::string(kit),
                           "cannot write " + file.string() + "; the id is kept for this run only");
    }
    return id;
}

}  // namespace kq::kits
