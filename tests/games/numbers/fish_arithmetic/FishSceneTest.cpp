// The fish scene stepped headless, with no server: pops, the golden chain, misses and releases
// through the real physics marks and the keypad's buttons.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "games/numbers/fish_arithmetic/FishGameManager.h"
#include "games/numbers/fish_arithmetic/RandomNumberAssignment.h"
#include "games/numbers/fish_arithmetic/Scene.h"
#include "services/GlobalScript.h"
#include "tests/support/DataFolder.h"
#include "tests/support/SceneTest.h"

#include <memory>

namespace kq {
namespace {

class FishScene : public testing::SceneTest {
  protected:
    FishScene() : SceneTest(games::fish_arithmetic()) {}
    void SetUp() override {
        SceneTest::SetUp();
        PlayerPrefs::SetInt("TutorialFish", 1);
        LoadGame();
        // No REST client: the shell starts at once; then the three-second count-down.
        Step(3.2);
        ASSERT_TRUE(GameObject::Find("GamePlayPanel"));
    }
    // Types on the keyboard: the digits, then Enter, a frame for each press and release.
    void Keyboard(int value) {
        auto key = [&](KeyCode k) {
            Input::QueueKey(k, true);
            Step(1.0 / 60.0);
            Input::QueueKey(k, false);
            Step(1.0 / 60.0);
        };
        for (char c : std::to_string(value)) key(KeyCode(int(KeyCode::Alpha0) + (c - '0')));
        key(KeyCode::Return);
    }
    void Type(int value) {
        for (char c : std::to_string(value)) Press(std::string("Key") + c);
        Press("EnterButton");
    }
    // Puts balloons on screen with the given answers, the others off.
    void Show(const std::vector<std::pair<int, int>>& slotAnswers) {
        FishGameManager* m = FishGameManager::instance();
        for (int i = 0; i < fish::kSlots; ++i) m->fish[size_t(i)]->SetActive(false);
        for (auto [slot, answer] : slotAnswers) {
            m->fish[size_t(slot)]->SetActive(true);
            RandomNumberAssignment::fishGameResult[size_t(slot)] = answer;
        }
    }
    KivoScoringSystem* scorer() { return KivoScoringSystem::instance(); }
};

TEST_F(FishScene, GoldenBalloonPopsTheChainForwardThenBackward) {
    Show({{9, 1}, {10, 2}, {11, 500}, {13, 3}, {15, 4}});
    Type(500);
    FishGameManager* m = FishGameManager::instance();
    for (int slot : {9, 10, 11, 13, 15}) EXPECT_FALSE(m->OnScreen(slot)) << slot;
    EXPECT_EQ(scorer()->totalCorrectAnswers, 5);
    EXPECT_TRUE(m->swimingFish[11]->activeSelf());
    EXPECT_FALSE(m->waterSplashGameObjects[11]->activeSelf()) << "a chain pop makes no splash";
}

TEST_F(FishScene, OneEntryPopsEveryMatchAndAWrongOneOnlyEmpties) {
    Show({{3, 8}, {4, 6}, {7, 8}});
    Type(6 + 1);  // nothing answers 7
    FishGameManager* m = FishGameManager::instance();
    EXPECT_TRUE(m->OnScreen(3) && m->OnScreen(4) && m->OnScreen(7));
    EXPECT_EQ(GameObject::Find("InputText")->GetComponent<Text>()->text(), "");
    Step(0.25);  // Enter is accepted again 0.2 s later
    Type(8);
    EXPECT_FALSE(m->OnScreen(3));
    EXPECT_FALSE(m->OnScreen(7));
    EXPECT_TRUE(m->OnScreen(4));
    EXPECT_EQ(scorer()->totalCorrectAnswers, 2);
    EXPECT_EQ(scorer()->scoreText->text(), "20");
}

TEST_F(FishScene, EnterWithinAFifthOfASecondIsIgnored) {
    Show({{2, 5}, {6, 5}});
    Type(9);
    Press("Key5");
    Press("EnterButton");
    EXPECT_TRUE(FishGameManager::instance()->OnScreen(2));
    EXPECT_EQ(GameObject::Find("InputText")->GetComponent<Text>()->text(), "5");
}

TEST_F(FishScene, APoppedBalloonSendsTheNextFishHalfASecondLater) {
    Show({{4, 12}});
    Type(12);
    FishGameManager* m = FishGameManager::instance();
    const int before = FishGameManager::nextFishMovementIndex;
    Step(0.45);
    EXPECT_EQ(FishGameManager::nextFishMovementIndex, before);
    Step(0.1);
    EXPECT_EQ(FishGameManager::nextFishMovementIndex, (before + 1) % fish::kSlots);
    EXPECT_TRUE(m->OnScreen(FishGameManager::nextFishMovementIndex));
}

TEST_F(FishScene, FishThatCrossCostLivesAndTheLastEndsThePlayOnce) {
    // Nobody answers: fish cross, each a life; the third ends the play.
    for (int s = 0; s < 90 && scorer()->healthIndex >= 0; ++s) Step(1);
    EXPECT_EQ(scorer()->healthIndex, -1);
    EXPECT_FALSE(GameObject::Find("Life0"));
    Step(1);
    EXPECT_EQ(scorer()->boardsOpened, 1);
    EXPECT_EQ(scorer()->uploadsStarted, 1);
    EXPECT_TRUE(scorer()->playEnded());
}

// Keys and keypad taps behind the pause panel and after the board opened reach nothing: the score,
// the play's correct answers and the stored total stay as they were.
TEST_F(FishScene, InputWhilePausedOrAfterTheEndChangesNothing) {
    FishGameManager* m = FishGameManager::instance();
    Show({{4, 7}});
    Keyboard(7);
    ASSERT_FALSE(m->OnScreen(4)) << "the keyboard answers in play";
    ASSERT_EQ(scorer()->totalCorrectAnswers, 1);
    Step(0.3);

    Show({{5, 8}});
    Press("PauseButton");
    ASSERT_EQ(Time::timeScale, 0.0f);
    Keyboard(8);
    Type(8);
    EXPECT_TRUE(m->OnScreen(5)) << "nothing pops behind the pause panel";
    EXPECT_EQ(scorer()->totalCorrectAnswers, 1);
    EXPECT_EQ(scorer()->scoreText->text(), "10");
    Press("ResumeButton");
    Step(0.3);

    scorer()->EndPlay();  // as the last life going does
    ASSERT_TRUE(scorer()->playEnded());
    Step(0.1);
    const int stored = PlayerPrefs::GetInt("FishCorrectAnswers");
    EXPECT_EQ(stored, 1);
    Show({{6, 9}});
    Keyboard(9);
    Type(9);
    Step(2);
    EXPECT_TRUE(m->OnScreen(6)) << "nothing pops once the play is over";
    EXPECT_EQ(scorer()->totalCorrectAnswers, 1);
    EXPECT_EQ(scorer()->gamePlayScore, 10);
    EXPECT_EQ(PlayerPrefs::GetInt("FishCorrectAnswers"), stored);
}

TEST_F(FishScene, KeypadBackSpaceAndErase) {
    for (const char* k : {"Key1", "Key2", "Key3", "Key4", "Key5"}) Press(k);
    Press("BackSpaceButton");
    Text* entry = GameObject::Find("InputText")->GetComponent<Text>();
    EXPECT_EQ(entry->text(), "123");
    Press("BackSpaceButton");
    EXPECT_EQ(entry->text(), "12");
    Press("EraseButton");
    EXPECT_EQ(entry->text(), "");
    Press("BackSpaceButton");
    EXPECT_EQ(entry->text(), "");
}

}  // namespace
}  // namespace kq

