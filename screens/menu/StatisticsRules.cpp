// The statistics tab's decisions.
#include "screens/menu/StatisticsRules.h"

#include <algorithm>

#include "engine/text/Case.h"

namespace kq::menu {

// Turns the loaded statistics and translated names into what the tab shows, without keeping any
// state. The number from MonthPercent feeds the text, the bar and the description. DomainOptions
// and CardShown share one numbering and have to change together.
int DescriptionIndex(int percent) {
    if (percent <= 40) return 0;
    if (percent <= 90) return 1;
    return 2;
}

std::optional<std::string> DescriptionFor(const std::vector<std::string>& descriptions,
                                          int percent) {
    if (descriptions.empty()) return std::nullopt;
    // With two descriptions, 95 percent asks for index 2 and gets 1. The empty check above must
    // come first, since size() - 1 would wrap round on an empty list.
    const size_t index = std::min(size_t(DescriptionIndex(percent)), descriptions.size() - 1);
    return descriptions[index];
}

int MonthPercent(const std::vector<StatisticsDomain>& statistics, int domain, int month) {
    // Negative values are rejected before the cast to size_t, which would turn them into huge
    // indexes.
    if (domain < 0 || domain >= int(statistics.size())) return 0;
    const std::vector<int>& months = statistics[size_t(domain)].data;
    if (month < 0 || month >= int(months.size())) return 0;
    return months[size_t(month)];
}

float PercentFill(int percent) {
    return std::clamp(float(percent) / 100.0f, 0.0f, 1.0f);
}

std::string PercentText(int percent) {
    // Not clamped, unlike the fill: 130 reads "130%" beside a full bar.
    return std::to_string(percent) + "%";
}

std::vector<std::string> MonthOptions(const MonthNames& n) {
    std::vector<std::string> out;
    for (const std::string* name :
         {&n.january, &n.february, &n.march, &n.april, &n.may, &n.june, &n.july, &n.august,
          &n.september, &n.october, &n.november, &n.december})
        out.push_back(text::ToUpper(*name));
    return out;
}

std::vector<std::string> DomainOptions(const std::string& allDomains,
                                       const std::vector<std::string>& gameType) {
    std::vector<std::string> out{text::ToUpper(allDomains)};
    for (const std::string& name : gameType) out.push_back(text::ToUpper(name));
    return out;
}

bool CardShown(int option, int card) {
    return option == 0 || option - 1 == card;
}

}  // namespace kq::menu
