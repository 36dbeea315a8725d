// Pick the letters against the real local service: the tutorial by its hand to its status on the
// service; five boards read off the shelf (the tier's splash after the fifth), then five wrong
// tiles ending the play with one row at the level reached; Arabic.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "framework/KivoScoringSystem.h"
#include "games/memory/pick_the_letters/PickTheLetterGameManager.h"
#include "games/memory/pick_the_letters/Scene.h"
#include "services/GlobalScript.h"
#include "tests/support/GameFixture.h"

namespace kq {
namespace {

class PickLettersPlay : public testing::GameTest {
  protected:
    void Language(bool arabic) {
        GlobalScript::SetLanguageInd(arabic ? 2 : 1);
        GlobalScript::SetLanguageDir(arabic ? "rtl" : "ltr");
    }
    // The letters on the shelf, as a player reads them (each once).
    static std::vector<std::string> Shelf() {
        std::vector<std::string> letters;
        for (int i = 0; i < 6; ++i) {
            const std::string letter = Shown("LetterSlotText" + std::to_string(i));
            if (GameObject* slot = GameObject::Find("LetterSlot" + std::to_string(i));
                !slot || letter.empty())
                continue;
            if (std::find(letters.begin(), letters.end(), letter) == letters.end())
                letters.push_back(letter);
        }
        return letters;
    }
    // Waits for the next board to grow in, then taps the tile of each letter on the shelf.
    void PlayBoard(const std::string& shot = "") {
        ASSERT_TRUE(StepUntil([&] { return m() && m()->boardsBuilt > boards_; }, 10));
        boards_ = m()->boardsBuilt;
        Run("wait 1.4");
        if (!shot.empty()) Run("screenshot " + shot);
        const std::vector<std::string> letters = Shelf();
        ASSERT_FALSE(letters.empty());
        for (const std::string& letter : letters) {
            Run("tap LetterTile_" + letter);
            Run("wait 0.1");
        }
    }
    int boards_ = 0;
    static PickTheLetterGameManager* m() {
        GameObject* go = GameObject::Find("PickTheLetterGameManager");
        return go ? go->GetComponent<PickTheLetterGameManager>() : nullptr;
    }
};

TEST_F(PickLettersPlay, TheTutorialFollowsItsHandToTheEndAndTheServiceKeepsItsStatus) {
    Language(false);
    ASSERT_TRUE(OpenGame(games::pick_the_letters()));
    Run("wait-until-active TutorialPanel 15");
    Run("wait-until-active TutorialHand_A 5");
    Run("screenshot pick_letters_en_tutorial.png");
    Run("tap TutorialLetterTile_A");
    Run("wait-until-active TutorialHand_A 5");
    // One wrong tile: the pop-up says so, the tutorial goes on.
    Run("wait 1.5");  // every tile grown in
    Run("tap TutorialLetterTile_M");
    Run("wait 0.4");
    Run("expect-text TutorialWrongText \"The letters do not match.\"");
    Run("screenshot pick_letters_en_tutorial_wrong.png");
    Run("wait 1");
    Run("tap TutorialLetterTile_A");
    Run("expect-active TutorialHand_B");
    Run("tap TutorialLetterTile_B");
    Run("wait-until-active TutorialEndPanel 5");
    Run("wait 2");
    Run("tap TutorialEndButton");
    Run("wait-until-active CountDownPanel 10");
    ASSERT_TRUE(StepUntil([&] { return TutorialStatus(22) == 1; }, 10));
    EXPECT_EQ(Results(22), 0) << "the tutorial reports no result";
}

TEST_F(PickLettersPlay, FiveBoardsOpenTheNextTierAndFiveWrongTilesEndThePlayOnce) {
    Language(false);
    PlayerPrefs::SetInt("TutorialPickLetters", 1);
    ASSERT_TRUE(OpenGame(games::pick_the_letters()));
    Run("wait-until-active LevelLoadingPickLetters 20");
    Run("expect-text LevelNumText \"Level 1\"");
    Run("screenshot pick_letters_en_splash.png");
    for (int board = 1; board <= 5; ++board)
        PlayBoard(board == 2 ? "pick_letters_en_play.png" : "");
    // The fifth board was the tier's last: the splash shows the second tier.
    Run("wait-until-active LevelLoadingPickLetters 5");
    Run("expect-text LevelNumText \"Level 2\"");
    EXPECT_EQ(PlayerPrefs::GetInt("LevelDifficulty", -1), 1);
    EXPECT_EQ(Results(22), 0) << "nothing is sent for a level";
    // The old tier's board lands behind the splash; the splash's end builds the new tier's.
    ASSERT_TRUE(StepUntil([&] { return m()->boardsBuilt == boards_ + 2; }, 10));
    Run("wait 1.4");
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevelNumber", 0), 6);
    ASSERT_EQ(m()->_activeQuestionLetterText.size(), 2u) << "a board of the second tier";
    Run("screenshot pick_letters_en_medium.png");
    // Five tiles whose letters are not on the shelf.
    const std::vector<std::string> shelf = Shelf();
    std::string wrong;
    for (const Ref<Text>& label : m()->_activeAnswerLetterText)
        if (std::find(shelf.begin(), shelf.end(), label->text()) == shelf.end()) {
            wrong = label->text();
            break;
        }
    ASSERT_FALSE(wrong.empty());
    for (int k = 0; k < 5; ++k) {
        Run("tap LetterTile_" + wrong);
        Run("wait 0.2");
    }
    Run("wait-until-active ScoreBoardPanel 10");
    ASSERT_TRUE(StepUntil([&] { return Results(22) == 1; }, 10));
    Run("wait 3");
    EXPECT_EQ(Results(22), 1);
    EXPECT_EQ(LastResult(22, "unlock_level"), 6);
    EXPECT_GE(LastResult(22, "custom").value_or(0), 5);
    Run("screenshot pick_letters_en_board.png");
}

TEST_F(PickLettersPlay, ArabicTutorialAndPlay) {
    Language(true);
    ASSERT_TRUE(OpenGame(games::pick_the_letters()));
    Run("wait-until-active TutorialHand_A 15");
    Run("wait 0.5");
    Run("screenshot pick_letters_ar_tutorial.png");
    Run("tap SkipTutorialButton");
    Run("wait-until-active LevelLoadingPickLetters 20");
    Run("wait 0.5");
    Run("screenshot pick_letters_ar_splash.png");
    PlayBoard("pick_letters_ar_play.png");
    EXPECT_GE(KivoScoringSystem::instance()->totalCorrectAnswers, 1);
}

}  // namespace
}  // namespace kq
