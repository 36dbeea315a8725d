/*
 * Turns a tier, a level number and a draw function into what a board needs: its target count, the
 * step to a new tier or level, tile indices and slot letters. No state is held between calls, so
 * the caller keeps the tier, level and completed flag. Random numbers come in through the passed
 * `draw` alone.
 */
#include "games/memory/pick_the_letters/PickLettersRules.h"

#include <algorithm>

namespace kq::letters {

const char* TierName(Tier tier) {
    switch (tier) {
        case Tier::Easy:
            return "Easy";
        case Tier::Medium:
            return "Medium";
        case Tier::Hard:
            return "Hard";
        case Tier::SuperHard:
            return "SuperHard";
    }
    return "Easy";
}

Tier TierFromStored(int stored) {
    return stored >= 0 && stored <= 3 ? Tier(stored) : Tier::Easy;
}

int TargetsOf(Tier tier) {
    // Indexed by the enum's value, so the entries must follow the order of Tier.
    static constexpr int kTargets[] = {1, 2, 4, 6};
    return kTargets[int(tier)];
}

int LastLevelOf(Tier tier) {
    static constexpr int kLast[] = {5, 10, 20, 0};
    return kLast[int(tier)];
}

BoardPlan PlanBoard(Tier tier, int level, bool levelCompleted) {
    BoardPlan plan;
    plan.targets = TargetsOf(tier);
    plan.nextTier = tier;
    const int last = LastLevelOf(tier);
    // SuperHard's 0 never enters here, which keeps Tier + 1 within the enum. Easy completed at
    // level 5 gives Medium with raiseLevel false; not completed, it gives neither step.
    if (last > 0 && level == last) {
        if (levelCompleted) {
            plan.switchTier = true;
            plan.nextTier = Tier(int(tier) + 1);
        }
    } else if (levelCompleted) {
        plan.raiseLevel = true;
    }
    return plan;
}

std::string Letter(int index) {
    if (index < 0 || index >= kLetterCount) return "";
    return std::string(1, char('A' + index));
}

std::vector<int> DrawTiles(int tileCount, const DrawInt& draw) {
    std::vector<int> tiles;
    if (tileCount - 1 < kFirstTileDraws) return tiles;
    const int count = draw(kFirstTileDraws, tileCount - 1);
    for (int d = 0; d < count; ++d) tiles.push_back(draw(0, tileCount - 1));
    return tiles;
}

namespace {
// Takes a copy because the sort would disturb the caller's order.
bool HoldsARepeat(std::vector<int> list) {
    std::sort(list.begin(), list.end());
    return std::adjacent_find(list.begin(), list.end()) != list.end();
}
}  // namespace

std::vector<int> DrawTargets(int slots, const DrawInt& draw) {
    // The drawn list as the board keeps it: a repeat anywhere in it makes the newest slot draw
    // again (its first entry of that letter goes, the new draw is appended unchecked).
    std::vector<int> list;
    std::vector<int> shown;
    for (int i = 0; i < slots; ++i) {
        int r = draw(0, kLetterCount - 1);
        list.push_back(r);
        if (HoldsARepeat(list)) {
            // Draws of 3, 3, 7 for two slots: the earlier 3 is erased, 3 and 7 remain, and `shown`
            // holds 3, 7.
            list.erase(std::find(list.begin(), list.end(), r));
            r = draw(0, kLetterCount - 1);
            list.push_back(r);
        }
        shown.push_back(r);
    }
    return shown;
}

int SlotsFound(const std::vector<std::string>& slotLetters, const std::string& tapped) {
    return int(std::count(slotLetters.begin(), slotLetters.end(), tapped));
}

}  // namespace kq::letters
