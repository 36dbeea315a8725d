// Leaves cards' rules.
#include "games/memory/leaves_cards/LeavesRules.h"

#include <algorithm>

namespace kq::leaves {

// Works out the numbers behind a level without touching the scene: its plan, the order of leaf
// kinds and the places in the stack. NextLeaf ties the draws together, taking a length from
// DrawRunLength and a kind from DrawRunKind whenever a run is used up. Its state lives in the
// caller's Runs, which must be passed back for each leaf.
LevelPlan PlanLevel(int level) {
    const int L = std::max(level, 1);
    LevelPlan p;
    if (L <= 5) {
        p.seconds = 30;
        p.cards = 15;
        p.longRuns = L <= 3;
    } else if (L <= 15) {
        // Level 6 gives 40 s for 20 cards; the clock stops growing at level 11, while the cards go
        // on.
        p.seconds = std::min(10 * L - 20, 90);
        p.cards = 5 * L - 10;
        p.longRuns = false;
    } else {
        p.seconds = 90;
        p.cards = std::min(5 * L - 10, kMostCards);
        p.options = 4;
        p.longRuns = false;
    }
    p.min = p.seconds / 60;
    p.sec = float(p.seconds % 60);
    return p;
}

const std::vector<int>& RunLengths(bool longRuns) {
    static const std::vector<int> easy = {3, 4, 5}, hard = {1, 2, 3};
    return longRuns ? easy : hard;
}

int DrawRunLength(std::vector<int>& bag, const std::vector<int>& lengths, const DrawInt& draw) {
    if (bag.empty()) bag = lengths;
    if (bag.empty()) return 1;
    const int length = bag[size_t(draw(0, int(bag.size()) - 1))];
    // Removes one copy by value, so a length listed twice stays twice as likely.
    bag.erase(std::find(bag.begin(), bag.end(), length));
    return length;
}

std::optional<int> DrawRunKind(const std::vector<int>& kinds, std::optional<int> current,
                               const DrawInt& draw) {
    std::vector<int> others;
    for (int k : kinds)
        if (!current || k != *current) others.push_back(k);
    if (others.empty()) return std::nullopt;
    return others[size_t(draw(0, int(others.size()) - 1))];
}

std::optional<int> NextLeaf(Runs& runs, const std::vector<int>& lengths,
                            const std::vector<int>& kinds, const DrawInt& draw) {
    if (runs.sameLeaveCount <= 0) {
        runs.sameLeaveCount = DrawRunLength(runs.bag, lengths, draw);
        // With a single kind in play the run goes on in it.
        if (std::optional<int> kind = DrawRunKind(kinds, runs.current, draw)) runs.current = kind;
    }
    if (!runs.current) {
        runs.sameLeaveCount = 0;  // no run started
        return std::nullopt;
    }
    --runs.sameLeaveCount;
    return runs.current;
}

StackSlot SlotOf(int i, float frontSize, float shrink) {
    float y = 0;
    // Heights run 0, 170, 270, 360, 440, 510 for cards 0 to 5.
    for (int k = 1; k <= i; ++k) y += k == 1 ? 170.0f : 100.0f - 10.0f * float(k - 2);
    return {frontSize - shrink * float(i), y};
}

int StackedCards(int totalLeaves, int maxLeaves) {
    return std::max(0, std::min(totalLeaves, maxLeaves));
}

}  // namespace kq::leaves
