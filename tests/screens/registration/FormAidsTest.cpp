// The form layout aids on a headless scene: the raised form, the social buttons, the dimming layer.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"
#include "screens/registration/FormLayoutAids.h"

namespace kq {
namespace {

// Builds a small headless scene for the form aids: a form, two marker transforms for its resting
// and raised places, and two input fields, all wired to the sliding control. Each test changes
// focus or opens a list, steps whole frames, then looks at where the form is and which objects are
// active. The sliding control reports through the static InputFieldSlidingControl::upPosBool,
// which belongs to no scene object, so SetUp clears it by hand along with resetting the engine.
class FormAidsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        InputFieldSlidingControl::upPosBool = false;
        Canvas* canvas = ui::CreateCanvas("Canvas");
        Transform* c = canvas->transform();
        panel = GameObject::Create("Form", c)->transform();
        normal = GameObject::Create("Normal", c)->transform();
        up = GameObject::Create("Up", c)->transform();
        normal->set_position({0, 0, 0});
        up->set_position({0, 400, 0});
        a = ui::CreateInputField(c, "A", "a");
        b = ui::CreateInputField(c, "B", "b");
        auto* sliding = GameObject::Create("Sliding", c)->AddComponent<InputFieldSlidingControl>();
        sliding->upPanel = panel;
        sliding->normalPos = normal;
        sliding->upPosition = up;
        sliding->slideInputFields = {a, b};
        // Placed after the sliding control, so it sees this frame's state.
        social = GameObject::Create("Social", c);
        auto* layout = GameObject::Create("Layout", c)->AddComponent<SiginPageLayout>();
        layout->socialLoginButtons = social;
        // One frame passes with no field being edited, so a test starts from components that have
        // already run once.
        Engine::Step(1.0 / 60.0);
    }
    void TearDown() override { Engine::Reset(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Step(1.0 / 60.0);
    }
    Transform *panel = nullptr, *normal = nullptr, *up = nullptr;
    InputField *a = nullptr, *b = nullptr;
    GameObject* social = nullptr;
};

TEST_F(FormAidsTest, EditingRaisesTheFormAndItComesDownOnTheEleventhQuietFrame) {
    a->ActivateInputField();
    Frames(1);
    EXPECT_FLOAT_EQ(panel->position().y, 400);
    EXPECT_TRUE(InputFieldSlidingControl::upPosBool);
    EXPECT_FALSE(social->activeSelf());
    // From one field to the other within ten frames: the form stays up.
    a->DeactivateInputField();
    // Five quiet frames are fewer than the ten the form waits, so it is still up when the second
    // field takes over.
    Frames(5);
    b->ActivateInputField();
    Frames(1);
    b->DeactivateInputField();
    // The wait starts again after the second field: counted together, the 5 earlier quiet frames
    // and these 10 would already be past the limit and the form would be down here.
    Frames(10);
    EXPECT_FLOAT_EQ(panel->position().y, 400);
    EXPECT_FALSE(social->activeSelf());
    Frames(1);
    EXPECT_FLOAT_EQ(panel->position().y, 0);
    EXPECT_FALSE(InputFieldSlidingControl::upPosBool);
    EXPECT_TRUE(social->activeSelf());
}

TEST_F(FormAidsTest, TheScreenDimsWhileTheListIsOpen) {
    Dropdown* dropdown = ui::CreateDropdown(panel, "Countries", {"Country", "A", "B"});
    GameObject* dim = GameObject::Create("Dim", panel);
    dim->SetActive(false);
    auto* select = dropdown->gameObject()->AddComponent<CountriedDropDownSelect>();
    select->blackPanel = dim;
    select->dropdown = dropdown;
    Frames(1);
    dropdown->Show();
    Frames(1);
    EXPECT_TRUE(dim->activeSelf());
    dropdown->Hide();
    // Closing is given two frames where opening had one, so the test does not fix the exact frame
    // on which the dimming ends.
    Frames(2);
    EXPECT_FALSE(dim->activeSelf());
}

}  // namespace
}  // namespace kq
