// Shaping and ordering of right-to-left text as a left-to-right label will draw it.
#include <gtest/gtest.h>

#include "engine/text/Arabic.h"
#include "engine/text/Utf8.h"

namespace kq::text {
namespace {

std::u32string Shape(std::string_view s, ShapeOptions options = {}) {
    return Utf8ToUtf32(ShapeArabic(s, options));
}

TEST(ShapeArabic, WordGetsContextualForms) {
    // In reading order: meem initial, reh final, hah initial, beh medial, alef final.
    const std::u32string reading = {0xFEE3, 0xFEAE, 0xFEA3, 0xFE92, 0xFE8E};
    EXPECT_EQ(Utf8ToUtf32(ShapeArabicLogical("مرحبا")), reading);
    // Drawn from the left, the alef comes first and the meem ends at the right.
    EXPECT_EQ(Shape("مرحبا"), std::u32string(reading.rbegin(), reading.rend()));
}

TEST(ShapeArabic, LamAlefBecomesOneLigatureWithoutPlaceholder) {
    EXPECT_EQ(Shape("لا"), std::u32string{0xFEFB});
    EXPECT_EQ(Utf8ToUtf32(ShapeArabicLogical("لا")), std::u32string{0xFEFB});
    // Joined to a letter before it: the final form of the ligature, still no fill character.
    EXPECT_EQ(Shape("سلام"), (std::u32string{0xFEE1, 0xFEFC, 0xFEB3}));
    for (char32_t c : Shape("السلام عليكم لا إله")) {
        EXPECT_NE(c, U'\uFEFF');
    }
}

TEST(ShapeArabic, NumbersAndLatinKeepTheirOrder) {
    const std::u32string shaped = Shape("نتيجتك 120");
    ASSERT_EQ(shaped.size(), 10u);
    EXPECT_EQ(shaped.substr(0, 4), U"120 ");
    // The word itself is reversed: its last letter (kaf, final form) comes first.
    EXPECT_EQ(shaped[4], U'\uFEDA');
    EXPECT_EQ(shaped[9], U'\uFEE7');  // noon, initial form, drawn at the right end

    const std::u32string mixed = Shape("العب Kivoquest الآن");
    EXPECT_NE(mixed.find(U"Kivoquest"), std::u32string::npos);
    const std::u32string digits = Shape("النتيجة ١٢٣");
    EXPECT_EQ(digits.substr(0, 3), U"١٢٣");
}

TEST(ShapeArabic, DiacriticsAreDroppedUnlessKept) {
    const std::u32string plain = Shape("مَرْحَبًا");
    EXPECT_EQ(plain, Shape("مرحبا"));
    ShapeOptions keep;
    keep.keepDiacritics = true;
    EXPECT_EQ(Shape("مَرْحَبًا", keep).size(), 9u);
}

TEST(ShapeArabic, EachLineIsOrderedOnItsOwn) {
    const std::string two = ShapeArabic("لا\nمرحبا");
    EXPECT_EQ(Utf8ToUtf32(two),
              (std::u32string{0xFEFB, U'\n', 0xFE8E, 0xFE92, 0xFEA3, 0xFEAE, 0xFEE3}));
}

TEST(ShapeArabic, LeftToRightTextAndOddInputPassThrough) {
    EXPECT_EQ(ShapeArabic("Hello 42", {false, BaseDirection::Auto}), "Hello 42");
    EXPECT_EQ(ShapeArabic(""), "");
    // A stray byte is shown as a replacement character, never a crash.
    EXPECT_EQ(Shape("\xff"), std::u32string{0xFFFD});
}

TEST(ContainsRightToLeft, FindsArabicAndHebrewLettersOnly) {
    struct Case {
        const char* text;
        bool rtl;
    } cases[] = {{"hello", false}, {"123 ٤٥", false}, {"abc مرحبا", true},
                 {"שלום", true},   {"", false},       {"Ελληνικά", false}};
    for (const Case& c : cases) EXPECT_EQ(ContainsRightToLeft(c.text), c.rtl) << c.text;
}

}  // namespace
}  // namespace kq::text
