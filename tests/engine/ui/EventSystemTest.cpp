// Pointer events: the topmost target across canvases, groups and masks, drags that cancel clicks,
// colliders through the physics hook.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Arabic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UIFactory.h"

namespace kq {
namespace {

// Queues pointer events, steps the engine and checks which object is hit and which handlers run.
// Recorder writes each call as a word into one list, so a test compares the calls and their order
// together. The fixture has two canvases, the front one sorted above the back one, on a 1080 by
// 1920 screen. The last tests use the front canvas to check the text that dropdowns and input
// fields draw.
struct Recorder : Behaviour,
                  IPointerDownHandler,
                  IPointerClickHandler,
                  IPointerEnterHandler,
                  IPointerExitHandler {
    std::vector<std::string> events;
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
    void OnMouseDown() override { events.push_back("mouse-down"); }
    void OnMouseUp() override { events.push_back("mouse-up"); }
};

class EventSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        Screen::width = 1080;
        Screen::height = 1920;
        back = ui::CreateCanvas("Back", 0);
        front = ui::CreateCanvas("Front", 5);
    }
    void TearDown() override {
        // The hook is static and may capture a test's locals by reference, so it must be dropped
        // before another test casts a ray.
        EventSystem::SetPhysicsRaycaster({});
        Engine::Reset();
    }
    // Press and release get a frame each, so handlers see them as two separate steps at the same
    // point.
    void Tap(Vector2 p) {
        Input::QueuePointer(PointerEvent::Kind::Down, p);
        Engine::Step(1.0 / 60);
        Input::QueuePointer(PointerEvent::Kind::Up, p);
        Engine::Step(1.0 / 60);
    }
    GameObject* Top(Vector2 p) { return EventSystem::current()->RaycastTop(p); }
    Canvas *back = nullptr, *front = nullptr;
    const Vector2 centre{540, 960};
};

TEST_F(EventSystemTest, TopmostTargetByCanvasOrderHierarchyGroupsAndMasks) {
    Image* under = ui::CreateImage(back->transform(), "Under", Color::red(), {300, 300});
    Image* over = ui::CreateImage(front->transform(), "Over", Color::blue(), {200, 200});
    EXPECT_EQ(Top(centre), over->gameObject());
    over->raycastTarget = false;
    EXPECT_EQ(Top(centre), under->gameObject());
    over->raycastTarget = true;
    // Orders are compared when the ray is cast, so a change takes effect without a frame in
    // between.
    front->sortingOrder = -1;  // now behind
    EXPECT_EQ(Top(centre), under->gameObject());
    front->sortingOrder = 5;
    auto* group = over->gameObject()->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(Top(centre), under->gameObject());
    group->blocksRaycasts = true;
    // Within a canvas the later sibling is on top; a mask hides what lies outside it.
    Image* later = ui::CreateImage(back->transform(), "Later", Color::green(), {100, 100});
    // With the front canvas off, only the siblings in the back canvas compete for the centre.
    front->gameObject()->SetActive(false);
    EXPECT_EQ(Top(centre), later->gameObject());
    RectTransform* clip = ui::CreateRect("Clip", back->transform(), {100, 100}, {400, 0});
    clip->gameObject()->AddComponent<RectMask2D>();
    // The image spans x from 440 to 1440, but the clip shows only 890 to 990. At 940 the image is
    // hit. At 790 it is masked and nothing else is there. At 660 it is masked too, and the ray
    // falls through to Under, which spans 390 to 690.
    Image* inside = ui::CreateImage(clip, "Wide", Color::white(), {1000, 100});
    EXPECT_EQ(Top({540 + 400, 960}), inside->gameObject());
    EXPECT_EQ(Top({540 + 250, 960}), nullptr);
    EXPECT_TRUE((Top({540 + 120, 960}) == under->gameObject()));
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameHandlerAndHoverSendsEnterExit) {
    Image* a = ui::CreateImage(back->transform(), "A", Color::red(), {200, 200}, {-300, 0});
    Image* b = ui::CreateImage(back->transform(), "B", Color::red(), {200, 200}, {300, 0});
    auto* ra = a->gameObject()->AddComponent<Recorder>();
    auto* rb = b->gameObject()->AddComponent<Recorder>();
    Tap({540 - 300, 960});
    EXPECT_EQ(ra->events, (std::vector<std::string>{"enter", "down", "click"}));
    ra->events.clear();
    // The pointer is still over A after the tap, so this press brings no second enter.
    Input::QueuePointer(PointerEvent::Kind::Down, {540 - 300, 960});
    Engine::Step(1.0 / 60);
    // No move is queued: the release itself carries the pointer from A to B. A gets an exit in
    // place of a click, and B an enter but no click, as it was not pressed.
    Input::QueuePointer(PointerEvent::Kind::Up, {540 + 300, 960});
    Engine::Step(1.0 / 60);
    EXPECT_EQ(ra->events, (std::vector<std::string>{"down", "exit"}));
    EXPECT_EQ(rb->events, (std::vector<std::string>{"enter"}));
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, DraggingAButtonInAScrollViewScrollsInsteadOfClicking) {
    ScrollRect* scroll =
        ui::CreateScrollView(back->transform(), "Scroll", {600, 600}, {}, {600, 2000});
    scroll->horizontal = false;
    Button* button = ui::CreateButton(scroll->content.get(), "Row", "Row", {600, 200});
    RectTransform* brt = button->GetComponent<Image>()->rectTransform();
    // Anchored to the content's top left corner, so the position below means 300 to the right and
    // 300 down from it.
    ui::SetAnchors(brt, {0, 1}, {0, 1});
    brt->set_anchoredPosition({300, -300});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Engine::Step(1.0 / 60);
    Vector2 p =
        RectTransformUtility::ScreenRect(button->GetComponent<Image>()->rectTransform()).center();
    // A plain tap comes first to show that the button does click; without it, the unchanged count
    // after the drag would prove nothing.
    Tap(p);
    EXPECT_EQ(clicks, 1);
    Input::QueuePointer(PointerEvent::Kind::Down, p);
    Engine::Step(1.0 / 60);
    // Ten moves of 20 make a drag of 200 upwards, spread over frames as a real one would be.
    for (int i = 1; i <= 10; ++i) {
        Input::QueuePointer(PointerEvent::Kind::Move, p + Vector2{0, 20.0f * i});
        Engine::Step(1.0 / 60);
    }
    Input::QueuePointer(PointerEvent::Kind::Up, p + Vector2{0, 200});
    Engine::Step(1.0 / 60);
    EXPECT_EQ(clicks, 1);
    // The content hides 2000 - 600 = 1400 units, so a drag of 200 is about 0.14 of the range. The
    // limit of 0.95 leaves room for some of the drag being lost before scrolling starts.
    EXPECT_LT(scroll->verticalNormalizedPosition(), 0.95f);
    EXPECT_FALSE(button->IsPressed());
}

