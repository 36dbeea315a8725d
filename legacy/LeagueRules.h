// The older leaderboard's league rules: bands by points, the bars' fills, the row numbers and the
// main menu's points label.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kq::legacy {

inline constexpr int kLeagues = 5;  // wood, silver, bronze, gold, champion
// The highest points of each league.
inline constexpr double kLeagueBounds[kLeagues] = {500, 5000, 50000, 100000, 1000000};

// The league of `p` points (0 wood … 4 champion); -1 above the champion's bound.
int LeagueOf(double p);
// The performance bar's share for `p` (the scene adds its offset); nothing above the bands.
std::optional<float> PerformanceShare(double p);
// The league bar's fill for `p`: the points over their league's bound; nothing above the bands.
std::optional<float> LevelFill(double p);
// The league buttons' fills for i = 0 … L (L clamped to 0 … 4): p over each league's bound.
std::vector<float> ButtonFills(double p, int league);
// A league index from the server, kept to 0 … 4.
int ClampLeague(int league);
// The main menu's points: below 10 000 the whole number, else whole thousands and "K".
std::string PointsLabel(double p);
// A league list's row number: "1#" left to right, "#1" right to left.
std::string RowNumber(int n, bool rtl);

}  // namespace kq::legacy
