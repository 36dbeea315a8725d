// Odd one out's scene stepped headless, with no server: pieces per attempt by the answers, lives
// across levels and the one end of play, the tutorial's attempts and hand, and the start panel's
// demo.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "games/memory/odd_one_out/MainMenuODD.h"
#include "games/memory/odd_one_out/OddManager.h"
#include "games/memory/odd_one_out/PieceODD.h"
#include "games/memory/odd_one_out/Scene.h"
#include "games/memory/odd_one_out/TutorialODD.h"
#include "services/GlobalScript.h"
#include "tests/support/SceneTest.h"

namespace kq {
namespace {

// Plays the odd one out scene headless by pressing its buttons and stepping time, then checks the
// objects on show and the counters of the manager, tutorial, demo and scorer. Open stores the
// preferences, loads the scene and steps to the first board; Tap then answers and waits for the
// next layout, so taps can follow one another. Pieces, hands and lives are found by object name,
// so a renamed object counts as one not shown. The demo test skips Open because it has to stay on
// the start panel.
class OddScene : public testing::SceneTest {
  protected:
    OddScene() : SceneTest(games::odd_one_out()) {}
    // The preferences go in before LoadGame so that the scene starts with them. A failed
    // ASSERT_TRUE in here returns from Open only; the calling test carries on.
    void Open(bool tutorialSeen, int level = 1) {
        PlayerPrefs::SetInt("TutorialOddOneOut", tutorialSeen ? 1 : 0);
        PlayerPrefs::SetInt("currentLevelODD", level);
        LoadGame();
        PlayFromStartPanel();
        if (tutorialSeen) {
            Step(3.3);  // the count-down
            ASSERT_TRUE(GameObject::Find("LevelLoadingODD")) << "the splash shows first";
            // Outlasts the splash, so the first board is laid out when Open returns. The change to
            // level 2 needs the same wait.
            Step(2.1);
        } else {
            Step(0.5);
        }
    }
    OddManager* m() { return OddManager::Instance(); }
    KivoScoringSystem* scorer() { return KivoScoringSystem::instance(); }
    // The pieces on show with `prefix`, and the one whose picture is shown once.
    static std::vector<PieceODD*> Pieces(const std::string& prefix, int places) {
        std::vector<PieceODD*> out;
        // Find sees only active objects, so places without a shown piece are skipped and the size
        // of the result is the number of pieces on show.
        for (int k = 0; k < places; ++k)
            if (GameObject* go = GameObject::Find(prefix + "Piece" + std::to_string(k)))
                out.push_back(go->GetComponent<PieceODD>());
        return out;
    }
    // With `single` false this gives the first shown piece that is not the odd one, which is how
    // Tap finds a wrong answer. Null when no piece fits.
    static PieceODD* Odd(const std::string& prefix, int places, bool single) {
        for (PieceODD* p : Pieces(prefix, places))
            if (p->single == single) return p;
        return nullptr;
    }
    // Taps the odd piece (right) or another (wrong), then waits for the next step.
    void Tap(bool right, const std::string& prefix = "", int places = 16) {
        PieceODD* p = Odd(prefix, places, right);
        ASSERT_NE(p, nullptr);
        p->gameObject()->GetComponent<Button>()->Press();
        Step(1.25);
    }
    // The board's pictures: the odd one once, the others at least twice.
    static void ExpectOneOdd(const std::vector<PieceODD*>& pieces) {
        std::map<const Sprite*, int> counts;
        // Pictures are compared by sprite pointer: two pieces match only when they share the same
        // Sprite object.
        for (PieceODD* p : pieces) ++counts[p->gameObject()->GetComponent<Image>()->sprite.get()];
        int once = 0;
        for (PieceODD* p : pieces) {
            const int n = counts[p->gameObject()->GetComponent<Image>()->sprite.get()];
            if (p->single) {
                EXPECT_EQ(n, 1);
            }
            if (n == 1) ++once;
        }
        // Five pieces split 1, 2, 2 pass; split 1, 1, 3 they fail, as two pictures would then be
        // shown once.
        EXPECT_EQ(once, 1);
    }
    static int LivesShown() {
        int n = 0;
        for (int i = 0; i < 5; ++i)
            if (GameObject::Find("OddLife" + std::to_string(i))) ++n;
        return n;
    }
};

TEST_F(OddScene, PiecesGrowWithRightAnswersAndWrongOnesCostALife) {
    Open(true);
    ASSERT_EQ(m()->gameStateODD, GameStateODD::Real);
    EXPECT_EQ(m()->totalAttempts, 4);
    EXPECT_EQ(Pieces("", 16).size(), 3u);
    ExpectOneOdd(Pieces("", 16));
    EXPECT_EQ(LivesShown(), 5);
    Tap(true);
    EXPECT_EQ(Pieces("", 16).size(), 4u);
    ExpectOneOdd(Pieces("", 16));
    // The first layout shows 3 and the right answer 4, each raising the counter, which now stands
    // at 5. A wrong answer lays out 5 without raising it, so the second wrong one shows 5 again.
    Tap(false);
    EXPECT_EQ(LivesShown(), 4);
    EXPECT_EQ(Pieces("", 16).size(), 5u) << "after a right answer and a wrong one: L + 3 + 1";
    Tap(false);
    EXPECT_EQ(Pieces("", 16).size(), 5u) << "a wrong answer does not raise the counter";
    EXPECT_EQ(scorer()->totalCorrectAnswers, 1);
    EXPECT_EQ(m()->life, 3);
    EXPECT_EQ(PlayerPrefs::GetInt("currentLevelODD"), 1) << "a wrong answer never lowers it";
}

TEST_F(OddScene, TheFifthWrongAnswerAcrossTwoLevelsEndsThePlayOnce) {
    Open(true);
    Tap(false);
    Tap(false);
    // Level 1 needs four right answers, and the two wrong ones before them do not count towards
    // it.
    for (int k = 0; k < 4; ++k) Tap(true);
    EXPECT_EQ(PlayerPrefs::GetInt("currentLevelODD"), 2);
    ASSERT_TRUE(GameObject::Find("LevelLoadingODD")) << "the next level's splash";
    Step(2.1);
    EXPECT_EQ(m()->life, 3) << "lives carry over";
    EXPECT_EQ(LivesShown(), 3);
    EXPECT_EQ(Pieces("", 16).size(), 4u) << "level 2 starts with L + 2 pieces";
    // Two lives went in level 1, so the third wrong answer here is the fifth of the play.
    for (int k = 0; k < 3; ++k) Tap(false);
    ASSERT_TRUE(scorer()->playEnded());
    Step(1.0);  // the board opens after its delay
    EXPECT_EQ(scorer()->boardsOpened, 1);
    // Taken once the play has ended, so a layout still pending from the last tap would show up as
    // a higher count after the wait.
    const int attempts = m()->attemptsLaidOut;
    Step(2);
    EXPECT_EQ(m()->attemptsLaidOut, attempts) << "nothing is laid out after the end";
    EXPECT_EQ(scorer()->boardsOpened, 1);
}

TEST_F(OddScene, TheTutorialRunsFiveAttemptsOfSevenWithTheHandInTheFirstTwo) {
    Open(false);
    ASSERT_TRUE(GameObject::Find("TutorialPanel"));
    TutorialODD* t = TutorialODD::Instance();
    ASSERT_TRUE(t);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        Step(0.6);
        const auto pieces = Pieces("Tutorial", 7);
        ASSERT_EQ(pieces.size(), 7u);
        ExpectOneOdd(pieces);
        PieceODD* odd = Odd("Tutorial", 7, true);
        GameObject* hand = GameObject::Find("TutorialHand");
        // Find gives null for a hidden hand, so this also checks that the hand is gone from the
        // third attempt on.
        EXPECT_EQ(hand != nullptr, k < 2);
        if (hand) {
            EXPECT_EQ(hand->transform()->parent(), odd->transform()->parent());
        }
        Tap(k != 3, "Tutorial", 7);  // a wrong answer moves on as well
    }
    EXPECT_TRUE(GameObject::Find("TutorialEndPanel"));
    EXPECT_EQ(t->attemptsLaidOut, 5);
    EXPECT_EQ(scorer()->totalCorrectAnswers, 0);
}

TEST_F(OddScene, TheDemoTapsTheOddPieceEveryCycle) {
    PlayerPrefs::SetInt("TutorialOddOneOut", 1);
    LoadGame();
    WaitOnStartPanel();  // the game opens on its start panel, the demo running on it
    Step(1.0 / 60);
    GameObject* demoObject = GameObject::Find("OddDemo");
    ASSERT_TRUE(demoObject);
    auto* demo = demoObject->GetComponent<MainMenuODD>();
    for (int cycle = 0; cycle < 3; ++cycle) {
        // Each pass steps 1.2 s to reach the moment the hand is on the piece, then 1.5 s more to
        // reach the next cycle; changing either wait shifts where the later checks fall.
        Step(1.2);
        ASSERT_EQ(demo->elementsUsed.size(), 5u);
        GameObject* hand = GameObject::Find("DemoHand");
        ASSERT_TRUE(hand);
        // The demo keeps its odd piece first in elementsUsed. The hand hangs directly under that
        // element, whose first child carries the picture.
        EXPECT_EQ(hand->transform()->parent(), demo->elementsUsed.front().get());
        std::map<const Sprite*, int> counts;
        for (auto& p : demo->elementsUsed)
            ++counts[p->GetChild(0)->gameObject()->GetComponent<Image>()->sprite.get()];
        EXPECT_EQ(counts[demo->elementsUsed.front()
                             ->GetChild(0)
                             ->gameObject()
                             ->GetComponent<Image>()
                             ->sprite.get()],
                  1)
            << "the hand is on the piece shown once";
        Step(1.5);
    }
    EXPECT_GE(demo->cycles, 3);
    EXPECT_EQ(scorer()->totalCorrectAnswers, 0);
}

}  // namespace
}  // namespace kq