TEST_F(EventSystemTest, CollidersGetPointerAndMouseEventsThroughThePhysicsHook) {
    GameObject* cam = GameObject::Create("Cam");
    cam->AddComponent<Camera>();
    GameObject* ball = GameObject::Create("Ball");
    auto* rec = ball->AddComponent<Recorder>();
    Vector2 seen;
    // The hook gets a world position, not a screen one, and returns the object hit or null. Here
    // the ball is a circle of radius 1 around the origin.
    EventSystem::SetPhysicsRaycaster([&](Vector2 world) -> GameObject* {
        seen = world;
        return world.magnitude() < 1 ? ball : nullptr;
    });
    Tap(centre);
    EXPECT_EQ(rec->events,
              (std::vector<std::string>{"enter", "down", "mouse-down", "click", "mouse-up"}));
    // The middle of the screen maps to the camera's own x, which is 0 here.
    EXPECT_NEAR(seen.x, 0, 1e-4);
    // UI over the collider takes the pointer events; OnMouseDown still reaches the collider.
    rec->events.clear();
    ui::CreateImage(front->transform(), "Cover", Color::white(), {400, 400});
    Tap(centre);
    // The new image takes the hover, so the ball gets its exit first; enter, down and click no
    // longer reach it.
    EXPECT_EQ(rec->events, (std::vector<std::string>{"exit", "mouse-down", "mouse-up"}));
}

}  // namespace
}  // namespace kq

