// The league bands and what the leaderboard shows of them.
#include "legacy/LeagueRules.h"

#include <algorithm>
#include <cmath>

namespace kq::legacy {

// Each bound belongs to its own league: 500 points still give 0 and 500.5 already give 1. Zero and
// negative points land in 0 too.
int LeagueOf(double p) {
    for (int i = 0; i < kLeagues; ++i)
        if (p <= kLeagueBounds[i]) return i;
    return -1;
}

// 2500 points fall in league 1, so the share is 0.4 * 2500 / 5000 = 0.2.
std::optional<float> PerformanceShare(double p) {
    static constexpr double kShares[kLeagues] = {0.2, 0.4, 0.6, 0.8, 1.0};
    const int league = LeagueOf(p);
    if (league < 0) return std::nullopt;
    return float(kShares[league] * p / kLeagueBounds[league]);
}

std::optional<float> LevelFill(double p) {
    const int league = LeagueOf(p);
    if (league < 0) return std::nullopt;
    return float(p / kLeagueBounds[league]);
}

// Fills are not capped at 1: 2500 points with league 1 give 5 and 0.5. The clamp keeps the list at
// one to five entries.
std::vector<float> ButtonFills(double p, int league) {
    std::vector<float> fills;
    for (int i = 0; i <= ClampLeague(league); ++i) fills.push_back(float(p / kLeagueBounds[i]));
    return fills;
}

int ClampLeague(int league) {
    return std::clamp(league, 0, kLeagues - 1);
}

std::string PointsLabel(double p) {
    // Whole thousands: 12 345 points read "12K" (ten-thousands would say "1K").
    if (p >= 10000) return std::to_string(static_cast<long long>(std::floor(p / 1000))) + "K";
    return std::to_string(static_cast<long long>(std::floor(p)));
}

std::string RowNumber(int n, bool rtl) {
    return rtl ? "#" + std::to_string(n) : std::to_string(n) + "#";
}

}  // namespace kq::legacy
