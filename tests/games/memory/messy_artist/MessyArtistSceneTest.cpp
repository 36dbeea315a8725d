// The messy artist's scene with no server: every question shown with one jar named after the ink,
// the filled jar and the jars sliding between questions, the second shelf from the first question
// that starts with 15 right answers (wrong answers after it too), no question once the clock ended
// the play; the tutorial's frame, its end after three right answers, and its panel swap when no
// tutorial is due.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "framework/Timer.h"
#include "games/memory/messy_artist/Scene.h"
#include "games/memory/messy_artist/TheMessyArtist.h"
#include "games/memory/messy_artist/TutorialTheMessyArtist.h"
#include "tests/support/SceneTest.h"

namespace kq {
namespace {

class MessyArtistScene : public testing::SceneTest {
  protected:
    MessyArtistScene() : SceneTest(games::messy_artist()) {}
    void OpenPlay() {
        PlayerPrefs::SetInt("TutorialMessyArtist", 1);
        LoadGame();
        ASSERT_TRUE(StepUntil([&] { return game() && game()->deals == 1; }, 10));
        Step(0.5);  // the jars slide in
    }
    static TheMessyArtist* game() {
        GameObject* go = GameObject::Find("TheMessyArtist");
        return go ? go->GetComponent<TheMessyArtist>() : nullptr;
    }
    static TutorialTheMessyArtist* tutorial() {
        GameObject* go = GameObject::Find("TutorialTheMessyArtist");
        return go ? go->GetComponent<TutorialTheMessyArtist>() : nullptr;
    }
    static KivoScoringSystem* scorer() { return KivoScoringSystem::instance(); }
    static bool Shows(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        return go && go->activeInHierarchy();
    }
    static Text* Label(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        return go ? go->GetComponent<Text>() : nullptr;
    }
    // The name of the middle word's ink, read off the word as a player sees it.
    static std::string InkName(const std::string& prefix, const std::vector<Color>& inks,
                               const std::vector<std::string>& names) {
        const Color shown = Label(prefix + "MainColorText")->color;
        for (size_t c = 0; c < inks.size(); ++c)
            if (inks[c] == shown) return names[c];
        return "";
    }
    // The jars on show whose label reads `name`, checking that no two labels read the same.
    static std::vector<int> JarsNamed(const std::string& prefix, int jars,
                                      const std::string& name) {
        std::vector<int> found;
        std::set<std::string> seen;
        for (int i = 0; i < jars; ++i) {
            const std::string text = Label(prefix + "JarLabel" + std::to_string(i))->text();
            EXPECT_TRUE(seen.insert(text).second) << "two jars read " << text;
            if (text == name) found.push_back(i);
        }
        return found;
    }
    // Taps the right jar (or a wrong one) of the question on show and waits for the next deal.
    void Answer(bool right) {
        TheMessyArtist* g = game();
        const std::string ink = InkName("", g->optionColor, g->colorName);
        const std::vector<int> named = JarsNamed("", g->totalCombinations, ink);
        ASSERT_EQ(named.size(), 1u) << "deal " << g->deals << ": jars named after the ink";
        const int jar = right ? named[0] : (named[0] + 1) % g->totalCombinations;
        const int deals = g->deals;
        Press("Jar" + std::to_string(jar));
        ASSERT_TRUE(StepUntil([&] { return g->deals > deals; }, 3));
    }
};

TEST_F(MessyArtistScene, EveryQuestionHasOneJarNamedAfterTheInkAndARightTapFillsItForAMoment) {
    OpenPlay();
    EXPECT_TRUE(Shows("InfoRow"));
    EXPECT_FALSE(Shows("Shelf1"));
    // Many deals: with a flag left over from an earlier deal, one that misses the answer's name
    // would keep no right jar.
    for (int k = 0; k < 12; ++k) Answer(k % 3 != 2);
    EXPECT_EQ(scorer()->totalCorrectAnswers, 8);

    TheMessyArtist* g = game();
    const std::string ink = InkName("", g->optionColor, g->colorName);
    const int jar = JarsNamed("", 3, ink).at(0);
    const int score = scorer()->gamePlayScore;
    const std::string n = std::to_string(jar);
    Press("Jar" + n);
    Press("Jar" + std::to_string((jar + 1) % 3));  // a second tap on the same question: nothing
    EXPECT_EQ(scorer()->totalCorrectAnswers, 9);
    EXPECT_GT(scorer()->gamePlayScore, score);
    Image* paint = GameObject::Find("JarPaint" + n)->GetComponent<Image>();
    const Color want = g->optionColor[size_t(g->currentColor)];
    EXPECT_EQ(paint->color, (Color{want.r, want.g, want.b, 0.75f}));
    EXPECT_TRUE(Shows("AnswerBlocker"));
    Step(0.3);
    EXPECT_FLOAT_EQ(paint->color.a, 0.75f) << "still filled at 0.3 s";
    Step(0.1);
    EXPECT_EQ(paint->color, KivoScoringSystem::invisibleColor());
    // The jars are off the shelf while the next question is dealt, then slide back in.
    Step(0.2);
    EXPECT_LT(GameObject::Find("Jar2")->transform()->localPosition().x, -500);
    const int deals = g->deals;
    ASSERT_TRUE(StepUntil([&] { return g->deals > deals; }, 1));
    Step(0.5);
    EXPECT_FLOAT_EQ(GameObject::Find("Jar2")->transform()->localPosition().x, 320);
    EXPECT_FALSE(Shows("AnswerBlocker"));
}

TEST_F(MessyArtistScene, FiveJarsFromTheQuestionThatStartsWithFifteenRightAnswers) {
    OpenPlay();
    for (int k = 0; k < 14; ++k) Answer(true);
    EXPECT_EQ(game()->totalCombinations, 3);
    EXPECT_FALSE(Shows("Shelf1"));
    Answer(true);  // the 15th
    EXPECT_EQ(scorer()->totalCorrectAnswers, 15);
    EXPECT_EQ(game()->totalCombinations, 5);
    EXPECT_TRUE(Shows("Shelf1"));
    EXPECT_FALSE(Shows("InfoRow"));
    EXPECT_TRUE(game()->jarsSlideAnimator02->GetBool("SlideIn2"));
    // The layout moved up to make room for the second shelf.
    EXPECT_EQ(GameObject::Find("Shelf0")->transform()->position(),
              GameObject::Find("ShelfPlace")->transform()->position());
    EXPECT_EQ(GameObject::Find("Easel")->transform()->position(),
              GameObject::Find("WordPlace")->transform()->position());
    Step(0.5);
    EXPECT_FLOAT_EQ(GameObject::Find("Jar4")->transform()->localPosition().x, 170);
    // Wrong answers keep the count at 15 at each deal, and the five jars.
    for (int k = 0; k < 3; ++k) Answer(false);
    EXPECT_EQ(scorer()->totalCorrectAnswers, 15);
    EXPECT_EQ(game()->totalCombinations, 5);
    Answer(true);
    Answer(true);
    EXPECT_EQ(game()->totalCombinations, 5);
    EXPECT_TRUE(Shows("Shelf1"));
}

TEST_F(MessyArtistScene, AnAnswerAsTheClockEndsDealsNoFurtherQuestion) {
    OpenPlay();
    Timer* clock = GameObject::Find("Clock")->GetComponent<Timer>();
    ASSERT_TRUE(StepUntil([&] { return clock->min == 0 && clock->sec < 1.2f; }, 70));
    TheMessyArtist* g = game();
    const int deals = g->deals;
    const int jar = JarsNamed("", 3, InkName("", g->optionColor, g->colorName)).at(0);
    Press("Jar" + std::to_string(jar));  // the next question would come 0.65 s later
    EXPECT_EQ(scorer()->totalCorrectAnswers, 1);
    ASSERT_TRUE(StepUntil([&] { return scorer()->playEnded(); }, 2));
    Step(2);
    EXPECT_EQ(g->deals, deals);
    EXPECT_EQ(scorer()->uploadsStarted, 1);
}

TEST_F(MessyArtistScene, TheTutorialFramesTheRightJarUntilTheFirstRightAnswerAndEndsAfterThree) {
    PlayerPrefs::SetInt("TutorialMessyArtist", 0);
    GamePlayUIController::tutorialBool = true;  // as the service's tutorial status sets it
    LoadGame();
    ASSERT_TRUE(StepUntil([&] { return tutorial() && tutorial()->deals == 1; }, 10));
    TutorialTheMessyArtist* t = tutorial();
    auto answer = [&](bool right) {
        Step(0.6);  // the frame comes 0.5 s after the deal
        const std::string ink = InkName("Tutorial", t->optionColor, t->colorName);
        const int jar = JarsNamed("Tutorial", 3, ink).at(0);
        if (scorer()->tutorialGuideIndex == 0) {
            EXPECT_TRUE(Shows("TutorialRectangle")) << "deal " << t->deals;
            EXPECT_EQ(t->currentAns, jar);
            EXPECT_EQ(GameObject::Find("TutorialRectangle")->transform()->position(),
                      GameObject::Find("TutorialJarLabel" + std::to_string(jar))
                          ->transform()
                          ->position());
        } else {
            EXPECT_FALSE(Shows("TutorialRectangle")) << "deal " << t->deals;
        }
        const int deals = t->deals;
        Press("TutorialJar" + std::to_string(right ? jar : (jar + 2) % 3));
        EXPECT_FALSE(Shows("TutorialRectangle"));
        return StepUntil([&] { return t->deals > deals || Shows("TutorialEndPanel"); }, 3);
    };
    ASSERT_TRUE(answer(false));
    ASSERT_TRUE(answer(false));
    EXPECT_EQ(t->framed, 2) << "a wrong answer keeps the frame";
    ASSERT_TRUE(answer(true));
    ASSERT_TRUE(answer(false));
    ASSERT_TRUE(answer(true));
    EXPECT_EQ(t->framed, 3);
    EXPECT_FALSE(Shows("TutorialEndPanel"));
    ASSERT_TRUE(answer(true));
    EXPECT_TRUE(Shows("TutorialEndPanel"));
    EXPECT_EQ(scorer()->totalCorrectAnswers, 0) << "the tutorial scores nothing";
    EXPECT_EQ(scorer()->gamePlayScore, 0);
    const int deals = t->deals;
    Step(2);
    EXPECT_EQ(t->deals, deals);
    EXPECT_FALSE(GamePlayUIController::tutorialBool);
}

TEST_F(MessyArtistScene, WithoutTheTutorialFlagTheTutorialOnlySwapsThePanels) {
    OpenPlay();
    GamePlayUIController::tutorialBool = false;
    GameObject* panel = GameObject::Find("GamePlayPanel");
    panel->SetActive(false);
    // The tutorial panel shown as if a tutorial were due.
    GameObject* tutorialPanel = nullptr;
    for (GameObject* root : Engine::roots())
        if (Transform* t = root->transform()->Find("TutorialPanel"))
            tutorialPanel = t->gameObject();
    ASSERT_NE(tutorialPanel, nullptr);
    tutorialPanel->SetActive(true);
    const Ref<TutorialTheMessyArtist> t(tutorial());
    ASSERT_TRUE(t);
    Step(0.1);
    EXPECT_FALSE(tutorialPanel->activeSelf());
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(t->deals, 0);
    ASSERT_EQ(t->optionText.size(), 3u);
    for (const Ref<Text>& label : t->optionText) EXPECT_EQ(label->text(), "");
}

}  // namespace
}  // namespace kq
