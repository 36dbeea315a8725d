// Pick the letters' scene with no server: boards by tier, the tier switch behind the splash and
// the level raised after it, lives and the end of the play, a doubled slot, and the tutorial's
// hand, locks and end.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/KivoScoringSystem.h"
#include "framework/LevelLoadingHandler.h"
#include "games/memory/pick_the_letters/PickTheLetterGameManager.h"
#include "games/memory/pick_the_letters/Scene.h"
#include "games/memory/pick_the_letters/TutorialPickTheLetters.h"
#include "tests/support/SceneTest.h"

namespace kq {
namespace {

class PickLettersScene : public testing::SceneTest {
  protected:
    PickLettersScene() : SceneTest(games::pick_the_letters()) {}
    // Opens the play (tutorial seen) and waits for the first board behind the splash.
    void OpenPlay(int tier = 0, int level = 1) {
        PlayerPrefs::SetInt("TutorialPickLetters", 1);
        PlayerPrefs::SetInt("LevelDifficulty", tier);
        PlayerPrefs::SetInt("CurrentLevelNumber", level);
        LoadGame();
        ASSERT_TRUE(StepUntil([&] { return m() && m()->boardsBuilt == 1; }, 10));
        Step(1.4);  // grown in (the last tile starts 1.2 s late)
    }
    static PickTheLetterGameManager* m() {
        GameObject* go = GameObject::Find("PickTheLetterGameManager");
        return go ? go->GetComponent<PickTheLetterGameManager>() : nullptr;
    }
    static KivoScoringSystem* scorer() { return KivoScoringSystem::instance(); }
    static LevelLoadingHandler* splash() { return m()->_levelLoadingPickLetters.get(); }
    static std::vector<std::string> Targets() {
        std::vector<std::string> out;
        for (const auto& t : m()->_activeQuestionLetterText) out.push_back(t->text());
        return out;
    }
    // A letter that no slot of the board shows.
    static std::string Stranger() {
        const auto targets = Targets();
        for (char c = 'A'; c <= 'Z'; ++c)
            if (std::find(targets.begin(), targets.end(), std::string(1, c)) == targets.end())
                return std::string(1, c);
        return "";
    }
    // Whether an object of that name is on screen (Find sees only active objects).
    static bool Shows(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        return go && go->activeInHierarchy();
    }
    // The tile of a letter, shown or not (the tiles stand in letter order).
    static GameObject* TileOf(const std::string& letter, bool tutorial = false) {
        const auto& tiles =
            tutorial ? TutorialPickTheLetters::Instance()->_answerLetters : m()->_answerLetters;
        return tiles.at(size_t(letter.at(0) - 'A')).get();
    }
    // Taps the tile of a letter (its button pressed, as a click would: only when it is shown
    // and interactable).
    static void TapLetter(const std::string& letter, bool tutorial = false) {
        GameObject* tile = TileOf(letter, tutorial);
        ASSERT_NE(tile, nullptr) << letter;
        tile->GetComponent<Button>()->Press();
    }
    // Taps every target of the board on show, in turn.
    void CompleteBoard() {
        const int before = m()->boardsBuilt;
        for (const std::string& letter : Targets()) TapLetter(letter);
        ASSERT_TRUE(StepUntil([&] { return m()->boardsBuilt > before; }, 10));
        Step(0.7);
    }
};

TEST_F(PickLettersScene, FirstPlayBuildsOneTargetBoardsAndRaisesTheLevelPerBoard) {
    OpenPlay();
    EXPECT_EQ(splash()->LevelNum, 1) << "the splash shows the tier";
    ASSERT_EQ(Targets().size(), 1u);
    // The target's tile is on the board and can be tapped.
    GameObject* tile = TileOf(Targets()[0]);
    ASSERT_TRUE(tile->activeSelf());
    EXPECT_TRUE(tile->GetComponent<Button>()->interactable());
    EXPECT_NEAR(tile->transform()->localScale().x, 1.0f, 0.05f);
    const int before = scorer()->totalCorrectAnswers;
    CompleteBoard();
    EXPECT_EQ(scorer()->totalCorrectAnswers, before + 1);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevelNumber", 0), 2);
    EXPECT_EQ(scorer()->unlock_level, 2) << "the level reached by the tap";
    EXPECT_EQ(Targets().size(), 1u);
}

TEST_F(PickLettersScene, TheTierSwitchesBehindTheSplashAndTheLevelRisesAfterIt) {
    OpenPlay(0, 5);
    const int showings = splash()->showings;
    for (const std::string& letter : Targets()) TapLetter(letter);
    Step(0.1);
    // The tier is stored at once and the splash shows the new tier; the level waits.
    EXPECT_EQ(PlayerPrefs::GetInt("LevelDifficulty", -1), 1);
    EXPECT_EQ(splash()->showings, showings + 1);
    EXPECT_EQ(splash()->LevelNum, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevelNumber", 0), 5);
    // The old tier's board lands behind the splash; its end builds a two-target board.
    ASSERT_TRUE(StepUntil([&] { return Targets().size() == 2; }, 10));
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevelNumber", 0), 6);
    EXPECT_EQ(m()->_currentDifficultyLevel, letters::Tier::Medium);
}

TEST_F(PickLettersScene, ADoubledSlotIsFoundByOneTap) {
    OpenPlay(1, 6);
    ASSERT_EQ(Targets().size(), 2u);
    const std::string letter = Targets()[0];
    m()->_activeQuestionLetterText[1]->set_text(letter);
    const int before = m()->boardsBuilt;
    TapLetter(letter);
    ASSERT_TRUE(StepUntil([&] { return m()->boardsBuilt > before; }, 10));
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevelNumber", 0), 7);
}

TEST_F(PickLettersScene, FiveWrongTapsEndThePlayOnceAndLaterTapsAreNotAnswers) {
    OpenPlay();
    const std::string wrong = Stranger();
    GameObject* tile = TileOf(wrong);
    tile->SetActive(true);
    for (int k = 0; k < 4; ++k) TapLetter(wrong);
    EXPECT_EQ(m()->life, 1);
    EXPECT_FALSE(scorer()->playEnded());
    EXPECT_TRUE(tile->GetComponent<Button>()->interactable()) << "a wrong tile stays tappable";
    // The last life and a second tap in the same frame, before the lock.
    TapLetter(wrong);
    TapLetter(wrong);
    EXPECT_EQ(m()->life, 0);
    EXPECT_TRUE(scorer()->playEnded());
    Transform* lives = m()->lifeParent.get();
    for (int i = 0; i < lives->childCount(); ++i)
        EXPECT_FALSE(lives->GetChild(i)->gameObject()->activeSelf()) << i;
    Step(0.1);
    EXPECT_FALSE(tile->GetComponent<Button>()->interactable()) << "locked from the next frame";
}

TEST_F(PickLettersScene, TutorialHintsTheTargetThenPlaysTwoBoardsAndEnds) {
    PlayerPrefs::SetInt("TutorialPickLetters", 0);
    LoadGame();
    TutorialPickTheLetters* t = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] { return (t = TutorialPickTheLetters::Instance()) && t->boardsBuilt == 1; }, 10));
    Step(0.5);
    // Every tile shows; of the targets only the hinted "A" can be tapped, with its hand.
    for (const Ref<GameObject>& tile : t->_answerLetters) EXPECT_TRUE(tile->activeSelf());
    EXPECT_TRUE(Shows("TutorialHand_A"));
    EXPECT_TRUE(TileOf("A", true)->GetComponent<Button>()->interactable());
    // A wrong tap shows the pop-up and costs nothing but the multiplier.
    TapLetter("Q", true);
    Step(0.3);
    ASSERT_TRUE(Shows("TutorialWrongText"));
    EXPECT_FALSE(GameObject::Find("TutorialWrongText")->GetComponent<Text>()->text().empty());
    TapLetter("A", true);
    // The second stage: "A" and "B"; the one-target build lands too, so "A" stands twice.
    ASSERT_TRUE(StepUntil([&] { return t->boardsBuilt == 3; }, 10));
    Step(1.2);
    EXPECT_EQ(t->_activeQuestionLetterText.size(), 3u);
    EXPECT_TRUE(Shows("TutorialHand_A"));
    EXPECT_FALSE(TileOf("B", true)->GetComponent<Button>()->interactable());
    TapLetter("A", true);
    EXPECT_TRUE(Shows("TutorialHand_B"));
    EXPECT_TRUE(TileOf("B", true)->GetComponent<Button>()->interactable());
    TapLetter("B", true);
    EXPECT_EQ(t->_tutorialCount, 2);
    ASSERT_TRUE(StepUntil([] { return Shows("TutorialEndPanel"); }, 5));
}

}  // namespace
}  // namespace kq
