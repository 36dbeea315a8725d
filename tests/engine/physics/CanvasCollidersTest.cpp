// Colliders on a screen-space canvas: shapes and motion given in reference pixels meet where the
// reference layout says at every window size, a trigger moved by its transform meets a static
// box, a trigger box meets a moving trigger, and a mover far faster than any body Box2D would
// simulate still meets a thin box on its way.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace kq::test {
namespace {

class CanvasColliders : public PhysicsTest {
  protected:
    void TearDown() override {
        Screen::width = 1080;
        Screen::height = 1920;
        PhysicsTest::TearDown();
    }
    // A canvas rect with a box collider of `box` reference pixels.
    static RectTransform* Boxed(Transform* parent, const std::string& name, Vector2 box, Vector2 at,
                                bool trigger, bool kinematic) {
        RectTransform* rt = ui::CreateRect(name, parent, box, at);
        GameObject* go = rt->gameObject();
        if (kinematic) go->AddComponent<Rigidbody2D>()->set_bodyType(RigidbodyType2D::Kinematic);
        auto* c = go->AddComponent<BoxCollider2D>();
        c->set_size(box);
        c->set_isTrigger(trigger);
        return rt;
    }
    // Moves `mover` down by `speed` reference pixels per second until it reports a contact;
    // the local y it had then (NaN without one within `seconds`).
    static float FallUntilContact(RectTransform* mover, ContactLog* log, float speed,
                                  double seconds) {
        for (int f = 0; f < int(seconds * 60); ++f) {
            if (log->Count("enter") > 0) return mover->localPosition().y;
            Vector3 p = mover->localPosition();
            p.y -= speed / 60.0f;
            mover->set_localPosition(p);
            Frames(1);
        }
        return log->Count("enter") > 0 ? mover->localPosition().y : NAN;
    }
};

TEST_F(CanvasColliders, ATransformMovedTriggerMeetsAStaticBoxWhereTheLayoutSaysAtEverySize) {
    struct Case {
        int w, h;
    } sizes[] = {{1080, 1920}, {540, 960}, {720, 1280}, {1440, 2560}, {1080, 2400}};
    for (const Case& s : sizes) {
        Engine::Reset();
        Physics2D::ResetSettings();
        Screen::width = s.w;
        Screen::height = s.h;
        Canvas* canvas = ui::CreateCanvas("Canvas");
        // The floor's top edge at y = -380; the egg's bottom edge starts at y = -50.
        Boxed(canvas->transform(), "Floor", {1600, 40}, {0, -400}, false, false);
        RectTransform* egg = Boxed(canvas->transform(), "Egg", {80, 100}, {0, 0}, true, true);
        auto* log = egg->gameObject()->AddComponent<ContactLog>();
        Frames(2);
        const float y = FallUntilContact(egg, log, 260, 3);
        ASSERT_FALSE(std::isnan(y)) << s.w << "x" << s.h;
        // Met within a frame or two of the touch at y = -330 (fixed steps lag the frame).
        EXPECT_NEAR(y, -330, 260.0f / 60 * 2.5f) << s.w << "x" << s.h;
        EXPECT_EQ(log->entries.front().other, "Floor");
    }
}

TEST_F(CanvasColliders, TriggerPairsAndFastMoversOnACanvasOfAnotherSize) {
    Screen::width = 540;
    Screen::height = 960;
    Canvas* canvas = ui::CreateCanvas("Canvas");
    // A basket-like static trigger, and a thin line far below it.
    Boxed(canvas->transform(), "Basket", {240, 50}, {0, -300}, true, false);
    Boxed(canvas->transform(), "Line", {1600, 10}, {0, -800}, true, false);
    RectTransform* egg = Boxed(canvas->transform(), "Egg", {80, 100}, {0, 300}, true, true);
    auto* log = egg->gameObject()->AddComponent<ContactLog>();
    Frames(2);
    EXPECT_FALSE(std::isnan(FallUntilContact(egg, log, 600, 3)));
    EXPECT_EQ(log->entries.front().other, "Basket");
    // Out of the basket sideways, then down at 12000 px/s: 200 px a frame past a 10 px line.
    egg->set_localPosition({600, -400, 0});
    Frames(2);
    log->entries.clear();
    EXPECT_FALSE(std::isnan(FallUntilContact(egg, log, 12000, 1)));
    ASSERT_FALSE(log->entries.empty());
    EXPECT_EQ(log->entries.front().other, "Line");
}

}  // namespace
}  // namespace kq::test
