// The statistics tab's decisions as plain functions: a domain's percentage in a month, its bar
// fill, its description, the option texts of the two lists and which cards a choice shows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/records/AppTranslation.h"
#include "services/records/UserGeneralRecords.h"

namespace kq::menu {

inline constexpr float kStatisticsFillSeconds = 0.2f;

// Entry 0 up to 40 percent, entry 1 up to 90, entry 2 above.
int DescriptionIndex(int percent);
// The description a percentage picks; a shorter list gives its last entry, an empty list
// nothing (the card keeps its text).
std::optional<std::string> DescriptionFor(const std::vector<std::string>& descriptions,
                                          int percent);
// Domain `domain`'s percentage in month `month` (0 = January); 0 when the list lacks either.
int MonthPercent(const std::vector<StatisticsDomain>& statistics, int domain, int month);
// The bar's fill for a percentage, kept within 0..1.
float PercentFill(int percent);
std::string PercentText(int percent);
// The twelve month options, upper-cased, January first.
std::vector<std::string> MonthOptions(const MonthNames& names);
// Option 0 all domains, then one per domain name; upper-cased.
std::vector<std::string> DomainOptions(const std::string& allDomains,
                                       const std::vector<std::string>& gameType);
// Whether card `card` shows for domain option `option` (0 all, k card k - 1).
bool CardShown(int option, int card);

}  // namespace kq::menu
