// The games menu's decisions as plain functions.
#include "screens/menu/MenuRules.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "engine/text/Case.h"

namespace kq::menu {

// Decides what the games menu does from plain values, leaving the widgets to its callers. A tile's
// press state runs from Press through Move or Leave to Release, which gives the verdict and resets
// it. Training data is turned into a plan whose position and total then choose the caption, the
// next game and whether a run can go on. Game lists are filtered and looked up by domain or id,
// and the back status is a small state machine walked one way by opening pages and the other way
// by going back.
bool TapOpensGame(double pressTime, double releaseTime) {
    return releaseTime - pressTime < kTapSeconds;
}

void TilePress::Press(double now) {
    pressTime = now;
    pressed = true;
    needToDisable = true;
    moved = false;
}

void TilePress::Move() {
    needToDisable = false;
    // Movement without a press is ignored, so it cannot mark a later tap as a scroll.
    if (pressed) moved = true;
}

void TilePress::Leave() {
    // Only the hide slide is called off; a quick release after leaving can still count as a tap.
    needToDisable = false;
}

bool TilePress::Release(double now) {
    // Worked out before the flags are cleared. A press at 10.0 released at 10.15 opens the game,
    // one released at 10.25 does not, and neither does a release without a press.
    const bool opens = pressed && !moved && TapOpensGame(pressTime, now);
    pressed = false;
    needToDisable = false;
    moved = false;
    return opens;
}

TrainingPlan PlanFromTraining(const Training& training) {
    TrainingPlan plan;
    plan.gameIds = training.easy.game_ids;
    plan.total = int(plan.gameIds.size());
    // The position may equal the total, which means every game is done; it is then no valid index,
    // and PlanGameAt gives nothing for it.
    plan.current = std::clamp(training.easy.easyIndex, 0, plan.total);
    return plan;
}

std::optional<int> PlanGameAt(const std::vector<int>& ids, int index) {
    if (index < 0 || size_t(index) >= ids.size()) return std::nullopt;
    return ids[size_t(index)];
}

TrainingCaption CaptionFor(int current, int total) {
    // Tested first, so an empty plan (0 of 0) reads as Start and not as Done.
    if (current == 0) return TrainingCaption::Start;
    if (current > 0 && current < total) return TrainingCaption::Continue;
    if (current == total && current > 0) return TrainingCaption::Done;
    // Reached only by a negative position or one past the total.
    return TrainingCaption::Unchanged;
}

bool CanStartTraining(int current, int total) {
    return current >= 0 && current < total;
}

TrainingResume ResumeTraining(bool trainingBool, int current, int total) {
    if (!trainingBool) return TrainingResume::None;
    return CanStartTraining(current, total) ? TrainingResume::OpenNext : TrainingResume::Finished;
}

namespace {
bool HasDomain(const GameListData& game, DomainType domain) {
    const int id = ServerIdOf(domain);
    return std::any_of(game.domains.begin(), game.domains.end(),
                       [id](const Domain& d) { return d.id == id; });
}
}  // namespace

std::vector<const GameListData*> GamesOfDomain(const std::vector<GameListData>& games,
                                               DomainType domain) {
    // The pointers lead into the caller's vector, so they hold only while that vector lives and is
    // not changed.
    std::vector<const GameListData*> out;
    for (const auto& game : games)
        if (HasDomain(game, domain)) out.push_back(&game);
    return out;
}

std::vector<const GameListData*> GamesNotOfDomain(const std::vector<GameListData>& games,
                                                  DomainType domain) {
    std::vector<const GameListData*> out;
    for (const auto& game : games)
        if (!HasDomain(game, domain)) out.push_back(&game);
    return out;
}

std::optional<DomainType> FirstDomainOf(const GameListData& game) {
    for (const auto& d : game.domains)
        if (auto domain = DomainFromServerId(d.id)) return domain;
    return std::nullopt;
}

const GameListData* FindGame(const std::vector<GameListData>& games, int gameId) {
    for (const auto& game : games)
        if (game.game_id == gameId) return &game;
    return nullptr;
}

std::string DomainText(const std::vector<std::string>& texts, int index,
                       const std::string& fallback) {
    if (index < 0 || size_t(index) >= texts.size()) return fallback;
    return texts[size_t(index)];
}

std::string DomainsLine(const GameListData& game, const std::vector<std::string>& gameType) {
    std::string line;
    for (const auto& d : game.domains) {
        if (!DomainFromServerId(d.id)) continue;
        // Domain 3 reads gameType[2]. When the text list is shorter than that, the domain is left
        // out of the line and no separator is added for it.
        if (size_t(d.id - 1) >= gameType.size()) continue;
        if (!line.empty()) line += " - ";
        line += gameType[size_t(d.id - 1)];
    }
    return line;
}

std::string TrainYourText(const std::vector<std::string>& trainingGames, DomainType domain) {
    if (trainingGames.empty()) return "Backend Empty";
    return DomainText(trainingGames, int(domain), "Backend Empty");
}

DomainType FirstStoredDomain(const std::vector<int>& stored) {
    auto chips = ChipDomains(stored);
    return chips.empty() ? DomainType::Attention : chips.front();
}

std::vector<DomainType> ChipDomains(const std::vector<int>& stored) {
    std::vector<DomainType> out;
    for (int value : stored) {
        if (value < 0 || value >= kDomainCount) continue;
        const DomainType d = DomainType(value);
        // A repeated value is dropped, so the first place it was stored at decides the chip order.
        if (std::find(out.begin(), out.end(), d) == out.end()) out.push_back(d);
    }
    return out;
}

std::optional<DomainType> MarkedChip(const std::vector<DomainType>& chips, DomainType wanted) {
    if (chips.empty()) return std::nullopt;
    if (std::find(chips.begin(), chips.end(), wanted) != chips.end()) return wanted;
    return chips.front();
}

std::string TileName(int gameId, const std::string& name, bool bannerTile, bool rtl) {
    std::string shown = name;
    if (bannerTile && (gameId == 1 || (gameId == 10 && !rtl))) {
        // Only the first blank is replaced; a name without one stays on a single line.
        if (auto blank = shown.find(' '); blank != std::string::npos) shown[blank] = '\n';
    }
    return text::ToUpper(shown);
}

std::string FormatPoints(double point) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, point);
    if (result.ec != std::errc()) return "0";
    // to_chars writes no terminating zero, so the end pointer marks where the text stops.
    return std::string(buffer, result.ptr);
}

