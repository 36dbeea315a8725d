// The basket: dragging, catching and emptying.
#include "games/action/eggs_farm/BasketMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "games/action/eggs_farm/EggGameController.h"
#include "games/action/eggs_farm/EggsFarmTexts.h"
#include "games/action/eggs_farm/EggsRules.h"
#include "games/action/eggs_farm/TutorialEggGameController.h"

namespace kq {

namespace {

// Turns drags and trigger hits into basket state: a drag moves the object sideways, and an
// entering collider is sorted by its tag. A normal egg raises the fill and is followed by the
// threshold check, while a black egg, a golden egg or a full basket starts the timed reset. The
// scorer and the two egg controllers may be absent, hence the null checks around them. During the
// tutorial the scorer's tutorialGuideIndex counts progress, and the reset reads it to choose the
// next step.
Text* Guide() {
    TutorialEggGameController* t = TutorialEggGameController::instance();
    return t ? t->guidText.get() : nullptr;
}

// A guide text of the tutorial, cleared 0.75 s later.
void Tell(const std::string& key) {
    eggs::SetGuideText(Guide(), key);
    if (KivoScoringSystem* k = KivoScoringSystem::instance())
        k->StartCoroutine(k->TutorialGuideTextOff(Ref<Text>(Guide()), 0.75f));
}

}  // namespace

void BasketMovement::Awake() {
    blackEggsAnimSprites = Sprites::LoadAll("7-BlackEggs");
    // The integer division comes before the conversion, so a width of 1081 gives 540, not 540.5.
    // This value is also the basket's starting x.
    min_screen_width = float(Screen::width / 2);
    max_screen_width = float(Screen::width);
    position_Y = float(Screen::height) / 7.0f;
    transform()->set_position({min_screen_width, position_Y, 0});
}

void BasketMovement::Start() {
    if (basketCollider2D) basketCollider2D->set_offset(iniOffSet);
    mouseIndex = 5000;
    basketEggIndex = 0;
    goldenEggIndex = 20000;
}

// Only x follows the pointer, through eggs::BasketX; y stays at the height that Awake worked out,
// so Awake must run before the first drag.
void BasketMovement::MoveTo(float pointerX) {
    position_X = eggs::BasketX(pointerX, Screen::width);
    transform()->set_position({position_X, position_Y, 0});
}

void BasketMovement::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    GameObject* col = other->gameObject();
    KivoScoringSystem* k = KivoScoringSystem::instance();
    const bool tutorial = GamePlayUIController::tutorialBool;
    if (col->tag == "ne") {
        // Kept for Thresholds, which runs later in this branch and uses it to index the three
        // mice, so the range must match that array's size.
        _randomNumber = Random::Range(0, 3);
        if (tutorial) {
            if (k) {
                k->tutorialGuideIndex += 1;
                Tell("normalEggFetchText");
                if (!k->correctAnswerSound.empty())
                    k->PlaySound(k->correctAnswerSound[0], 0.1f, "praise");
            }
        } else {
            if (k) k->CorrectAnswer();
            // Speed and frequency are static members of EggGameController, so the new values reach
            // the laying cycle without a reference to the controller.
            const eggs::Difficulty d = eggs::AfterNormalCatch(EggGameController::eggsSpeed,
                                                              EggGameController::eggsFrequency);
            EggGameController::eggsSpeed = d.speed;
            EggGameController::eggsFrequency = d.frequency;
        }
        // The fill is updated before the thresholds are checked, and both happen in the tutorial
        // as well as in play.
        BasketEggResponse(col);
        Thresholds();
    } else if (col->tag == "be") {
        col->SetActive(false);
        if (tutorial) {
            eggs::SetGuideText(Guide(), "blackEggFetchText");
            if (k) {
                k->PlaySound(k->wrongAnswerSound, 0.1f, "wrong");
                k->StartCoroutine(k->TutorialGuideTextOff(Ref<Text>(Guide()), 0.75f));
            }
        } else if (k) {
            k->WrongAnswer();
            k->ScoreDecrement();
        }
        // The tipping animation and the reset run side by side: one plays the frames while the
        // other waits before showing the empty picture.
        PlayEmptying(this);
        StartCoroutine(BasketReset());
    } else if (col->tag == "ge") {
        col->SetActive(false);
        StartCoroutine(BasketReset());
        if (tutorial) {
            if (k) k->tutorialGuideIndex += 1;
            Tell("goldenEggFetchText");
            if (TutorialEggGameController* t = TutorialEggGameController::instance())
                eggs::PlayBonus(t->bonusAnim.get());
        } else if (k) {
            k->CorrectAnswer();
        }
        if (Image* lines = goldenEggLinesImage.get()) {
            lines->gameObject()->SetActive(true);
            if (k)
                k->StartCoroutine(k->SpriteAnimation(goldenEggLinesImage, goldenEggsAnimSprites,
                                                     0.05f, -0.003f, [lines = goldenEggLinesImage] {
                                                         // The capture is a Ref, not a raw pointer, because
                                                         // the image may be destroyed before the animation
                                                         // ends.
                                                         if (lines)
                                                             lines->gameObject()->SetActive(false);
                                                     }));
        }
        if (k) Media::PlaySound(gameObject(), goldenEggSource, 0.3f, "golden egg");
    }
}

