// The play's egg pool and laying cycle.
#include "games/action/eggs_farm/EggGameController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "framework/KivoScoringSystem.h"
#include "games/action/eggs_farm/EggsFarmTexts.h"
#include "games/action/eggs_farm/EggsRules.h"

namespace kq {

// Runs a self-renewing laying loop over a prebuilt pool of eggs. Awake fills the pool, Start
// begins the loop, EggsRandomPlacement picks and animates a hen, and EggPlacementDelay releases
// one egg, waits and calls EggsRandomPlacement again. The static speed and interval are shared
// with the basket, which adjusts them after catches.
void EggGameController::Awake() {
    instance_ = Ref<EggGameController>(this);
    healthBarSprites = Sprites::LoadAll("7-AnimNormalEggsBreak");
    const auto layout = eggs::InitialPool();
    Transform* parent = eggs.get();
    auto make = [&](const EggTemplate& t) {
        return Ref<GameObject>(t && parent ? t(parent) : nullptr);
    };
    for (int i = 0; i < eggs::kPoolSize; ++i)
        egg[size_t(i)] = make(layout[size_t(i)] == eggs::EggKind::Black ? blackEgg : normalEgg);
    for (int j = 0; j < eggs::kSpares; ++j) {
        blackEggs[size_t(j)] = make(blackEgg);
        normalRepeatEggs[size_t(j)] = make(normalEgg);
    }
    totalPos = 3;
}

void EggGameController::Start() {
    // The statics outlive this object, so they are set again from the scene values for a new play.
    eggsSpeed = eggSpeed;
    eggsFrequency = eggFreq;
    eggIndex = 0;
    eggMaxIndex = 10;
    EggsRandomPlacement();
}

void EggGameController::EggsRandomPlacement() {
    KivoScoringSystem* k = KivoScoringSystem::instance();
    eggMaxIndex = eggs::PoolTop(k ? k->totalCorrectAnswers : 0, eggMaxIndex);
    // The last hen is saved before the draw because NextHen takes both it and the random pick.
    previousPosIndex = currentChickIndex;
    currentChickIndex = eggs::NextHen(previousPosIndex, totalPos, Random::Range(0, totalPos));
    const int hen = currentChickIndex;
    // Hen 1 uses the second frame set, hens 2 and 4 the third, and hens 0 and 3 the first.
    const std::vector<SpritePtr>& frames = hen == 1               ? chickAnimSprites02
                                           : hen == 2 || hen == 4 ? chickAnimSprites03
                                                                  : chickAnimSprites01;
    if (k)
        k->StartCoroutine(k->SpriteAnimation(chickImage[size_t(hen)], frames, 0.03f, 0, nullptr));
    StartCoroutine(EggPlacementDelay());
}

Routine EggGameController::EggPlacementDelay() {
    eggFreq = eggs::DrawInterval(eggsFrequency, eggFreq,
                                 [](float lo, float hi) { return Random::Range(lo, hi); });
    // The egg drops a third of the way into the interval, then a full interval follows: a draw of
    // 1.5 gives 0.5 s plus 1.5 s, a 2 s round.
    co_await WaitForSeconds{eggFreq / 3};
    GameObject* next = egg[size_t(eggIndex)].get();
    Transform* from = pos[size_t(currentChickIndex)].get();
    // An egg still in use is left where it is; that round releases nothing and the index moves on.
    if (next && from && !next->activeSelf()) {
        next->transform()->set_position(from->position());
        next->SetActive(true);
    }
    co_await WaitForSeconds{eggFreq};
    eggIndex = eggs::NextPoolIndex(eggIndex, eggMaxIndex);
    // This starts a fresh routine as the current one ends. An extra outside call would run a
    // second loop alongside it.
    EggsRandomPlacement();
}

void EggGameController::GoldenEggPlacement() {
    // Drawn from all five positions, even while totalPos is still 3.
    goldenEggpos = Random::Range(0, 5);
    if (GameObject* g = goldenEgg.get()) {
        if (Transform* from = pos[size_t(goldenEggpos)].get())
            g->transform()->set_position(from->position());
        g->SetActive(true);
    }
    if (secondShelfChicks) secondShelfChicks->SetActive(true);
    // From the next round the laying draw covers the second shelf's hens too.
    totalPos = 5;
}

void EggGameController::HealthBarAnim() {
    KivoScoringSystem* k = KivoScoringSystem::instance();
    // The negative test comes before the cast to size_t, which would turn -1 into a huge index.
    if (!k || healthBarSprites.empty() || k->healthIndex < 0 ||
        size_t(k->healthIndex) >= healthBarImage.size())
        return;
    Ref<Image> icon = healthBarImage[size_t(k->healthIndex)];
    if (!icon) return;
    icon->gameObject()->SetActive(true);
    k->StartCoroutine(k->SpriteAnimation(icon, healthBarSprites, 0.07f, 0.005f, [icon] {
        if (icon) icon->gameObject()->SetActive(false);
    }));
}

void EggGameController::MouseKillBonus() {
    KivoScoringSystem* k = KivoScoringSystem::instance();
    if (!k) return;
    k->bonusIndex = k->levelBonusIndex;
    k->CorrectAnswer();
}

}  // namespace kq
