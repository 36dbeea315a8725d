// Eggs farm against the real local service, headless, on a seeded generator, with a bot that
// drags the basket under the lowest normal egg through the UI's drag events: twelve catches grow
// the pool, a score past 20000 brings the golden egg and the second shelf, three broken eggs end
// the play with one result while eggs keep landing; the tutorial's texts in order up to its end
// panel with no result; and the program's own script.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "BuildPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Screen.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "games/action/eggs_farm/EggGameController.h"
#include "games/action/eggs_farm/EggsFarmTexts.h"
#include "games/action/eggs_farm/Scene.h"
#include "services/GlobalScript.h"
#include "tests/support/GameFixture.h"

namespace kq {
namespace {

class EggsPlay : public testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        Random::SetProcessSeed(7u);
        Random::InitState(7u);
    }
    void TearDown() override {
        Random::SetProcessSeed(std::nullopt);
        GameTest::TearDown();
    }
    static KivoScoringSystem* scorer() { return KivoScoringSystem::instance(); }
    static EggGameController* game() { return EggGameController::instance(); }
    void Language(int index) {
        GlobalScript::SetLanguageInd(index);
        GlobalScript::SetLanguageDir(index == 2 ? "rtl" : "ltr");
    }
    void OpenPlay() {
        PlayerPrefs::SetInt("EggsFarmT", 1);
        ASSERT_TRUE(OpenGame(games::eggs_farm()));
        Run("wait-until-active GamePlayPanel 20");
        ASSERT_TRUE(StepUntil([] { return game() != nullptr; }, 10));
    }
    // The lowest falling egg tagged `tag` under `container`, or null.
    static GameObject* LowestEgg(const std::string& container, const std::string& tag) {
        GameObject* root = GameObject::Find(container);
        GameObject* best = nullptr;
        if (!root) return nullptr;
        for (int i = 0; i < root->transform()->childCount(); ++i) {
            GameObject* egg = root->transform()->GetChild(i)->gameObject();
            if (!egg->activeSelf() || egg->tag != tag) continue;
            auto* box = egg->GetComponent<BoxCollider2D>();
            if (!box || !box->enabled()) continue;
            if (!best || egg->transform()->position().y < best->transform()->position().y)
                best = egg;
        }
        return best;
    }
    // One move of the bot: the basket dragged under the lowest egg (a short wait without one).
    void BotMove(const std::string& container, const std::string& tag) {
        GameObject* egg = LowestEgg(container, tag);
        GameObject* basket = GameObject::Find("Basket");
        const float dx = egg && basket
                             ? egg->transform()->position().x - basket->transform()->position().x
                             : 0.0f;
        const float reference = dx * 1080.0f / float(Screen::width);
        if (std::fabs(reference) < 30)
            Run("wait 0.1");
        else
            Run("drag Basket " + std::to_string(int(reference)) + " 0 0.1");
    }
    // The basket dragged right of every hen, where no egg falls.
    void Park() {
        GameObject* basket = GameObject::Find("Basket");
        const float x = (basket->transform()->position().x - float(Screen::width) / 2) * 1080.0f /
                        float(Screen::width);
        Run("drag Basket " + std::to_string(int(500 - x)) + " 0 0.2");
    }
    bool Bot(const std::string& container, const std::string& tag,
             const std::function<bool()>& done, double seconds) {
        for (int k = 0; k < int(seconds * 10); ++k) {
            if (done()) return true;
            BotMove(container, tag);
        }
        return done();
    }
};

TEST_F(EggsPlay, CatchesGrowThePoolAndAScorePastTwentyThousandBringsTheGoldenEgg) {
    Language(1);
    OpenPlay();
    Run("wait 2");
    Run("screenshot eggs_farm_en_play.png");
    ASSERT_TRUE(Bot(
        "Eggs", "ne", [] { return scorer()->totalCorrectAnswers >= 12; }, 120))
        << "caught " << scorer()->totalCorrectAnswers;
    Run("expect-text ScoreText \"" + std::to_string(scorer()->gamePlayScore) + "\"");
    EXPECT_GT(scorer()->scoreMulitplier, 1);
    Run("wait 2.5");  // the next cycle reads the count
    EXPECT_EQ(game()->eggMaxIndex, 19);
    EXPECT_EQ(game()->totalPos, 3);

    scorer()->gamePlayScore = 19990;
    const int before = scorer()->totalCorrectAnswers;
    ASSERT_TRUE(Bot(
        "Eggs", "ne", [&] { return scorer()->totalCorrectAnswers > before; }, 30));
    EXPECT_TRUE(GameObject::Find("GoldenEgg0"));
    Run("expect-active SecondShelfChicks");
    EXPECT_EQ(game()->totalPos, 5);
    // Both shelves lay from the next cycle on: hens 3 and 4 are met within a few cycles.
    bool secondShelf = false;
    for (int k = 0; k < 300 && !secondShelf; ++k) {
        Run("wait 0.1");
        secondShelf = game()->currentChickIndex >= 3;
    }
    EXPECT_TRUE(secondShelf);
    Run("screenshot eggs_farm_en_second_shelf.png");
    EXPECT_EQ(Results(7), 0) << "nothing is reported before the play ends";
}

