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

}  // namespace
}  // namespace kq::text
