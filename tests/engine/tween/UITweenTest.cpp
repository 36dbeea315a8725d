// UI tweens on real widgets: each property reaches its value on time, and killing or destroying
// the target stops the tween without touching it again.
#include <functional>
#include <string>

#include "TweenFixture.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/UIFactory.h"

using namespace kq;
using namespace kq::testing;

namespace {

// Starts tweens on the properties of real widgets, steps the frames and reads the properties back
// from the widgets. The fixture adds a canvas with one image and a CanvasGroup on the image's
// object, which the kill and destroy tests use. The property test is driven by a table and builds
// a new image for each row.
class UITweenTest : public TweenTest {
  protected:
    void SetUp() override {
        // The base set-up resets the engine, so it has to run before any widget is created.
        TweenTest::SetUp();
        canvas = ui::CreateCanvas("Canvas");
        image = ui::CreateImage(canvas->transform(), "Image", {1, 0, 0, 1}, {100, 50}, {10, 20});
        image->type = Image::Type::Filled;
        group = image->gameObject()->AddComponent<CanvasGroup>();
    }
    Canvas* canvas = nullptr;
    Image* image = nullptr;
    CanvasGroup* group = nullptr;
};

// One row of the property table. start returns the base Tween pointer, so tweens of floats,
// vectors and colours fit the same table. from, half and to are the readings after 0, 30 and 60
// frames of a 1 s tween.
struct Case {
    const char* name;
    std::function<Tween*(Image*, CanvasGroup*)> start;
    std::function<float(Image*, CanvasGroup*)> read;  // one number that the tween moves
    float from, half, to;
};

TEST_F(UITweenTest, EachPropertyMovesLinearlyToItsValue) {
    const Case cases[] = {
        {"anchored x",
         [](Image* i, CanvasGroup*) { return UITweens::AnchorPosX(i->rectTransform(), 110, 1); },
         [](Image* i, CanvasGroup*) { return i->rectTransform()->anchoredPosition().x; }, 10, 60,
         110},
        {"anchored y",
         [](Image* i, CanvasGroup*) { return UITweens::AnchorPosY(i->rectTransform(), -80, 1); },
         [](Image* i, CanvasGroup*) { return i->rectTransform()->anchoredPosition().y; }, 20, -30,
         -80},
        {"anchored position",
         [](Image* i, CanvasGroup*) {
             return UITweens::AnchorPos(i->rectTransform(), {30, 60}, 1);
         },
         [](Image* i, CanvasGroup*) {
             // Adding both axes checks them in one number: 10 + 20 = 30 at the start, 20 + 40 = 60
             // half way.
             Vector2 p = i->rectTransform()->anchoredPosition();
             return p.x + p.y;  // 30 -> 90
         },
         30, 60, 90},
        {"size delta",
         [](Image* i, CanvasGroup*) {
             return UITweens::SizeDelta(i->rectTransform(), {300, 250}, 1);
         },
         [](Image* i, CanvasGroup*) { return i->rectTransform()->sizeDelta().y; }, 50, 150, 250},
        {"colour",
         [](Image* i, CanvasGroup*) {
             // Red fades out while green fades in, so green minus red goes from -1 through 0 to 1
             // and depends on both channels.
             return UITweens::ColorTo(i, {0, 1, 0, 1}, 1);
         },
         [](Image* i, CanvasGroup*) { return i->color.g - i->color.r; }, -1, 0, 1},
        {"alpha",
         [](Image* i, CanvasGroup*) { return UITweens::Fade(static_cast<Graphic*>(i), 0, 1); },
         [](Image* i, CanvasGroup*) { return i->color.a; }, 1, 0.5f, 0},
        {"fill", [](Image* i, CanvasGroup*) { return UITweens::FillAmount(i, 0.2f, 1); },
         [](Image* i, CanvasGroup*) { return i->fillAmount(); }, 1, 0.6f, 0.2f},
        {"group alpha", [](Image*, CanvasGroup* g) { return UITweens::Fade(g, 0.4f, 1); },
         [](Image*, CanvasGroup* g) { return g->alpha; }, 1, 0.7f, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new widget for each row, because the from values assume the position, size and colour
        // given here, which an earlier row's tween would have changed.
        Image* fresh =
            ui::CreateImage(canvas->transform(), c.name, {1, 0, 0, 1}, {100, 50}, {10, 20});
        CanvasGroup* g = fresh->gameObject()->AddComponent<CanvasGroup>();
        Tween* t = c.start(fresh, g);
        ASSERT_NE(t, nullptr);
        // The half values need a linear ease. With the default OutQuad, anchored x would be 10 +
        // 100 * 0.75 = 85 after 30 frames instead of 60.
        t->SetEase(Ease::Linear);
        EXPECT_NEAR(c.read(fresh, g), c.from, 1e-4f);
        Frames(30);
        EXPECT_NEAR(c.read(fresh, g), c.half, 1e-3f);
        Frames(30);
        EXPECT_NEAR(c.read(fresh, g), c.to, 1e-4f);
        // Asking the object also covers tweens that target its components, so no tween of this row
        // is left.
        EXPECT_FALSE(Tweens::IsTweening(fresh->gameObject()));
    }
}

TEST_F(UITweenTest, KilledByTheComponentOrItsObject) {
    RectTransform* rt = image->rectTransform();
    UITweens::AnchorPosX(rt, 500, 1);
    UITweens::Fade(static_cast<Graphic*>(image), 0, 1);
    UITweens::Fade(group, 0, 1);
    EXPECT_TRUE(Tweens::IsTweening(image));
    EXPECT_EQ(Tweens::Kill(image), 1);  // the image's own tween only
    // The two left are on the RectTransform and the CanvasGroup, both components of this object.
    EXPECT_EQ(Tweens::Kill(image->gameObject()), 2);
    Frames(10);
    // No frame ran between start and kill, so all three properties keep the values they were
    // created with.
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 10);
    EXPECT_FLOAT_EQ(image->color.a, 1);
    EXPECT_FLOAT_EQ(group->alpha, 1);
}

TEST_F(UITweenTest, DestroyingTheWidgetStopsItsTweensAndTheirCallbacks) {
    int completed = 0;
    UITweens::SizeDelta(image->rectTransform(), {10, 10}, 0.5f)->OnComplete([&] { ++completed; });
    UITweens::FillAmount(image, 0, 0.5f)->OnComplete([&] { ++completed; });
    // The tweens need 30 frames, so the widget goes while both are running. The 60 frames that
    // follow would have finished them.
    Frames(5);
    GameObject::Destroy(image->gameObject());
    Frames(60);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Tweens::Count(), 0u);
    // The logged errors are checked as well: a tween that failed on the destroyed widget could
    // report it without completing.
    EXPECT_TRUE(errors.empty());
}

}  // namespace