TEST_F(EggsPlay, ThreeBrokenEggsEndThePlayOnceAndLaterEggsLandHarmlessly) {
    Language(2);
    OpenPlay();
    Park();
    Run("screenshot eggs_farm_ar_play.png");
    ASSERT_TRUE(StepUntil([] { return scorer()->playEnded(); }, 60));
    EXPECT_EQ(scorer()->healthIndex, -1);
    Run("wait-until-active ScoreBoardPanel 10");
    ASSERT_TRUE(StepUntil([&] { return Results(7) == 1; }, 15));
    EXPECT_EQ(LastScore(7), scorer()->gamePlayScore);
    Run("wait 2");
    Run("screenshot eggs_farm_ar_board.png");
    StepSeconds(10);
    EXPECT_EQ(Results(7), 1);
    EXPECT_EQ(scorer()->boardsOpened, 1);
    EXPECT_EQ(scorer()->healthIndex, -1);
}

TEST_F(EggsPlay, TheTutorialShowsItsTextsInOrderAndEndsWithoutAResult) {
    Language(2);
    PlayerPrefs::DeleteKey("EggsFarmT");
    ASSERT_TRUE(OpenGame(games::eggs_farm()));
    Run("wait-until-active TutorialPanel 20");
    auto says = [](const std::string& key) {
        GameObject* probe = GameObject::Create("GuideProbe");
        Text* shaped = probe->AddComponent<Text>();
        eggs::SetGuideText(shaped, key);  // as the guide line shows it
        const std::string text = shaped->text();
        Object::Destroy(probe);
        return [text] { return !text.empty() && Shown("GuideText") == text; };
    };
    ASSERT_TRUE(StepUntil(says("tutorialstatment1_7"), 10));
    Run("screenshot eggs_farm_ar_tutorial.png");
    ASSERT_TRUE(Bot(
        "TutorialEggs", "ne", [] { return scorer()->tutorialGuideIndex == 1; }, 20));
    Park();
    ASSERT_TRUE(StepUntil(says("tutorialstatment2_7"), 10));
    ASSERT_TRUE(StepUntil([] { return scorer()->tutorialGuideIndex == 2; }, 15));
    ASSERT_TRUE(Bot("TutorialEggs", "ge", says("tutorialstatment3_7"), 20));
    ASSERT_TRUE(Bot(
        "TutorialEggs", "ge", [] { return scorer()->tutorialGuideIndex == 3; }, 20));
    Run("wait-until-active TutorialMouse 3");
    ASSERT_TRUE(StepUntil(says("killMouseText"), 3));
    Run("wait 1.5");
    Run("screenshot eggs_farm_ar_tutorial_mouse.png");
    Run("tap TutorialMouse");
    Run("wait-until-active TutorialEndPanel 5");
    Run("screenshot eggs_farm_ar_tutorial_end.png");
    EXPECT_EQ(Results(7), 0);
    Run("tap TutorialEndButton");
    ASSERT_TRUE(StepUntil([] { return PlayerPrefs::GetInt("EggsFarmT", 0) == 1; }, 10));
    EXPECT_EQ(Results(7), 0) << "the tutorial reports no result";
}

// The program itself: --open-game 7 on a seed, the tutorial's first egg, its skip, a drag of the
// basket, pause and quit.
TEST_F(EggsPlay, TheProgramOpensTheGameAndQuitsFromThePause) {
    PlayerPrefs::DeleteKey("EggsFarmT");
    const std::string folder = ProgramDataFolder();
    const std::string script =
        std::string(KQ_SOURCE_DIR) + "/tests/e2e/eggs_farm/eggs_open_game.script";
    const std::vector<std::string> args = {
        "--data-dir",       folder,         "--open-game", "7", "--seed", "7", "--script", script,
        "--screenshot-dir", ScreenshotDir()};
    EXPECT_EQ(RunProgram(args, 240), 0) << "the script failed; see its message above";
    EXPECT_EQ(Results(7), 0) << "quitting before a result reports nothing";
}

}  // namespace
}  // namespace kq
