// Car parking's scene with no server: turns passed and failed move the level and its lot, a found
// car cannot be found twice, an empty space never counts as a car, a stored level past the table
// starts on level 10, hints cost and run out, angled bays turn the tap mark, no turn starts after
// the play ended; the tutorial's frames, its hints, a turn passing once and unlimited wrong taps.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/KivoScoringSystem.h"
#include "framework/Media.h"
#include "framework/Timer.h"
#include "games/memory/car_parking/CarsParkingPlacement.h"
#include "games/memory/car_parking/Scene.h"
#include "games/memory/car_parking/TutorialCarsParkingPlacement.h"
#include "tests/support/SceneTest.h"

namespace kq {
namespace {

template <class T>
T* Component(const std::string& name) {
    GameObject* go = GameObject::Find(name);
    return go ? go->GetComponent<T>() : nullptr;
}

class CarParkingScene : public testing::SceneTest {
  protected:
    CarParkingScene() : SceneTest(games::car_parking()) {}
    static CarsParkingPlacement* game() {
        return Component<CarsParkingPlacement>("CarsParkingPlacement");
    }
    static TutorialCarsParkingPlacement* tutorial() {
        return Component<TutorialCarsParkingPlacement>("TutorialCarsParkingPlacement");
    }
    static KivoScoringSystem* scorer() { return KivoScoringSystem::instance(); }

