// The messy artist against the real local service: the tutorial by its frame, then by the word's
// ink, to its status on the service; a play answered by reading the word's ink and the jar names
// past the second shelf to the clock's end, one row with the right answers; Arabic, where the jars
// carry the shaped names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "framework/KivoScoringSystem.h"
#include "games/memory/messy_artist/Scene.h"
#include "games/memory/messy_artist/TheMessyArtist.h"
#include "games/memory/messy_artist/TutorialTheMessyArtist.h"
#include "services/GlobalScript.h"
#include "tests/support/GameFixture.h"

namespace kq {
namespace {

class MessyArtistPlay : public testing::GameTest {
  protected:
    void Language(bool arabic) {
        GlobalScript::SetLanguageInd(arabic ? 2 : 1);
        GlobalScript::SetLanguageDir(arabic ? "rtl" : "ltr");
    }
    static TheMessyArtist* game() {
        GameObject* go = GameObject::Find("TheMessyArtist");
        return go ? go->GetComponent<TheMessyArtist>() : nullptr;
    }
    static TutorialTheMessyArtist* tutorial() {
        GameObject* go = GameObject::Find("TutorialTheMessyArtist");
        return go ? go->GetComponent<TutorialTheMessyArtist>() : nullptr;
    }
    // The jar to tap, as a player finds it: the name of the word's ink, then the jar that carries
    // that name. -1 when no jar or more than one does.
    static int JarOfTheInk(const std::string& prefix, const std::vector<Color>& inks,
                           const std::vector<std::string>& names, int jars) {
        GameObject* word = GameObject::Find(prefix + "MainColorText");
        if (!word) return -1;
        const Color ink = word->GetComponent<Text>()->color;
        std::string name;
        for (size_t c = 0; c < inks.size() && c < names.size(); ++c)
            if (inks[c] == ink) name = names[c];
        int found = -1;
        for (int i = 0; i < jars; ++i)
            if (Shown(prefix + "JarLabel" + std::to_string(i)) == name) {
                if (found >= 0) return -1;
                found = i;
            }
        return found;
    }
    // Answers the question on show right and waits until the next one has slid in.
    void AnswerRight() {
        TheMessyArtist* g = game();
        const int jar = JarOfTheInk("", g->optionColor, g->colorName, g->totalCombinations);
        ASSERT_GE(jar, 0) << "deal " << g->deals;
        const int deals = g->deals;
        Run("tap Jar" + std::to_string(jar));
        ASSERT_TRUE(StepUntil([&] { return g->deals > deals; }, 5));
        Run("wait 0.45");
    }
    // Plays the tutorial's three right answers: the framed jar first, then by the word's ink.
    void PlayTutorial(const std::string& shot) {
        Run("wait-until-active TutorialPanel 15");
        ASSERT_TRUE(StepUntil([&] { return tutorial() && tutorial()->deals == 1; }, 5));
        TutorialTheMessyArtist* t = tutorial();
        Run("wait-until-active TutorialRectangle 3");
        Run("wait 0.3");
        if (!shot.empty()) Run("screenshot " + shot);
        ASSERT_GE(t->currentAns, 0);
        Run("tap TutorialJar" + std::to_string(t->currentAns));
        for (int k = 1; k < 3; ++k) {
            ASSERT_TRUE(StepUntil([&] { return t->deals == k + 1; }, 5)) << k;
            Run("wait 0.6");
            EXPECT_FALSE(GameObject::Find("TutorialRectangle")) << "TutorialRectangle shows";
            const int jar = JarOfTheInk("Tutorial", t->optionColor, t->colorName, 3);
            ASSERT_GE(jar, 0);
            Run("tap TutorialJar" + std::to_string(jar));
        }
        Run("wait-until-active TutorialEndPanel 6");
    }
};

TEST_F(MessyArtistPlay, TheTutorialEndsAfterThreeRightAnswersAndTheServiceKeepsItsStatus) {
    Language(false);
    ASSERT_TRUE(OpenGame(games::messy_artist()));
    PlayTutorial("messy_artist_en_tutorial.png");
    Run("wait 2");
    Run("tap TutorialEndButton");
    Run("wait-until-active CountDownPanel 10");
    ASSERT_TRUE(StepUntil([&] { return TutorialStatus(11) == 1; }, 10));
    EXPECT_EQ(Results(11), 0) << "the tutorial reports no result";
}

TEST_F(MessyArtistPlay, JarsNamedAfterTheInkPastTheSecondShelfAndTheClockEndsThePlay) {
    Language(false);
    PlayerPrefs::SetInt("TutorialMessyArtist", 1);
    ASSERT_TRUE(OpenGame(games::messy_artist()));
    Run("wait-until-active GamePlayPanel 20");
    ASSERT_TRUE(StepUntil([&] { return game() && game()->deals == 1; }, 5));
    Run("wait 0.45");
    Run("screenshot messy_artist_en_play.png");
    EXPECT_FALSE(GameObject::Find("Shelf1")) << "Shelf1 shows";
    for (int k = 0; k < 16; ++k) AnswerRight();
    EXPECT_EQ(KivoScoringSystem::instance()->totalCorrectAnswers, 16);
    Run("expect-active Jar4");
    EXPECT_FALSE(GameObject::Find("InfoRow")) << "InfoRow shows";
    Run("screenshot messy_artist_en_five_jars.png");
    ExpectOneResultAtTheClockEnd(11, "messy_artist_en_board.png");
    EXPECT_EQ(LastResult(11, "custom"), 16);
}

TEST_F(MessyArtistPlay, ArabicTutorialAndPlayJudgeTheShapedNames) {
    Language(true);
    ASSERT_TRUE(OpenGame(games::messy_artist()));
    PlayTutorial("messy_artist_ar_tutorial.png");
    Run("wait 2");
    Run("tap TutorialEndButton");
    Run("wait-until-active GamePlayPanel 20");
    ASSERT_TRUE(StepUntil([&] { return game() && game()->deals == 1; }, 5));
    Run("wait 0.45");
    for (int k = 0; k < 3; ++k) AnswerRight();
    EXPECT_EQ(KivoScoringSystem::instance()->totalCorrectAnswers, 3);
    Run("screenshot messy_artist_ar_play.png");
}

}  // namespace
}  // namespace kq
