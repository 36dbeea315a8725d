// The tutorial's halt across the eggs' path.
#include "games/action/eggs_farm/TutorialSupportScript.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider2D.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "games/action/eggs_farm/EggsFarmTexts.h"
#include "games/action/eggs_farm/EggsMovement.h"
#include "games/action/eggs_farm/TutorialEggGameController.h"

namespace kq {

// Stops the current step's egg in mid-fall and shows its guide line. Start also hands the guide
// text to the tutorial controller, which needs it for the mouse bonus. OnTriggerEnter2D then
// matches the egg's tag against the scorer's step, and on a match TutoiralEggMove holds the egg
// and releases it.
void TutorialSupportScript::Start() {
    if (TutorialEggGameController* t = TutorialEggGameController::instance())
        t->guidText = guideText;
    if (PlayerPrefs::GetInt("EggsFarmT", 0) == 0) GamePlayUIController::tutorialBool = true;
}

void TutorialSupportScript::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    GameObject* egg = other->gameObject();
    KivoScoringSystem* k = KivoScoringSystem::instance();
    currentObject = Ref<GameObject>(egg);
    guideIndex = k ? k->tutorialGuideIndex : 0;
    const std::string& tag = egg->tag;
    std::string key;
    // Tag and step must agree: "ne" with 0, "be" with 1, "ge" with 2. Any other pair returns
    // below, so that egg falls through unhindered. Just the first step also plays the basket hint.
    if (tag == "ne" && guideIndex == 0) {
        key = "tutorialstatment1_7";
        if (TutorialEggGameController* t = TutorialEggGameController::instance())
            eggs::PlayHint(t->tutorialBasketAnim.get());
    } else if (tag == "be" && guideIndex == 1) {
        key = "tutorialstatment2_7";
    } else if (tag == "ge" && guideIndex == 2) {
        key = "tutorialstatment3_7";
    } else {
        return;
    }
    StartCoroutine(TutoiralEggMove(Ref<GameObject>(egg), key));
}

// Takes the Ref and the key by value because both must outlive the trigger call that started it.
Routine TutorialSupportScript::TutoiralEggMove(Ref<GameObject> egg, std::string key) {
    auto* movement = egg ? egg->GetComponent<EggsMovement>() : nullptr;
    if (movement) movement->eggTerminated = true;
    KivoScoringSystem* k = KivoScoringSystem::instance();
    // Same 2 s as the halt, so text and egg are released together.
    if (k) k->StartCoroutine(k->TutorialGuideTextOff(guideText, 2.0f));
    eggs::SetGuideText(guideText.get(), key);
    co_await WaitForSeconds{2.0f};
    // Checked and looked up again, since the egg may have been destroyed during the wait.
    if (egg)
        if (auto* m = egg->GetComponent<EggsMovement>()) m->eggTerminated = false;
}

}  // namespace kq
