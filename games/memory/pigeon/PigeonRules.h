// The pigeon game's rules as plain functions: how many places a deal uses, where the white pigeon
// stands (never the same pigeon on the same place twice in a row) and when the answer buttons flip.
#pragma once

#include <optional>

#include "framework/ScoreRules.h"

namespace kq::pigeon {

constexpr int kSmallFlock = 4;
constexpr int kLargeFlock = 8;

// Places of a deal: four until the player has ten correct answers, then eight.
int PlacesForDeal(int totalCorrectAnswers);

// Which white pigeon a deal shows (0 faces right and is answered by Right, 1 faces left) and on
// which place.
struct WhitePigeon {
    int place = 0;
    int pigeon = 0;
    bool operator==(const WhitePigeon&) const = default;
};
// Draws the place (0..places-1) and then the pigeon (0 or 1); when both equal the previous deal's,
// the place moves on by one, wrapping to 0. The first deal of a play has no previous deal.
WhitePigeon DrawWhitePigeon(int places, std::optional<WhitePigeon> previous, const DrawInt& draw);

// The answer that is right for a white pigeon: 0 Right, 1 Left.
constexpr int RightDecision(int pigeon) {
    return pigeon;
}

// The buttons' flip at a deal. `animIndex` counts answers (and flips); only when it is above 0 and
// a multiple of 5 does the deal flip: the counter takes one more and its parity picks the clips.
enum class Flip { None, First, Second };
struct FlipStep {
    int animIndex = 0;
    Flip flip = Flip::None;
};
FlipStep FlipAtDeal(int animIndex);

}  // namespace kq::pigeon