namespace kq {
namespace {
bool StepUntilSwim(Animation* clips) {
    for (int f = 0; f < 120; ++f) {
        if (clips->IsPlaying("Swim")) return true;
        Engine::Step(1.0 / 60.0);
    }
    return false;
}

TEST_F(FishScene, ThePoppedFishSplashesIntoTheSeaAndSwimsOff) {
    Show({{4, 12}});
    Type(12);
    FishGameManager* m = FishGameManager::instance();
    GameObject* swimmer = m->swimingFish[4].get();
    ASSERT_TRUE(swimmer->activeSelf());
    // It tips nose down as it falls, then levels out on the water and swims.
    Animation* clips = swimmer->GetComponent<Animation>();
    ASSERT_NE(clips, nullptr);
    Transform* body = swimmer->transform()->Find("Body");
    Step(0.1);
    EXPECT_TRUE(clips->IsPlaying("Fall"));
    Step(0.3);
    EXPECT_NEAR(body->localEulerAngles().z, 290, 1) << "nose down (-70 degrees)";
    EXPECT_TRUE(StepUntilSwim(clips));
    Step(1);
    EXPECT_NEAR(body->localEulerAngles().z, 0, 1) << "level again";
    Step(1);
    Image* splash = GameObject::Find("WaterSplash")->GetComponent<Image>();
    EXPECT_EQ(splash->sprite, m->waterSplash.back()) << "the splash showed all its frames";
    EXPECT_EQ(splash->color.a, 0.0f) << "and then went";
    Step(3);
    EXPECT_FALSE(swimmer->activeSelf()) << "it swims off to the right";
    EXPECT_TRUE(FishGameManager::endTutorialBool);
}
}  // namespace
}  // namespace kq

