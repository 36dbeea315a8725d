// Easing curves against values worked out by hand, and lookup by the names scenes use.
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using namespace kq;

namespace {

// Checks the easing curves by their values at 0, 0.5 and 1, then looks eases up by text. The first
// two tests and the round trip of names walk one table, so an ease needs a row there to be checked
// at all. Each curve is also sampled outside its range and just either side of the middle.
struct EaseCase {
    Ease ease;
    float half;  // f(0.5)
};

// An Out curve mirrors its In curve, so their midpoints add up to 1: InCubic gives 0.125 and
// OutCubic 0.875. The Back and Elastic rows leave the range 0..1 on purpose.
const EaseCase kCases[] = {
    {Ease::Linear, 0.5f},          {Ease::InSine, 0.2928932f},  // 1 - cos(pi/4)
    {Ease::OutSine, 0.7071068f},                                // sin(pi/4)
    {Ease::InOutSine, 0.5f},       {Ease::InQuad, 0.25f},
    {Ease::OutQuad, 0.75f},        {Ease::InOutQuad, 0.5f},
    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},      {Ease::InQuart, 0.0625f},
    {Ease::OutQuart, 0.9375f},     {Ease::InOutQuart, 0.5f},
    {Ease::InQuint, 0.03125f},     {Ease::OutQuint, 0.96875f},
    {Ease::InOutQuint, 0.5f},      {Ease::InExpo, 0.03125f},  // 2^-5
    {Ease::OutExpo, 0.96875f},     {Ease::InOutExpo, 0.5f},
    {Ease::InCirc, 0.1339746f},  // 1 - sqrt(3/4)
    {Ease::OutCirc, 0.8660254f},   {Ease::InOutCirc, 0.5f},
    {Ease::InBack, -0.0876975f},  // 2.70158/8 - 1.70158/4
    {Ease::OutBack, 1.0876975f},   {Ease::InOutBack, 0.5f},
    {Ease::InElastic, -0.015625f},  // -2^-5 sin(-5.75 * 2pi/3)
    {Ease::OutElastic, 1.015625f}, {Ease::InOutElastic, 0.5f},
    {Ease::InBounce, 0.234375f},  // 1 - (7.5625 (0.5 - 1.5/2.75)^2 + 0.75)
    {Ease::OutBounce, 0.765625f},  {Ease::InOutBounce, 0.5f},
};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndPassesItsMidpoint) {
    // Adding an ease before InOutBounce without a row stops the build. Only the count is compared,
    // so a row entered twice in place of another would still compile.
    static_assert(sizeof(kCases) / sizeof(kCases[0]) == size_t(Ease::InOutBounce) + 1);
    for (const auto& c : kCases) {
        SCOPED_TRACE(Easing::Name(c.ease));
        EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.half, 2e-6f);
        EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, 1.0f), 1.0f);
        // Outside [0, 1] the curve holds its ends.
        EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, -0.5f), 0.0f);
        EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, 2.0f), 1.0f);
    }
}

TEST(Ease, CurvesAreContinuousAtTheInOutSeam) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(Easing::Name(c.ease));
        float below = Easing::Evaluate(c.ease, 0.5f - 1e-6f);
        float above = Easing::Evaluate(c.ease, 0.5f + 1e-6f);
        // The samples lie 2e-6 apart, so 0.01 leaves room for a steep slope but not for halves
        // that fail to meet.
        EXPECT_NEAR(below, above, 0.01f);
    }
}

TEST(Ease, NamesAsScenesWriteThem) {
    struct NameCase {
        const char* text;
        Ease ease;
    };
    const NameCase names[] = {
        {"linear", Ease::Linear},
        {"Linear", Ease::Linear},
        {"outBack", Ease::OutBack},
        {"easeOutBack", Ease::OutBack},
        {"OutBack", Ease::OutBack},
        {"easeInOutSine", Ease::InOutSine},
        {"ease_in_out_quad", Ease::InOutQuad},
        {"InBounce", Ease::InBounce},
        {"easeOutElastic", Ease::OutElastic},
        {"in-out-expo", Ease::InOutExpo},
    };
    for (const auto& n : names) {
        SCOPED_TRACE(n.text);
        // Linear is also the expected result of the first two rows, so for those only the return
        // value proves the lookup; the other rows also prove that e was written.
        Ease e = Ease::Linear;
        ASSERT_TRUE(Easing::TryParse(n.text, e));
        EXPECT_EQ(e, n.ease);
    }
    // Every name the module gives reads back as its own ease.
    for (const auto& c : kCases) {
        Ease e = Ease::Linear;
        ASSERT_TRUE(Easing::TryParse(Easing::Name(c.ease), e));
        EXPECT_EQ(e, c.ease);
    }
}

TEST(Ease, UnknownNamesAreRefusedOrFallBackToTheDefault) {
    // InBack is neither the first ease in the table nor the default, so a refused lookup that
    // wrote a fallback into e would show.
    Ease e = Ease::InBack;
    for (const char* bad : {"", "ease", "outBackwards", "spring", "in"}) {
        EXPECT_FALSE(Easing::TryParse(bad, e)) << bad;
        EXPECT_EQ(e, Ease::InBack);
    }
    EXPECT_EQ(Easing::Parse("nonsense"), Easing::Default);
    EXPECT_EQ(Easing::Default, Ease::OutQuad);
}

}  // namespace
