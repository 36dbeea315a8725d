// The script driver in-process: lookups, waits, dumps, the network switch, and the drag
// notifications a snapping scroller relies on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "engine/render/Sprite.h"
#include "engine/testing/ScriptDriver.h"
#include "engine/ui/UIFactory.h"

namespace kq {
namespace {

// Listens to the scroll view's drags from the same object, as a page snapper does.
struct DragListener : Behaviour, IBeginDragHandler, IEndDragHandler {
    int begins = 0, ends = 0;
    // Lies outside the 0 to 1 range of a scroll position, so it shows that no drag has begun.
    float startPos = -1;
    // Has to be set before the first drag, since OnBeginDrag uses it without a check.
    Ref<ScrollRect> scroll;
    void OnBeginDrag(PointerEventData&) override {
        ++begins;
        startPos = scroll->horizontalNormalizedPosition();
    }
    void OnEndDrag(PointerEventData&) override { ++ends; }
};

// Each test starts in the Pages scene after one frame and gives the driver single script lines; a
// line that fails returns false and leaves its reason in error().
class ScriptDriverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        // The function only describes the scene; it is run when the scene is loaded.
        SceneManager::AddScene("Pages", [] {
            Canvas* c = ui::CreateCanvas("Canvas");
            ui::CreateText(c->transform(), "Title", "<b>Hello</b>", 60, {600, 100}, {0, 800});
            GameObject* hidden =
                ui::CreateText(c->transform(), "Hidden", "secret", 40)->gameObject();
            hidden->SetActive(false);
            // The content is 4000 wide in a view of 1000, which makes four pages. The scroll
            // position runs from 0 to 1 over the remaining 3000, so one page is a step of 1/3.
            ScrollRect* pages =
                ui::CreateScrollView(c->transform(), "Pages", {1000, 600}, {}, {4000, 600});
            pages->vertical = false;
            // Sits on the same object as the ScrollRect, so both must receive the drag events.
            auto* l = pages->gameObject()->AddComponent<DragListener>();
            l->scroll = pages;
        });
        SceneManager::AddScene("Next", [] { GameObject::Create("Other"); });
        SceneManager::LoadScene("Pages");
        Engine::Step(1.0 / 60);
    }
    void TearDown() override {
        // The offline switch is shared by the process and would otherwise carry over from a test
        // that stopped halfway.
        Reachability::ForceOffline(false);
        Engine::Reset();
    }
    ScriptDriver driver;
};

TEST_F(ScriptDriverTest, ChecksSeeRichTextInactiveObjectsAndScenes) {
    // The text matches both as it is seen, without its tags, and as it was written, with them.
    EXPECT_TRUE(driver.RunLine("expect-text Title \"Hello\"")) << driver.error();
    EXPECT_TRUE(driver.RunLine("expect-text /Canvas/Title \"<b>Hello</b>\"")) << driver.error();
    EXPECT_FALSE(driver.RunLine("expect-active Hidden"));
    // The message tells an inactive object apart from one that does not exist.
    EXPECT_NE(driver.error().find("\"Hidden\" exists but is inactive"), std::string::npos)
        << driver.error();
    EXPECT_FALSE(driver.RunLine("tap Hidden"));
    // The second argument lets the search find inactive objects as well.
    EXPECT_EQ(ScriptDriver::FindObject("Hidden", true)->name, "Hidden");
    SceneManager::LoadScene("Next");
    EXPECT_TRUE(driver.RunLine("wait-until-scene Next 0.5")) << driver.error();
    // Fails once its 0.1 seconds run out, and the message gives both the limit and the scene that
    // is really loaded.
    EXPECT_FALSE(driver.RunLine("wait-until-scene Pages 0.1"));
    EXPECT_NE(driver.error().find("after 0.1 s the scene is \"Next\""), std::string::npos)
        << driver.error();
}

