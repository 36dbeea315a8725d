// The older games menu's rules.
#include "legacy/LegacyMenuRules.h"

#include <nlohmann/json.hpp>

#include "engine/text/Utf8.h"

namespace kq::legacy {

// Turns answer bodies, stored records and panel flags into the decisions and label texts the older
// menu acts on. The functions keep no state between calls and touch no scene objects, so the
// caller applies what they return. Several are chains of tests in which the first match returns,
// so the order of the tests is part of the rule. Input that does not fit gets a fallback value,
// such as an empty text, a 0 or "no refusal", rather than an error.
bool StatusRefused(std::string_view body) {
    // The false turns parse exceptions off: malformed text comes back as a discarded value, so a
    // body that is not JSON passes as no refusal.
    auto tree = nlohmann::json::parse(body, nullptr, false);
    if (tree.is_discarded() || !tree.is_object()) return false;
    auto status = tree.find("status");
    return status != tree.end() && status->is_string() && status->get<std::string>() != "success";
}

std::string SafeCountryCode(std::string_view code) {
    if (code.size() < 2 || code.size() > 3) return "";
    for (char c : code)
        if (c < 'A' || c > 'Z') return "";
    return std::string(code);
}

std::string PrizeCountry(std::string_view stored) {
    return stored == "UAE" ? "AE" : SafeCountryCode(stored);
}

namespace {

template <size_t N>
void CopyList(const std::vector<int>& from, std::array<int, N>& to) {
    for (size_t i = 0; i < N; ++i) to[i] = i < from.size() ? from[i] : 0;
}

}  // namespace

bool CopyPlan(const Training& plan, TrainingLists& lists) {
    // The easy list alone decides. With easy ids 4, 7, 9 and two intermediate ids the copy goes
    // ahead, and the last two intermediate entries become 0. Testing before the first write keeps
    // the old lists intact on false.
    if (plan.easy.game_ids.size() < 3) return false;
    CopyList(plan.easy.game_ids, lists.easy);
    CopyList(plan.intermediate.game_ids, lists.intermediate);
    CopyList(plan.advance.game_ids, lists.advance);
    return true;
}

TrainingLabel TrainingButtonLabel(int done, int total) {
    if (done == 0) return TrainingLabel::Start;
    if (done > 0 && done < total) return TrainingLabel::Continue;
    if (done == total) return TrainingLabel::Done;
    // Reached by a negative count or one above the total. 0 of 0 has already returned Start.
    return TrainingLabel::Keep;
}

int ProgressPicture(int count, int pictures) {
    if (count <= 0 || pictures <= 0) return -1;
    // With 3 pictures, counts 1, 2 and 3 give 0, 1 and 2, and 5 gives 2 as well.
    return (count < pictures ? count : pictures) - 1;
}

WeekLabels WeekDayLabels(const WeekDaysTraining& week, bool rtl) {
    if (rtl)
        return {{week.days_translate, 30},
                {week.days_count + " /7", 35},
                {week.days_count + " /7 " + week.days_translate, 0}};
    return {{week.days_count, 35},
            {"/7 " + week.days_translate, 25},
            {week.days_count + "/7 " + week.days_translate, 0}};
}

ActivityColumns ColumnsFor(std::string_view gameType) {
    if (gameType == "non_level_based") return {&GameStat::score, &GameStat::custom_point};
    if (gameType == "task_based") return {&GameStat::time_spent, &GameStat::level};
    if (gameType == "time_based") return {&GameStat::score, &GameStat::level};
    return {&GameStat::time_spent, &GameStat::custom_point};
}

GameInfoLabels GameInfoTexts(const APIUserGameData& info, bool hasScoreLabel) {
    GameInfoLabels out;
    const GamePlayData& d = info.data;
    // A level-based game with neither sub-kind changes the stat label alone; one flagged with both
    // takes the task form.
    if (d.levels_info.level_based) {
        if (d.levels_info.task_based) {
            out.score = true;
            out.scoreText = info.best_performance.time_spent + " (level " +
                            std::to_string(info.best_performance.level) + ")";
        } else if (d.levels_info.time_based) {
            out.score = true;
            out.scoreText = std::to_string(d.highscore);
        }
        out.stat = true;
        out.statText = std::to_string(d.unlock_level);
    } else if (hasScoreLabel) {
        out.score = out.stat = true;
        out.scoreText = std::to_string(d.highscore);
        out.statText = std::to_string(d.custom);
    }
    return out;
}

std::vector<int> LevelRatings(const std::vector<LevelInfo>& ratings, int unlocked) {
    std::vector<int> out;
    // Unlocked 4 with two ratings gives two entries; unlocked 0 or 1 gives none.
    for (int i = 0; i + 1 < unlocked && size_t(i) < ratings.size(); ++i)
        out.push_back(ratings[size_t(i)].rating);
    return out;
}

MenuBack MenuBackCase(const MenuPanels& p) {
    if (p.loading) return MenuBack::Nothing;
    if (p.restricted) return MenuBack::CloseRestricted;
    if (p.trainingPage) return MenuBack::CloseTraining;
    if (p.settings) return MenuBack::SettingsToAccount;
    if (p.password) return MenuBack::ClosePassword;
    if (p.profile && p.account && !p.logOut && !p.share) return MenuBack::CloseProfile;
    if (p.profile && p.account && p.logOut) return MenuBack::CloseLogOut;
    if (p.profile && p.account && p.share) return MenuBack::CloseShare;
    if (p.statistics && !p.allGames && !p.trainingStats) return MenuBack::CloseStatistics;
    if (!p.selectedGame && (p.allGames || p.trainingStats)) return MenuBack::CloseStatisticPages;
    if (p.selectedGame && p.allGames) return MenuBack::CloseSelectedGame;
    if (p.quit) return MenuBack::CloseQuit;
    if (p.leaderboard && p.prizes) return MenuBack::ClosePrizes;
    // Prizes without the leaderboard also ends here, since the test above needs both flags.
    if (!p.leaderboard) return MenuBack::AskToQuit;
    return MenuBack::CloseLeaderboard;
}

size_t Utf16Units(const std::string& utf8) {
    size_t units = 0;
    // Code points from 0x10000 up take a surrogate pair. Four emoji of one code point each count 8
    // and are long enough for a password; three count 6 and are short.
    for (char32_t c : text::Utf8ToUtf32(utf8)) units += c >= 0x10000 ? 2 : 1;
    return units;
}

PasswordCase NewPasswordCase(const std::string& current, const std::string& fresh,
                             const std::string& confirmation) {
    if (current.empty()) return PasswordCase::NoCurrent;
    if (fresh.empty()) return PasswordCase::NoNew;
    if (Utf16Units(fresh) <= 6) return PasswordCase::Short;
    if (fresh != confirmation) return PasswordCase::Unmatched;
    return PasswordCase::Send;
}

}  // namespace kq::legacy
