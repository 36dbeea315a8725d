// A falling egg.
#include "games/action/eggs_farm/EggsMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "games/action/eggs_farm/EggGameController.h"
#include "games/action/eggs_farm/EggsFarmTexts.h"
#include "games/action/eggs_farm/TutorialEggGameController.h"

namespace kq {

namespace {

// The tutorial's guide line, when the tutorial runs.
Text* Guide() {
    // Null outside the tutorial; SetGuideText accepts that and does nothing.
    TutorialEggGameController* t = TutorialEggGameController::instance();
    return t ? t->guidText.get() : nullptr;
}

void TellInGuide(const std::string& key, float volume) {
    KivoScoringSystem* k = KivoScoringSystem::instance();
    Text* guide = Guide();
    eggs::SetGuideText(guide, key);
    if (!k) return;
    // Runs on the scorer and not on the egg, because the egg switches its own object off about 0.4
    // s after landing.
    k->StartCoroutine(k->TutorialGuideTextOff(Ref<Text>(guide), 0.75f));
    k->PlaySound(k->wrongAnswerSound, volume, "wrong");
}

}  // namespace

void EggsMovement::Awake() {
    eggImage = Ref<Image>(gameObject()->GetComponent<Image>());
    eggBoxCollider = Ref<BoxCollider2D>(gameObject()->GetComponent<BoxCollider2D>());
    // Taken once, before the first fall; BrokenEggReset brings the egg back here each time.
    iniPos = transform()->localPosition();
}

void EggsMovement::Start() {
    moveDownward = {0, -1, 0};
    eggTerminated = false;
}

// Makes a reused egg ready to fall: FloorContact may have left the collider off and BrokenEggAnim
// the last breaking frame showing.
void EggsMovement::OnEnable() {
    eggTerminated = false;
    if (eggImage) eggImage->sprite = regulareEgg;
    if (eggBoxCollider) eggBoxCollider->set_enabled(true);
}

void EggsMovement::Update() {
    if (eggTerminated) return;
    // Both speeds are shared by all eggs, so raising one also speeds up eggs already in the air.
    const float speed = GamePlayUIController::tutorialBool ? TutorialEggGameController::eggsSpeed
                                                           : EggGameController::eggsSpeed;
    // Canvas units: the fall is the same at every window size.
    transform()->set_localPosition(transform()->localPosition() +
                                   moveDownward * (speed * Time::deltaTime));
}

bool EggsMovement::ImageShown() const {
    return eggImage && eggImage->enabled() && eggImage->gameObject()->activeInHierarchy();
}

void EggsMovement::OnTriggerEnter2D(Collider2D* other) {
    if (other && other->gameObject()->tag == "fl") FloorContact();
}

void EggsMovement::FloorContact() {
    if (ImageShown()) {
        // With the collider off, the egg cannot report the same landing again while it breaks.
        if (eggBoxCollider) eggBoxCollider->set_enabled(false);
        StartCoroutine(BrokenEggAnim());
    }
    // From here on the landing counts even when the picture is hidden and no breaking is played.
    KivoScoringSystem* k = KivoScoringSystem::instance();
    const bool tutorial = GamePlayUIController::tutorialBool;
    const std::string& tag = gameObject()->tag;
    if (tag == "be") {
        // Only step 1 of the tutorial is waiting for a black egg to land. Moving to step 2 means
        // that later black eggs only play the sound below.
        if (k && k->tutorialGuideIndex == 1) {
            k->tutorialGuideIndex = 2;
            k->CommentDisplay(true, Guide());
            k->StartCoroutine(k->TutorialGuideTextOff(Ref<Text>(Guide()), 0.75f));
        }
        if (k) k->PlaySound(k->wrongAnswerSound, 0.15f, "wrong");
    } else if (tag == "ne") {
        // The tutorial explains the lost egg and takes no life; in play the same landing costs
        // one.
        if (tutorial) {
            TellInGuide("normalEggFallText", 0.15f);
        } else if (k && k->healthIndex >= 0) {
            // Once no life is left, eggs still landing change nothing.
            if (EggGameController* c = EggGameController::instance()) c->HealthBarAnim();
            k->WrongAnswer();
            k->HealthBar();
        }
    } else if (tag == "ge" && tutorial) {
        // A golden egg lost in play matches no branch, so it costs nothing and makes no sound
        // here.
        TellInGuide("goldenEggFallText", 0.15f);
    }
}

Routine EggsMovement::BrokenEggAnim() {
    // eggTerminated is still false during this wait, so Update keeps the egg falling for another
    // 0.1 s before it stops to break.
    co_await WaitForSeconds{0.1f};
    eggTerminated = true;
    if (!ImageShown()) co_return;
    // Bounded by the list as well as by ten, so a shorter frame list is played to its end. Ten
    // frames take at least 0.1 s.
    for (size_t i = 0; i < animSprites.size() && i < 10; ++i) {
        if (eggImage) eggImage->sprite = animSprites[i];
        co_await WaitForSeconds{0.01f};
    }
    StartCoroutine(BrokenEggReset());
}

Routine EggsMovement::BrokenEggReset() {
    // Holds the last breaking frame for 0.2 s before the egg is put back.
    co_await WaitForSeconds{0.2f};
    eggTerminated = false;
    if (eggImage) eggImage->sprite = regulareEgg;
    if (eggBoxCollider) eggBoxCollider->set_enabled(true);
    transform()->set_localPosition(iniPos);
    // Comes last, once picture, collider and position are restored, so the pool gets back an egg
    // that can be launched at once.
    gameObject()->SetActive(false);
}

}  // namespace kq