    // Opens the play from a stored level and waits for the first search.
    void OpenPlay(int stored) {
        PlayerPrefs::SetInt("TutorialCarParking", 1);
        PlayerPrefs::SetInt("CarParkingLevels", stored);
        LoadGame();
        Step(0.05);  // the scene loads at the end of the frame
        ASSERT_TRUE(StepUntil([] { return game() && game()->deals == 1; }, 10));
        ASSERT_TRUE(Searching(1));
    }
    // Waits for the search of the deal numbered `deal`.
    template <class G = CarsParkingPlacement>
    static bool Searching(int deal, G* g = nullptr) {
        return StepUntil(
            [&] {
                G* on = g ? g
                          : Component<G>(std::is_same_v<G, CarsParkingPlacement>
                                             ? "CarsParkingPlacement"
                                             : "TutorialCarsParkingPlacement");
                return on && on->deals == deal && on->clickAble;
            },
            15);
    }
    static std::string SpaceName(const ParkingLot* lot, int space) {
        return lot->button[size_t(space)]->gameObject()->name;
    }
    static void TapSpace(const ParkingLot* lot, int space) { Press(SpaceName(lot, space)); }
    // The target spaces of the turn, as a player remembers them.
    static std::vector<int> Targets(const ParkingLot* lot) {
        return {lot->carNum.begin(), lot->carNum.begin() + lot->levelSelectedCars};
    }
    static std::vector<int> Empty(const ParkingLot* lot) {
        return {lot->carNum.begin() + lot->totalPlacements,
                lot->carNum.begin() + lot->totalLevelSpace};
    }
    // Finds every car of the turn and waits for the next search.
    void PassTurn() {
        const int deal = game()->deals;
        for (int s : Targets(game())) TapSpace(game(), s);
        ASSERT_TRUE(Searching(deal + 1));
    }
    // Taps empty spaces until the taps are used up and waits for the next search.
    void FailTurn() {
        const int deal = game()->deals;
        const std::vector<int> empty = Empty(game());
        ASSERT_FALSE(empty.empty());
        for (int k = 0; k < game()->levelSelectedCars; ++k) TapSpace(game(), empty[0]);
        ASSERT_TRUE(Searching(deal + 1));
    }
};

TEST_F(CarParkingScene, PassesRaiseTheLevelWithItsLotAndPanelAndAFailureScoresItsFoundCars) {
    OpenPlay(1);
    CarsParkingPlacement* g = game();
    EXPECT_EQ(g->currentLevel, 1);
    EXPECT_EQ(g->totalLevelSpace, 8);
    EXPECT_EQ(g->levelPanels, 1) << "level 1 opens with its panel";
    EXPECT_TRUE(Timer::timerBool);
    PassTurn();
    EXPECT_EQ(scorer()->gamePlayScore, 200 + 1000) << "two cars and the streak of two";
    PassTurn();
    PassTurn();
    EXPECT_EQ(g->currentLevel, 2);
    EXPECT_EQ(g->levelSelectedCars, 3);
    EXPECT_EQ(g->levelPanels, 2);
    EXPECT_EQ(scorer()->level, 2);
    EXPECT_EQ(scorer()->unlock_level, 2);
    EXPECT_TRUE(GameObject::Find("Lot2Spaces"));
    EXPECT_FALSE(GameObject::Find("Lot1Spaces"));
    EXPECT_EQ(Component<Text>("LevelCaption")->text(), "Level 2");
    // One found car of three, then two empty spaces: the failure pays the found car.
    const int before = scorer()->gamePlayScore;
    const int multiplier = scorer()->scoreMulitplier;
    const int deal = g->deals;
    TapSpace(g, Targets(g)[0]);
    TapSpace(g, Empty(g)[0]);
    TapSpace(g, Empty(g)[1]);
    EXPECT_FALSE(g->clickAble);
    Step(0.3);
    EXPECT_EQ(g->failures, 0) << "the verdict comes 0.6 s after the last tap";
    ASSERT_TRUE(Searching(deal + 1));
    EXPECT_EQ(g->failures, 1);
    EXPECT_EQ(scorer()->gamePlayScore, before + 100 * multiplier);
    EXPECT_EQ(g->currentLevel, 2);
    EXPECT_EQ(g->levelScroeCount, 3) << "the pass made within the level is lost";
}

TEST_F(CarParkingScene, ASecondTapOnAFoundCarIsIgnored) {
    OpenPlay(1);
    CarsParkingPlacement* g = game();
    const std::vector<int> targets = Targets(g);
    TapSpace(g, targets[0]);
    TapSpace(g, targets[0]);
    EXPECT_EQ(g->correctAns, 1);
    EXPECT_EQ(g->availableOptionsCount, 1);
    EXPECT_TRUE(g->clickAble) << "the turn still waits for its second car";
    Step(1);
    EXPECT_EQ(g->passes, 0);
    TapSpace(g, targets[1]);
    ASSERT_TRUE(Searching(2));
    EXPECT_EQ(g->passes, 1);
}

// The colour draws always 0 (from the first deal's colour: green, blue, green, ...) and each
// deal's shuffle draws its lowest or its highest values, so that spaces holding cars in one deal
// are empty two deals later.
struct DealDraw {
    std::shared_ptr<int> calls = std::make_shared<int>(0);
    std::shared_ptr<bool> lowest = std::make_shared<bool>(true);
    DrawInt operator()() const {
        auto c = calls;
        auto low = lowest;
        return [c, low](int lo, int hi) { return (*c)++ % 9 == 0 || *low ? lo : hi; };
    }
};

TEST_F(CarParkingScene, AnEmptySpaceNeverCountsAsACarLeftFromAnEarlierTurn) {
    OpenPlay(1);
    CarsParkingPlacement* g = game();
    DealDraw script;
    g->draw = script();
    PassTurn();  // deal 2: green on spaces 7 and 0
    ASSERT_EQ(g->selectedSpriteIndex, 0);
    ASSERT_EQ(Targets(g), (std::vector<int>{7, 0}));
    *script.lowest = false;
    PassTurn();  // deal 3: blue, the spaces in order: 5 to 7 stay empty
    ASSERT_EQ(Empty(g), (std::vector<int>{5, 6, 7}));
    PassTurn();  // deal 4 (level 2): green again, and space 7 held a green car two deals ago
    ASSERT_EQ(g->selectedSpriteIndex, 0);
    ASSERT_EQ(Empty(g), (std::vector<int>{6, 7}));
    EXPECT_EQ(g->button[7]->gameObject()->GetComponent<Image>()->sprite, nullptr);
    const int deal = g->deals;
    TapSpace(g, 7);
    EXPECT_EQ(g->correctAns, 0);
    TapSpace(g, 6);
    TapSpace(g, 6);
    ASSERT_TRUE(Searching(deal + 1));
    EXPECT_EQ(g->failures, 1);
    EXPECT_EQ(g->passes, 3);
}

TEST_F(CarParkingScene, StoredLevelsStartOneBelowAndPastTheTableOnLevelTen) {
    struct Case {
        int stored, level, count;
        const char* lot;
    };
    const Case cases[] = {
        {0, 1, 0, "Lot1Spaces"}, {5, 4, 9, "Lot4Spaces"}, {12, 10, 27, "Lot10Spaces"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        OpenPlay(c.stored);
        EXPECT_EQ(game()->currentLevel, c.level);
        EXPECT_EQ(game()->levelScroeCount, c.count);
        EXPECT_TRUE(GameObject::Find(c.lot));
        EXPECT_EQ(game()->totalLevelSpace, parking::SpacesOfLevel(c.level, 0));
        EXPECT_EQ(game()->levelPanels, c.level % 2) << "an even start opens no panel";
        Step(0.5);
    }
}

TEST_F(CarParkingScene, OnAngledBaysAWrongTapsMarkTakesTheBaysAngle) {
    OpenPlay(9);  // level 8
    CarsParkingPlacement* g = game();
    ASSERT_EQ(g->currentLevel, 8);
    const int space = Empty(g)[0];
    TapSpace(g, space);
    const Vector3 angle = g->button[size_t(space)]->localEulerAngles();
    EXPECT_NE(angle.z, 0);
    EXPECT_EQ(g->response[0]->localEulerAngles(), angle);
    EXPECT_EQ(g->response[0]->position(), g->button[size_t(space)]->position());
    Step(0.7);
    EXPECT_EQ(g->response[0]->localPosition(), g->offScreenVector) << "parked again after 0.65 s";
}

TEST_F(CarParkingScene, ThreeFreeHintsThenPaidOnesOnlyWithTwoHundredPoints) {
    OpenPlay(5);  // level 4: five cars to find
    CarsParkingPlacement* g = game();
    int buttonSounds = 0;
    const int listener = Media::AddListener([&](const MediaRequest& r) {
        if (r.kind == MediaRequest::Kind::Sound && r.what == "button") ++buttonSounds;
    });
    Image* hint = Component<Image>("HintButton");
    std::set<int> revealed;
    for (int k = 0; k < 3; ++k) {
        Press("HintButton");
        for (int s : Targets(g))
            if (g->Revealed(s)) revealed.insert(s);
    }
    EXPECT_EQ(revealed.size(), 3u) << "each hint shows a car still hidden";
    EXPECT_EQ(g->correctAns, 3);
    EXPECT_EQ(buttonSounds, 3) << "one sound a press";
    EXPECT_EQ(hint->sprite, g->disableHintSprite) << "no points for a paid hint";
    Press("HintButton");  // the fourth: none with 0 points
    EXPECT_EQ(g->correctAns, 3);
    EXPECT_EQ(scorer()->gamePlayScore, 0);
    // Two cars found by hand: the last by a tap, so the turn earns its points.
    const int deal = g->deals;
    for (int s : Targets(g))
        if (!g->Revealed(s)) TapSpace(g, s);
    ASSERT_TRUE(Searching(deal + 1));
    const int score = scorer()->gamePlayScore;
    ASSERT_GE(score, 200);
    EXPECT_EQ(hint->sprite, g->pointsHintSprite);
    Press("HintButton");
    EXPECT_EQ(scorer()->gamePlayScore, score - 200);
    EXPECT_EQ(Component<Text>("ScoreText")->text(), std::to_string(score - 200));
    EXPECT_EQ(g->correctAns, 1);
    Media::RemoveListener(listener);
}

TEST_F(CarParkingScene, ATurnWhoseLastCarCameFromAHintPassesAtOnceWithoutPoints) {
    OpenPlay(1);
    CarsParkingPlacement* g = game();
    TapSpace(g, Targets(g)[0]);
    const int deal = g->deals;
    Press("HintButton");
    EXPECT_EQ(g->passes, 1) << "no wait for a hint's pass";
    EXPECT_EQ(scorer()->gamePlayScore, 0);
    EXPECT_EQ(scorer()->totalCorrectAnswers, 0);
    EXPECT_FALSE(Timer::timerBool) << "the clock stops between turns";
    ASSERT_TRUE(Searching(deal + 1));
    EXPECT_EQ(g->levelScroeCount, 1);
}

TEST_F(CarParkingScene, NoTurnStartsOnceThePlayHasEnded) {
    OpenPlay(1);
    CarsParkingPlacement* g = game();
    for (int s : Targets(g)) TapSpace(g, s);
    scorer()->EndPlay();  // the clock ran out while the turn was judged
    Step(3);
    EXPECT_EQ(g->deals, 1);
    EXPECT_EQ(g->passes, 0);
    EXPECT_EQ(scorer()->totalCorrectAnswers, 0);
    EXPECT_FALSE(Timer::timerBool);
    EXPECT_LT(Time::timeScale, 0.5f) << "the board keeps the scene frozen";
}

class CarParkingTutorial : public CarParkingScene {
  protected:
    void OpenTutorial() {
        PlayerPrefs::SetInt("TutorialCarParking", 0);
        LoadGame();
        ASSERT_TRUE(Searching<TutorialCarsParkingPlacement>(1));
    }
    static bool Framed(const TutorialCarsParkingPlacement* t, int space) {
        for (const Ref<GameObject>& f : t->dottedRect)
            if (f && f->activeSelf() &&
                Vector3::Distance(f->transform()->position(),
                                  t->button[size_t(space)]->position()) < 1)
                return true;
        return false;
    }
};

TEST_F(CarParkingTutorial, FramesTheCarsThenIntroducesHintsAndEndsAfterTwoPasses) {
    OpenTutorial();
    TutorialCarsParkingPlacement* t = tutorial();
    EXPECT_FALSE(GameObject::Find("TutorialHintButton")) << "no hints in the first turn";
    for (int s : Targets(t)) EXPECT_TRUE(Framed(t, s)) << s;
    // Any number of wrong taps: the marks run out at the last one, the turn goes on.
    const int empty = Empty(t)[0];
    for (int k = 0; k < 40; ++k) TapSpace(t, empty);
    EXPECT_EQ(t->answerIndex, parking::kMaxSpaces - 1);
    EXPECT_TRUE(t->clickAble);
    // Both cars found within 0.5 s: the turn passes once and a second turn is dealt.
    TapSpace(t, Targets(t)[0]);
    EXPECT_FALSE(Framed(t, Targets(t)[0]));
    EXPECT_TRUE(Framed(t, Targets(t)[1])) << "the other car keeps its frame";
    Step(0.2);
    TapSpace(t, Targets(t)[1]);
    ASSERT_TRUE(Searching<TutorialCarsParkingPlacement>(2));
    EXPECT_EQ(t->passes, 1);
    EXPECT_EQ(scorer()->tutorialGuideIndex, 1);
    EXPECT_TRUE(GameObject::Find("TutorialHintButton"));
    // Two hints 0.2 s apart reveal both cars and pass the turn once; a third press is refused.
    Press("TutorialHintButton");
    Step(0.2);
    Press("TutorialHintButton");
    EXPECT_EQ(t->correctAns, 2);
    for (int s : Targets(t)) EXPECT_TRUE(t->Revealed(s));
    Press("TutorialHintButton");
    EXPECT_NE(Component<Text>("TutorialHintText")->text(), "");
    ASSERT_TRUE(StepUntil(
        [] {
            GameObject* end = GameObject::Find("TutorialEndPanel");
            return end && end->activeInHierarchy();
        },
        5));
    Step(1);
    EXPECT_EQ(t->passes, 2);
    EXPECT_EQ(scorer()->tutorialGuideIndex, 2);
    EXPECT_EQ(scorer()->totalCorrectAnswers, 0) << "the tutorial scores nothing";
    EXPECT_EQ(scorer()->gamePlayScore, 0);
}

}  // namespace
}  // namespace kq
