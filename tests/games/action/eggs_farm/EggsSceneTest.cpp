// The eggs-farm scene stepped headless, with no server: catches fill the basket and speed the
// eggs up, three broken normal eggs end the play once and later eggs change nothing, a mouse
// empties the basket or dies on one tap, and the tutorial runs its four steps with the play's
// cycle standing still.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Screen.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "framework/Media.h"
#include "games/action/eggs_farm/BasketMovement.h"
#include "games/action/eggs_farm/EggGameController.h"
#include "games/action/eggs_farm/EggsMovement.h"
#include "games/action/eggs_farm/MouseControl.h"
#include "games/action/eggs_farm/Scene.h"
#include "games/action/eggs_farm/TutorialEggGameController.h"
#include "tests/support/SceneTest.h"

namespace kq {
namespace {

class EggsScene : public testing::SceneTest {
  protected:
    EggsScene() : SceneTest(games::eggs_farm()) {}
    void Open(bool tutorialSeen) {
        PlayerPrefs::SetInt("EggsFarmT", tutorialSeen ? 1 : 0);
        LoadGame();
        Step(tutorialSeen ? 3.3 : 0.5);
    }
    static KivoScoringSystem* scorer() { return KivoScoringSystem::instance(); }
    static BasketMovement* basket() {
        GameObject* go = GameObject::Find("Basket");
        return go ? go->GetComponent<BasketMovement>() : nullptr;
    }
    // The basket dragged so that its centre is under screen x.
    static void MoveBasket(float screenX) {
        PointerEventData e;
        e.position = {screenX, 100};
        basket()->OnDrag(e);
    }
    // The lowest falling egg whose tag is in `tags`, or null.
    static GameObject* LowestEgg(const std::string& container, const std::string& tags) {
        GameObject* root = GameObject::Find(container);
        GameObject* best = nullptr;
        if (!root) return nullptr;
        for (int i = 0; i < root->transform()->childCount(); ++i) {
            GameObject* egg = root->transform()->GetChild(i)->gameObject();
            if (!egg->activeSelf() || tags.find(egg->tag) == std::string::npos) continue;
            auto* box = egg->GetComponent<BoxCollider2D>();
            if (!box || !box->enabled()) continue;
            if (!best || egg->transform()->position().y < best->transform()->position().y)
                best = egg;
        }
        return best;
    }
    // Steps while keeping the basket under the lowest egg of `tags`, until `done` holds; false
    // after `seconds`.
    static bool Follow(const std::string& container, const std::string& tags,
                       const std::function<bool()>& done, double seconds) {
        for (int f = 0; f < int(seconds * 60); ++f) {
            if (done()) return true;
            if (GameObject* egg = LowestEgg(container, tags))
                MoveBasket(egg->transform()->position().x);
            Step(1.0 / 60);
        }
        return done();
    }
    static float BasketX() { return basket()->transform()->position().x; }
};

TEST_F(EggsScene, CaughtEggsScoreFillTheBasketAndSpeedTheFallUp) {
    Open(true);
    ASSERT_TRUE(EggGameController::instance());
    const float speed = EggGameController::eggsSpeed;
    EXPECT_EQ(speed, 260.0f);
    EXPECT_EQ(basket()->position_Y, float(Screen::height) / 7);
    ASSERT_TRUE(Follow(
        "Eggs", "ne", [] { return scorer()->totalCorrectAnswers >= 3; }, 30));
    const int caught = scorer()->totalCorrectAnswers;
    EXPECT_EQ(EggGameController::eggsSpeed, speed + 2.0f * float(caught));
    EXPECT_GT(scorer()->gamePlayScore, 0);
    // The third egg raised the collider, and emptying leaves it raised.
    EXPECT_EQ(basket()->basketCollider2D->offset(), Vector2(0, 0));
    EXPECT_EQ(scorer()->healthIndex, 2) << "no egg was missed";

    // A pause holds the cycle, and it lays on after the count-down.
    Press("PauseButton");
    const int launched = EggGameController::instance()->eggIndex;
    Step(3);
    EXPECT_EQ(EggGameController::instance()->eggIndex, launched);
    Press("ResumeButton");
    Step(3.3 + 2 * 4.0 / 3 * 1.6);
    EXPECT_NE(EggGameController::instance()->eggIndex, launched);
}

TEST_F(EggsScene, ThreeBrokenNormalEggsEndThePlayOnceAndLaterEggsChangeNothing) {
    Open(true);
    // The basket parked far left, where no hen lays.
    for (int f = 0; f < 60 * 30 && scorer()->healthIndex >= 0; ++f) {
        MoveBasket(-float(Screen::width));
        Step(1.0 / 60);
    }
    ASSERT_EQ(scorer()->healthIndex, -1);
    EXPECT_TRUE(scorer()->playEnded());
    EXPECT_EQ(scorer()->totalCorrectAnswers, 0);
    // A normal egg landing after the last life, before the board opens (the cycle never stops),
    // changes nothing.
    GameObject* late = nullptr;
    for (const Ref<GameObject>& egg : EggGameController::instance()->egg)
        if (egg && egg->tag == "ne" && !egg->activeSelf()) late = egg.get();
    ASSERT_TRUE(late);
    late->transform()->set_position(GameObject::Find("Floor")->transform()->position() +
                                    Vector3{0, 60, 0});
    int wrong = 0;
    const int listener = Media::AddListener([&](const MediaRequest& r) {
        wrong += r.kind == MediaRequest::Kind::Sound && r.what == "wrong";
    });
    late->SetActive(true);
    const bool landed =
        StepUntil([&] { return !late->GetComponent<BoxCollider2D>()->enabled(); }, 0.3);
    Step(0.1);
    Media::RemoveListener(listener);
    ASSERT_TRUE(landed) << "it reached the floor";
    EXPECT_EQ(scorer()->boardsOpened, 0) << "still before the board";
    EXPECT_EQ(wrong, 0) << "no wrong answer for it";
    EXPECT_EQ(scorer()->healthIndex, -1);
    Step(3);
    EXPECT_EQ(scorer()->boardsOpened, 1);
    EXPECT_LE(scorer()->uploadsStarted, 1);
}

TEST_F(EggsScene, AMouseEmptiesTheBasketOrDiesOnOneTapThatPaysOnce) {
    Open(true);
    BasketMovement* b = basket();
    MoveBasket(float(Screen::width));  // right of every hen: no egg reaches it
    // A mouse walks to the basket and empties it.
    b->basketEggIndex = 4;
    b->basketImage->sprite = b->basketEggs[3];
    GameObject* mouse = b->mouse[0].get();
    mouse->SetActive(true);
    ASSERT_TRUE(StepUntil([&] { return b->basketEggIndex == 0; }, 8));
    Step(0.5);
    EXPECT_EQ(b->basketImage->sprite, b->basketEggs[6]);
    EXPECT_EQ(scorer()->totalCorrectAnswers, 0);
    Step(2);
    EXPECT_FALSE(mouse->activeSelf());

    // Another one is tapped: one bonus answer, and a dying mouse neither touches nor pays.
    GameObject* second = b->mouse[1].get();
    second->SetActive(true);
    Step(0.3);
    Press("Mouse1");
    EXPECT_EQ(scorer()->totalCorrectAnswers, 1);
    EXPECT_FALSE(second->GetComponent<BoxCollider2D>()->enabled());
    b->basketEggIndex = 2;
    second->GetComponent<MouseControl>()->Kill();
    Step(1.9);
    EXPECT_EQ(scorer()->totalCorrectAnswers, 1);
    EXPECT_EQ(b->basketEggIndex, 2);
    EXPECT_TRUE(second->activeSelf()) << "its kill animation lasts 2 s";
    Step(0.2);
    EXPECT_FALSE(second->activeSelf());
}

TEST_F(EggsScene, TheTutorialTeachesTheThreeEggsAndTheMouseWhileThePlayStandsStill) {
    Open(false);
    ASSERT_TRUE(GamePlayUIController::tutorialBool);
    ASSERT_TRUE(TutorialEggGameController::instance());
    EXPECT_FALSE(EggGameController::instance()) << "the play's controller never woke";
    KivoScoringSystem* k = scorer();

    // Step 0: the normal egg halts 2 s at the support object, then is caught.
    ASSERT_TRUE(StepUntil([] { return LowestEgg("TutorialEggs", "ne"); }, 3));
    GameObject* normal = LowestEgg("TutorialEggs", "ne");
    ASSERT_TRUE(StepUntil([&] { return normal->GetComponent<EggsMovement>()->eggTerminated; }, 5));
    const float heldAt = normal->transform()->localPosition().y;
    Step(1.9);
    EXPECT_EQ(normal->transform()->localPosition().y, heldAt);
    ASSERT_TRUE(Follow(
        "TutorialEggs", "ne", [&] { return k->tutorialGuideIndex == 1; }, 8));

    // Step 1: a caught black egg does not advance; one that breaks does.
    MoveBasket(-float(Screen::width));
    ASSERT_TRUE(StepUntil([&] { return k->tutorialGuideIndex == 2; }, 15));
    // Step 2: the golden egg caught; the mouse comes 0.9 s later with its text.
    ASSERT_TRUE(Follow(
        "TutorialEggs", "ge", [&] { return k->tutorialGuideIndex == 3; }, 15));
    ASSERT_TRUE(StepUntil([] { return GameObject::Find("TutorialMouse"); }, 1.5));
    GameObject* mouse = GameObject::Find("TutorialMouse");
    Step(1.5);
    EXPECT_TRUE(mouse->activeSelf()) << "the tutorial's mouse waits to be tapped";
    Press("TutorialMouse");
    EXPECT_EQ(k->tutorialGuideIndex, 4);
    GameObject* end = GameObject::Find("TutorialEndPanel");
    EXPECT_FALSE(end);
    Step(1.5);
    EXPECT_FALSE(GameObject::Find("TutorialEndPanel"));
    Step(0.3);  // 0.9 s of emptying and 0.75 s more
    EXPECT_TRUE(GameObject::Find("TutorialEndPanel"));
    EXPECT_EQ(k->totalCorrectAnswers, 0);
    EXPECT_EQ(k->gamePlayScore, 0);
    EXPECT_EQ(k->healthIndex, 2);
    EXPECT_EQ(k->uploadsStarted, 0);
    EXPECT_FALSE(EggGameController::instance());
}

}  // namespace
}  // namespace kq
