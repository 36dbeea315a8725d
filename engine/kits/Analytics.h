// The analytics and push-messaging kit: named events, screen views and a registration token.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kq::kits {

class KitContext;

enum class DependencyStatus { Available, Unavailable };

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

class AnalyticsKit {
  public:
    static constexpr std::string_view kScreenViewEvent = "screen_view";
    static constexpr std::string_view kParameterScreenName = "screen_name";
    static constexpr std::string_view kParameterScreenClass = "screen_class";

    virtual ~AnalyticsKit() = default;
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    // Dropped, with a warning, unless the dependencies were found available.
    virtual void LogEvent(std::string name, std::vector<AnalyticsParameter> parameters = {}) = 0;
    virtual void LogScreenView(std::string screenName, std::string screenClass) = 0;
    // The push-messaging registration token of this install (a secret: never log it).
    virtual void GetToken(std::function<void(bool ok, const std::string& token)> done) = 0;
    virtual const std::vector<AnalyticsEvent>& LoggedEvents() const = 0;
};

// Outcomes (kit "analytics"): dependencies available|unavailable; token success|error.
// The token is made once and kept in <data folder>/kits/push-token.
std::unique_ptr<AnalyticsKit> MakeLocalAnalyticsKit(std::shared_ptr<KitContext> context);

}  // namespace kq::kits
