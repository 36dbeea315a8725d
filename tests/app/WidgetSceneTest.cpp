// The widget test scene stepped in-process through the script driver: the events each widget fires.
#include <gtest/gtest.h>

#include "TestScene.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/ScriptDriver.h"
#include "engine/ui/UIFactory.h"

namespace kq {
namespace {

// Runs the widget scene inside the test process and compares what the widgets report with the
// counts their listeners leave in the shared log. Every test starts from a reset engine, a 540x960
// renderer and a newly built scene, so counts begin at zero. Input goes through script lines, as a
// user's would, while direct calls on a widget test its setters and their silent forms. The checks
// within a test build on each other, so moving a step changes the counts expected after it.
class WidgetScene : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        RenderSettings rs;
        rs.width = 540;
        rs.height = 960;
        ASSERT_TRUE(RenderSystem::Init(rs));
        SceneManager::AddScene(test::kWidgetScene, test::BuildWidgetScene);
        SceneManager::LoadScene(test::kWidgetScene);
        Engine::Step(1.0 / 60);  // the scene is built at the end of this frame
        // The scene only exists from the end of the step before, so this is the first full frame
        // its widgets go through.
        Engine::Step(1.0 / 60);
    }
    // The engine is reset while the renderer is still up, and only then is the renderer shut down.
    void TearDown() override {
        Engine::Reset();
        RenderSystem::Shutdown();
    }
    // A failing line reports the driver's message, but the ASSERT returns only from this helper:
    // the test itself carries on with its next statement.
    void Do(const std::string& line) { ASSERT_TRUE(driver.RunLine(line)) << driver.error(); }
    template <class T>
    T* Get(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    ScriptDriver driver;
};

TEST_F(WidgetScene, ToggleNotifiesOnlyWhenAskedTo) {
    Toggle* t = Get<Toggle>("SoundToggle");
    ASSERT_TRUE(t);
    Do("tap SoundToggle");
    EXPECT_TRUE(t->isOn());
    EXPECT_EQ(test::Log().toggleChanges, 1);
    // Going off and back on leaves the toggle on, which the next step needs: setting it to on
    // again must then be no change.
    t->SetIsOnWithoutNotify(false);
    t->SetIsOnWithoutNotify(true);
    EXPECT_EQ(test::Log().toggleChanges, 1);
    t->set_isOn(true);  // no change, no event
    EXPECT_EQ(test::Log().toggleChanges, 1);
    t->set_isOn(false);
    EXPECT_EQ(test::Log().toggleChanges, 2);
    // The check mark object stays in place while the toggle is off; its tint's alpha is what hides
    // it.
    EXPECT_FALSE(t->graphic.get()->tint().a > 0.5f) << "the check mark shows while off";
}

TEST_F(WidgetScene, ToggleGroupKeepsOneOn) {
    Canvas* canvas = Canvas::RootOf(GameObject::Find("Status"));
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    Toggle* a = ui::CreateToggle(canvas->transform(), "A", "A", {300, 80}, {0, -880});
    Toggle* b = ui::CreateToggle(canvas->transform(), "B", "B", {300, 80}, {300, -880});
    int aEvents = 0, bEvents = 0;
    a->onValueChanged.AddListener([&](bool) { ++aEvents; });
    b->onValueChanged.AddListener([&](bool) { ++bEvents; });
    a->set_group(group);
    b->set_group(group);
    // Turning a on is its first event. Turning b on forces a off, which is a's second, so a group
    // switches members off with notification when the change itself notifies.
    a->set_isOn(true);
    b->set_isOn(true);
    EXPECT_FALSE(a->isOn());
    EXPECT_EQ(aEvents, 2);
    b->set_isOn(false);  // the group may not be left empty
    EXPECT_TRUE(b->isOn());
    // Set silently, a still pushes b out of the group's single place, but b hears nothing: its
    // count stays at 1 from being turned on, and the refused switch-off added none either.
    a->SetIsOnWithoutNotify(true);
    EXPECT_FALSE(b->isOn());
    EXPECT_EQ(bEvents, 1);
    // With this allowed, the last toggle that is on may go off and leave the group empty.
    group->allowSwitchOff = true;
    a->set_isOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetScene, TypedTextArrivesWithItsEvents) {
    Do("type NameField \"Ada\"");
    EXPECT_EQ(test::Log().nameChanges, 3);
    EXPECT_EQ(test::Log().lastName, "Ada");
    // The type command also ends the edit, which is why the field is no longer focused below.
    EXPECT_EQ(test::Log().nameEndEdits, 1);
    InputField* f = Get<InputField>("NameField");
    EXPECT_FALSE(f->isFocused());
    EXPECT_FALSE(GameObject::Find("Canvas/NameField/Placeholder"))
        << "the placeholder shows over text";
    // Focusing selects the text: typing replaces it.
    Do("type NameField \"Bo\"");
    EXPECT_EQ(f->text(), "Bo");
    f->set_contentType(InputField::ContentType::Password);
    // The masking is seen in the text component, which shows one star for each of the two
    // characters in "Bo".
    EXPECT_EQ(f->textComponent->text(), "**");
    // Filter and limit work together on the typed "-12a345": the minus, 1 and 2 are taken, the
    // letter is dropped without using up a place, 3 is the fourth character, and 4 and 5 no longer
    // fit.
    f->characterLimit = 4;
    f->set_contentType(InputField::ContentType::IntegerNumber);
    Do("type NameField \"-12a345\"");
    EXPECT_EQ(f->text(), "-123");
    f->set_contentType(InputField::ContentType::Standard);
    f->set_text("");
    // The lookup that found nothing while the field held text succeeds again once it is empty, so
    // finding the placeholder is the test of its visibility.
    EXPECT_TRUE(GameObject::Find("Canvas/NameField/Placeholder"));
}

TEST_F(WidgetScene, DropdownNotifiesOncePerRealChange) {
    Dropdown* d = Get<Dropdown>("LevelDropdown");
    Do("tap LevelDropdown");
    EXPECT_TRUE(d->IsExpanded());
    Do("tap-text \"Hard\"");
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_EQ(d->value(), 2);
    EXPECT_EQ(test::Log().levelChanges, 1);
    // Choosing 2 again is no change, and the silent set to 0 moves only the value and the caption.
    // That step to 0 matters below: from 2, a 7 clamped to 2 would not count as a change.
    d->set_value(2);
    d->SetValueWithoutNotify(0);
    EXPECT_EQ(test::Log().levelChanges, 1);
    EXPECT_EQ(d->captionText->text(), "Easy");
    d->set_value(7);  // clamped to the last option: a change
    EXPECT_EQ(d->value(), 2);
    EXPECT_EQ(test::Log().levelChanges, 2);
    // A tap outside the open list closes it without choosing.
    Do("tap LevelDropdown");
    // The status label serves as a place outside the list; the count below shows that the closing
    // tap chose nothing.
    Do("tap Status");
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_EQ(test::Log().levelChanges, 2);
}

TEST_F(WidgetScene, DragScrollsAndTheEdgePullsBack) {
    ScrollRect* list = Get<ScrollRect>("List");
    ASSERT_NEAR(list->verticalNormalizedPosition(), 1.0f, 1e-3f);
    // A positive distance moves the content up, so the position falls from 1 at the top towards 0
    // at the bottom.
    Do("drag \"Row 1\" 0 300 0.3");
    float after = list->verticalNormalizedPosition();
    EXPECT_LT(after, 0.95f);
    EXPECT_GT(test::Log().scrollChanges, 0);
    // The list keeps gliding after the drag is released, so time must pass before its velocity can
    // be exactly zero.
    Do("wait 6");
    EXPECT_EQ(list->velocity(), Vector2{}) << "inertia never stopped";
    // Pulled down past the top, the content springs back to it.
    list->set_verticalNormalizedPosition(1);
    Do("drag \"Row 1\" 0 -300 0.3");
    // Checked right after the drag, before the spring has had time to work; the wait that follows
    // lets it bring the list back to 1.
    EXPECT_GT(list->verticalNormalizedPosition(), 1.0f);
    Do("wait 2");
    EXPECT_NEAR(list->verticalNormalizedPosition(), 1.0f, 1e-3f);
}

TEST_F(WidgetScene, GridLaysOutRowsFromTheUpperLeft) {
    auto* cell0 = GameObject::Find("Cell 0")->transform();
    auto* cell2 = GameObject::Find("Cell 2")->transform();
    auto* cell3 = GameObject::Find("Cell 3")->transform();
    auto* r0 = static_cast<RectTransform*>(cell0);
    // The cells were created 10 by 10, so this size shows that the grid has laid them out.
    EXPECT_EQ(r0->sizeDelta(), (Vector2{200, 90}));
    Vector3 p0 = cell0->localPosition(), p2 = cell2->localPosition(), p3 = cell3->localPosition();
    // Two steps of 200 + 20 make 440. One row down is 90 + 20 = 110, negative because y grows
    // upwards.
    EXPECT_NEAR(p2.x - p0.x, 440, 0.01);   // two cells and two gaps to the right
    EXPECT_NEAR(p3.y - p0.y, -110, 0.01);  // the next row, below
    EXPECT_NEAR(p3.x, p0.x, 0.01);
}

}  // namespace
}  // namespace kq
