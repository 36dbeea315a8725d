// Car parking against the real local service: the tutorial by its framed spaces and two hints,
// to its status on the service; a play whose cars are remembered while they show and tapped once
// hidden, three passes to level 2 and a failure, run out by the clock to one result carrying the
// level; Arabic.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "games/memory/car_parking/CarsParkingPlacement.h"
#include "games/memory/car_parking/Scene.h"
#include "games/memory/car_parking/TutorialCarsParkingPlacement.h"
#include "services/GlobalScript.h"
#include "tests/support/GameFixture.h"

namespace kq {
namespace {

// The game's number on the service, used for its results, its tutorial status and its unlocked
// level alike.
constexpr int kGame = 2;

// Gives null when no object of that name exists, which is normal while a scene is still loading.
// The waits below therefore test the pointer before they use it.
template <class T>
T* Component(const std::string& name) {
    GameObject* go = GameObject::Find(name);
    return go ? go->GetComponent<T>() : nullptr;
}

// The helpers read the lot as a player sees it, from the spaces' images. Tests note which spaces
// hold the turn's car while it is visible and tap them by name later, when the images no longer
// show it.
class CarParkingPlay : public testing::GameTest {
  protected:
    void Language(bool arabic) {
        GlobalScript::SetLanguageInd(arabic ? 2 : 1);
        GlobalScript::SetLanguageDir(arabic ? "rtl" : "ltr");
    }
    static CarsParkingPlacement* game() {
        return Component<CarsParkingPlacement>("CarsParkingPlacement");
    }
    static TutorialCarsParkingPlacement* tutorial() {
        return Component<TutorialCarsParkingPlacement>("TutorialCarsParkingPlacement");
    }
    // The spaces showing the turn's car while the cars are in view, as a player remembers them.
    static std::vector<std::string> CarsToRemember(const ParkingLot* lot) {
        std::vector<std::string> names;
        for (const Ref<Transform>& space : lot->button) {
            // The sprite alone is not enough: an image with alpha 0 shows nothing to a player, so
            // it is not counted as a car in view.
            const Image* image = space->gameObject()->GetComponent<Image>();
            if (image->sprite == lot->selectedSprite && image->color.a > 0)
                names.push_back(space->gameObject()->name);
        }
        return names;
    }
    // Looks only for spaces without any sprite and ignores alpha. It is called after the cars have
    // hidden, so it depends on a hidden car keeping its sprite; otherwise occupied spaces would be
    // listed as empty.
    static std::vector<std::string> EmptySpaces(const ParkingLot* lot) {
        std::vector<std::string> names;
        for (const Ref<Transform>& space : lot->button)
            if (!space->gameObject()->GetComponent<Image>()->sprite)
                names.push_back(space->gameObject()->name);
        return names;
    }
    // Waits for a deal, remembers its cars, waits for them to hide.
    std::vector<std::string> NextTurn(int deal) {
        // Deals are numbered from 1 and run on across levels: three turns on level 1 make the
        // first turn of level 2 deal 4.
        EXPECT_TRUE(StepUntil([&] { return game()->deals == deal; }, 10)) << deal;
        Run("wait 0.2");
        // The cars have to be read here, before the wait for clickAble, because by then they are
        // hidden and the list would come out empty. The count check below catches a reading made
        // at the wrong moment.
        const std::vector<std::string> cars = CarsToRemember(game());
        EXPECT_EQ(int(cars.size()), game()->levelSelectedCars);
        EXPECT_TRUE(StepUntil([&] { return game()->clickAble; }, 10));
        return cars;
    }
};

TEST_F(CarParkingPlay, TheTutorialFramesTheCarsThenGivesTwoHintsAndTheServiceKeepsItsStatus) {
    Language(false);
    ASSERT_TRUE(OpenGame(games::car_parking()));
    Run("wait-until-active TutorialPanel 15");
    // The panel can be active before the tutorial object is found, so the pointer is tested first,
    // and taps wait until the lot accepts them.
    ASSERT_TRUE(StepUntil([] { return tutorial() && tutorial()->clickAble; }, 10));
    Run("screenshot car_parking_en_tutorial.png");
    // Tap the spaces under the two dotted frames; the first tap hides the first frame only.
    std::vector<std::string> framed;
    for (int f = 0; f < 2; ++f) {
        GameObject* frame = GameObject::Find("TutorialDottedFrame" + std::to_string(f));
        ASSERT_NE(frame, nullptr) << f;
        // A frame does not name its space, so the two are matched by position, with less than one
        // unit between them. Two frames must give exactly two names; a frame on no space or on
        // several would break that count.
        for (const Ref<Transform>& space : tutorial()->button)
            if (Vector3::Distance(space->position(), frame->transform()->position()) < 1)
                framed.push_back(space->gameObject()->name);
    }
    ASSERT_EQ(framed.size(), 2u);
    Run("tap " + framed[0]);
    Run("wait 0.1");
    Run("expect-active TutorialDottedFrame1");
    Run("tap " + framed[1]);
    Run("wait-until-active TutorialHintButton 10");
    // A new set of cars is dealt for the hints, so the button is tapped only once the lot takes
    // taps again.
    ASSERT_TRUE(StepUntil([] { return tutorial()->clickAble; }, 5));
    Run("screenshot car_parking_en_tutorial_hint.png");
    Run("tap TutorialHintButton");
    Run("wait 0.2");
    Run("tap TutorialHintButton");
    Run("wait-until-active TutorialEndPanel 6");
    Run("wait 2");
    Run("tap TutorialEndButton");
    Run("wait-until-active CountDownPanel 10");
    ASSERT_TRUE(StepUntil([&] { return TutorialStatus(kGame) == 1; }, 10));
    EXPECT_EQ(Results(kGame), 0) << "the tutorial reports no result";
}

TEST_F(CarParkingPlay, RememberedCarsPassToLevelTwoAFailureStaysAndTheClockReportsTheLevel) {
    Language(false);
    PlayerPrefs::SetInt("TutorialCarParking", 1);
    ASSERT_TRUE(OpenGame(games::car_parking()));
    Run("wait-until-active GamePlayPanel 20");
    // Each round taps exactly the remembered cars and so passes one turn. The third pass raises
    // the level.
    for (int turn = 1; turn <= 3; ++turn) {
        const std::vector<std::string> cars = NextTurn(turn);
        if (turn == 1) {
            Run("expect-text LevelCaption \"Level 1\"");
            Run("screenshot car_parking_en_play.png");
        }
        for (const std::string& car : cars) Run("tap " + car);
    }
    ASSERT_TRUE(StepUntil([] { return game()->deals == 4; }, 10));
    Run("wait 0.3");
    Run("expect-active LevelStartPanel");
    Run("expect-text LevelPanelText \"Level 2\"");
    Run("screenshot car_parking_en_level2.png");
    // The returned cars are not needed, as this turn is to fail. The call waits until the lot
    // takes taps.
    NextTurn(4);
    Run("expect-text LevelCaption \"Level 2\"");
    // Three taps on empty spaces use up the turn.
    const std::vector<std::string> empty = EmptySpaces(game());
    ASSERT_GE(empty.size(), 2u);
    // The index wraps round when there are fewer than three empty spaces: with two, the taps go to
    // 0, 1, 0. At least two are required above, so the same space is never tapped twice in a row.
    for (int k = 0; k < 3; ++k) Run("tap " + empty[size_t(k) % empty.size()]);
    ASSERT_TRUE(StepUntil([] { return game()->failures == 1; }, 5));
    // The failure changes neither the passes nor the level, so the result sent at the end still
    // carries level 2 and, in custom, the 3 passes.
    EXPECT_EQ(game()->passes, 3);
    EXPECT_EQ(game()->currentLevel, 2);
    EXPECT_EQ(Results(kGame), 0) << "nothing is reported before the play's end";
    ExpectOneResultAtTheClockEnd(kGame, "car_parking_en_board.png");
    EXPECT_EQ(LastResult(kGame, "level"), 2);
    EXPECT_EQ(LastResult(kGame, "unlock_level"), 2);
    EXPECT_EQ(LastResult(kGame, "custom"), 3);
    EXPECT_EQ(UnlockLevel(kGame), 2);
}

// TutorialCarParking is not set here, so the tutorial opens first, and skipping it must lead on to
// the play and its first deal.
TEST_F(CarParkingPlay, ArabicTutorialAndPlay) {
    Language(true);
    ASSERT_TRUE(OpenGame(games::car_parking()));
    Run("wait-until-active TutorialPanel 15");
    Run("wait 0.5");
    Run("screenshot car_parking_ar_tutorial.png");
    Run("tap SkipTutorialButton");
    Run("wait-until-active GamePlayPanel 20");
    ASSERT_TRUE(StepUntil([] { return game() && game()->deals == 1; }, 10));
    Run("wait 1");
    Run("screenshot car_parking_ar_play.png");
    Run("expect-active HintButton");
}

}  // namespace
}  // namespace kq
