// The tutorial's eggs and its course.
#include "games/action/eggs_farm/TutorialEggGameController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/KivoScoringSystem.h"
#include "games/action/eggs_farm/BasketMovement.h"
#include "games/action/eggs_farm/EggsFarmTexts.h"
#include "games/action/eggs_farm/EggsRules.h"

namespace kq {

// Runs an endless laying cycle: EggsRandomPlacement picks a hen and starts EggPlacementDelay,
// which waits, lays the current step's egg if it can, and calls EggsRandomPlacement again. Awake
// makes the three eggs once, and they are reused afterwards. The step lives in the scorer, so
// other scripts move the tutorial on by changing it there. TutorialMouseKillBonus sets it past the
// last egg.
void TutorialEggGameController::Awake() {
    instance_ = Ref<TutorialEggGameController>(this);
    chickAnimSprites = Sprites::LoadAll("7-HenAnimSprites");
    Transform* parent = eggs.get();
    const EggTemplate* templates[] = {&normalEgg, &blackEgg, &goldenEgg};
    // Slot order is the step order: 0 normal, 1 black, 2 golden. A missing template or parent
    // leaves the slot null, and the laying code skips it.
    for (size_t i = 0; i < 3; ++i)
        egg[i] = Ref<GameObject>(*templates[i] && parent ? (*templates[i])(parent) : nullptr);
    totalPos = 3;
}

void TutorialEggGameController::Start() {
    eggsSpeed = eggSpeed;
    // Keeps the starting interval, because eggFreq itself is overwritten by every draw.
    eggsFrequency = eggFreq;
    if (KivoScoringSystem* k = KivoScoringSystem::instance()) k->tutorialGuideIndex = 0;
    EggsRandomPlacement();
}

void TutorialEggGameController::EggsRandomPlacement() {
    previousPosIndex = currentChickIndex;
    currentChickIndex = eggs::NextTutorialHen(currentChickIndex, totalPos);
    StartCoroutine(EggPlacementDelay());
}

Routine TutorialEggGameController::EggPlacementDelay() {
    eggFreq = eggs::DrawInterval(eggsFrequency, eggFreq,
                                 [](float lo, float hi) { return Random::Range(lo, hi); });
    // A drawn interval of 1.5 s waits 0.5 s. The wait also breaks the mutual calls; without it the
    // two methods would call each other without end.
    co_await WaitForSeconds{eggFreq / 3};
    KivoScoringSystem* k = KivoScoringSystem::instance();
    // Read after the wait, so a step that changed meanwhile is respected.
    const int step = k ? k->tutorialGuideIndex : 0;
    if (step >= 0 && step <= 2) {
        GameObject* next = egg[size_t(step)].get();
        Transform* from =
            size_t(currentChickIndex) < pos.size() ? pos[size_t(currentChickIndex)].get() : nullptr;
        // An egg still in use is left alone, so a step never has two eggs out.
        if (next && from && !next->activeSelf()) {
            if (k)
                k->StartCoroutine(k->SpriteAnimation(chickImage[size_t(currentChickIndex)],
                                                     chickAnimSprites, 0.03f, 0, nullptr));
            // Placed before it is activated, so it doesn't flash up where it last ended.
            next->transform()->set_position(from->position());
            next->SetActive(true);
        }
    }
    // Goes on even when nothing was laid.
    EggsRandomPlacement();
}

void TutorialEggGameController::TutorialMouseKillBonus() {
    KivoScoringSystem* k = KivoScoringSystem::instance();
    if (!k) return;
    k->CommentDisplay(true, guidText.get());
    k->StartCoroutine(k->TutorialGuideTextOff(guidText, 0.75f));
    eggs::PlayBonus(bonusAnim.get());
    // Outside the 0 to 2 range that lays eggs, so laying stops while the cycle keeps turning.
    k->tutorialGuideIndex = 4;
    if (BasketMovement* basket = basketMovement.get()) StartCoroutine(basket->BasketReset());
}

void TutorialEggGameController::GoldenEggPlacement() {
    const int at = Random::Range(0, 5);
    GameObject* golden = egg[2].get();
    // The draw can exceed the nests in pos; the egg then appears where it already is.
    Transform* from = size_t(at) < pos.size() ? pos[size_t(at)].get() : nullptr;
    if (golden) {
        if (from) golden->transform()->set_position(from->position());
        golden->SetActive(true);
    }
    if (secondShelfChicks) secondShelfChicks->SetActive(true);
}

}  // namespace kq
