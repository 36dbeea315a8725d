// A balloon fish crossing the sky: it moves while released and meets the marks of the scene.
#include "games/numbers/fish_arithmetic/FishMovement.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/text/Arabic.h"
#include "engine/ui/Text.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "games/numbers/fish_arithmetic/FishGameManager.h"
#include "games/numbers/fish_arithmetic/FishRules.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"

namespace kq {

// Drives one balloon fish from its start position through the trigger marks on its way. Enabling
// it rewinds it and sets it moving; an NFT mark asks the manager for the next release, an MM mark
// can halt the tutorial's fish, and an e mark ends the run as a miss. The manager then deactivates
// the fish, so its next activation starts a fresh run.
void FishMovement::Awake() {
    iniPos = transform()->localPosition();
}

void FishMovement::OnEnable() {
    transform()->set_localPosition(iniPos);
    move = true;
    collisionIndex = 0;
}

void FishMovement::FixedUpdate() {
    // Steps in the play area's units, so the speed is the same whatever the window's size.
    if (move) transform()->set_localPosition(transform()->localPosition() + forwardVector);
}

// Finds the fish by looking for its own object in the manager's array; 0 also stands for a missing
// manager or an unlisted fish.
int FishMovement::Slot() const {
    if (FishGameManager* m = FishGameManager::instance())
        for (int i = 0; i < fish::kSlots; ++i)
            if (m->fish[size_t(i)].get() == gameObject()) return i;
    return 0;
}

void FishMovement::OnTriggerEnter2D(Collider2D* other) {
    FishGameManager* m = FishGameManager::instance();
    if (!m || !other) return;
    GameObject* mark = other->gameObject();
    if (mark->CompareTag("NFT")) {
        collisionIndex += 1;
        m->FishMovementIndexController();
    } else if (mark->CompareTag("MM") && tutorialFishBool && GamePlayUIController::tutorialBool) {
        // With move off, the fish waits here and an e mark cannot count it as missed; clearing
        // tutorialFishBool makes this stop happen once.
        move = false;
        tutorialFishBool = false;
        if (Text* guide = tutorialGuideText.get()) {
            std::string line;
            if (GamesTranslationManager::game_Translation)
                line =
                    GamesTranslationManager::game_Translation->games.gameInfo.tutorialstatment1_1;
            if (line.empty()) line = "Type the answer on the keypad, then press ENTER";
            guide->set_text(line);
            if (KivoScoringSystem* scorer = KivoScoringSystem::instance())
                scorer->StartCoroutine(scorer->TutorialGuideTextOff(guide, 3.0f));
        }
        m->StartCoroutine(m->TutorialButtonAnim());
    } else if (mark->CompareTag("e") && move) {
        // WrongAnswer reads currentFishNum, so it is set first. Clearing move keeps a second
        // contact from counting again until OnEnable restores it.
        currentFishNum = Slot();
        move = false;
        if (GamePlayUIController::tutorialBool)
            m->FishRepositioning(currentFishNum);  // the tutorial's misses cost nothing
        else
            m->WrongAnswer();
    }
}

}  // namespace kq