TEST_F(ScriptDriverTest, OfflineSwitchesReachability) {
    EXPECT_TRUE(driver.RunLine("offline on"));
    EXPECT_FALSE(Reachability::IsReachable());
    EXPECT_TRUE(driver.RunLine("offline off"));
    EXPECT_TRUE(Reachability::IsReachable());
    EXPECT_FALSE(driver.RunLine("offline maybe"));
}

// `memory` prints the resident memory, which grows with a block that is used.
TEST_F(ScriptDriverTest, MemoryPrintsTheResidentMemoryInKilobytes) {
    // Runs one line and returns what it wrote to stdout; a failing line marks the test as failed
    // but still ends the capture.
    auto printed = [&](const std::string& line) {
        ::testing::internal::CaptureStdout();
        EXPECT_TRUE(driver.RunLine(line)) << driver.error();
        return ::testing::internal::GetCapturedStdout();
    };
    // Checks the form of the output and reads the number after the label. In "memory: start 5000
    // kB" the head is 14 characters long, and atol reads 5000 and stops at the space.
    auto kilobytes = [](const std::string& out, const std::string& label) {
        const std::string head = "memory: " + label + " ";
        EXPECT_EQ(out.rfind(head, 0), 0u) << out;
        EXPECT_NE(out.find(" kB\n"), std::string::npos) << out;
        return std::atol(out.c_str() + head.size());
    };
    const long before = kilobytes(printed("memory start"), "start");
    EXPECT_GT(before, 1000);
    std::vector<char> block(64u << 20, 1);  // 64 MB, every page touched
    // Without a label the command prints "-" in its place.
    const long after = kilobytes(printed("memory"), "-");
    // The block is 65536 kB, so the limit of 60000 allows for some memory being given back
    // meanwhile. Using the block in the message gives the compiler a reason to keep it.
    EXPECT_GT(after, before + 60000) << int(block[block.size() / 2]);
    // One label at most: a second word is an error.
    EXPECT_FALSE(driver.RunLine("memory a b"));
}

TEST_F(ScriptDriverTest, DumpListsTheTreeWithTextsAndFlags) {
    auto tree = nlohmann::json::parse(ScriptDriver::DumpJson());
    EXPECT_EQ(tree["scene"], "Pages");
    const auto& canvas = tree["objects"][0];
    EXPECT_EQ(canvas["name"], "Canvas");
    // The loop checks only the children it meets, so without this flag a dump that left out
    // inactive objects would pass.
    bool sawHidden = false;
    for (auto& child : canvas["children"]) {
        if (child["name"] == "Title") {
            EXPECT_EQ(child["text"], "<b>Hello</b>");
        }
        if (child["name"] == "Hidden") {
            sawHidden = true;
            EXPECT_EQ(child["active"], false);
        }
    }
    EXPECT_TRUE(sawHidden);
}

TEST_F(ScriptDriverTest, DumpNamesEachImagesPicture) {
    Transform* canvas = GameObject::Find("Canvas")->transform();
    struct Case {
        const char* name;
        SpritePtr sprite;
        std::string picture;
    };
    // A picture from a file is given by its name, and one that was not found has "missing:" in
    // front. A drawn one is given by its recipe: the green of 0.5 is 127.5 of 255, rounded to 128,
    // which is 80 in hex.
    const Case cases[] = {
        {"FromFile", Sprites::Load("pigeon/arrow_left"), "pigeon/arrow_left"},
        {"Missing", Sprites::Load("no/such_picture"), "missing:no/such_picture"},
        {"Drawn",
         Sprites::Generate({SpriteShape::Circle, {0, 0.5f, 0, 1}, "", Color::white(), 64, 32}),
         "recipe:circle #008000 64x32"},
        {"Bare", nullptr, "none"},
    };
    for (const Case& c : cases)
        ui::CreateImage(canvas, c.name, Color::white(), {100, 100}, {}, c.sprite);
    auto tree = nlohmann::json::parse(ScriptDriver::DumpJson());
    std::map<std::string, std::string> seen;
    // Only objects that have the field get into the map, which is what the check on Title relies
    // on.
    for (auto& child : tree["objects"][0]["children"])
        if (child.contains("picture")) seen[child["name"]] = child["picture"];
    // A name that is not in the map reads as an empty string, so an image missing from the dump
    // fails here.
    for (const Case& c : cases) EXPECT_EQ(seen[c.name], c.picture) << c.name;
    EXPECT_EQ(seen.count("Title"), 0u) << "a label shows no picture";
    // Two recipes that differ in their glyph tell apart.
    const SpritePtr tick =
        Sprites::Generate({SpriteShape::Circle, {0, 0.5f, 0, 1}, "A", Color::white(), 64, 32});
    // The glyph stands in quotes between colour and size, and is left out when there is none, as
    // in the table above.
    EXPECT_EQ(tick->source, "recipe:circle #008000 \"A\" 64x32");
}

