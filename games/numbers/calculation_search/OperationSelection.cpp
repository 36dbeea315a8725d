// The operation pop-up.
#include "games/numbers/calculation_search/OperationSelection.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/Arabic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "games/numbers/calculation_search/CalculationSearchManager.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"

namespace kq {

namespace {

// Fills the pop-up with translated words, plays its entrance and passes the chosen sign on. Start
// writes the labels through Write, which keeps a label's existing text when the translation is
// missing or empty, then shrinks box, buttons and words to nothing and grows them in nested tween
// callbacks. SelectOperation hands the sign to the manager and hides the pop-up.
void Write(const Ref<Text>& label, const std::string& key) {
    Text* t = label.get();
    if (!t || !GamesTranslationManager::game_Translation) return;
    const std::string value = GamesTranslationManager::game_Translation->games.gameInfo.Get(key);
    if (value.empty()) return;
    t->set_text(value);
}

}  // namespace

void OperationSelection::Start() {
    rtl = GlobalScript::RightToLeft();
    Write(InstructionText, "find_two_numbers_closest_to_15");
    Write(SumText, "sum_operation_15");
    Write(SubstractText, "subtract_operation_15");
    Write(MultiplyText, "multiply_operation_15");
    Write(DivideText, "divide_operation_15");
    Time::timeScale = 1.0f;

    Transform* box = PopupBox.get();
    if (!box) return;
    std::vector<Ref<Transform>> children;
    box->set_localScale({0, 0, 0});
    for (Transform* child : box->children()) {
        child->set_localScale({0, 0, 0});
        if (Transform* inner = child->GetChild(0)) inner->set_localScale({0, 0, 0});
        // Kept as Refs because the callbacks run later, when a button may be gone.
        children.push_back(Ref<Transform>(child));
    }
    // The box grows for 0.3 s, then the buttons take 0.3 s and 0.1 s, then their first children
    // 0.2 s, about 0.9 s in all. The box's settling from 1.1 to 1 overlaps the buttons' growth.
    Tweens::Scale(box, 1.1f, 0.3f)->OnComplete([boxRef = Ref<Transform>(box), children] {
        if (Transform* b = boxRef.get()) Tweens::Scale(b, 1.0f, 0.1f);
        for (const auto& c : children) {
            Transform* child = c.get();
            if (!child) continue;
            Tweens::Scale(child, 1.1f, 0.3f)->OnComplete([c] {
                Transform* ch = c.get();
                if (!ch) return;
                Tweens::Scale(ch, 1.0f, 0.1f)->OnComplete([c] {
                    if (Transform* x = c.get())
                        if (Transform* inner = x->GetChild(0)) Tweens::Scale(inner, 1.0f, 0.2f);
                });
            });
        }
    });
}

void OperationSelection::SelectOperation(const std::string& operation) {
    if (CalculationSearchManager* m = CalculationSearchManager::Instance()) m->StartGame(operation);
    gameObject()->SetActive(false);
}

}  // namespace kq
