// UTF-8 conversion, counting and splitting.
#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

namespace kq::text {
namespace {

TEST(Utf8, RoundTripsEveryEncodedLength) {
    const std::u32string cps = {U'A', 0x00E9, 0x0645, 0x20AC, 0x1F600};
    const std::string utf8 = Utf32ToUtf8(cps);
    EXPECT_EQ(utf8, "A\u00e9\u0645\u20ac\U0001F600");
    EXPECT_EQ(Utf8ToUtf32(utf8), cps);
    EXPECT_EQ(CodePointCount(utf8), 5u);
}

TEST(Utf8, BadSequencesBecomeReplacementCharacters) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    } cases[] = {
        {"a\x80z", U"a\uFFFDz"},      // lone continuation byte
        {"\xC3", U"\uFFFD"},          // truncated at the end
        {"\xC0\xAF", U"\uFFFD"},      // overlong slash
        {"\xED\xA0\x80", U"\uFFFD"},  // surrogate
        {"\xE2\x82"
         "A",
         U"\uFFFD\uFFFDA"},  // cut short: the ASCII letter survives
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToUtf32(c.bytes), c.expected);
        EXPECT_EQ(CodePointCount(c.bytes), c.expected.size());
    }
    EXPECT_EQ(Utf32ToUtf8(std::u32string{0x110000, 0xD800}), "\uFFFD\uFFFD");
}

TEST(Utf8, WellFormedLengthTellsGoodSequencesFromBadOnes) {
    const struct {
        const char* bytes;
        std::size_t length;
    } cases[] = {
        {"A", 1},
        {"\xC3\xA9", 2},          // é
        {"\xD9\x85", 2},          // Arabic meem
        {"\xE2\x82\xAC", 3},      // euro sign
        {"\xEF\xBF\xBD", 3},      // a replacement character written as such
        {"\xF0\x9F\x98\x80", 4},  // emoji
        {"\xC0\x80", 0},          // overlong NUL
        {"\xE0\x80\xAF", 0},      // overlong slash
        {"\xED\xA0\x80", 0},      // surrogate
        {"\xF4\x90\x80\x80", 0},  // past U+10FFFF
        {"\xE2\x82", 0},          // truncated
        {"\x80", 0},              // lone continuation byte
        {"\xFF", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WellFormedLengthAt(c.bytes, 0), c.length) << testing::PrintToString(c.bytes);
    EXPECT_EQ(WellFormedLengthAt("ab\xC3\xA9", 2), 2u);
    EXPECT_EQ(WellFormedLengthAt("ab", 2), 0u);
}

TEST(Utf8, SplitKeepsEmptyWordsBetweenDoubleSpaces) {
    EXPECT_EQ(Split("a  b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(Split("مرحبا بك"), (std::vector<std::string>{"مرحبا", "بك"}));
    EXPECT_EQ(Split(""), (std::vector<std::string>{""}));
    EXPECT_EQ(Split("a-b", '-'), (std::vector<std::string>{"a", "b"}));
}

TEST(Utf8, SplitOnBlanksDropsRunsOfWhitespace) {
    EXPECT_EQ(SplitOnBlanks("  one\ttwo\n\u00a0three  "),
              (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_TRUE(SplitOnBlanks(" \t ").empty());
}

TEST(Utf8, ShortenCutsOnlyBetweenCodePoints) {
    EXPECT_EQ(Shorten("short", 10), "short");
    EXPECT_EQ(Shorten("abcdef", 3), "abc\u2026");
    // "سلام" is two bytes a letter: a limit inside a letter cuts before it.
    EXPECT_EQ(Shorten("\u0633\u0644\u0627\u0645", 3), "\u0633\u2026");
    EXPECT_EQ(Shorten("\U0001F600x", 2), "\u2026");
    EXPECT_EQ(Shorten("", 0), "");
}

}  // namespace
}  // namespace kq::text
