/*
 * Generates a reproducible series of coloured cube objects from a seed and verifies that they can
 * serve as answer options. MakeObjects walks from a random start object by small column edits and
 * keeps a candidate only if both the object and its front view are new. CheckObjects then runs
 * through the option sets given by OptionPictures. Both rely on Front to decide whether two
 * objects look the same to the player.
 */
#include "games/puzzles/look_from_above/CubeObjects.h"

#include <algorithm>
#include <random>

#include "games/puzzles/look_from_above/LookFromAboveRules.h"

namespace kq::look_from_above {

FrontView Front(const CubeObject& o) {
    FrontView view;
    view.fill(-1);
    // The depth loop stops at the first column taller than level h. With heights 1, 3, 2 from
    // front to back, level 0 takes the front column's colour and levels 1 and 2 the middle one's.
    for (int x = 0; x < kSide; ++x)
        for (int h = 0; h < kMaxHeight; ++h)
            for (int d = 0; d < kSide; ++d)
                if (o.height[x + kSide * d] > h) {
                    view[x + kSide * h] = o.colour[x + kSide * d];
                    break;
                }
    return view;
}

namespace {
int Cubes(const CubeObject& o) {
    int n = 0;
    for (int h : o.height) n += h;
    return n;
}

// Changes one column (height, colour or both) of `o`.
CubeObject Edit(CubeObject o, std::mt19937& random) {
    const int cell = int(random() % (kSide * kSide));
    const int height = int(random() % (kMaxHeight + 1));
    // An empty column is forced to colour 0 so that equality does not tell two empty columns
    // apart. The colour is drawn only for a non-zero height, so reordering or adding draws changes
    // every later object of the seed.
    o.height[cell] = height;
    o.colour[cell] = height == 0 ? 0 : int(random() % kColours);
    return o;
}
}  // namespace

std::vector<CubeObject> MakeObjects(unsigned seed) {
    std::mt19937 random(seed);
    std::vector<CubeObject> objects;
    CubeObject current;
    for (int i = 0; i < kSide * kSide; ++i) {
        current.height[i] = int(random() % 3);
        current.colour[i] = current.height[i] == 0 ? 0 : int(random() % kColours);
    }
    while (objects.size() < std::size_t(kPictureCount)) {
        // Pictures 24 and 25 only become answers late: they differ from their neighbour by two
        // columns.
        const int edits = (objects.size() == 24 || objects.size() == 25) ? 2 : 1;
        CubeObject next = current;
        for (int e = 0; e < edits; ++e) next = Edit(next, random);
        // A rejected candidate leaves current unchanged, but the generator has moved on, so the
        // next try differs. The start object itself is not stored.
        if (Cubes(next) < 4) continue;
        const FrontView front = Front(next);
        const bool fresh = std::none_of(objects.begin(), objects.end(), [&](const CubeObject& o) {
            return o == next || Front(o) == front;
        });
        if (!objects.empty() && next == current) continue;
        if (!fresh) continue;
        objects.push_back(next);
        current = next;
    }
    return objects;
}

std::string CheckObjects(const std::vector<CubeObject>& objects) {
    if (objects.size() != std::size_t(kPictureCount)) return "not 36 objects";
    // Covers 36 answers with 3 + 6 slots each, 324 option sets.
    for (int s = 0; s < kPictureCount; ++s)
        for (int n : {3, 6})
            for (int k = 0; k < n; ++k) {
                const std::vector<int> slots = OptionPictures(s, k, n);
                for (int i = 0; i < n; ++i) {
                    const int v = slots[i];
                    const std::string where = "answer " + std::to_string(s) + ", slot " +
                                              std::to_string(k) + ", " + std::to_string(n) +
                                              " options: ";
                    if (v < 0 || v >= kPictureCount) return where + "picture out of range";
                    // Slot k holds the answer itself, so it is exempt from the front comparison.
                    if (i != k && Front(objects[v]) == Front(objects[s]))
                        return where + "picture " + std::to_string(v) + " has the answer's front";
                    for (int j = 0; j < i; ++j)
                        if (objects[slots[j]] == objects[v]) return where + "two options alike";
                }
            }
    return {};
}

const char* CubeColour(int colour) {
    static const char* colours[kColours] = {"#e5483b", "#2f7fdc", "#3fae4f", "#f4c22b"};
    // Values outside the range are clamped, so the -1 of an empty front cell would come out as
    // colour 0; test for it before calling.
    return colours[std::clamp(colour, 0, kColours - 1)];
}

}  // namespace kq::look_from_above
