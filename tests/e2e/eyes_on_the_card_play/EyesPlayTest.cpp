// Eyes on the card against the real local service: the tutorial by its lit button and then by
// comparing faces, to its status on the service; a play answered by comparing each face with the
// one before (as a player keeps it in mind) past the colour questions to the clock's end, one row
// with the correct answers; Arabic.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/files/PersistentData.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Arabic.h"
#include "engine/ui/Image.h"
#include "framework/KivoScoringSystem.h"
#include "games/memory/eyes_on_the_card/EyesOnTheCard.h"
#include "games/memory/eyes_on_the_card/EyesRules.h"
#include "games/memory/eyes_on_the_card/Scene.h"
#include "games/memory/eyes_on_the_card/TutorialEyesOnTheCard.h"
#include "services/CommanMethods.h"
#include "services/GlobalScript.h"
#include "tests/support/GameFixture.h"
#include "tests/testservice/Client.h"

namespace kq {
namespace {

class EyesPlay : public testing::GameTest {
  protected:
    void Language(bool arabic) {
        GlobalScript::SetLanguageInd(arabic ? 2 : 1);
        GlobalScript::SetLanguageDir(arabic ? "rtl" : "ltr");
    }
    // The face on show, read off the card as a player sees it.
    static int FaceShown(const std::string& prefix) {
        GameObject* front = GameObject::Find(prefix + "TheCardFront");
        if (!front) return -1;
        const SpritePtr shown = front->GetComponent<Image>()->sprite;
        GameObject* holder =
            GameObject::Find(prefix.empty() ? "EyesOnTheCard" : "TutorialEyesOnTheCard");
        const std::vector<SpritePtr>& faces =
            prefix.empty() ? holder->GetComponent<EyesOnTheCard>()->cardSprite
                           : holder->GetComponent<TutorialEyesOnTheCard>()->cardSprite;
        return FaceIndexOf(faces, shown);
    }
};

TEST_F(EyesPlay, TheTutorialEndsAfterFourRightAnswersAndTheServiceKeepsItsStatus) {
    Language(false);
    ASSERT_TRUE(OpenGame(games::eyes_on_the_card()));
    PlayFromStartPanel();
    Run("wait-until-active TutorialPanel 15");
    Run("wait 0.3");
    int previous = FaceShown("Tutorial");
    TutorialEyesOnTheCard* t =
        GameObject::Find("TutorialEyesOnTheCard")->GetComponent<TutorialEyesOnTheCard>();
    for (int k = 0; k < 4; ++k) {
        // A card is dealt 2 s after the last answer; answers open after the deck's glow.
        ASSERT_TRUE(StepUntil([&] { return t->deals == k + 1; }, 5)) << k;
        Run("wait 0.1");
        if (k == 0) Run("screenshot eyes_en_tutorial.png");
        const int face = FaceShown("Tutorial");
        Run(std::string("tap ") + (face == previous ? "TutorialYesButton" : "TutorialNoButton"));
        previous = face;
    }
    Run("wait-until-active TutorialEndPanel 6");
    Run("wait 2");
    Run("tap TutorialEndButton");
    Run("wait-until-active CountDownPanel 10");
    ASSERT_TRUE(StepUntil([&] { return TutorialStatus(3) == 1; }, 10));
    EXPECT_EQ(Results(3), 0) << "the tutorial reports no result";
}

TEST_F(EyesPlay, FacesComparedWithTheOneBeforeReachTheColourQuestionsAndTheClockEndsThePlay) {
    Language(false);
    PlayerPrefs::SetInt("TutorialEyes", 1);
    ASSERT_TRUE(OpenGame(games::eyes_on_the_card()));
    PlayFromStartPanel();
    Run("wait-until-active GamePlayPanel 20");
    // The first card shows as the play starts: the one to remember.
    int previous = FaceShown("");
    ASSERT_GE(previous, 0);
    EyesOnTheCard* game = GameObject::Find("EyesOnTheCard")->GetComponent<EyesOnTheCard>();
    ASSERT_TRUE(StepUntil([&] { return game->deals == 1; }, 5));
    int firstColour = -1;  // the answer that first met a colour question
    for (int k = 0; k < 21; ++k) {
        const int deals = game->deals;
        const int face = FaceShown("");
        const bool colour = GameObject::Find("MatchColor") != nullptr;
        if (colour && firstColour < 0) firstColour = k;
        const bool yes = eyes::Matches(
            colour ? eyes::Question::SameColour : eyes::Question::SameCard, face, previous);
        Run(std::string("tap ") + (yes ? "YesButton" : "NoButton"));
        previous = face;
        ASSERT_TRUE(StepUntil([&] { return game->deals > deals; }, 5)) << k;
        Run("wait 0.05");
        if (k == 5) Run("screenshot eyes_en_play.png");
    }
    EXPECT_EQ(KivoScoringSystem::instance()->totalCorrectAnswers, 21);
    Run("expect-active MatchColor");
    Run("expect-text ResponseText \"Is this card the same colour as the one before?\"");
    Run("screenshot eyes_en_colour.png");
    EXPECT_EQ(firstColour, 20) << "colour questions only after the 20th right answer";
    ExpectOneResultAtTheClockEnd(3, "eyes_en_board.png");
    EXPECT_EQ(LastResult(3, "custom"), 21);
}

TEST_F(EyesPlay, ArabicTutorialAndPlay) {
    Language(true);
    // The Arabic screen texts as an earlier start stored them; opening the game reads them.
    testing::ServiceClient client(*service);
    const testing::Answer texts = client.Get("get-app-translate?language_id=2");
    ASSERT_EQ(texts.status, 200);
    ASSERT_TRUE(
        files::WriteFileAtomic(GlobalScript::GetFilePath("AppTranslation.json"), texts.body));
    PlayerPrefs::SetInt(CommanMethods::kCacheLanguageKey, 2);
    ASSERT_TRUE(OpenGame(games::eyes_on_the_card()));
    PlayFromStartPanel();
    Run("wait-until-active TutorialPanel 15");
    Run("wait 3");
    Run("screenshot eyes_ar_tutorial.png");
    Run("tap SkipTutorialButton");
    Run("wait-until-active GamePlayPanel 20");
    Run("wait 1");
    Run("screenshot eyes_ar_play.png");
    Run("expect-active YesButton");
    EXPECT_EQ(Shown("YesButton"), "\u0646\u0639\u0645");  // "yes"
    EXPECT_EQ(Shown("NoButton"), "\u0644\u0627");         // "no"
}

}  // namespace
}  // namespace kq