TEST_F(ScriptDriverTest, HoldAndReleaseTakeARouteAndReleaseAloneStaysTheTouch) {
    EXPECT_TRUE(driver.RunLine("hold user-game-info")) << driver.error();
    // The last part of the path is enough for the route to match the full URL.
    EXPECT_TRUE(HttpClient::Main().RouteMatches("http://127.0.0.1:1/api/auth/user-game-info",
                                                "user-game-info"));
    // With an argument, release lets go of a route; alone, as further down, it lifts the touch and
    // fails if none is down.
    EXPECT_TRUE(driver.RunLine("release user-game-info")) << driver.error();
    EXPECT_FALSE(driver.RunLine("hold"));
    EXPECT_NE(driver.error().find("hold takes 1 argument"), std::string::npos) << driver.error();
    EXPECT_FALSE(driver.RunLine("release"));
    EXPECT_NE(driver.error().find("no touch is held"), std::string::npos) << driver.error();
}

TEST_F(ScriptDriverTest, DragMovesPagesAndTellsTheSnapperWhereItStarted) {
    auto* pages = GameObject::Find("Pages")->GetComponent<ScrollRect>();
    auto* listener = pages->GetComponent<DragListener>();
    // Starts on the second page, so there is room to move in both directions.
    pages->set_horizontalNormalizedPosition(1.0f / 3);
    ASSERT_TRUE(driver.RunLine("drag Pages -400 0 0.2")) << driver.error();
    EXPECT_EQ(listener->begins, 1);
    EXPECT_EQ(listener->ends, 1);
    // The listener must be told before the content moves, or it would see a position already
    // shifted by the drag.
    EXPECT_NEAR(listener->startPos, 1.0f / 3, 1e-3);
    // Dragging to the left brings in later pages, so the position grows.
    EXPECT_GT(pages->horizontalNormalizedPosition(), 1.0f / 3);
    // A snapper glides by setting the position each frame and reads it back as set.
    pages->StopMovement();
    pages->set_horizontalNormalizedPosition(2.0f / 3);
    // Read back with no frame in between, so the value must be there at once.
    EXPECT_NEAR(pages->horizontalNormalizedPosition(), 2.0f / 3, 1e-4);
    EXPECT_EQ(pages->elasticity, 0.1f);
}

// Records the touches a tile sees, in order: down, enter, up (a word-search or path board).
struct TouchLog : Behaviour, IPointerDownHandler, IPointerEnterHandler, IPointerUpHandler {
    // Points at the list owned by the test, which outlives the tiles because TearDown destroys
    // them first. It must be set before any touch arrives.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(PointerEventData&) override { log->push_back("down " + gameObject()->name); }
    void OnPointerEnter(PointerEventData&) override {
        log->push_back("enter " + gameObject()->name);
    }
    void OnPointerUp(PointerEventData&) override { log->push_back("up " + gameObject()->name); }
};