void BasketMovement::PlayEmptying(Component* on) {
    KivoScoringSystem* k = KivoScoringSystem::instance();
    if (!k || !on) return;
    // The routine is started on the given component, not on the basket, so the caller decides
    // which object hosts it.
    on->StartCoroutine(
        k->SpriteAnimation(basketImage, blackEggsAnimSprites, 0.03f, -0.003f, nullptr));
}

void BasketMovement::BasketEggResponse(GameObject* col) {
    if (col) col->SetActive(false);
    KivoScoringSystem* k = KivoScoringSystem::instance();
    // Without a scorer the rule is given zero correct answers. The result carries the new count,
    // the picture index and the flags used below.
    const eggs::BasketFill f = eggs::AddToBasket(basketEggIndex, k ? k->totalCorrectAnswers : 0);
    // A refused egg has already been hidden above, but it leaves the count, picture and collider
    // as they were.
    if (!f.accepted) return;
    if (basketImage) basketImage->sprite = basketEggs[size_t(f.picture)];
    basketEggIndex = f.eggs;
    if (f.raiseCollider && basketCollider2D) basketCollider2D->set_offset(higherOffset);
    if (!f.full) return;
    if (f.bonusAnim)
        if (EggGameController* c = eggGameController.get()) eggs::PlayBonus(c->bonusAnim.get());
    // A full basket clears the scorer's multiplier index before the reset begins.
    if (k) k->scoreMultiplierIndex = 0;
    StartCoroutine(BasketReset());
}

void BasketMovement::Thresholds() {
    KivoScoringSystem* k = KivoScoringSystem::instance();
    EggGameController* c = eggGameController.get();
    if (!k) return;
    const eggs::Thresholds t =
        eggs::ThresholdsAfterCatch(k->gamePlayScore, goldenEggIndex, mouseIndex);
    // Both thresholds are stored back before acting on the result, so the next catch is compared
    // with the updated values.
    goldenEggIndex = t.goldenEggIndex;
    mouseIndex = t.mouseIndex;
    // Each write replaces one pool slot with a spare, black or normal. If the golden egg and the
    // mouse fall due on the same catch, the swap runs twice, each time with its own draw.
    auto swap = [&] {
        if (!c) return;
        for (const eggs::SlotWrite& w : eggs::BlackSlotSwap(repeatedBlackEggs, ProcessDrawInt()))
            c->egg[size_t(w.slot)] =
                w.black ? c->blackEggs[size_t(w.spare)] : c->normalRepeatEggs[size_t(w.spare)];
    };
    if (t.golden) {
        if (c) c->GoldenEggPlacement();
        swap();
    }
    if (t.mouse) {
        if (GameObject* m = mouse[size_t(_randomNumber)].get()) m->SetActive(true);
        swap();
    }
}

Routine BasketMovement::BasketReset() {
    // Other objects may host this routine, so the basket can be gone when a wait ends; self is
    // tested after the waits before members are used.
    Ref<BasketMovement> self(this);
    // The count is cleared ahead of the first wait; the empty picture, entry 6, follows 0.4 s
    // later.
    basketEggIndex = 0;
    co_await WaitForSeconds{0.4f};
    if (!self) co_return;
    if (basketImage) basketImage->sprite = basketEggs[6];
    co_await WaitForSeconds{0.5f};
    // In normal play the routine ends here; the rest only moves the tutorial on.
    if (!self || !GamePlayUIController::tutorialBool) co_return;
    KivoScoringSystem* k = KivoScoringSystem::instance();
    TutorialEggGameController* t = TutorialEggGameController::instance();
    if (!k || !t) co_return;
    // The index is read 0.9 s after the start, so it includes progress made during the waits. At 4
    // the end panel follows after another 0.75 s, 1.65 s in all; at 3 the mouse step begins.
    if (k->tutorialGuideIndex == 4) {
        co_await WaitForSeconds{0.75f};
        // These are raw pointers, so they are fetched again after the wait in case either object
        // was destroyed meanwhile.
        k = KivoScoringSystem::instance();
        t = TutorialEggGameController::instance();
        if (!k || !t) co_return;
        k->StartCoroutine(k->TutorialEndPanelShow(t->tutorialEndPanel, t->tutorialPlayPanel));
        k->tutorialGuideIndex = 0;
    } else if (k->tutorialGuideIndex == 3) {
        if (t->tutorialMouseAnim) t->tutorialMouseAnim->SetActive(true);
        eggs::SetGuideText(t->guidText.get(), "killMouseText");
    }
}

}  // namespace kq
