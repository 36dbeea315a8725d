// The pigeon game's rules.
#include "games/memory/pigeon/PigeonRules.h"

namespace kq::pigeon {

int PlacesForDeal(int totalCorrectAnswers) {
    return totalCorrectAnswers > 9 ? kLargeFlock : kSmallFlock;
}

WhitePigeon DrawWhitePigeon(int places, std::optional<WhitePigeon> previous, const DrawInt& draw) {
    if (places < 1) places = 1;
    WhitePigeon w;
    w.place = draw(0, places - 1);
    w.pigeon = draw(0, 1);
    // With 4 places, a repeat of place 3 moves to place 0. With a single place the repeat stays,
    // as there is nowhere else to go.
    if (previous && *previous == w) w.place = w.place == places - 1 ? 0 : w.place + 1;
    return w;
}

FlipStep FlipAtDeal(int animIndex) {
    if (animIndex <= 0 || animIndex % 5 != 0) return {animIndex, Flip::None};
    // Going from 5 to 6 gives First, and from 10 to 11 gives Second. The extra step also leaves
    // the multiple of 5, so the same count cannot flip twice.
    ++animIndex;
    return {animIndex, animIndex % 2 == 0 ? Flip::First : Flip::Second};
}

}  // namespace kq::pigeon