namespace kq {
namespace {
// The tutorial on its own: no stored flag, so the shell opens it; two typed answers end it.
TEST(FishTutorial, TwoTypedAnswersEndOnTheTutorialEndPanel) {
    testing::DataFolder data("kq-fish-tutorial");
    GlobalScript::gameData.game_id = "1";
    GamePlayUIController::tutorialBool = false;
    AddGameScene(games::fish_arithmetic());
    SceneManager::LoadScene(GameSceneName(games::fish_arithmetic()));
    auto step = [](double s) {
        for (int f = 0; f < int(s * 60 + 0.5); ++f) Engine::Step(1.0 / 60.0);
    };
    auto entry = [] { return GameObject::Find("InputText")->GetComponent<Text>()->text(); };
    step(0.1);
    ASSERT_TRUE(GameObject::Find("TutorialPanel"));
    EXPECT_TRUE(GamePlayUIController::tutorialBool);
    for (int answer = 0; answer < 2; ++answer) {
        SCOPED_TRACE("answer " + std::to_string(answer));
        FishGameManager* m = FishGameManager::instance();
        for (int f = 0; f < 120 && !m->OnScreen(FishGameManager::nextFishMovementIndex); ++f)
            step(1.0 / 60.0);  // the next fish comes half a second after a pop
        const int slot = FishGameManager::nextFishMovementIndex;
        const std::string expected =
            std::to_string(RandomNumberAssignment::fishGameResult[size_t(slot)]);
        for (int f = 0; f < 600 && entry() != expected; ++f) step(1.0 / 60.0);
        ASSERT_EQ(entry(), expected) << "the keypad types the stopped balloon's answer";
        GameObject::Find("EnterButton")->GetComponent<Button>()->Press();
        EXPECT_FALSE(FishGameManager::instance()->OnScreen(slot));
        EXPECT_EQ(KivoScoringSystem::instance()->totalCorrectAnswers, 0)
            << "the tutorial counts none";
    }
    // The end panel comes once the last released fish has swum off, then the scene freezes.
    for (int f = 0; f < 600 && !GameObject::Find("TutorialEndPanel"); ++f) step(1.0 / 60.0);
    ASSERT_TRUE(GameObject::Find("TutorialEndPanel"));
    EXPECT_FLOAT_EQ(Time::timeScale, 0.01f);
    step(1.6);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.0f);
    EXPECT_FALSE(GamePlayUIController::tutorialBool);
    GameObject::Find("TutorialEndButton")->GetComponent<Button>()->Press();
    step(0.1);
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialFish"), 1);
    EXPECT_TRUE(GameObject::Find("CountDownPanel")) << "the reloaded scene counts down to play";
}
// Leaving a tutorial for the menu clears its flag, so the next game asks the server whether its
// tutorial was seen instead of opening it: back then Quit, and the board's Change game.
TEST(FishTutorial, LeavingForTheMenuEndsTheTutorial) {
    for (const std::string exit : {"back then Quit", "Change game"}) {
        SCOPED_TRACE(exit);
        testing::DataFolder data("kq-fish-tutorial-quit");
        GlobalScript::gameData.game_id = "1";
        SceneManager::AddScene("0-GamesMenu", [] { GameObject::Create("GamesMenuStandIn"); });
        AddGameScene(games::fish_arithmetic());
        SceneManager::LoadScene(GameSceneName(games::fish_arithmetic()));
        auto step = [](double s) {
            for (int f = 0; f < int(s * 60 + 0.5); ++f) Engine::Step(1.0 / 60.0);
        };
        step(0.5);
        ASSERT_TRUE(GameObject::Find("TutorialPanel"));
        ASSERT_TRUE(GamePlayUIController::tutorialBool);
        if (exit == "Change game") {
            ASSERT_TRUE(GlobalScript::ChangeGameBtnAction);
            GlobalScript::ChangeGameBtnAction();
        } else {
            Input::QueueKey(KeyCode::Escape, true);
            step(1.0 / 60.0);
            Input::QueueKey(KeyCode::Escape, false);
            step(1.0 / 60.0);
            ASSERT_TRUE(GameObject::Find("PausePanel"));
            GameObject::Find("QuitButton")->GetComponent<Button>()->Press();
        }
        EXPECT_FALSE(GamePlayUIController::tutorialBool);
        step(0.1);
        EXPECT_EQ(SceneManager::GetActiveScene().name, "0-GamesMenu");
    }
}
}  // namespace
}  // namespace kq
