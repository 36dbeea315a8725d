// The fish game's problem generator: draws a problem onto the balloon of the slot sent out last.
#include "games/numbers/fish_arithmetic/RandomNumberAssignment.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/KivoScoringSystem.h"
#include "games/numbers/fish_arithmetic/FishGameManager.h"

namespace kq {

// Passes the scorer's count of correct answers, or 0 without a scorer, to the problem draw, then
// writes the label to the slot's text and the value to fishGameResult. Awake finds the texts
// through the manager, whose fish array must be filled by then.
void RandomNumberAssignment::Awake() {
    FishGameManager* m = FishGameManager::instance();
    if (!m) return;
    for (int i = 0; i < fish::kSlots; ++i) {
        GameObject* f = m->fish[size_t(i)].get();
        // GetChild(2) needs three children; a slot skipped here keeps an empty text, which the
        // display step tests for.
        if (!f || f->transform()->childCount() < 3) continue;
        baloonText[size_t(i)] = f->transform()->GetChild(2)->gameObject()->GetComponent<Text>();
    }
}

void RandomNumberAssignment::NumberSelection() {
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    fish::NumberSelection(*this, scorer ? scorer->totalCorrectAnswers : 0, fish::ProcessDraw());
}

void RandomNumberAssignment::AthimaticCombinationDisplay() {
    const int slot = FishGameManager::nextFishMovementIndex;
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    fish::Problem p =
        fish::DrawProblem(*this, scorer ? scorer->totalCorrectAnswers : 0, fish::ProcessDraw());
    if (Text* label = baloonText[size_t(slot)].get()) label->set_text(p.label);
    // The value is stored even if the slot has no text.
    fishGameResult[size_t(slot)] = p.value;
}

}  // namespace kq
