// Local analytics: events are kept in memory and logged; the token is stored per install.
#include <cctype>

#include "engine/kits/Analytics.h"
#include "engine/kits/LocalKit.h"

namespace kq::kits {
namespace {

// Keeps analytics events in memory and in the kit log, and answers dependency checks and token
// requests from the kit settings. A dependency check comes first: its posted work sets available_,
// and until that has run LogEvent drops events and GetToken reports failure. Screen views go
// through LogEvent as ordinary events with two parameters. Outcomes are chosen and recorded during
// the call, while callbacks wait in the queue.
std::string ParameterText(const AnalyticsParameter& p) {
    return p.name + "=" +
           std::visit(
               [](const auto& v) {
                   if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
                       return v;
                   } else {
                       return std::to_string(v);
                   }
               },
               p.value);
}

// Accepts 16 to 256 letters, digits, colons, hyphens and underscores. The colon is needed for the
// kit's own tokens: "local-push:" plus 64 hex digits gives 75 characters.
bool IsToken(std::string_view t) {
    if (t.size() < 16 || t.size() > 256) return false;
    for (char c : t) {
        // The cast matters because isalnum is undefined for negative char values.
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == ':' || c == '-' || c == '_'))
            return false;
    }
    return true;
}

class LocalAnalyticsKit : public AnalyticsKit, LocalKit {
  public:
    explicit LocalAnalyticsKit(std::shared_ptr<KitContext> context)
        : LocalKit(std::move(context), "analytics") {}

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override {
        const auto status = Choose("dependencies",
                                   {{"available", DependencyStatus::Available},
                                    {"success", DependencyStatus::Available},
                                    {"unavailable", DependencyStatus::Unavailable},
                                    {"error", DependencyStatus::Unavailable}},
                                   DependencyStatus::Available);
        const bool available = status == DependencyStatus::Available;
        Record("CheckAndFixDependencies", available ? "available" : "unavailable");
        Post([this, status, available, done = std::move(done)] {
            // Set here and not during the call, so an event logged before the queue runs is still
            // dropped. It is set before done, so the callback can already log events.
            available_ = available;
            if (done) done(status);
        });
    }

    void LogEvent(std::string name, std::vector<AnalyticsParameter> parameters) override {
        if (!available_) {
            Warn("event \"" + name + "\" dropped: the kit is not available");
            return;
        }
        std::string detail = name;
        for (const AnalyticsParameter& p : parameters) detail += " " + ParameterText(p);
        Record("LogEvent", detail);
        // The moves come last because the log text above is built from both values.
        events_.push_back({std::move(name), std::move(parameters)});
    }

    void LogScreenView(std::string screenName, std::string screenClass) override {
        LogEvent(std::string(kScreenViewEvent),
                 {{std::string(kParameterScreenName), std::move(screenName)},
                  {std::string(kParameterScreenClass), std::move(screenClass)}});
    }

    void GetToken(std::function<void(bool, const std::string&)> done) override {
        // When the kit is unavailable the token setting is not consulted and no id is loaded or
        // created.
        const bool ok = available_ && Choose("token", {{"success", true}, {"error", false}}, true);
        std::string token;
        if (ok) {
            token = LoadOrCreateId(Context(), Name(), "push-token", IsToken,
                                   [] { return "local-push:" + RandomHex(64); });
        }
        Record("GetToken", ok ? "delivered" : available_ ? "failed" : "failed (not available)");
        Post([ok, token = std::move(token), done = std::move(done)] {
            if (done) done(ok, token);
        });
    }

    // Returns the live list, so a later LogEvent can invalidate references to its elements.
    const std::vector<AnalyticsEvent>& LoggedEvents() const override { return events_; }

  private:
    bool available_ = false;
    std::vector<AnalyticsEvent> events_;
};

}  // namespace

std::unique_ptr<AnalyticsKit> MakeLocalAnalyticsKit(std::shared_ptr<KitContext> context) {
    return std::make_unique<LocalAnalyticsKit>(std::move(context));
}

}  // namespace kq::kits
