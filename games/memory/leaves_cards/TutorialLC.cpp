// The leaves-cards tutorial.
#include "games/memory/leaves_cards/TutorialLC.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/KivoScoringSystem.h"
#include "games/memory/leaves_cards/CardMove.h"
#include "games/memory/leaves_cards/LeavesCard.h"
#include "games/memory/leaves_cards/LeavesOption.h"

namespace kq {

namespace {
// Runs the tutorial one answer at a time: ClickToResult judges the front card, locks the buttons
// and counts down totalLeaves, then SetLeaves times the card's removal, the unlocking and the
// hand's next place. The count must drop before SetLeaves runs, since SetLeaves reads it to tell
// whether another card follows. When it reaches zero the buttons stay locked and a delayed call
// opens the end panel.
constexpr float kGrow = 45;
constexpr float kSayGrow = 0.3f;
}  // namespace

void TutorialLC::Start() {
    Say(kInstruction);
    // The pulse loops without end (-1), so it is started once here; later code only moves, hides
    // and shows the hand.
    if (Transform* h = hand.get())
        Tweens::Scale(h, 1.2f, 0.5f)
            ->SetEase(Ease::Linear)
            ->SetLoops(-1, LoopType::Yoyo)
            ->SetUpdate(true);
    PlaceHand();
}

void TutorialLC::Say(const std::string& line) {
    Text* label = InstructionText.get();
    if (!label) return;
    // The same English words in every language, not shaped.
    label->set_text(line);
    // A growth still running from the last line would go on writing the scale, so it is stopped
    // before the label is reset to zero.
    Tweens::Kill(label->transform());
    label->transform()->set_localScale({0, 0, 1});
    Tweens::Scale(label->transform(), 1.0f, kSayGrow)->SetEase(Ease::Linear);
}

void TutorialLC::PlaceHand() {
    Transform* h = hand.get();
    LeavesCard* card = card_move::CardOf(card_move::Front(leavesTran.get()));
    if (!h || !card) return;
    // Only a small red card sends the hand right; every other kind sends it left. The scene's
    // first card is small red, so the hand starts on the right.
    Transform* at =
        card->leavesCardType == LeavesCardType::SmallRedLeave ? rightBtn.get() : leftBtn.get();
    if (at) h->set_position(at->position());
    h->gameObject()->SetActive(true);
}

void TutorialLC::SetButtonsInteractable(bool on) {
    for (const Ref<Button>& b : allButtons)
        if (b) b->set_interactable(on);
}

void TutorialLC::ClickToResult(GameObject* option) {
    RectTransform* front = card_move::Front(leavesTran.get());
    LeavesCard* card = card_move::CardOf(front);
    // Once the count is used up further clicks do nothing, so the end panel is not scheduled
    // twice.
    if (!option || !card || totalLeaves <= 0) return;
    if (Transform* h = hand.get()) h->gameObject()->SetActive(false);
    SetButtonsInteractable(false);
    const LeavesOption* chosen = option->GetComponent<LeavesOption>();
    // An option without a LeavesOption counts as a wrong answer and still uses up one of the five.
    const bool correct = chosen && chosen->leavesCardType == card->leavesCardType;
    if (correct) {
        Debug::Log("<============ Correct ==============>");
        PlaySound(correctClip);
        Say(kWellDone);
    } else {
        Debug::Log("<============ Wrong ==============>");
        PlaySound(wrongClip);
        Say(kBadChoice);
        card_move::ShowWrongMark(rightWrongTemplate, tutorialPanel.get(), front, wrongImg);
    }
    --totalLeaves;
    SetLeaves(correct, option);
    if (totalLeaves > 0) return;
    Ref<TutorialLC> self(this);
    Tweens::DelayedCall(
        card_move::EndDelay(correct),
        [self] {
            TutorialLC* t = self.get();
            KivoScoringSystem* scorer = KivoScoringSystem::instance();
            // If the tutorial or the scorer is gone by now, the panel is neither opened nor
            // counted.
            if (!t || !scorer) return;
            ++t->endPanelsOpened;
            scorer->StartCoroutine(
                scorer->TutorialEndPanelShow(t->tutorialEndObj, t->tutorialPlayObj));
        },
        false, this);
}

void TutorialLC::SetLeaves(bool correct, GameObject* optionSelected) {
    RectTransform* front =
        card_move::Begin(leavesTran.get(), optionSelected, correct, this, otherChilds).front;
    if (!front) return;
    Ref<TutorialLC> self(this);
    Ref<RectTransform> f(front);
    const float back = card_move::BackAt(correct);
    Tweens::DelayedCall(
        back,
        [self, f] {
            TutorialLC* t = self.get();
            if (!t) return;
            // The tutorial's stack is never refilled.
            card_move::Remove(f.get());
            // Unlocked only after the answered card is removed, so the next click is judged
            // against the new front card. After the fifth answer the count is 0 and the lock
            // stays.
            if (t->totalLeaves > 0) t->SetButtonsInteractable(true);
            t->PlaceHand();
        },
        false, this);
    // The answer's line stays 1.2 s after the card's removal when right and 2.0 s when wrong, then
    // the instruction returns.
    Tweens::DelayedCall(
        back + (correct ? 1.2f : 2.0f),
        [self] {
            if (TutorialLC* t = self.get()) t->Say(kInstruction);
        },
        false, this);
    // The last card: the stack stays.
    if (totalLeaves > 0)
        card_move::AdvanceAfterAnswer(leavesTran.get(), front, correct, kGrow, this);
}

void TutorialLC::PlaySound(const AudioClipPtr& currentClip) {
    Media::PlaySound(gameObject(), currentClip, 1.0f, "answer");
}

}  // namespace kq
