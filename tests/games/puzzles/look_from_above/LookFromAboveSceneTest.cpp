// Look from above stepped headless, with no server: questions through the option buttons, the
// ranges and the second shelf as right answers grow, the response time, one answer a question,
// the options past the last picture, the clock's end, and the tutorial up to its end panel.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "framework/KivoScoringSystem.h"
#include "games/puzzles/look_from_above/LookFromAbove.h"
#include "games/puzzles/look_from_above/Scene.h"
#include "games/puzzles/look_from_above/TutorialLookFromAbove.h"
#include "tests/support/SceneTest.h"

namespace kq {
namespace {

class LookFromAboveScene : public testing::SceneTest {
  protected:
    LookFromAboveScene() : SceneTest(games::look_from_above()) {}
    void Open(bool tutorialSeen) {
        PlayerPrefs::SetInt("TutorialLookAbove", tutorialSeen ? 1 : 0);
        LoadGame();
        Step(tutorialSeen ? 3.3 : 0.5);  // the count-down, or the tutorial at once
    }
    static LookFromAbove* game() {
        GameObject* go = GameObject::Find("LookFromAbove");
        return go ? go->GetComponent<LookFromAbove>() : nullptr;
    }
    static TutorialLookFromAbove* tutorial() {
        GameObject* go = GameObject::Find("TutorialLookFromAbove");
        return go ? go->GetComponent<TutorialLookFromAbove>() : nullptr;
    }
    static KivoScoringSystem* scorer() { return KivoScoringSystem::instance(); }
    static Image* OptionImage(const std::string& prefix, int slot) {
        GameObject* go = GameObject::Find(prefix + "OptionButton" + std::to_string(slot + 1));
        return go ? go->GetComponent<Image>() : nullptr;
    }
    // The slot whose top view belongs to the front view shown, as a player reads the pictures:
    // the front and top pictures of one object share their name.
    static int AnswerSlot(const std::string& prefix, int options) {
        GameObject* front = GameObject::Find(prefix + "FrontImage");
        if (!front) return -1;
        const std::string shown = front->GetComponent<Image>()->sprite->name;
        int slot = -1;
        for (int i = 0; i < options; ++i)
            if (Image* o = OptionImage(prefix, i); o && o->sprite && o->sprite->name == shown)
                slot = slot < 0 ? i : -2;  // twice: not one answer
        return slot;
    }
    // Answers the question on show and waits for the next one.
    void Answer(bool right) {
        const int n = game()->currentTotalSprites;
        const int slot = AnswerSlot("", n);
        ASSERT_GE(slot, 0);
        Press("OptionButton" + std::to_string((right ? slot : (slot + 1) % n) + 1));
        Step(1.4);
    }
    // Every option of the question on show is a different picture, and the answer's exactly once.
    void ExpectFairOptions() {
        LookFromAbove* g = game();
        std::set<std::string> names;
        for (int i = 0; i < g->currentTotalSprites; ++i) {
            Image* o = OptionImage("", i);
            ASSERT_TRUE(o && o->sprite) << "slot " << i;
            names.insert(o->sprite->name);
            EXPECT_TRUE(o->gameObject()->activeInHierarchy()) << "slot " << i;
        }
        EXPECT_EQ(int(names.size()), g->currentTotalSprites) << "the options are all different";
        EXPECT_EQ(AnswerSlot("", g->currentTotalSprites), g->frontSpriteIndex);
    }
};

TEST_F(LookFromAboveScene, RightAnswersScoreAndBringSixOptionsFromTheThird) {
    Open(true);
    ASSERT_TRUE(game());
    EXPECT_EQ(game()->frontSprites.size(), 36u);
    EXPECT_EQ(game()->topSprites.size(), 36u);
    EXPECT_EQ(game()->questions, 1);
    EXPECT_FALSE(GameObject::Find("SecondShelf"));
    ExpectFairOptions();
    const float times[] = {0.5f, 0.4f, 0.3f, 0.3f};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(game()->currentTotalSprites, k <= 3 ? 3 : 6) << "question " << k;
        EXPECT_LT(game()->spriteNum[0], 12);
        Answer(true);
        EXPECT_EQ(scorer()->totalCorrectAnswers, k);
        EXPECT_EQ(game()->responseTime, times[k - 1]) << "after " << k << " right answers";
        EXPECT_EQ(game()->questions, k + 1);
    }
    EXPECT_TRUE(GameObject::Find("SecondShelf"));
    ExpectFairOptions();
    EXPECT_GT(scorer()->gamePlayScore, 30);
}

TEST_F(LookFromAboveScene, AnAnswerBlocksTheOptionsShowsThePickAndAWrongOneKeepsTheTime) {
    Open(true);
    const int slot = AnswerSlot("", 3);
    ASSERT_GE(slot, 0);
    Image* wrong = OptionImage("", (slot + 1) % 3);
    Press("OptionButton" + std::to_string((slot + 1) % 3 + 1));
    Press("OptionButton" + std::to_string(slot + 1));  // a second press of the same question
    EXPECT_TRUE(GameObject::Find("BlockObject"));
    EXPECT_EQ(scorer()->totalCorrectAnswers, 0);
    EXPECT_EQ(game()->currentAnimClip, "OptionPress" + std::to_string((slot + 1) % 3 + 1));
    Step(0.45);
    Image* top = GameObject::Find("TopImage")->GetComponent<Image>();
    EXPECT_EQ(top->sprite, wrong->sprite) << "the picked top view is shown";
    Step(1.0);
    EXPECT_EQ(top->sprite, game()->blankSprite);
    EXPECT_EQ(game()->questions, 2);
    EXPECT_FALSE(GameObject::Find("BlockObject"));
    EXPECT_EQ(game()->responseTime, 0.6f);
    EXPECT_EQ(scorer()->totalCorrectAnswers, 0);
    EXPECT_EQ(scorer()->gamePlayScore, 0);
}

TEST_F(LookFromAboveScene, TheRangesFollowTheRightAnswersAndLateOptionsStayWithinThePictures) {
    Open(true);
    struct Range {
        int from, to, begin, end;
    } ranges[] = {{0, 8, 0, 12}, {9, 12, 12, 18}, {13, 16, 18, 24}, {17, 20, 26, 30}};
    for (int k = 0; k <= 20; ++k) {
        for (const Range& r : ranges)
            if (k >= r.from && k <= r.to) {
                const int s = game()->spriteNum[0];
                // A repeat at the range's end goes to picture 0.
                EXPECT_TRUE((s >= r.begin && s < r.end) || s == 0) << k << ": " << s;
            }
        ExpectFairOptions();
        Answer(true);
    }
    ASSERT_EQ(scorer()->totalCorrectAnswers, 21);
    // From here the whole upper range: answer 33 (or 31, when 33 was the last answer and would be
    // moved on by the repeat rule) in the last slot asks for pictures past 35.
    const int s = game()->spriteNum[0] == 33 ? 31 : 33;
    game()->draw = [s](int low, int) { return low == 12 ? s : 5; };
    Answer(false);
    EXPECT_EQ(game()->spriteNum[0], s);
    EXPECT_EQ(game()->frontSpriteIndex, 5);
    ExpectFairOptions();
    EXPECT_EQ(OptionImage("", 5)->sprite->name, std::to_string(s));
}

TEST_F(LookFromAboveScene, TheClockEndsThePlayOnceAndNoQuestionFollows) {
    Open(true);
    Answer(true);
    Step(89.0);
    ASSERT_TRUE(scorer()->playEnded());
    EXPECT_EQ(scorer()->uploadsStarted, 1);
    const int questions = game()->questions;
    game()->SpriteAssigning();
    Step(2.0);
    EXPECT_EQ(game()->questions, questions);
    EXPECT_EQ(scorer()->uploadsStarted, 1);
    EXPECT_EQ(scorer()->boardsOpened, 1);
}

TEST_F(LookFromAboveScene, TheTutorialMarksTheRightOptionAndEndsAfterTwoRightAnswers) {
    Open(false);
    ASSERT_TRUE(GameObject::Find("TutorialPanel"));
    TutorialLookFromAbove* t = tutorial();
    ASSERT_TRUE(t);
    auto marked = [&]() -> int {
        GameObject* circle = GameObject::Find("WhiteCircle");
        if (!circle) return -1;
        for (int i = 0; i < 3; ++i)
            if (OptionImage("Tutorial", i)->transform()->position() ==
                circle->transform()->position())
                return i;
        return -2;
    };
    for (int k = 0; k < 2; ++k) {
        const int slot = AnswerSlot("Tutorial", 3);
        ASSERT_GE(slot, 0);
        EXPECT_EQ(marked(), slot) << "the circle is on the right option";
        EXPECT_EQ(slot, t->frontSpriteIndex);
        if (k == 0) {
            // A wrong answer first: nothing counted, the circle again on the next question.
            Press("TutorialOptionButton" + std::to_string((slot + 1) % 3 + 1));
            Step(1.4);
            EXPECT_EQ(t->tutorialGuideIndex, 0);
            EXPECT_EQ(t->questions, 2);
            EXPECT_EQ(marked(), AnswerSlot("Tutorial", 3));
            EXPECT_FALSE(GameObject::Find("TutorialEndPanel"));
        }
        Press("TutorialOptionButton" + std::to_string(AnswerSlot("Tutorial", 3) + 1));
        Step(0.5);
        EXPECT_FALSE(GameObject::Find("WhiteCircle")) << "hidden after a right answer";
        Step(1.0);
    }
    EXPECT_EQ(t->tutorialGuideIndex, 2);
    EXPECT_TRUE(GameObject::Find("TutorialEndPanel"));
    EXPECT_EQ(t->questions, 3) << "no question after the second right answer";
    EXPECT_EQ(scorer()->totalCorrectAnswers, 0) << "the tutorial scores nothing";
    EXPECT_EQ(scorer()->gamePlayScore, 0);
}

TEST_F(LookFromAboveScene, AShortPictureFolderIsReportedAndShowsNothingPastItsEnd) {
    const std::vector<SpritePtr> fronts = Sprites::LoadAll(kLookFromAboveFronts);
    const std::vector<SpritePtr> tops = Sprites::LoadAll(kLookFromAboveTops);
    EXPECT_TRUE(LookFromAbovePicturesComplete(fronts, tops));
    const std::vector<SpritePtr> short_(tops.begin(), tops.begin() + 20);
    EXPECT_FALSE(LookFromAbovePicturesComplete(fronts, short_));
    EXPECT_EQ(LookFromAbovePicture(short_, 19), tops[19]);
    EXPECT_EQ(LookFromAbovePicture(short_, 20), nullptr);
    EXPECT_EQ(LookFromAbovePicture(short_, -1), nullptr);
    for (size_t i = 0; i < fronts.size() && i < tops.size(); ++i)
        EXPECT_EQ(fronts[i]->name, tops[i]->name) << "front and top views pair by name";
}

}  // namespace
}  // namespace kq
