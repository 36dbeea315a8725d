// The leaderboard's decisions.
#include "screens/menu/LeaderboardRules.h"

#include <algorithm>
#include <cmath>

#include "services/records/AccountRecords.h"

namespace kq::menu {

// Turns a ranking answer and its numbers into what the leaderboard shows, with no widget or shared
// state involved. The body is parsed twice, first for its status and then for its entries. The
// entry count is split into podium and rows, and points become grouped text. Country codes and
// drop-down options are mapped both ways by list position.
RankingSplit SplitRanking(int entries) {
    RankingSplit split;
    split.podium = std::clamp(entries, 0, kPodiumSlots);
    split.rows = std::max(0, entries - kPodiumSlots);
    return split;
}

std::string GroupedPoints(double point) {
    if (!std::isfinite(point)) return "";
    const double rounded = std::round(point);  // half away from zero
    // A small negative such as -0.4 rounds to -0, which also equals 0, so no lone minus sign is
    // shown.
    if (rounded == 0) return "";
    // Beyond 2^63 there is no whole number to group: keep the largest one.
    const double limit = 9.2e18;
    const unsigned long long whole = (unsigned long long)(std::min(std::fabs(rounded), limit));
    std::string digits = std::to_string(whole);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 12345 gets it at i = 2,
        // giving 12,345.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return rounded < 0 ? "-" + out : out;
}

std::optional<Leaderboard> ReadRanking(const std::string& body, std::string& why) {
    ErrorData head;
    if (auto read = json::FromJson(body, head); !read) {
        why = read.error;
        return std::nullopt;
    }
    // An empty status passes, so a body without one is still read as a ranking.
    if (!head.status.empty() && head.status != "success") {
        why = "status \"" + head.status + "\"";
        return std::nullopt;
    }
    Leaderboard board;
    if (auto read = json::FromJson(body, board); !read) {
        why = read.error;
        return std::nullopt;
    }
    return board;
}

int ViewLabelMaxFont(int languageInd) {
    return languageInd == 3 ? 22 : 30;
}

int CountryOptionIndex(const std::vector<CountriesData>& countries, const std::string& code) {
    for (size_t i = 0; i < countries.size(); ++i)
        if (countries[i].country_code == code) return int(i);
    return -1;
}

std::string CountryCodeOfOption(const std::vector<CountriesData>& countries, int option,
                                const std::string& fallback) {
    // The -1 of CountryOptionIndex ends here too and yields the fallback.
    if (option < 0 || option >= int(countries.size())) return fallback;
    return countries[size_t(option)].country_code;
}

}  // namespace kq::menu
