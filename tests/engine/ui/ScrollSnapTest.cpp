// The snap arithmetic shared by the page scrollers and the picker lists.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/UIFactory.h"

namespace kq {
namespace {

TEST(ScrollSnapTest, PointsAndStep) {
    EXPECT_EQ(SnapPoints(0), std::vector<float>{});
    EXPECT_EQ(SnapPoints(1), std::vector<float>{0.0f});
    EXPECT_EQ(SnapPoints(3), (std::vector<float>{0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(SnapStepSize(1), 0.0f);
    EXPECT_FLOAT_EQ(SnapStepSize(5), 0.25f);
}

TEST(ScrollSnapTest, ShortDragsMoveOnLongOnesSettleOnTheNearest) {
    // Twelve panels, as the reminders' hour picker has.
    std::vector<float> points = SnapPoints(12);
    float step = SnapStepSize(12);
    struct Case {
        float start, end;
        int panel;
    };
    const Case cases[] = {
        {points[6], points[6], 6},                // a tap leaves it where it rests
        {points[6], points[6] + step * 0.3f, 7},  // a short drag moves on
        {points[6], points[6] - step * 0.3f, 5},
        {points[6], points[9] + step * 0.2f, 9},  // a long drag: the nearest
        {0.0f, -0.2f, 0},                         // past the ends
        {1.0f, 1.3f, 11},
        {points[11], points[11], 11},  // the last point at rest despite rounding
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindNearestSnap(c.end, points, step, c.start), c.panel)
            << c.start << " " << c.end;
    EXPECT_EQ(FindNearestSnap(0.4f, {}, 0.0f, 0.4f), -1);
    EXPECT_EQ(FindNearestSnap(0.4f, {0.0f}, 0.0f, 0.0f), 0);
}

// A picker of twelve hour panels "1" .. "12" in a 300 x 450 view in the middle of the screen.
class ScrollSnapPicker : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        Screen::width = 1080;
        Screen::height = 1920;
        Canvas* canvas = ui::CreateCanvas("Canvas");
        ScrollRect* scroll =
            ui::CreateScrollView(canvas->transform(), "Hours", {300, 450}, {}, {300, 100});
        for (int h = 1; h <= 12; ++h)
            ui::CreateText(scroll->content->transform(), std::to_string(h), std::to_string(h));
        snap = scroll->gameObject()->AddComponent<ScrollSnap>();
        snap->onPanelSelected.AddListener([this](int i) { reports.push_back(i); });
        snap->onSetupComplete.AddListener([this] {
            ++setups;
            panelsAtSetup = snap->NumberOfPanels();
        });
    }
    void TearDown() override { Engine::Reset(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Step(1.0 / 60);
    }
    // The panel whose centre lies in the middle of the view.
    std::string Centred() const {
        for (GameObject* p : snap->Panels())
            if (std::fabs(p->transform()->position().y - 960) < 1.0f) return p->name;
        return "";
    }
    void Drag(float dy) {
        Vector2 from{540, 960};
        Input::QueuePointer(PointerEvent::Kind::Down, from);
        Frames(1);
        for (int i = 1; i <= 6; ++i) {
            Input::QueuePointer(PointerEvent::Kind::Move, {540, 960 + dy * float(i) / 6});
            Frames(1);
        }
        Input::QueuePointer(PointerEvent::Kind::Up, {540, 960 + dy});
        Frames(1);
    }
    ScrollSnap* snap = nullptr;
    std::vector<int> reports;
    int setups = 0, panelsAtSetup = 0;
};

TEST_F(ScrollSnapPicker, SetsUpOnItsStartingPanelAndGlidesToAPanelSentByIndex) {
    snap->startingPanel = 11;
    EXPECT_FALSE(snap->setupDone());
    Frames(2);
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(panelsAtSetup, 12);
    EXPECT_TRUE(snap->setupDone());
    EXPECT_EQ(snap->SelectedPanel(), 11);
    EXPECT_EQ(Centred(), "12");
    EXPECT_TRUE(reports.empty());  // the set-up is not a selection

    snap->GoToPanel(6);
    EXPECT_EQ(reports, std::vector<int>{6});
    Frames(60);
    EXPECT_EQ(Centred(), "7");
    snap->GoToPanel(6);   // already there: nothing new to report
    snap->GoToPanel(40);  // past the end: the last panel
    Frames(60);
    EXPECT_EQ(reports, (std::vector<int>{6, 11}));
    EXPECT_EQ(Centred(), "12");
}

TEST_F(ScrollSnapPicker, ADragSettlesOnAPanelAndATapOrAWheelStepGoesToOne) {
    Frames(2);
    EXPECT_EQ(Centred(), "1");
    // Dragging up by 3.2 panel heights (150 each) brings the fourth panel after it to the middle.
    Drag(150 * 3.2f);
    Frames(60);
    EXPECT_EQ(snap->SelectedPanel(), 3);
    EXPECT_EQ(Centred(), "4");
    // A short flick moves on by one.
    Drag(40);
    Frames(60);
    EXPECT_EQ(Centred(), "5");
    // A tap on the panel below the middle one selects it; releasing a drag is no tap.
    Input::QueuePointer(PointerEvent::Kind::Down, {540, 960 - 150});
    Frames(1);
    Input::QueuePointer(PointerEvent::Kind::Up, {540, 960 - 150});
    Frames(60);
    EXPECT_EQ(Centred(), "6");
    Input::QueuePointer(PointerEvent::Kind::Move, {540, 960});
    Frames(1);
    Input::QueueScroll({0, 1});
    Frames(60);
    EXPECT_EQ(Centred(), "5");
    EXPECT_EQ(reports, (std::vector<int>{3, 4, 5, 4}));
}

}  // namespace
}  // namespace kq
