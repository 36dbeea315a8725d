// The tangram scene stepped headless without a server: the board screen's flows, pieces dragged
// onto their slots, the stars by the clock, the result panel and the tutorial shape; and the
// physics over every shipped shape: the seven pieces on their slots are all in place, and every
// one-step move or other turn of a piece takes it out.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/testing/ScriptDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CountDownScript.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "games/puzzles/tangram/Levels_SevenBoardsOfSkills.h"
#include "games/puzzles/tangram/Scene.h"
#include "games/puzzles/tangram/SevenSkillsGameController.h"
#include "games/puzzles/tangram/TangramContent.h"
#include "games/puzzles/tangram/Timer_Upward.h"
#include "games/puzzles/tangram/TrangramPieceController.h"
#include "tests/games/puzzles/tangram/TangramMoves.h"
#include "tests/support/SceneTest.h"

namespace kq {
namespace {

using Play = SevenSkillsGameController;
using Boards = Levels_SevenBoardsOfSkills;

class TangramScene : public testing::SceneTest {
  protected:
    TangramScene() : SceneTest(games::tangram(), {.renderer = true, .input = true}) {}
    void SetUp() override {
        SceneTest::SetUp();
        Boards::currentLevel = 0;
        Boards::currentShapeNum = 0;
    }
    // Opens the scene with `unlocked` shapes stored and the tutorial done (or not).
    void Open(int unlocked, bool tutorialDone = true) {
        PlayerPrefs::SetInt("SevenBoardsT", tutorialDone ? 1 : 0);
        PlayerPrefs::SetInt("shapesLevels", unlocked);
        LoadGame();
        Step(0.5);
    }
    static Boards* boards() {
        GameObject* go = GameObject::Find("LevelSelectionPanel");
        return go ? go->GetComponent<Boards>() : nullptr;
    }
};

// The scene's pieces and controller.
TrangramPieceController* Piece(int i) {
    GameObject* go =
        GameObject::Find(std::string("Piece") + tangram::Pieces()[std::size_t(i)].name);
    return go ? go->GetComponent<TrangramPieceController>() : nullptr;
}

TEST_F(TangramScene, TheBoardScreenShowsProgressOpenShapesAndStoredStars) {
    struct Case {
        int unlocked;
        const char* labels[3];
        int board, open;
    };
    for (const Case& c : {Case{1, {"1 / 21", "0 / 21", "0 / 21"}, 0, 1},
                          Case{22, {"21 / 21", "1 / 21", "0 / 21"}, 1, 1},
                          Case{43, {"21 / 21", "21 / 21", "1 / 21"}, 2, 1},
                          Case{63, {"21 / 21", "21 / 21", "21 / 21"}, 2, 21}}) {
        SCOPED_TRACE(c.unlocked);
        PlayerPrefs::SetInt(tangram::StarKey(c.board, 0), 2);
        Open(c.unlocked);
        ASSERT_TRUE(Active("BoardList"));
        for (int b = 0; b < 3; ++b)
            EXPECT_EQ(TextOf("BoardProgress" + std::to_string(b)), c.labels[b]);
        Run("tap BoardButton" + std::to_string(c.board));
        Step(0.1);
        EXPECT_TRUE(Active("BoardGrid" + std::to_string(c.board)));
        for (int s = 0; s < tangram::kShapesPerBoard; ++s) {
            EXPECT_EQ(Active("ShapeLock" + std::to_string(s)), s >= c.open) << s;
            EXPECT_EQ(Active("ShapeStars" + std::to_string(c.board) + "_" + std::to_string(s)),
                      s < c.open);
        }
        // The stored stars of shape 0: two golden, one plain.
        const std::string id = std::to_string(c.board) + "_0_";
        Image* second = GameObject::Find("ShapeStar" + id + "1")->GetComponent<Image>();
        Image* third = GameObject::Find("ShapeStar" + id + "2")->GetComponent<Image>();
        EXPECT_NE(second->sprite, third->sprite);
        if (c.unlocked == 22) Run("screenshot tangram_scene_grid.png");
        // A locked shape takes no tap; the open one starts with its count-down.
        if (c.open < tangram::kShapesPerBoard) {
            Run("tap ShapeLock" + std::to_string(c.open));
            Step(0.1);
            EXPECT_FALSE(Active("CountDownPanel"));
        }
        Engine::Reset();
    }
}

TEST_F(TangramScene, AShapeSolvedByDraggingPassesWithThreeStarsAndOpensTheNext) {
    Open(2);
    Run("tap BoardButton0");
    Step(0.1);
    Run("screenshot tangram_scene_board0.png");
    Run("tap ShapeButton0_1");
    Step(0.1);
    ASSERT_TRUE(Active("CountDownPanel"));
    EXPECT_EQ(Boards::currentShapeNum, 1);
    EXPECT_EQ(KivoScoringSystem::instance()->level, 2);
    // Three pieces lie in place from the start, drawn as part of the silhouette.
    int inPlace = 0;
    for (int i = 0; i < tangram::kPieces; ++i) inPlace += Play::correctPieces[std::size_t(i)];
    EXPECT_EQ(inPlace, 3);
    EXPECT_EQ(Play::totalCorrectPieces, 3);
    // Touches before the count-down ends move nothing.
    TrangramPieceController* free = nullptr;
    for (int i = 0; i < tangram::kPieces && !free; ++i)
        if (Play::correctPieces[std::size_t(i)] == 0) free = Piece(i);
    ASSERT_TRUE(free);
    const Vector3 home = free->transform()->localPosition();
    free->TouchDown({0, 0});
    free->Drag({1, 1});
    free->Release({1, 1});
    EXPECT_EQ(free->transform()->localPosition(), home);
    Step(3.5);
    ASSERT_TRUE(CountDownScript::countDownFinished);
    Run("screenshot tangram_scene_play.png");
    // Released at x 1.9 the piece lands on 1.5: the snap is always down and left.
    free->TouchDown({home.x, home.y});
    free->Drag({home.x + 1.9f, home.y + 0.7f});
    free->Release({home.x + 1.9f, home.y + 0.7f});
    const Vector3 snapped = free->transform()->localPosition();
    EXPECT_FLOAT_EQ(snapped.x, tangram::Snap(home.x + 1.9f));
    EXPECT_FLOAT_EQ(snapped.y, tangram::Snap(home.y + 0.7f));
    EXPECT_EQ(Play::currentPieceIndex, free->thisPieceIndex);
    // Home again, clear of the others, so that its grip is free to press.
    free->transform()->set_localPosition(home);

    for (const std::string& line : testing::TangramMoves()) Run(line);
    Step(1.2);  // the glow
    ASSERT_TRUE(Active("ShapeCompletePanel"));
    EXPECT_TRUE(Active("ResultPicture0_1"));
    Step(2.0);  // the stars one by one
    Run("screenshot tangram_scene_result.png");
    auto* play = GameObject::Find("SevenSkillsGameController")->GetComponent<Play>();
    EXPECT_EQ(play->totalStar, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(GameObject::Find("ResultStar" + std::to_string(i))->GetComponent<Image>()->sprite,
                  play->goldenStarSprite);
    EXPECT_EQ(PlayerPrefs::GetInt("0level1"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("shapesLevels"), 3);
    KivoScoringSystem* k = KivoScoringSystem::instance();
    EXPECT_EQ(k->levelRating, 3);
    EXPECT_EQ(k->uploadsStarted, 1) << "the passed level is reported";
    EXPECT_EQ(k->gamePlayScore, 100);
    EXPECT_EQ(TextOf("ResultScoreText"), "100");
    Run("tap ShapeContinueButton");
    Step(0.2);
    EXPECT_TRUE(Active("BoardGrid0"));
    EXPECT_FALSE(Active("ShapeLock2")) << "shape 3 is open now";
    EXPECT_TRUE(Active("ShapeLock3"));
}

TEST_F(TangramScene, SlowShapesEarnFewerStarsOnlyTwoPassAndTheEndReturnsToTheGrid) {
    Open(5);
    struct Case {
        int minutes, seconds, stars;
        bool passes;
    };
    int uploads = 0;
    for (const Case& c : {Case{1, 31, 2, true}, Case{5, 1, 0, false}}) {
        SCOPED_TRACE(c.stars);
        if (!Active("BoardGrid0")) Run("tap BoardButton0");
        Step(0.1);
        Run("tap ShapeButton0_4");  // the newest open shape
        Step(3.6);
        auto* clock = GameObject::Find("TangramClock")->GetComponent<Timer_Upward>();
        clock->min = c.minutes;
        clock->sec = float(c.seconds);
        Step(0.05);
        // A pause leaves the replay flag set: the shape's end must still return to the grid.
        GamePlayUIController::levelReplayBool = c.passes;
        for (const std::string& line : testing::TangramMoves()) Run(line);
        Step(1.2);
        ASSERT_TRUE(Active("ShapeCompletePanel"));
        auto* play = GameObject::Find("SevenSkillsGameController")->GetComponent<Play>();
        EXPECT_EQ(play->totalStar, c.stars);
        EXPECT_EQ(PlayerPrefs::GetInt("0level4"), c.stars) << "stored, replaced";
        uploads += c.passes;
        EXPECT_EQ(KivoScoringSystem::instance()->uploadsStarted, uploads);
        EXPECT_EQ(PlayerPrefs::GetInt("shapesLevels"), 6) << "the first pass opened shape 6";
        Run("tap ShapeContinueButton");
        Step(0.2);
        EXPECT_TRUE(Active("BoardGrid0"));
        EXPECT_FALSE(Active("CountDownPanel")) << "the same shape does not start again";
        EXPECT_FALSE(GamePlayUIController::levelReplayBool);
    }
}

TEST_F(TangramScene, TheTutorialsHandDragsFromTheGuidedPieceToItsSlot) {
    Open(1, false);
    Step(0.1);
    ASSERT_TRUE(Active("TutorialHand0"));
    const auto& hints = *testing::ShippedShapes().boards[0][0].tutorial;
    const std::string guided = tangram::Pieces()[std::size_t(hints.guided)].name;
    // The piece's middle in the tray, and the same point of the piece in its slot.
    Transform* grip = GameObject::Find("Grip" + guided)->transform();
    GameObject* slot = ScriptDriver::FindObject("Slot0_0_" + std::to_string(hints.guided), true);
    ASSERT_NE(slot, nullptr);
    const Vector3 tray = grip->position();
    const Vector3 home = slot->transform()->TransformPoint(grip->localPosition());
    // The drag's clip at its start and at its end (1.2 s in), sampled on the hand.
    GameObject* hand = GameObject::Find("TutorialHand0");
    AnimationClipPtr drag = hand->GetComponent<Animation>()->GetClip("HandDrag");
    ASSERT_TRUE(drag);
    drag->SampleAnimation(hand, 0);
    const float nearTray = (hand->transform()->position() - tray).magnitude();
    drag->SampleAnimation(hand, 1.2f);
    const float nearHome = (hand->transform()->position() - home).magnitude();
    // Canvas units are screen pixels here.
    EXPECT_LT(nearTray, 4.0f) << "the fingertip starts on the piece";
    EXPECT_LT(nearHome, 4.0f) << "and ends where the piece belongs";
}

TEST_F(TangramScene, TheTutorialShapeStartsWithFourPiecesAndEndsWithThreeStars) {
    Open(1, false);
    Step(0.1);
    ASSERT_TRUE(GamePlayUIController::tutorialBool);
    EXPECT_EQ(Boards::currentShapeNum, 0);
    // Pieces 0 to 3 in place, in piece order: the tutorial does not shuffle.
    for (int i = 0; i < tangram::kPieces; ++i) {
        EXPECT_EQ(Play::correctPieces[std::size_t(i)], i < 4 ? 1 : 0) << i;
        EXPECT_EQ(Active("Slot0_0_" + std::to_string(i)), i < 4) << i;
    }
    EXPECT_TRUE(Active("TangramGuideBox"));
    EXPECT_TRUE(Active("TutorialHand0"));
    EXPECT_FALSE(Active("TutorialCircle")) << "the ring waits for the piece near its slot";
    EXPECT_FALSE(Active("GamePlayProps"));
    EXPECT_EQ(TextOf("TangramGuideText"), "Drag the pieces to cover the shape.");
    Step(3.5);
    Run("screenshot tangram_scene_tutorial.png");
    const auto& hints = *testing::ShippedShapes().boards[0][0].tutorial;
    const std::string guided = tangram::Pieces()[std::size_t(hints.guided)].name;
    // Near its slot the guided piece shows the turn: the second hand and the ring.
    Run("drag-to Grip" + guided + " SlotMark" + std::to_string(hints.guided) + " 0.4");
    Step(0.1);
    EXPECT_FALSE(Active("TutorialHand0"));
    EXPECT_TRUE(Active("TutorialHand1"));
    EXPECT_TRUE(Active("TutorialCircle"));
    EXPECT_NE(TextOf("TangramGuideText"), "Drag the pieces to cover the shape.");
    Run("screenshot tangram_scene_tutorial_turn.png");
    for (const std::string& line : testing::TangramMoves()) Run(line);
    Step(1.2);
    ASSERT_TRUE(Active("TutorialEndPanel"));
    EXPECT_FALSE(Active("ShapeCompletePanel"));
    EXPECT_EQ(PlayerPrefs::GetInt("0level0"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("shapesLevels"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("SevenBoardsT"), 0) << "only continue ends the tutorial";
    Run("tap TutorialEndButton");
    Step(0.2);
    EXPECT_EQ(PlayerPrefs::GetInt("SevenBoardsT"), 1);
    EXPECT_FALSE(GamePlayUIController::tutorialBool);
    EXPECT_TRUE(Active("BoardGrid0")) << "continue returns to the grid without a reload";
    EXPECT_FALSE(Active("ShapeLock1"));
    EXPECT_FALSE(Active("TangramGuideBox"));
}

TEST_F(TangramScene, TheDeveloperResetKeyNeedsItsSwitch) {
    PlayerPrefs::SetInt("0level0", 3);
    Open(7);
    for (const char* value : {"", "1"}) {
        SCOPED_TRACE(value);
        setenv(tangram::kDeveloperKeysVariable, value, 1);
        Input::QueueKey(KeyCode::C, true);
        Step(0.05);
        Input::QueueKey(KeyCode::C, false);
        Step(0.05);
        const bool on = std::string(value) == "1";
        EXPECT_EQ(PlayerPrefs::GetInt("0level0"), on ? 0 : 3);
        EXPECT_EQ(PlayerPrefs::GetInt("shapesLevels"), on ? 1 : 7);
    }
    unsetenv(tangram::kDeveloperKeysVariable);
}

// Every shipped shape in the engine's physics: the seven pieces at their slots are all in place
// (a pre-placed slot piece never blocks its neighbours' slots), and every one-step move and every
// turn that changes what a piece covers takes that piece out of place.
TEST_F(TangramScene, EveryShippedShapeIsSolvableAndEveryMisplacementIsSeen) {
    Open(63);
    Boards* screen = boards();
    ASSERT_TRUE(screen);
    const auto& content = testing::ShippedShapes();
    std::array<TrangramPieceController*, tangram::kPieces> pieces{};
    auto settle = [] {
        for (int i = 0; i < 3; ++i) Physics2D::Simulate(0.02f);
    };
    for (int b = 0; b < tangram::kBoards; ++b)
        for (int s = 0; s < tangram::kShapesPerBoard; ++s) {
            SCOPED_TRACE(::testing::Message() << "board " << b << " shape " << s);
            Boards::currentLevel = b;
            screen->ShapeSelection(s);
            GameObject::Find("CountDownPanel")->SetActive(false);
            Time::timeScale = 1;
            const tangram::Layout& slots = content.boards[std::size_t(b)][std::size_t(s)].slots;
            const auto& pivots = screen->slotPivots[std::size_t(21 * b + s)];
            // Pieces start in place on boards 0 and 1: the rest must fit beside them.
            std::array<bool, tangram::kPieces> preplaced{};
            for (int i = 0; i < tangram::kPieces; ++i)
                preplaced[std::size_t(i)] = Play::correctPieces[std::size_t(i)] == 1;
            for (int i = 0; i < tangram::kPieces; ++i) {
                GameObject* go = screen->trangramPieces[std::size_t(i)].get();
                go->SetActive(!preplaced[std::size_t(i)]);
                pieces[std::size_t(i)] = go->GetComponent<TrangramPieceController>();
            }
            auto place = [&](int i, const tangram::Pose& p) {
                Transform* t = pieces[std::size_t(i)]->transform();
                t->set_localPosition(
                    {pivots[std::size_t(i)].x + 0.5f * float(p.x - slots[std::size_t(i)].x),
                     pivots[std::size_t(i)].y + 0.5f * float(p.y - slots[std::size_t(i)].y), 0});
                t->set_localEulerAngles({0, p.flip ? 180.0f : 0.0f, float(p.rot)});
            };
            for (int i = 0; i < tangram::kPieces; ++i)
                if (!preplaced[std::size_t(i)]) place(i, slots[std::size_t(i)]);
            settle();
            for (int i = 0; i < tangram::kPieces; ++i) {
                if (preplaced[std::size_t(i)]) continue;
                SCOPED_TRACE(i);
                TrangramPieceController* p = pieces[std::size_t(i)];
                // Touched: out of everything, then onto its slot.
                Play::currentTranPieceNum = i;
                p->transform()->set_localPosition({20, 20, 0});
                settle();
                place(i, slots[std::size_t(i)]);
                settle();
                ASSERT_EQ(Play::correctPieces[std::size_t(i)], 1) << "on its slot";
                const tangram::QuarterSet own = tangram::Cover(i, slots[std::size_t(i)]);
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy) {
                        if (!dx && !dy) continue;
                        tangram::Pose moved = slots[std::size_t(i)];
                        moved.x += dx, moved.y += dy;
                        place(i, moved);
                        settle();
                        EXPECT_EQ(Play::correctPieces[std::size_t(i)], 0) << dx << " " << dy;
                    }
                for (int rot = 0; rot < 360; rot += 90)
                    for (bool flip : {false, true}) {
                        tangram::Pose turned = slots[std::size_t(i)];
                        turned.rot = rot, turned.flip = flip;
                        if (tangram::Cover(i, turned) == own) continue;
                        place(i, turned);
                        settle();
                        EXPECT_EQ(Play::correctPieces[std::size_t(i)], 0) << rot << " " << flip;
                    }
                place(i, slots[std::size_t(i)]);
                settle();
                EXPECT_EQ(Play::correctPieces[std::size_t(i)], 1) << "back on its slot";
            }
            int total = 0;
            for (int v : Play::correctPieces) total += v;
            EXPECT_EQ(total, tangram::kPieces);
        }
}

}  // namespace
}  // namespace kq
