// Upper and lower case across scripts, never byte by byte.
#include <gtest/gtest.h>

#include "engine/text/Case.h"
#include "engine/text/CaseTable.h"

namespace kq::text {
namespace {

TEST(Case, MapsLettersOfEachScript) {
    struct Case {
        const char* lower;
        const char* upper;
    } cases[] = {
        {"hello world 42", "HELLO WORLD 42"},
        {"\u00e9t\u00e9 \u00e0 p\u00e2ques", "\u00c9T\u00c9 \u00c0 P\u00c2QUES"},  // Latin-1
        {"\u0142\u00f3d\u017a \u0161\u0107", "\u0141\u00d3D\u0179 \u0160\u0106"},  // Latin Ext-A
        {"\u03b1\u03b8\u03ae\u03bd\u03b1", "\u0391\u0398\u0389\u039d\u0391"},      // Greek
        {"\u043c\u043e\u0441\u043a\u0432\u0430 \u0451\u0436",
         "\u041c\u041e\u0421\u041a\u0412\u0410 \u0401\u0416"},
        {"\u0645\u0631\u062d\u0628\u0627", "\u0645\u0631\u062d\u0628\u0627"},  // Arabic has no case
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToUpper(c.lower), c.upper) << c.lower;
        EXPECT_EQ(ToLower(c.upper), c.lower) << c.upper;
    }
    EXPECT_EQ(ToUpper("\u00df"), "\u00df");  // no one-letter capital
    EXPECT_EQ(ToUpper("\u03c2"), "\u03a3");  // final sigma
    EXPECT_EQ(ToUpper("\u00ff"), "\u0178");  // y with diaeresis leaves Latin-1
}

TEST(Case, UppercaseFirstTouchesOnlyTheFirstLetter) {
    EXPECT_EQ(UppercaseFirst("privacy policy"), "Privacy policy");
    EXPECT_EQ(UppercaseFirst("\u00e9cole MIXED"), "\u00c9cole MIXED");
    EXPECT_EQ(UppercaseFirst("\u044f\u0431\u043b\u043e\u043a\u043e"),
              "\u042f\u0431\u043b\u043e\u043a\u043e");
    EXPECT_EQ(UppercaseFirst(""), "");
    EXPECT_EQ(UppercaseFirst("1abc"), "1abc");
    // Bytes after the first letter are kept exactly, even when they are not valid UTF-8.
    EXPECT_EQ(UppercaseFirst("a\xff"), "A\xff");
}

TEST(Case, BuiltInTableAgreesWithTheLocaleOverItsBlocks) {
    // The fallback covers Latin-1, Latin Extended-A, Greek and Cyrillic; the locale is the
    // reference (it is what runs when C.UTF-8 is installed, as on Debian).
    const std::pair<char32_t, char32_t> blocks[] = {
        {0x0000, 0x017F}, {0x0386, 0x03CE}, {0x03D8, 0x03EF}, {0x0400, 0x052F}};
    for (auto [first, last] : blocks) {
        for (char32_t c = first; c <= last; ++c) {
            EXPECT_EQ(detail::TableUpper(c), ToUpper(c)) << std::hex << static_cast<unsigned>(c);
            EXPECT_EQ(detail::TableLower(c), ToLower(c)) << std::hex << static_cast<unsigned>(c);
        }
    }
}

}  // namespace
}  // namespace kq::text
