// Leaves cards' rules as plain functions: what each level asks (clock, cards, options, run
// lengths), the runs of one kind the leaves come in, and where each card of the stack stands.
#pragma once

#include <optional>
#include <vector>

#include "framework/ScoreRules.h"

namespace kq::leaves {

// What level L asks for.
struct LevelPlan {
    int seconds = 30;      // on the clock
    int min = 0;           // the clock as the Timer takes it: seconds / 60 ...
    float sec = 30;        // ... and seconds mod 60
    int cards = 15;        // cards to answer
    int options = 2;       // option buttons (2 or 4)
    bool longRuns = true;  // runs drawn from {3, 4, 5} (else {1, 2, 3})
    bool operator==(const LevelPlan&) const = default;
};
constexpr int kMostCards = 120;
// Levels below 1 (a damaged stored value) are played as level 1.
LevelPlan PlanLevel(int level);

// The run lengths of a level's bag.
const std::vector<int>& RunLengths(bool longRuns);

// Draws a run length from `bag`, refilled from `lengths` when empty, and takes the first copy of
// it out: each length comes once before any repeats.
int DrawRunLength(std::vector<int>& bag, const std::vector<int>& lengths, const DrawInt& draw);

// Draws the next run's kind from `kinds` (the kinds in play, as indices) other than `current`;
// nothing when no other kind is in play.
std::optional<int> DrawRunKind(const std::vector<int>& kinds, std::optional<int> current,
                               const DrawInt& draw);

// The runs in which a level deals its leaves: the kind of the run under way, the cards still to
// come in it and the bag of lengths.
struct Runs {
    std::optional<int> current;  // none at a level's start
    int sameLeaveCount = 0;
    std::vector<int> bag;
};
// The next leaf's kind: a new run starts when the last one is used up (a fresh length from the
// bag and a kind other than the last run's). Nothing when no kind is in play.
std::optional<int> NextLeaf(Runs& runs, const std::vector<int>& lengths,
                            const std::vector<int>& kinds, const DrawInt& draw);

// Card i of a stack (0 the front card): its side and its anchored y. The front card is the
// biggest and lowest; each card behind is `shrink` smaller, and the steps up close in by 10.
struct StackSlot {
    float size = 410;
    float y = 0;
    bool operator==(const StackSlot&) const = default;
};
StackSlot SlotOf(int i, float frontSize = 410, float shrink = 45);
// Cards stacked at a level's start.
int StackedCards(int totalLeaves, int maxLeaves);

}  // namespace kq::leaves
