// Odd one out's rules.
#include "games/memory/odd_one_out/OddRules.h"

#include <algorithm>
#include <vector>

namespace kq::odd {

namespace {

// Draws `count` distinct indices of 0..size-1 from a shrinking copy, as the game does.
std::vector<int> DrawDistinct(int size, int count, const DrawInt& draw) {
    // The pool holds the indices not yet drawn, so no index can come twice: with size 6, draws of
    // 2 and 2 give 2, then 3.
    std::vector<int> pool;
    for (int i = 0; i < size; ++i) pool.push_back(i);
    std::vector<int> out;
    for (int k = 0; k < count && !pool.empty(); ++k) {
        const int at = draw(0, int(pool.size()) - 1);
        out.push_back(pool[size_t(at)]);
        pool.erase(pool.begin() + at);
    }
    while (int(out.size()) < count) out.push_back(0);  // a family too small repeats its first
    return out;
}

}  // namespace

int AttemptsOfLevel(int level) {
    return level <= 3 ? 4 : std::min(level + 1, 12);
}

int FirstCounter(int level) {
    return level + 2;
}

int PiecesOfAttempt(int& countsElements, int maxElements, bool increase) {
    // Taken before the counter grows. The counter itself has no cap: at 16 with 16 places the
    // attempt gets 16, the counter goes to 17, and later attempts stay at 16.
    const int n = std::min(countsElements, maxElements);
    if (increase) ++countsElements;
    return n;
}

Split GameSplit(int n) {
    Split s;
    // The odd piece is set aside first: n = 4 gives b = 3 and c = 0, n = 6 gives b = 2 and c = 3.
    const int rest = std::max(n - 1, 0);
    if (rest <= 3) {
        s.b = rest;
    } else {
        s.b = rest / 2;
        s.c = rest - rest / 2;
    }
    return s;
}

Split GuideSplit(int totalElements) {
    Split s;
    const int rest = std::max(totalElements - 1, 0);
    // A rest of one goes to C, so b + c is the rest in every case: 7 pieces give 3 and 3, 2 pieces
    // give 0 and 1.
    s.b = rest >= 2 ? rest / 2 : 0;
    s.c = rest - rest / 2;
    return s;
}

Pick SameColourItems(const std::array<int, kFamilies>& sizes, const DrawInt& draw) {
    Pick p;
    p.abFamily = p.cFamily = draw(0, kFamilies - 1);
    const std::vector<int> three = DrawDistinct(sizes[size_t(p.abFamily)], 3, draw);
    p.a = three[0];
    p.b = three[1];
    p.c = three[2];
    return p;
}

Pick TwoColourItems(const std::array<int, kFamilies>& sizes, const DrawInt& draw) {
    Pick p;
    p.abFamily = draw(0, kFamilies - 1);
    const std::vector<int> two = DrawDistinct(sizes[size_t(p.abFamily)], 2, draw);
    p.a = two[0];
    p.b = two[1];
    // The other two families in list order: blue gives yellow or green, yellow blue or green,
    // green blue or yellow.
    const int second = draw(0, 1);
    // Exactly two families remain, which fills the array: main family 1 leaves {0, 2}.
    int others[2], k = 0;
    for (int f = 0; f < kFamilies; ++f)
        if (f != p.abFamily) others[k++] = f;
    p.cFamily = others[second];
    // An empty family still gives the valid range 0..0, so the caller must check the index against
    // its list.
    p.c = draw(0, std::max(sizes[size_t(p.cFamily)], 1) - 1);
    return p;
}

Pick GameItems(int level, const std::array<int, kFamilies>& sizes, const DrawInt& draw) {
    if (level <= 3) return SameColourItems(sizes, draw);
    return draw(0, 2) == 0 ? SameColourItems(sizes, draw) : TwoColourItems(sizes, draw);
}

int MergeServerLevel(int stored, int server) {
    return std::max(server > stored ? server : stored, 1);
}

Vector2 PieceSize(Vector2 picture) {
    if (picture.x <= 0) return {140, 140};
    return {140, 140 * picture.y / picture.x};
}

}  // namespace kq::odd
