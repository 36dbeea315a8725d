// The answer mark's timings as the games use them, its picture and place, and an early end.
#include <gtest/gtest.h>

#include <string>

#include "../services/ui/UiFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "framework/AnswerMark.h"

namespace kq::test {
namespace {

// Shows marks on a panel and follows their scale against the clock: each case of the table goes
// through AnswerMark::Show, then frames are stepped up to the listed seconds, where the scale or
// the mark's absence is compared. A Ref watches the mark, so that its removal can be seen. The
// second test destroys the canvas during the pop and checks that no tween outlives the mark.
class AnswerMarkTest : public UiTest {};

TEST_F(AnswerMarkTest, TimingsOfTheGames) {
    using Space = AnswerMark::Space;
    struct Case {
        const char* name;
        AnswerMark::Options options;
        // The scale at these seconds after the mark appears; -1: the mark is gone.
        std::vector<std::pair<double, float>> scaleAt;
    };
    // With default options the scale runs from 0 to 1 in 0.2 s, holds, is half-way down at 1.1 s,
    // and the mark is gone by 1.25 s. A shrinkAt of -1 on its own also leaves out the default
    // removal: the last case is still there at 5 s.
    const Case cases[] = {
        {"pop in, out at 1 s, destroyed (odd one out, pick the letters, leaves)",
         {},
         {{0.0, 0}, {0.1, 0.5f}, {0.2, 1}, {0.9, 1}, {1.1, 0.5f}, {1.25, -1}}},
        {"kept at 0 in its panel (choose once)",
         {.space = Space::Anchored, .destroyAt = 1e9f},
         {{0.2, 1}, {1.1, 0.5f}, {1.5, 0}, {3.0, 0}}},
        {"no shrink, destroyed 1.5 s later (toolbox)",
         {.space = Space::Local, .shrinkAt = -1, .destroyAt = 1.5f},
         {{0.2, 1}, {1.4, 1}, {1.55, -1}}},
        {"stays (a demo)", {.shrinkAt = -1}, {{0.1, 0.5f}, {0.2, 1}, {5.0, 1}}},
    };
    Canvas* canvas = ui::CreateCanvas("GameCanvas");
    RectTransform* panel = ui::CreateRect("GamePlayPanel", canvas->transform(), {1080, 1920});
    SpritePtr right = Sprites::Generate({SpriteShape::Circle, {0, 1, 0, 1}, "R"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* mark =
            AnswerMark::Show(AnswerMark::Template(), panel, {0, 150, 0}, right, c.options);
        ASSERT_NE(mark, nullptr);
        Ref<GameObject> ref(mark);
        EXPECT_EQ(mark->transform()->parent(), panel);
        EXPECT_EQ(mark->GetComponent<Image>()->sprite, right);
        if (c.options.space == Space::Anchored) {
            EXPECT_EQ(static_cast<RectTransform*>(mark->transform())->anchoredPosition(),
                      Vector2(0, 150));
        } else if (c.options.space == Space::Local) {
            EXPECT_EQ(mark->transform()->localPosition(), Vector3(0, 150, 0));
        }
        const double start = Time::timeAsDouble;
        // The 1e-6 keeps a rounding error in the summed 0.01 s frames from costing one frame more.
        // One such frame is 0.05 of the 0.2 s pop, hence the tolerance of 0.051 below.
        for (auto [at, scale] : c.scaleAt) {
            while (Time::timeAsDouble - start < at - 1e-6) StepFrames(1, 0.01);
            SCOPED_TRACE("at " + std::to_string(at) + " s");
            if (scale < 0) {
                EXPECT_FALSE(ref);
            } else {
                ASSERT_TRUE(ref);
                EXPECT_NEAR(ref->transform()->localScale().x, scale, 0.051f);
            }
        }
        if (ref) GameObject::Destroy(ref.get());
        StepFrames(1);
    }
}

TEST_F(AnswerMarkTest, AMarkGoneEarlyTakesItsTweensAlong) {
    Canvas* canvas = ui::CreateCanvas("GameCanvas");
    GameObject* mark = AnswerMark::Show(AnswerMark::Template(), canvas->transform(), {}, nullptr);
    StepFrames(5);
    // Only the canvas is destroyed, five frames into the pop, and the mark goes with it as its
    // child; the raw pointer must not be followed from here on.
    GameObject::Destroy(canvas->gameObject());
    StepFrames(100);
    EXPECT_EQ(Tweens::Count(), 0u);
    EXPECT_EQ(AnswerMark::Show(nullptr, nullptr, {}, nullptr), nullptr) << "no template, no mark";
    (void)mark;
}

}  // namespace
}  // namespace kq::test
