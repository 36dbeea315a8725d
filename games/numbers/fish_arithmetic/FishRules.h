// The fish game's play rules as plain functions: keypad entry, the answer check with its golden
// chain, and the level bar.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace kq::fish {

constexpr int kSlots = 18;

// The entry as a number; nothing when it is empty, not digits, or does not fit a 32-bit int.
std::optional<int> EntryValue(const std::string& entry);
// Back-space: 1 to 4 characters lose the last one; 5 or more are cut to their first 3.
std::string BackSpace(const std::string& entry);

struct Pop {
    int slot = 0;
    bool golden = false;  // part of the golden chain (counts in the tutorial too)
};
struct CheckResult {
    std::vector<Pop> pops;  // in the order they happen
    bool praise = false;    // tutorial: a praise comment after its one pop
    int wrongComments = 0;  // tutorial: one per on-screen balloon that did not match
    bool golden = false;
    int reversegoldIndex = 0;
};

// Checks `entry` against every balloon on screen. Popped balloons leave `onScreen` as they go, so
// the golden chain's backward pass only takes what the forward pass left.
CheckResult CheckAnswer(std::array<bool, kSlots>& onScreen, const std::array<int, kSlots>& results,
                        const std::string& entry, int goldenSlot, bool tutorial);

// Moves the level bar for the answer that follows `correctBefore` correct answers.
struct LevelBar {
    Vector3 position{120, 0, 0};
    Vector3 decrement{80, 0, 0};
    Vector3 iniPos{120, 0, 0};
};
// Returns n (the bar cycle index, kept as levelControlIndex); true in `repositioned` on the reset.
int StepLevelBar(LevelBar& bar, int correctBefore, bool* repositioned = nullptr);

}  // namespace kq::fish
