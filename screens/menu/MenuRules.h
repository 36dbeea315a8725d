// The games menu's decisions as plain functions: tile taps, the start-up wait, the daily-training
// plan, games by domain, labels and the back steps of the games tab.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/DomainType.h"
#include "services/records/UserGeneralRecords.h"

namespace kq::menu {

// --- Game tiles ---

// A tile opens its game only when released less than this long after the press.
inline constexpr double kTapSeconds = 0.2;
// Whether a release at `releaseTime` of a press at `pressTime` (engine seconds) is a tap.
bool TapOpensGame(double pressTime, double releaseTime);

// What a tile saw of one press: press, moves, leave, release.
struct TilePress {
    double pressTime = 0;
    bool pressed = false;
    bool needToDisable = false;  // held without movement (the hide slide may start)
    bool moved = false;          // a scroll, not a tap

    void Press(double now);
    void Move();
    void Leave();
    // Whether the release opens the game; the press is over afterwards.
    bool Release(double now);
};

// --- Start-up ---

// The three answers the menu waits for; a failed answer counts as answered.
struct StartReplies {
    bool userGeneralDone = false;
    bool userProfileDone = false;
    bool getGameListDone = false;
    bool AllAnswered() const { return userGeneralDone && userProfileDone && getGameListDone; }
};

// --- Daily training (the easy list) ---

struct TrainingPlan {
    std::vector<int> gameIds;
    int current = 0;  // the server's easyIndex, kept within 0..size
    int total = 0;    // number of ids
};
// Today's plan from the general data; a negative index reads as 0 and one past the end as done.
TrainingPlan PlanFromTraining(const Training& training);

// The id at a plan position; nothing outside the list.
std::optional<int> PlanGameAt(const std::vector<int>& ids, int index);

enum class TrainingCaption { Start, Continue, Done, Unchanged };
// The training button's caption from the position c and the count t.
TrainingCaption CaptionFor(int current, int total);
// The button starts (or continues) a run only while games are left.
bool CanStartTraining(int current, int total);

enum class TrainingResume { None, OpenNext, Finished };
// What the menu does on its start with a run going on.
TrainingResume ResumeTraining(bool trainingBool, int current, int total);

// --- Games and domains ---

// Games with a domain whose server id is the domain's value + 1, in list order.
std::vector<const GameListData*> GamesOfDomain(const std::vector<GameListData>& games,
                                               DomainType domain);
// Games without such a domain.
std::vector<const GameListData*> GamesNotOfDomain(const std::vector<GameListData>& games,
                                                  DomainType domain);
// The first of a game's domains that names a known domain; nothing when it has none.
std::optional<DomainType> FirstDomainOf(const GameListData& game);
// The first game with that id; null when there is none.
const GameListData* FindGame(const std::vector<GameListData>& games, int gameId);

// The server's game list cut to what a screen can show: the first entry of each game id that
// `known` accepts, at most `maxGames` of them, each with at most `maxDomains` domains, and the
// list's statistics and domains cut to `maxDomains`. Returns how many entries were dropped.
size_t KeepKnownGames(GameList& list, const std::function<bool(int gameId)>& known,
                      size_t maxGames = 64, size_t maxDomains = 16);

// An entry of a list of texts by domain; `fallback` outside the list.
std::string DomainText(const std::vector<std::string>& texts, int index,
                       const std::string& fallback = "");
// The tile's domains line: the names of the game's domains joined by " - " (unknown ids skipped).
std::string DomainsLine(const GameListData& game, const std::vector<std::string>& gameType);
// The game page's "trains your ..." text: "Backend Empty" when the list is empty.
std::string TrainYourText(const std::vector<std::string>& trainingGames, DomainType domain);

// The domain the games tab opens on: the first stored one, Attention when none is stored (or the
// stored value is not a domain).
DomainType FirstStoredDomain(const std::vector<int>& stored);
// The stored entries that name a domain, in stored order, each once.
std::vector<DomainType> ChipDomains(const std::vector<int>& stored);
// The chip that is marked: `wanted` when it is among the chips, else the first chip.
std::optional<DomainType> MarkedChip(const std::vector<DomainType>& chips, DomainType wanted);

// --- Labels ---

// A tile's name: upper-cased; on banner tiles games 1 (and 10 unless right to left) break the line
// at the first blank.
std::string TileName(int gameId, const std::string& name, bool bannerTile, bool rtl);
// The header's points: "<b>" + points + " " + word + "</b>", points in the shortest decimal form.
std::string PointsText(double point, const std::string& word);
std::string FormatPoints(double point);

// --- Games tab back steps ---

enum class BackEffect { ToGamesList, ToDomainPage, ToHome, Nothing };
struct BackStep {
    std::string backStatus;
    BackEffect effect = BackEffect::Nothing;
};
// One back step from a back status ("ToGames", "ToDomain", "ToHome").
BackStep GamesBack(const std::string& backStatus);
// The back status after a game page opens; `showTab` is set when the tab itself must be shown.
std::string BackStatusOnGamePage(const std::string& backStatus, bool& showTab);

// --- Header titles ---

enum class TitleMode { WithoutBack, WithBack, DomainName, Unknown };
TitleMode TitleModeOf(const std::string& mode);

}  // namespace kq::menu
