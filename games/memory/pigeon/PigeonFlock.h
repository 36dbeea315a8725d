// One deal of a flock on screen, shared by the game and its tutorial: the grey pigeons shuffled
// over the places in use, the white pigeon drawn and put on its place instead of the grey one.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "games/memory/pigeon/PigeonRules.h"

namespace kq {

class Transform;

struct PigeonFlock {
    const Ref<Transform>* grey = nullptr;   // grey pigeon a
    const Ref<Transform>* white = nullptr;  // white pigeons 0 and 1
    const Vector3* places = nullptr;        // place a
    bool local = false;                     // places are local positions (else world)
};

// Shuffles the first `places` entries of `randomNumbers`, shows grey pigeon randomNumbers[x] on
// place x, hides both white pigeons, then draws the white pigeon (avoiding `previous`) and shows
// it on its place, hiding the grey pigeon there.
pigeon::WhitePigeon DealFlock(const PigeonFlock& flock, std::vector<int>& randomNumbers, int places,
                              std::optional<pigeon::WhitePigeon> previous, const DrawInt& draw);

}  // namespace kq