class HeldTouchTest : public ScriptDriverTest {
  protected:
    void SetUp() override {
        // The base loads its scene first; the board is then added to it as another canvas.
        ScriptDriverTest::SetUp();
        Canvas* c = ui::CreateCanvas("Board", 5);
        const char* names[] = {"A", "B", "C", "D"};
        // Puts the tiles at x = -450, -150, 150 and 450. Each is 150 wide, which leaves gaps of
        // 150, so a pointer on its way along the row leaves one tile before it enters the next.
        for (int i = 0; i < 4; ++i) {
            Image* tile = ui::CreateImage(c->transform(), names[i], Color::white(), {150, 150},
                                          {-450.0f + 300.0f * float(i), -700});
            // All tiles write to one list, which records the order of events across them.
            tile->gameObject()->AddComponent<TouchLog>()->log = &log;
        }
        Engine::Step(1.0 / 60);
    }
    std::vector<std::string> log;
    using V = std::vector<std::string>;
};

TEST_F(HeldTouchTest, DragPathPressesOnTheFirstPassesEachAndReleasesOnTheLast) {
    ASSERT_TRUE(driver.RunLine("drag-path A B C 0.3")) << driver.error();
    // The pointer is captured by A, so the up goes to A as on a device.
    EXPECT_EQ(log, (V{"enter A", "down A", "enter B", "enter C", "up A"}));
    log.clear();
    ASSERT_TRUE(driver.RunLine("drag-to D B 0.2")) << driver.error();
    // C is not named in the command but lies between D and B. It is entered because the pointer
    // travels there in steps and does not jump.
    EXPECT_EQ(log, (V{"enter D", "down D", "enter C", "enter B", "up D"}));
}

TEST_F(HeldTouchTest, PressHoldsUntilReleaseAndMisuseFails) {
    EXPECT_FALSE(driver.RunLine("release"));
    EXPECT_NE(driver.error().find("no touch is held"), std::string::npos) << driver.error();
    ASSERT_TRUE(driver.RunLine("press B")) << driver.error();
    ASSERT_TRUE(driver.RunLine("wait 0.5"));
    // Half a second passes and no "up" is logged, so the touch outlasts the line that began it.
    EXPECT_EQ(log, (V{"enter B", "down B"}));
    // Another touch is refused while one is down.
    EXPECT_FALSE(driver.RunLine("tap A"));
    EXPECT_NE(driver.error().find("still held"), std::string::npos) << driver.error();
    ASSERT_TRUE(driver.RunLine("release")) << driver.error();
    EXPECT_EQ(log.back(), "up B");
    // Argument counts are checked when the script is read.
    EXPECT_FALSE(driver.LoadText("drag-path A 1"));
    // "A 1" is only two arguments; a path needs two objects and a time.
    EXPECT_NE(driver.error().find("at least 3"), std::string::npos) << driver.error();
    EXPECT_FALSE(driver.LoadText("release a route"));
    // A failed leg lifts the touch: the next press works.
    EXPECT_FALSE(driver.RunLine("drag-path A Nowhere 0.2"));
    // Would be refused as still held if the failed path had left its touch on A.
    EXPECT_TRUE(driver.RunLine("press A")) << driver.error();
    EXPECT_TRUE(driver.RunLine("release")) << driver.error();
}

TEST_F(HeldTouchTest, ANameOfTwoActiveObjectsFailsAndAPathWorks) {
    Canvas* other = ui::CreateCanvas("Other");
    ui::CreateImage(other->transform(), "A", Color::white(), {100, 100}, {0, 300});
    // The driver does not pick one of two matches. It fails and lists the full paths, which can be
    // used to choose.
    EXPECT_FALSE(driver.RunLine("tap A"));
    EXPECT_NE(driver.error().find("\"A\" names 2 active objects (\"/Board/A\", \"/Other/A\")"),
              std::string::npos)
        << driver.error();
    // A check uses the same strict lookup as a tap, so it cannot pass on the wrong object.
    EXPECT_FALSE(driver.RunLine("expect-active A"));
    EXPECT_TRUE(driver.RunLine("tap /Board/A")) << driver.error();
    other->gameObject()->SetActive(false);  // an inactive twin is no clash
    EXPECT_TRUE(driver.RunLine("expect-active A")) << driver.error();
}

}  // namespace
}  // namespace kq
