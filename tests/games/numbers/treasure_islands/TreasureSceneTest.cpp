// The treasure islands scene stepped headless without a server: the map's locks and edges, a
// chest opening into round 1, a level won by dragging tiles, the drop radius, failed rounds with
// the solution, and the tutorial's repeated submits.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "games/numbers/treasure_islands/NumberMatch.h"
#include "games/numbers/treasure_islands/Scene.h"
#include "games/numbers/treasure_islands/TreasureIslandLevels.h"
#include "games/numbers/treasure_islands/TreasureIslandsController.h"
#include "games/numbers/treasure_islands/TutorialTreasureIslandsController.h"
#include "tests/games/numbers/treasure_islands/TreasureBoard.h"
#include "tests/support/SceneTest.h"

namespace kq {
namespace {

// Steps the whole scene in simulated time and drives it with script lines, then checks panels,
// texts, the controllers, the scorer and the stored preferences. A normal test calls OpenMap
// first, since Play taps a chest on the map; after Play, game() gives the running round, and Solve
// reads its hidden numbers to build the drags. The tutorial test skips both helpers and sets the
// static tutorial flag before loading. Solve only places tiles, so each test taps the submit
// button itself and then steps past its handling.
class TreasureScene : public testing::SceneTest {
  protected:
    TreasureScene() : SceneTest(games::treasure_islands(), {.renderer = true, .input = true}) {}
    void SetUp() override {
        SceneTest::SetUp();
        // The chosen level is static and outlives a scene, so a level picked by an earlier test
        // would otherwise carry over into this one.
        TreasureIslandLevels::gameLevelNumber = 1;
    }
    // Opens the scene on its map with `unlocked` levels stored (tutorial seen).
    void OpenMap(int unlocked) {
        // Both preferences are written before LoadGame so that the scene finds them as it starts.
        PlayerPrefs::SetInt("TutorialTreasure", 1);
        PlayerPrefs::SetInt("treasureIslandLevels", unlocked);
        LoadGame();
        Step(0.5);
        ASSERT_TRUE(Active("LevelSelectionPanel"));
    }
    // From the map: picks the chest, waits for its opening and the count-down.
    void Play(int level) {
        Run("tap LevelChest" + std::to_string(level));
        // The opening has to reach the count-down within 1.2 s, and 3.5 s more has to run the
        // count-down out.
        Step(1.2);
        ASSERT_TRUE(Active("CountDownPanel"));
        Step(3.5);
        ASSERT_TRUE(Active("GamePlayPanel"));
        ASSERT_TRUE(game());
    }
    // All the drags are worked out before the first one runs. The prefix picks the board:
    // "Tutorial" turns Tile0 and Slot2 into TutorialTile0 and TutorialSlot2.
    void Solve(TreasureRound& r, const std::string& prefix = "") {
        for (const std::string& line : testing::SolvingMoves(r, prefix)) Run(line);
    }
    static TreasureIslandsController* game() {
        GameObject* go = GameObject::Find("Board");
        return go ? go->GetComponent<TreasureIslandsController>() : nullptr;
    }
    static TutorialTreasureIslandsController* tutorial() {
        GameObject* go = GameObject::Find("TutorialBoard");
        return go ? go->GetComponent<TutorialTreasureIslandsController>() : nullptr;
    }
    static KivoScoringSystem* scorer() { return KivoScoringSystem::instance(); }
    // Counts blanks by their tag, independently of the controller's own numbers; level 1 should
    // give 1.
    static int Blanks() { return int(GameObject::FindGameObjectsWithTag("ne").size()); }
    // One frame of 1/60 s. PointerDrag runs it after each event it queues and once more at the
    // end, so a drag takes 13 frames: one press, ten moves, two for the release.
    std::function<void()> Frame() {
        return [] { Engine::Step(1.0 / 60.0); };
    }
};

TEST_F(TreasureScene, TheMapOpensTheUnlockedChestsOnlyAndClampsItsEdges) {
    struct Case {
        int stored, open;
    };
    // A stored 0 is raised to 1 and a stored 15 is lowered to 14. The last case therefore has no
    // locked chest left, and the tap below is skipped for it.
    for (Case c : {Case{3, 3}, Case{0, 1}, Case{15, 14}}) {
        SCOPED_TRACE(c.stored);
        OpenMap(c.stored);
        for (int level = 1; level <= treasure::kLevels; ++level)
            EXPECT_EQ(Active("LevelLock" + std::to_string(level)), level > c.open) << level;
        EXPECT_EQ(TextOf("LevelChestText2"), "Level 2");
        if (c.stored == 3) Run("screenshot treasure_scene_map.png");
        if (c.open < treasure::kLevels) {
            // The lock takes the tap; the chest below it does not open.
            Run("tap LevelLock" + std::to_string(c.open + 1));
            // Longer than the 1.2 s a chest needs to reach the count-down, so a chest that opened
            // by mistake would show here.
            Step(1.5);
            EXPECT_TRUE(Active("LevelSelectionPanel"));
            EXPECT_FALSE(Active("CountDownPanel"));
        }
        // The next case loads the scene again within the same test, so the engine is cleared
        // first.
        Engine::Reset();
    }
}

TEST_F(TreasureScene, ChestOneOpensFrameByFrameIntoRoundOneOfThree) {
    OpenMap(1);
    Image* chest = GameObject::Find("LevelChest1")->GetComponent<Image>();
    const SpritePtr closed = chest->sprite;
    Run("tap LevelChest1");
    // A short step catches the lid on its way; with the 1.1 s below it adds up to the 1.2 s that
    // Play waits.
    Step(0.1);
    EXPECT_NE(chest->sprite, closed) << "the lid rises";
    Step(1.1);
    EXPECT_TRUE(Active("CountDownPanel"));
    EXPECT_FALSE(Active("LevelSelectionPanel"));
    Step(3.5);
    ASSERT_TRUE(game());
    EXPECT_EQ(TextOf("RoundCounter"), "1  of  3");
    int slots = 0, tiles = 0;
    // Counts over Slot0 to Slot4 and Tile0 to Tile5, beyond the three of each that level 1 uses,
    // so a spare left showing would raise the count.
    for (int i = 0; i < 6; ++i) {
        slots += i < 5 && Active("Slot" + std::to_string(i));
        tiles += Active("Tile" + std::to_string(i));
    }
    EXPECT_EQ(slots, 3);
    EXPECT_EQ(tiles, 3);
    EXPECT_EQ(Blanks(), 1);
    EXPECT_EQ(scorer()->level, 1);
    EXPECT_NE(game()->operation, treasure::kMultiplication) << "never in a scene's first round";
}

TEST_F(TreasureScene, ThreeSolvedRoundsWinTheLevelAndAFailureSetsTheCountBack) {
    OpenMap(1);
    Play(1);
    TreasureIslandsController& g = *game();
    Run("screenshot treasure_scene_round.png");
    // Round 1 solved at once: 200 points; the counter names round 2.
    Solve(g);
    Run("tap SubmitButton");
    Step(1.2);
    EXPECT_EQ(scorer()->gamePlayScore, 200);
    EXPECT_EQ(TextOf("RoundCounter"), "2  of  3");
    EXPECT_TRUE(Active("SolutionPanel"));
    Run("tap NextButton");
    Step(0.2);
    // Round 2 failed once (an empty blank), then solved: 100 points, back to "2 of 3".
    Run("tap SubmitButton");
    Step(1.2);
    // The failure wipes out the solved first round. The next solved round then counts as the first
    // of a new run, and the counter reads 2 again instead of 3.
    EXPECT_EQ(scorer()->levelDependentIndex, 0);
    EXPECT_FALSE(Active("AttemptKey0"));
    Solve(g);
    Run("tap SubmitButton");
    Step(1.2);
    // 200 from the first round plus 100 for this one, solved after one failure.
    EXPECT_EQ(scorer()->gamePlayScore, 300);
    EXPECT_EQ(TextOf("RoundCounter"), "2  of  3");
    // Two more make three in a row and win it: the chest opens, 4 s later the map comes back.
    for (int round = 0; round < 2; ++round) {
        Run("tap NextButton");
        Step(0.2);
        Solve(g);
        Run("tap SubmitButton");
        Step(1.2);
    }
    EXPECT_EQ(TextOf("RoundCounter"), "3  of  3") << "the winning round";
    EXPECT_FALSE(Active("NextButton"));
    // The report must not have started yet at this point, only by the time the map is back.
    EXPECT_EQ(scorer()->uploadsStarted, 0);
    Step(4.0);
    EXPECT_TRUE(Active("LevelSelectionPanel"));
    EXPECT_FALSE(Active("GamePlayPanel"));
    EXPECT_EQ(PlayerPrefs::GetInt("treasureIslandLevels"), 2);
    EXPECT_EQ(scorer()->unlock_level, 2);
    EXPECT_EQ(scorer()->uploadsStarted, 1) << "one report for the won level";
    EXPECT_FALSE(Active("LevelLock2"));
    EXPECT_TRUE(Active("LevelLock3"));
}

TEST_F(TreasureScene, OnlyATileRestingOnItsBlankSolvesTheRound) {
    OpenMap(1);
    Play(1);
    TreasureIslandsController& g = *game();
    // Level 1 hides a single number, so entry 0 of the missed lists describes the whole round.
    const int blankSlot = g.missedNumPos[0];
    int right = -1;
    for (int i = 0; i < g.currentTotalOptions; ++i)
        if (g.tiles[size_t(i)]->value == g.missedNumbers[0]) right = i;
    ASSERT_GE(right, 0);
    NumberMatch& tile = *g.tiles[size_t(right)];
    // Kept in board units, so the offsets below are board distances; they become screen points
    // only for the drag.
    const Vector2 centre = g.BoardPoint(g.sequenceObject[size_t(blankSlot)]->transform());
    const Vector2 from = testing::ScreenOfBoardPoint(g, g.BoardPoint(tile.transform()));
    struct Drop {
        Vector2 offset;
        bool rests;
    };
    // 36 units off the centre goes home, 34 stays; far past the row (over nothing) goes home.
    for (Drop d : {Drop{{36, 0}, false}, Drop{{0, -36}, false}, Drop{{0, 400}, false},
                   Drop{{34, 0}, true}}) {
        SCOPED_TRACE(d.offset.x + d.offset.y);
        // `from` was measured with the tile at home, so the tile must be back there before each
        // press.
        tile.GoHome();
        testing::PointerDrag(from, testing::ScreenOfBoardPoint(g, centre + d.offset), Frame());
        EXPECT_EQ(tile.restingOn >= 0, d.rests);
        if (!d.rests) {
            EXPECT_EQ(TreasureRound::PlaceOf(tile.transform()), tile.iniPos);
        }
        // With one blank, a tile resting on it is the same as a solved round. The resting case
        // comes last and leaves the blank held for the next check.
        EXPECT_EQ(g.Solved(), d.rests);
    }
    // A second tile on the held blank goes home.
    const int other = right == 0 ? 1 : 0;
    Run("drag-to Tile" + std::to_string(other) + " Slot" + std::to_string(blankSlot) + " 0.3");
    EXPECT_EQ(g.tiles[size_t(other)]->restingOn, -1);
    // Dragged over its blank and released over nothing: the round is not solved.
    tile.GoHome();
    // Only the place of release counts: passing over the blank must not leave the tile on it.
    Run("drag-path Tile" + std::to_string(right) + " Slot" + std::to_string(blankSlot) +
        " RoundText 0.4");
    EXPECT_EQ(tile.restingOn, -1);
    Run("tap SubmitButton");
    Step(1.2);
    EXPECT_EQ(scorer()->gamePlayScore, 0) << "a submit with the blank empty fails";
    EXPECT_EQ(g.retryIndex, 1);
}

TEST_F(TreasureScene, TwoFailuresShowTheSolutionWithItsBlanksStillBlank) {
    OpenMap(1);
    Play(1);
    TreasureIslandsController& g = *game();
    const int wrong = testing::WrongTile(g);
    ASSERT_GE(wrong, 0);
    // Raised above 1 so that the reset after the failed round can be seen.
    scorer()->scoreMulitplier = 3;
    for (int attempt = 0; attempt < 2; ++attempt) {
        Run("drag-to Tile" + std::to_string(wrong) + " Slot" + std::to_string(g.missedNumPos[0]) +
            " 0.3");
        Run("tap SubmitButton");
        Step(0.05);
        // If this tap counted, both attempts would be used up in the first pass and the second
        // marker would already be gone.
        Run("tap SubmitButton");  // ignored while the first is handled
        EXPECT_FALSE(Active("AttemptKey" + std::to_string(attempt)));
        Step(1.1);
    }
    EXPECT_EQ(scorer()->scoreMulitplier, 1);
    EXPECT_TRUE(Active("SolutionPanel"));
    EXPECT_TRUE(Active("AttemptKey0") && Active("AttemptKey1"));
    EXPECT_TRUE(Active("NextButton"));
    EXPECT_FALSE(Active("Tile0"));
    const int blankRow = g.missedNumPos[0];
    EXPECT_EQ(g.responseImage[size_t(blankRow)]->sprite, g.blankSprite);
    // The remainder wraps to another of the three rows, for example from row 2 to row 0; with one
    // blank, that row holds a shown term.
    EXPECT_EQ(g.responseImage[size_t((blankRow + 1) % 3)]->sprite, g.orangeSprite);
    EXPECT_EQ(TextOf("SolutionValueText" + std::to_string(blankRow)),
              std::to_string(g.missedNumbers[0]));
    // The first row has no term before it, so its equation is just the value.
    EXPECT_EQ(TextOf("SolutionEquation0"), " = " + std::to_string(g.sequence[0]));
    Run("tap NextButton");
    Step(0.2);
    EXPECT_FALSE(Active("SolutionPanel"));
    EXPECT_EQ(Blanks(), 1);
}

TEST_F(TreasureScene, TheTutorialGuidesThreeStepsAndKeepsItsMarkersThroughQuickSubmits) {
    // OpenMap is not used here because it marks the tutorial as seen.
    PlayerPrefs::SetInt("treasureIslandLevels", 1);
    GamePlayUIController::tutorialBool = true;
    LoadGame();
    Step(1.0);
    ASSERT_TRUE(Active("TutorialPanel"));
    TutorialTreasureIslandsController& t = *tutorial();
    EXPECT_EQ(std::vector<int>(t.sequence.begin(), t.sequence.begin() + 3),
              (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Blanks(), 1);
    ASSERT_TRUE(Active("TutorialHighlight"));
    int right = -1;
    for (int i = 0; i < 3; ++i)
        if (t.tiles[size_t(i)]->value == t.missedNumbers[0]) right = i;
    EXPECT_EQ(GameObject::Find("TutorialHighlight")->transform()->position(),
              t.tiles[size_t(right)]->transform()->position());
    // Three submits within the failed second: the markers go one per handled submit.
    for (int k = 0; k < 3; ++k) {
        Run("tap TutorialSubmitButton");
        Step(0.1);
    }
    // Only the first of the three quick taps is handled, so one marker goes and the second stays.
    EXPECT_FALSE(Active("TutorialAttemptKey0"));
    EXPECT_TRUE(Active("TutorialAttemptKey1"));
    Step(1.0);
    // The failed round repeats step 1; then three solved steps end the tutorial.
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        Solve(t, "Tutorial");
        Run("tap TutorialSubmitButton");
        Step(2.0);
        // The third step offers no next button; it leads to the end panel.
        if (step < 3) {
            ASSERT_TRUE(Active("TutorialNextButton"));
            Run("tap TutorialNextButton");
            Step(0.8);
        }
    }
    Step(2.0);
    EXPECT_TRUE(Active("TutorialEndPanel"));
    EXPECT_FALSE(GamePlayUIController::tutorialBool);
    // Finishing the tutorial raises the unlocked count from 1 to 2, with a single report.
    EXPECT_EQ(PlayerPrefs::GetInt("treasureIslandLevels"), 2);
    EXPECT_EQ(scorer()->unlock_level, 2);
    EXPECT_EQ(scorer()->uploadsStarted, 1);
}

}  // namespace
}  // namespace kq
