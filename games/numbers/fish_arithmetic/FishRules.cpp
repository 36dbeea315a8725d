// Keypad entry, answer check and level bar of the fish game.
#include "games/numbers/fish_arithmetic/FishRules.h"

#include <charconv>

namespace kq::fish {

// Holds the game's rules apart from the scene: reading and trimming the keypad entry, deciding
// which balloons an answer pops, and stepping the level bar. CheckAnswer reads the entry through
// EntryValue and returns its pops in order for the caller to act out. The functions keep nothing
// between calls; changes land in the arguments passed by reference.
std::optional<int> EntryValue(const std::string& entry) {
    if (entry.empty()) return std::nullopt;
    int value = 0;
    const char* end = entry.data() + entry.size();
    auto [ptr, ec] = std::from_chars(entry.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;  // overflow or stray characters
    return value;
}

std::string BackSpace(const std::string& entry) {
    if (entry.empty()) return entry;
    if (entry.size() <= 4) return entry.substr(0, entry.size() - 1);
    return entry.substr(0, 3);
}

CheckResult CheckAnswer(std::array<bool, kSlots>& onScreen, const std::array<int, kSlots>& results,
                        const std::string& entry, int goldenSlot, bool tutorial) {
    CheckResult r;
    const std::optional<int> value = EntryValue(entry);
    auto pop = [&](int slot, bool golden) {
        r.pops.push_back({slot, golden});
        onScreen[size_t(slot)] = false;
    };
    for (int i = 0; i < kSlots; ++i) {
        if (!onScreen[size_t(i)] || entry.empty()) continue;
        const bool match = value && *value == results[size_t(i)];
        if (i == goldenSlot && match) {
            r.golden = true;
            r.reversegoldIndex = i;
            pop(i, true);
        } else if (i != goldenSlot && !r.golden) {
            if (match) {
                pop(i, false);
                if (tutorial) {
                    r.praise = true;
                    return r;  // one pop per Enter in the tutorial
                }
            } else if (tutorial) {
                r.wrongComments += 1;
            }
        } else if (r.golden) {
            pop(i, true);
        }
    }
    // With golden slot 11 matched and 9, 11 and 13 on screen, the forward pass pops 11 and 13 and
    // this one takes 9, unless 9 matched by itself and is already gone.
    if (r.golden)
        for (int i = r.reversegoldIndex; i >= 0; --i)
            if (onScreen[size_t(i)]) pop(i, true);
    return r;
}

int StepLevelBar(LevelBar& bar, int c, bool* repositioned) {
    // 12 stays 12, 13 gives 1 and 24 gives 0, so the reset branch is reached only when c is 12.
    const int n = c < 13 ? c : c % 12;
    if (repositioned) *repositioned = false;
    if (n == 1 || n == 3 || n == 5 || n == 7) {
        bar.position = bar.position - bar.decrement;
    } else if (n == 12) {
        // Needs the old decrement: with the defaults, 120 - 80 * 1.5 = 0. The shorter step of 5
        // must be stored afterwards.
        bar.position = bar.iniPos - bar.decrement * 1.5f;
        bar.decrement = {5, 0, 0};
        if (repositioned) *repositioned = true;
    }
    return n;
}

}  // namespace kq::fish
