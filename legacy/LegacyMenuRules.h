// Pure rules of the older games menu and its requests: answer checks, safe query values, the
// training plan copy and labels, the week labels, the activity board's columns, the game
// information's labels and the ordered back rules.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "services/records/OlderClientRecords.h"
#include "services/records/PlayRecords.h"

namespace kq::legacy {

// An answer whose "status" member holds a text other than "success": a refusal, whatever record
// it is read as. Answers without the member, or with a non-text status, are not refusals.
bool StatusRefused(std::string_view body);

// A country code as it may go into an address: 2 or 3 letters A–Z, else empty.
std::string SafeCountryCode(std::string_view code);
// The stored "UAE" stands for "AE" in the prize request.
std::string PrizeCountry(std::string_view stored);

// The three training lists of the menu.
struct TrainingLists {
    std::array<int, 3> easy{};
    std::array<int, 4> intermediate{};
    std::array<int, 5> advance{};
};
// Copies a plan into the lists when its easy list holds 3 ids or more (false, nothing copied,
// otherwise). Each list takes what the plan has, up to its length; missing entries become 0.
bool CopyPlan(const Training& plan, TrainingLists& lists);
// How often a short plan is asked for again, and the pause between asks.
inline constexpr int kPlanRetries = 5;
inline constexpr float kPlanRetryPause = 1.0f;

// The start button's label for c games done of t.
enum class TrainingLabel { Start, Continue, Done, Keep };
TrainingLabel TrainingButtonLabel(int done, int total);
// The progress picture of `count` games done among `pictures`: entry count − 1, clamped to the
// last picture; -1 (none) for a count of 0 or less.
int ProgressPicture(int count, int pictures);

// The week's play days on their three labels.
struct WeekLabel {
    std::string text;
    int fontSize = 0;  // 0: the label keeps its size
};
struct WeekLabels {
    WeekLabel main, mainWriting, board;
};
// In reading order; right to left the count "3 /7" comes before the word.
WeekLabels WeekDayLabels(const WeekDaysTraining& week, bool rtl);

// Which fields of a game statistic the activity board's two columns show.
struct ActivityColumns {
    std::string GameStat::*score;
    std::string GameStat::*custom;
};
ActivityColumns ColumnsFor(std::string_view gameType);
// The rows' background position for n filled rows (of 10).
inline int BackgroundSlot(int filled) {
    return filled < 0 ? 0 : filled > 9 ? 9 : filled;
}

// The start panel's two labels after a game-information answer.
struct GameInfoLabels {
    bool score = false, stat = false;  // which labels change
    std::string scoreText, statText;
};
GameInfoLabels GameInfoTexts(const APIUserGameData& info, bool hasScoreLabel);
// Ratings of levels 1 … unlocked − 1, as far as the answer has them.
std::vector<int> LevelRatings(const std::vector<LevelInfo>& ratings, int unlocked);

// What the menu shows, for its back rules ("shown" is the panel's own flag).
struct MenuPanels {
    bool loading = false, restricted = false, trainingPage = false, settings = false,
         password = false, profile = false, account = false, logOut = false, share = false,
         statistics = false, allGames = false, trainingStats = false, selectedGame = false,
         quit = false, leaderboard = false, prizes = false;
};
enum class MenuBack {
    Nothing,              // 1: the loading panel is up
    CloseRestricted,      // 2
    CloseTraining,        // 3: closes the pages and ends the run
    SettingsToAccount,    // 4
    ClosePassword,        // 5
    CloseProfile,         // 6
    CloseLogOut,          // 7
    CloseShare,           // 8
    CloseStatistics,      // 9
    CloseStatisticPages,  // 10
    CloseSelectedGame,    // 11
    CloseQuit,            // 12
    ClosePrizes,          // 13
    AskToQuit,            // 14
    CloseLeaderboard,     // 15
};
MenuBack MenuBackCase(const MenuPanels& p);

// The password page's checks, first match; lengths count UTF-16 code units (6 or fewer is short).
enum class PasswordCase { NoCurrent, NoNew, Short, Unmatched, Send };
PasswordCase NewPasswordCase(const std::string& current, const std::string& fresh,
                             const std::string& confirmation);
size_t Utf16Units(const std::string& utf8);

}  // namespace kq::legacy