namespace kq {
namespace {

TEST_F(EventSystemTest, CameraSpaceCanvasLivesInTheWorldAndIsHitThroughTheCamera) {
    GameObject* camObj = GameObject::Create("Cam");
    auto* cam = camObj->AddComponent<Camera>();
    // This is half the visible height in world units: 2 * 9.6 = 19.2 units over 1920 pixels.
    cam->orthographicSize = 9.6f;  // 1920 pixels tall: 100 pixels a unit
    // Away from the origin on purpose: a canvas that ignored its camera would put the left corner
    // at x = -1 instead of 4.
    camObj->transform()->set_position({5, 5, -10});
    front->gameObject()->SetActive(false);
    back->renderMode = RenderMode::ScreenSpaceCamera;
    back->worldCamera = cam;
    // Called by hand because no frame runs between the change of mode and the reading of the
    // corners.
    back->UpdateRootRect();
    Image* img = ui::CreateImage(back->transform(), "Card", Color::white(), {200, 200});
    Vector3 c[4];
    img->rectTransform()->GetWorldCorners(c);
    EXPECT_NEAR(c[0].x, 4, 1e-4);  // 200 canvas units = 2 world units, centred on the camera
    EXPECT_NEAR(c[2].y, 6, 1e-4);
    EXPECT_EQ(Top(centre), img->gameObject());
    // The card reaches 100 pixels to each side of the centre, so 150 is past its edge.
    EXPECT_EQ(Top({540 + 150, 960}), nullptr);
    // The point is one unit right of the camera, which gives 540 + 100 = 640.
    Vector2 s = RectTransformUtility::WorldToScreenPoint(img->rectTransform(), {6, 5, 0});
    EXPECT_NEAR(s.x, 640, 1e-3);
}

}  // namespace
}  // namespace kq

namespace kq {
namespace {

TEST_F(EventSystemTest, DropdownItemsSitOnTheReadingSide) {
    // The process id in the name keeps test processes running side by side off each other's
    // database.
    const std::string prefs = ::testing::TempDir() + "kq-dropdown-" + std::to_string(::getpid());
    ASSERT_TRUE(PlayerPrefs::Open(prefs + ".sqlite"));
    for (bool rtl : {false, true}) {
        SCOPED_TRACE(rtl);
        // Set before the dropdown is created and shown, so both steps take place under the
        // direction being tested.
        PlayerPrefs::SetString("languageDir", rtl ? "rtl" : "ltr");
        Dropdown* d = ui::CreateDropdown(front->transform(), rtl ? "Arabic" : "Latin",
                                         {"مصر", "Oman"}, {400, 100}, {0, 0});
        ASSERT_TRUE(d->captionText);
        d->Show();
        ASSERT_TRUE(d->IsExpanded());
        int items = 0;
        for (Text* label : d->listObject()->GetComponentsInChildren<Text>()) {
            // Other texts in the list are passed over; only the item labels are checked.
            if (label->gameObject()->name != "Item Label") continue;
            ++items;
            EXPECT_EQ(label->alignment, rtl ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft);
            if (label->text() == "مصر") {
                // text() keeps the letters as they were given; only drawnText() holds the shaped
                // form.
                EXPECT_EQ(label->drawnText(), text::ShapeArabic("مصر"));
            }
        }
        // Without this count the loop would pass even if it found no labels.
        EXPECT_EQ(items, 2);
        d->Hide();
    }
    // Closed before the files are removed; the -wal and -shm files are those SQLite keeps beside a
    // database in write-ahead mode.
    PlayerPrefs::Close();
    for (const char* suffix : {".sqlite", ".sqlite-wal", ".sqlite-shm"})
        std::remove((prefs + suffix).c_str());
}

}  // namespace
}  // namespace kq

namespace kq {
namespace {

TEST_F(EventSystemTest, TypedRightToLeftTextIsShownShapedWithTheCaretAtItsEnd) {
    InputField* field = ui::CreateInputField(front->transform(), "Name", "Name");
    ASSERT_TRUE(field->textComponent);
    Text* label = field->textComponent.get();
    field->ActivateInputField();
    field->Append("مصر");
    EXPECT_EQ(field->text(), "مصر") << "the value stays in reading order";
    // Drawn left to right, the caret comes first: at the end of the word, on its left.
    EXPECT_EQ(label->drawnText(), "|" + text::ShapeArabic("مصر")) << label->text();
    // Selected on focus, the whole text goes at the first letter typed, in either direction.
    field->DeactivateInputField();
    // Focus is dropped and given back so that the text typed above becomes selected as a whole.
    field->ActivateInputField();
    field->Append("R");
    EXPECT_EQ(field->text(), "R");
    field->Append("ita");
    EXPECT_EQ(label->drawnText(), "Rita|") << "a left-to-right caret stays on the right";
    // A masked field shows stars, left to right.
    field->set_contentType(InputField::ContentType::Password);
    // Four letters give four stars, although the word takes eight bytes in UTF-8.
    field->set_text("كلمة");
    // Losing focus takes the caret away, so the drawn text is the stars alone.
    field->DeactivateInputField();
    EXPECT_EQ(label->drawnText(), "****");
}

}  // namespace
}  // namespace kq
