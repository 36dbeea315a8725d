// Simple case pairs of the blocks the app's languages use; everything else maps to itself.
#include "engine/text/CaseTable.h"

namespace kq::text::detail {
namespace {

bool In(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}
bool Even(char32_t c) {
    return (c & 1) == 0;
}

// Blocks where upper and lower case alternate, upper on even (or odd) code points.
struct PairRun {
    char32_t first, last;
    bool upperEven;
};
constexpr PairRun kPairRuns[] = {
    {0x0100, 0x012F, true}, {0x0132, 0x0137, true},  {0x0139, 0x0148, false},
    {0x014A, 0x0177, true}, {0x0179, 0x017E, false}, {0x03D8, 0x03EF, true},
    {0x0460, 0x0481, true}, {0x048A, 0x04BF, true},  {0x04C1, 0x04CE, false},
    {0x04D0, 0x052F, true},
};

// Pairs outside a regular block: upper, lower.
struct Pair {
    char32_t upper, lower;
};
constexpr Pair kPairs[] = {
    {0x0178, 0x00FF}, {0x0386, 0x03AC}, {0x0388, 0x03AD}, {0x0389, 0x03AE}, {0x038A, 0x03AF},
    {0x038C, 0x03CC}, {0x038E, 0x03CD}, {0x038F, 0x03CE}, {0x04C0, 0x04CF},
};

}  // namespace

char32_t TableUpper(char32_t c) {
    if (In(c, 'a', 'z')) return c - 0x20;
    if (In(c, 0x00E0, 0x00FE) && c != 0x00F7) return c - 0x20;
    if (c == 0x00B5) return 0x039C;  // micro sign
    if (c == 0x0131) return 'I';     // dotless i
    if (c == 0x017F) return 'S';     // long s
    if (c == 0x03C2) return 0x03A3;  // final sigma
    if (In(c, 0x03B1, 0x03CB)) return c - 0x20;
    if (In(c, 0x0430, 0x044F)) return c - 0x20;
    if (In(c, 0x0450, 0x045F)) return c - 0x50;
    for (const PairRun& run : kPairRuns) {
        if (In(c, run.first, run.last) && Even(c) != run.upperEven) return c - 1;
    }
    for (const Pair& pair : kPairs) {
        if (c == pair.lower) return pair.upper;
    }
    return c;
}

char32_t TableLower(char32_t c) {
    if (In(c, 'A', 'Z')) return c + 0x20;
    if (In(c, 0x00C0, 0x00DE) && c != 0x00D7) return c + 0x20;
    if (c == 0x0130) return 'i';  // capital I with dot
    if (In(c, 0x0391, 0x03AB) && c != 0x03A2) return c + 0x20;
    if (In(c, 0x0410, 0x042F)) return c + 0x20;
    if (In(c, 0x0400, 0x040F)) return c + 0x50;
    for (const PairRun& run : kPairRuns) {
        if (In(c, run.first, run.last) && Even(c) == run.upperEven) return c + 1;
    }
    for (const Pair& pair : kPairs) {
        if (c == pair.upper) return pair.lower;
    }
    return c;
}

}  // namespace kq::text::detail
