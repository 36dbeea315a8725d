// RectTransform placement and the canvas scaler.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIFactory.h"

namespace kq {
namespace {

// Checks where rects land on screen: corners worked out from anchors, pivot and size, positions
// kept through a change of parent, the canvas scale for several screens, and hits on turned rects.
// The screen size is set before the canvas is created, which gives a scale of 1 and puts the
// canvas centre at (540, 960) in world space. The expected numbers rest on that centre, except in
// the scaler test, which changes the screen and updates the canvas itself.
class RectTransformTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        Screen::width = 1080;
        Screen::height = 1920;
        canvas = ui::CreateCanvas("Canvas");
    }
    void TearDown() override { Engine::Reset(); }
    Canvas* canvas = nullptr;
};

TEST_F(RectTransformTest, AnchorsPivotAndStretching) {
    RectTransform* panel = ui::CreateRect("Panel", canvas->transform(), {400, 300}, {100, 50});
    Vector3 c[4];
    panel->GetWorldCorners(c);
    // Centred anchors on a 1080 x 1920 canvas at scale 1: world = screen pixels.
    EXPECT_EQ(c[0], (Vector3{540 + 100 - 200, 960 + 50 - 150, 0}));
    EXPECT_EQ(c[2], (Vector3{540 + 100 + 200, 960 + 50 + 150, 0}));
    RectTransform* fill = ui::CreateRect("Fill", panel);
    ui::SetAnchors(fill, {0, 0}, {1, 1});
    // With stretched anchors sizeDelta is added to the parent's size: 400 - 20 = 380 and 300 - 20
    // = 280.
    fill->set_sizeDelta({-20, -20});
    EXPECT_EQ(fill->rect().size(), (Vector2{380, 280}));
    panel->set_sizeDelta({600, 300});  // the stretched child follows
    EXPECT_EQ(fill->rect().size(), (Vector2{580, 280}));
    // A top-right anchored child keeps its place at the parent's corner.
    RectTransform* badge = ui::CreateRect("Badge", panel, {40, 40}, {-20, -20});
    ui::SetAnchors(badge, {1, 1}, {1, 1});
    // The position is measured from the anchors, so it is set again after they change. Half of 40
    // is 20, so the badge's corner meets the panel's at (940, 1160).
    badge->set_anchoredPosition({-20, -20});
    badge->GetWorldCorners(c);
    EXPECT_EQ(c[2], (Vector3{540 + 100 + 300, 960 + 50 + 150, 0}));
    // Moves the lower-left corner alone. The upper-right one stays 10 inside the panel, so the
    // width is 600 - 5 - 10 = 585.
    fill->set_offsetMin({5, 5});
    EXPECT_EQ(fill->offsetMin(), (Vector2{5, 5}));
    EXPECT_EQ(fill->rect().size(), (Vector2{595 - 10, 295 - 10}));
}

TEST_F(RectTransformTest, MovesByWorldPositionAndReparentingKeepTheAnchoredPositionRight) {
    RectTransform* a = ui::CreateRect("A", canvas->transform(), {100, 100}, {0, 0});
    a->set_position({600, 1000, 0});  // as a move tween does
    EXPECT_EQ(a->anchoredPosition(), (Vector2{60, 40}));
    RectTransform* holder = ui::CreateRect("Holder", canvas->transform(), {200, 200}, {-300, 0});
    ui::SetAnchors(holder, {0, 0}, {0, 0});
    holder->set_anchoredPosition({200, 200});
    // Passing true keeps the world position, so the anchored one is worked out anew. The holder's
    // centre is at (200, 200) and a's anchors are centred: (600 - 200, 1000 - 200) = (400, 800).
    a->SetParent(holder, true);
    EXPECT_EQ(a->position(), (Vector3{600, 1000, 0}));
    EXPECT_EQ(a->anchoredPosition(), (Vector2{400, 800}));
    a->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 10, 50);
    Vector3 c[4];
    a->GetWorldCorners(c);
    EXPECT_FLOAT_EQ(c[0].x, 100 + 10);
    EXPECT_FLOAT_EQ(c[2].x, 100 + 60);
}

TEST_F(RectTransformTest, ScalerFitsTheReferenceResolutionByMatchMode) {
    using Mode = CanvasScaler::ScreenMatchMode;
    struct Case {
        int w, h;
        Mode mode;
        // Expand takes the smaller of the width and height ratios to 1080 x 1920, Shrink the
        // larger. A match of 0 follows the width and 1 the height; 0.5 takes the geometric mean,
        // so ratios 2 and 1 give the root of 2.
        float match, scale;
    } cases[] = {
        {1080, 1920, Mode::MatchWidthOrHeight, 0, 1},
        {540, 960, Mode::MatchWidthOrHeight, 0, 0.5f},
        {1080, 2340, Mode::Shrink, 0, 2340.0f / 1920},
        {1080, 2340, Mode::Expand, 0, 1},
        {1536, 2048, Mode::Expand, 0, 2048.0f / 1920},
        {1536, 2048, Mode::Shrink, 0, 1536.0f / 1080},
        {2160, 1920, Mode::MatchWidthOrHeight, 1, 1},
        {2160, 1920, Mode::MatchWidthOrHeight, 0.5f, std::sqrt(2.0f)},
    };
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    for (const Case& c : cases) {
        Screen::width = c.w;
        Screen::height = c.h;
        scaler->screenMatchMode = c.mode;
        scaler->matchWidthOrHeight = c.match;
        canvas->UpdateRootRect();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4) << c.w << "x" << c.h;
        // The root rect is in canvas units, so its width times the scale must give back the
        // screen's pixels.
        EXPECT_NEAR(canvas->rectTransform()->rect().width * c.scale, c.w, 0.01);
    }
}

// A rect takes the points it covers on screen: turned about its vertical axis it looks narrower,
// turned edge on it takes none, turned in the screen's plane its long side stands up.
TEST_F(RectTransformTest, TurnedRectsTakeThePointsTheyCoverOnScreen) {
    RectTransform* card = ui::CreateRect("Card", canvas->transform(), {200, 100}, {0, 0});
    struct Case {
        Vector3 euler;
        Vector2 offset;  // from the card's middle, in screen pixels
        bool inside;
    };
    // A tilt of 60 degrees halves the extent across its axis: half the height falls from 50 to 25,
    // so 20 is inside and 40 is not.
    const Case cases[] = {
        {{0, 0, 0}, {90, 0}, true},    {{0, 60, 0}, {40, 0}, true},
        {{0, 60, 0}, {80, 0}, false},  // 200 wide at 60 degrees shows 100
        {{0, 60, 0}, {-80, 0}, false}, {{0, 90, 0}, {0, 0}, false},
        {{60, 0, 0}, {0, 20}, true},   {{60, 0, 0}, {0, 40}, false},
        {{0, 0, 90}, {0, 90}, true},   {{0, 0, 90}, {90, 0}, false},
    };
    for (const Case& c : cases) {
        card->set_localEulerAngles(c.euler);
        Vector2 point{540 + c.offset.x, 960 + c.offset.y};
        EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(card, point), c.inside)
            << "turned " << c.euler.x << "/" << c.euler.y << "/" << c.euler.z << " at "
            << c.offset.x << "," << c.offset.y;
    }
}

}  // namespace
}  // namespace kq