std::string PointsText(double point, const std::string& word) {
    return "<b>" + FormatPoints(point) + " " + word + "</b>";
}

BackStep GamesBack(const std::string& backStatus) {
    if (backStatus == "ToGames") return {"ToHome", BackEffect::ToGamesList};
    if (backStatus == "ToDomain") return {"ToGames", BackEffect::ToDomainPage};
    if (backStatus == "ToHome") return {"", BackEffect::ToHome};
    return {backStatus, BackEffect::Nothing};
}

std::string BackStatusOnGamePage(const std::string& backStatus, bool& showTab) {
    showTab = backStatus.empty();
    if (backStatus.empty()) return "ToHome";
    return backStatus == "ToHome" ? "ToGames" : "ToDomain";
}

TitleMode TitleModeOf(const std::string& mode) {
    if (mode == "Title_Without_Back") return TitleMode::WithoutBack;
    if (mode == "Title_With_Back") return TitleMode::WithBack;
    if (mode == "DomainName") return TitleMode::DomainName;
    return TitleMode::Unknown;
}

size_t KeepKnownGames(GameList& list, const std::function<bool(int gameId)>& known, size_t maxGames,
                      size_t maxDomains) {
    // Taken now because the list is replaced below and the return value needs the old size.
    const size_t before = list.data.size();
    std::vector<GameListData> kept;
    std::set<int> seen;
    for (GameListData& game : list.data) {
        if (kept.size() >= maxGames) break;
        // The order matters: an id is recorded as seen only once `known` has accepted it, and a
        // failed insert means a repeat.
        if (!known(game.game_id) || !seen.insert(game.game_id).second) continue;
        if (game.domains.size() > maxDomains) game.domains.resize(maxDomains);
        kept.push_back(std::move(game));
    }
    // This replaces the entries, so pointers obtained earlier from FindGame or GamesOfDomain no
    // longer hold.
    list.data = std::move(kept);
    if (list.statistics.size() > maxDomains) list.statistics.resize(maxDomains);
    if (list.domains.size() > maxDomains) list.domains.resize(maxDomains);
    // Counts dropped games only, not trimmed domains or statistics: five entries with one unknown
    // and one repeated give 2.
    return before - list.data.size();
}

}  // namespace kq::menu
