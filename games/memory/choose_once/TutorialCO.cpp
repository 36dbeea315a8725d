// The choose-once tutorial.
#include "games/memory/choose_once/TutorialCO.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/AnswerMark.h"
#include "framework/GameTexts.h"
#include "framework/KivoScoringSystem.h"
#include "games/memory/choose_once/ChooseOnceManager.h"
#include "services/GlobalScript.h"
#include "services/rtl/ArabicLineFixer.h"

namespace kq {

void TutorialCO::Awake() {
    instance_ = Ref<TutorialCO>(this);
}

void TutorialCO::OnDestroy() {
    // Clears the shared reference only while it still points here, so destroying an older tutorial
    // does not drop a newer one that has registered since.
    if (instance_.get() == this) instance_ = {};
}

void TutorialCO::Start() {
    if (ChooseOnceManager* m = ChooseOnceManager::Instance()) m->StartTutorial();
    Write("pick_an_element_20", "Pick an element");
    // Dealing works on this copy, so blueElements keeps the full set.
    _elementsClone = blueElements;
    // SetAttempt asks the meal how many new elements to lay out, so the meal must be started
    // first.
    meal = choose_once::StartMeal(int(blueElements.size()), 0);
    SetAttempt();
}

void TutorialCO::Write(const std::string& key, const std::string& fallback) {
    Text* label = InstructionText.get();
    if (!label) return;
    SetMultiLineText(label, ChooseOnceText(key, fallback), 9);
    // The label starts at scale zero and grows to full size in 0.3 seconds, so each new line pops
    // in.
    label->transform()->set_localScale({0, 0, 0});
    Tweens::Scale(label->transform(), 1.0f, 0.3f)->SetEase(Ease::Linear);
}

void TutorialCO::SetAttempt() {
    // Counted when a board is laid out, not when it is answered: from 2, the first board leaves 1
    // and the second 0, so the answer to the second ends the tutorial.
    --tutorialAttempt;
    const int n = choose_once::NewElementsOfAttempt(meal);
    DealElements(_elementsClone, elementsUsed, n, elementsPlaces, draw);
    // Picks are accepted again only once the new board is dealt; until then SelectElement ignores
    // them.
    answering_ = false;
    ++attemptsLaidOut;
}

void TutorialCO::SelectElement(Transform* element) {
    if (answering_ || !element) return;
    answering_ = true;
    // A pick is wrong when its code is already in selectedElements. The list starts empty, so the
    // first pick is right; picking "blue-3" again later is wrong. The element's position is still
    // read after this call.
    const std::string code = TakeChoice(elementsUsed, element);
    const bool wrong =
        std::find(selectedElements.begin(), selectedElements.end(), code) != selectedElements.end();
    AnswerMark::Show(rightWrongTemplate, transform(), element->position(),
                     wrong ? wrongImg : correctImg);
    if (wrong) {
        SetText(true);
        PlaySound(wrongClip);
    } else {
        PlaySound(correctClip);
        selectedElements.push_back(code);
    }
    // The call fires 1.2 seconds later, so it holds a Ref and checks it instead of relying on
    // `this`.
    Ref<TutorialCO> self(this);
    Tweens::DelayedCall(
        1.2f,
        [self] {
            TutorialCO* t = self.get();
            if (!t) return;
            // On this path answering_ stays true, so no further pick is taken while the end panel
            // comes up.
            if (t->tutorialAttempt <= 0) {
                if (KivoScoringSystem* scorer = KivoScoringSystem::instance())
                    scorer->StartCoroutine(
                        scorer->TutorialEndPanelShow(t->tutorialEndObj, t->tutorialPlayObj));
                return;
            }
            t->SetAttempt();
            t->SetText(false);
        },
        false, this);
}

void TutorialCO::SetText(bool sameElement) {
    if (sameElement) {
        Write("you_made_a_bad_20", "You picked this one before!");
    } else if (correctCount == 0) {
        // correctCount serves as a flag here: the first call without a repeat shows this line and
        // sets it, and later ones show the longer line.
        Write("Pick_another_element_20", "Pick another element");
        correctCount = 1;
    } else {
        Write("pick_an_element_from_this_list_20",
              "Pick an element from this list that you have not picked yet.");
    }
}

void TutorialCO::SetMultiLineText(Text* _text, const std::string& _val, int totalWordInLine) {
    // The namespace must be spelled out: the member hides the free function of the same name, and
    // an unqualified call would recurse.
    kq::SetMultiLineText(_text, _val, totalWordInLine);
}

void TutorialCO::PlaySound(const AudioClipPtr& clip) {
    Media::PlaySound(gameObject(), clip, 1.0f, "answer");
}

}  // namespace kq
