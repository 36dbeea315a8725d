// The outbox of play results: the file, its entries and what a send's outcome means for them.
#include "services/ResultOutbox.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/files/PersistentData.h"
#include "engine/kits/KitContext.h"
#include "engine/text/Case.h"
#include "services/GlobalScript.h"
#include "services/SuccessAnswer.h"

namespace kq {

// Keeps play results that still have to reach the service, in one list held in memory and mirrored
// to a JSON file. The list is reached through Loaded, which reads the file on first use and again
// when the data folder changes; Add and Remove edit it and hand it to Write. ClassifySend turns an
// HTTP answer into one of four outcomes, and SendableNow compares an entry's account with the
// signed-in one; neither touches the list.
SendOutcome ClassifySend(const HttpResponse& response) {
    if (response.connectionError)
        return response.requestSent ? SendOutcome::Unknown : SendOutcome::NotSent;
    // Tested before the success check, so a 503 or a 429 counts as not arrived whatever its body
    // says.
    if (response.status >= 500 || response.status == 429) return SendOutcome::NotSent;
    if (response.isHttpSuccess() && SaysSuccess(response.body)) return SendOutcome::Taken;
    // A 404 ends here, and so does a 200 whose body is no JSON object with "status" "success".
    return SendOutcome::Refused;
}

namespace {

// Bounds what a damaged or hostile file can make the app hold and send.
constexpr std::size_t kMaxEntries = 500;
constexpr std::size_t kMaxBodyBytes = 64 * 1024;

struct State {
    std::string path;  // the file the entries were read from
    std::vector<OutboxEntry> entries;
};

State& Loaded() {
    static State state;
    const std::string path = ResultOutbox::Path();
    if (state.path == path) return state;
    // Set before the read, so a missing or unreadable file is not tried again on each call; the
    // empty list stands until Reload or another folder.
    state.path = path;
    state.entries.clear();
    std::optional<std::string> text = files::ReadFile(path);
    if (!text) return state;
    nlohmann::json list = nlohmann::json::parse(*text, nullptr, false);
    // With exceptions off, a syntax error gives a discarded value, which is no array either, so
    // broken text and valid JSON such as {} both end here.
    if (!list.is_array()) {
        // Kept for a person to look at; the next write starts a new list.
        Debug::LogWarning("the result outbox could not be read; it is set aside");
        std::rename(path.c_str(), (path + ".unreadable").c_str());
        return state;
    }
    for (const auto& item : list) {
        if (state.entries.size() >= kMaxEntries) break;
        if (!item.is_object() || !item.contains("key") || !item["key"].is_string() ||
            !item.contains("body") || !item["body"].is_string())
            continue;
        OutboxEntry entry{item["key"].get<std::string>(), item["body"].get<std::string>(), ""};
        // Without a stored account the field stays "", which SendableNow lets out in any session.
        if (item.contains("account") && item["account"].is_string())
            entry.account = item["account"].get<std::string>();
        if (entry.key.empty() || entry.body.size() > kMaxBodyBytes) continue;
        state.entries.push_back(std::move(entry));
    }
    return state;
}

bool Write(const State& state) {
    nlohmann::json list = nlohmann::json::array();
    for (const OutboxEntry& e : state.entries)
        list.push_back({{"key", e.key}, {"body", e.body}, {"account", e.account}});
    if (files::WriteFileAtomic(state.path, list.dump(), 0600)) return true;
    Debug::LogWarning("the result outbox could not be written");
    return false;
}

}  // namespace

std::string ResultOutbox::Path() {
    return files::PersistentDataPath() + "/Outbox.json";
}

std::vector<OutboxEntry> ResultOutbox::Entries() {
    return Loaded().entries;
}

bool ResultOutbox::Contains(const std::string& key) {
    const auto& entries = Loaded().entries;
    return std::any_of(entries.begin(), entries.end(),
                       [&](const OutboxEntry& e) { return e.key == key; });
}

bool ResultOutbox::Add(const OutboxEntry& entry) {
    State& state = Loaded();
    // A known key counts as stored, and the body added first stays.
    if (Contains(entry.key)) return true;
    if (state.entries.size() >= kMaxEntries) {
        Debug::LogWarning("the result outbox is full; the oldest result goes");
        // Entries are appended, so the first is the oldest: 500 drop to 499, and the new one makes
        // 500 again.
        state.entries.erase(state.entries.begin());
    }
    state.entries.push_back(entry);
    return Write(state);
}

void ResultOutbox::Remove(const std::string& key) {
    State& state = Loaded();
    auto gone = std::remove_if(state.entries.begin(), state.entries.end(),
                               [&](const OutboxEntry& e) { return e.key == key; });
    if (gone == state.entries.end()) return;
    state.entries.erase(gone, state.entries.end());
    Write(state);
}

std::string ResultOutbox::NewKey() {
    return kits::RandomHex(32);
}

void ResultOutbox::Reload() {
    // Path() is never empty, so the next Loaded sees a different path and reads the file again.
    Loaded().path.clear();
}

std::string CurrentAccount() {
    std::string email = text::ToLower(GlobalScript::profileData.data.email);
    if (email.empty()) return "";
    // Not the address itself: the file needs only to tell accounts apart.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016zx", std::hash<std::string>{}(email));
    return hex;
}

bool SendableNow(const OutboxEntry& entry) {
    const std::string now = CurrentAccount();
    // While no profile is known `now` is "", so an entry with an account waits.
    return entry.account.empty() || entry.account == now;
}

std::string ResultWaitingText() {
    if (GlobalScript::RightToLeft()) return "ستُرسل نتيجتك عند عودة الخدمة.";
    return "Your result will be sent when the service is back.";
}

}  // namespace kq
