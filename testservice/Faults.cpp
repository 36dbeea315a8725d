// The fault table shared by the request handlers.
#include "testservice/Faults.h"

#include <cstdlib>

namespace kq::service {

namespace {

// Accepts one to nine digits and nothing else; a sign, a space or an empty text is refused and
// leaves `out` as it was. Nine digits give at most 999999999, which an int holds, so atoi cannot
// overflow.
bool ParseInt(const std::string& text, int& out) {
    if (text.empty() || text.size() > 9) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    out = std::atoi(text.c_str());
    return true;
}

}  // namespace

// Fills a local Fault and calls Set only once the whole rule is read, so a refused rule leaves the
// table unchanged. For example "login*2=status:503:{}" gives route "login", times 2, status 503
// and body "{}".
bool FaultTable::AddRule(const std::string& rule, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "bad fault \"" + rule + "\": " + why;
        return false;
    };
    // Splits at the first '=', so a body later in the rule may hold more of them.
    auto eq = rule.find('=');
    if (eq == std::string::npos || eq == 0) return fail("expected ROUTE=KIND");
    std::string route = rule.substr(0, eq), what = rule.substr(eq + 1);
    Fault fault;
    if (auto star = route.find('*'); star != std::string::npos) {
        if (!ParseInt(route.substr(star + 1), fault.times)) return fail("bad count after *");
        route.resize(star);
    }
    auto colon = what.find(':');
    std::string kind = what.substr(0, colon);
    std::string arg = colon == std::string::npos ? "" : what.substr(colon + 1);
    if (kind == "delay") {
        if (!ParseInt(arg, fault.delay_ms)) return fail("delay needs milliseconds");
    } else if (kind == "status") {
        auto next = arg.find(':');
        if (!ParseInt(arg.substr(0, next), fault.status) || fault.status < 100 ||
            fault.status > 599)
            return fail("status needs a code from 100 to 599");
        // Only the first colon after the code separates, so a JSON body keeps its own colons.
        fault.body = next == std::string::npos ? "" : arg.substr(next + 1);
    } else if (kind == "malformed") {
        fault.malformed = true;
    } else if (kind == "drop") {
        fault.drop = true;
    } else if (auto bent = BentNamed(kind); bent && arg.empty()) {
        fault.bent = *bent;
    } else {
        return fail(
            "kind must be delay, status, malformed, drop, nulls, types, huge, empty, lost or "
            "hangup");
    }
    Set(route, fault);
    return true;
}

std::optional<Bent> FaultTable::BentNamed(const std::string& name) {
    static const std::map<std::string, Bent> kNames = {
        {"nulls", Bent::Nulls}, {"types", Bent::Types}, {"huge", Bent::Huge},
        {"empty", Bent::Empty}, {"lost", Bent::Lost},   {"hangup", Bent::Hangup},
    };
    auto found = kNames.find(name);
    if (found == kNames.end()) return std::nullopt;
    return found->second;
}

// Replaces a fault already on the route, together with its remaining count.
void FaultTable::Set(const std::string& route, const Fault& fault) {
    std::lock_guard hold(lock_);
    faults_[route] = fault;
}

void FaultTable::Clear() {
    std::lock_guard hold(lock_);
    faults_.clear();
}

std::optional<Fault> FaultTable::Take(const std::string& route) {
    std::lock_guard hold(lock_);
    auto found = faults_.find(route);
    if (found == faults_.end()) return std::nullopt;
    // Copied before the count goes down, because erasing the entry invalidates `found`. With times
    // 2 the second Take erases the entry and the third finds nothing; -1 is not counted down.
    Fault fault = found->second;
    if (found->second.times > 0 && --found->second.times == 0) faults_.erase(found);
    return fault;
}

}  // namespace kq::service
