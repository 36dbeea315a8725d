// The leaves-cards menu demo.
#include "games/memory/leaves_cards/MainMenuLC.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "games/memory/leaves_cards/CardMove.h"
#include "games/memory/leaves_cards/LeavesCard.h"
#include "games/memory/leaves_cards/LeavesOption.h"

namespace kq {

// Plays the menu's stack by itself in an endless chain: ChangeLeaf takes the next side and times
// the press, Evaluate judges it against the front card, SetLeaves moves the cards, and Evaluate
// then calls ChangeLeaf again. _indexSeq holds the presses still to come and is refilled from
// indexSeq when it runs out.
void MainMenuLC::Start() {
    ChangeLeaf();
}

void MainMenuLC::ChangeLeaf() {
    // An empty order gives the demo nothing to press.
    if (_indexSeq.empty()) _indexSeq = indexSeq;
    if (_indexSeq.empty()) return;
    const bool left = _indexSeq.front() == 0;
    // Taken off before the press is shown, so the next call reads the next side. With the scene's
    // 0, 1, 1, 0, 1 the sixth call finds the list empty, refills it and presses left again.
    _indexSeq.erase(_indexSeq.begin());
    Ref<Image> picture = left ? leftBtn : rightBtn;
    Ref<MainMenuLC> self(this);
    Sequence* s = Tweens::Sequence(this);
    s->InsertCallback(1.0f, [picture] {
        if (Image* i = picture.get()) i->color = {200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
    });
    s->InsertCallback(1.2f, [picture] {
        if (Image* i = picture.get()) i->color = Color::white();
    });
    // The tint lasts from 1.0 s to 1.2 s and the verdict follows at 1.35 s. Evaluate starts the
    // next round, so presses come 1.35 s apart.
    s->InsertCallback(1.35f, [self, left] {
        if (MainMenuLC* d = self.get()) d->Evaluate(left);
    });
}

void MainMenuLC::Evaluate(bool left) {
    GameObject* option = (left ? topLeft_Img : topRight_Img).get();
    RectTransform* front = card_move::Front(leavesTran.get());
    const LeavesCard* card = card_move::CardOf(front);
    const LeavesOption* kind = option ? option->GetComponent<LeavesOption>() : nullptr;
    // A missing card, option or kind makes the press wrong rather than skipping it, so the chain
    // goes on.
    const bool correct = card && kind && kind->leavesCardType == card->leavesCardType;
    ++presses;
    if (correct) {
        ++rightPresses;
        PlaySound(correctClip);
    } else {
        PlaySound(wrongClip);
        card_move::ShowWrongMark(rightWrongTemplate, mainMenuPanel.get(), front, wrongImg);
    }
    SetLeaves(correct, option);
    ChangeLeaf();
}

void MainMenuLC::SetLeaves(bool correct, GameObject* optionSelected) {
    // The front card's old place at the back is kept by value, because the delayed call needs it
    // after Advance has moved the other cards.
    const card_move::Begun move =
        card_move::Begin(leavesTran.get(), optionSelected, correct, this, otherChilds);
    RectTransform* front = move.front;
    if (!front) return;
    const card_move::Place back = move.back;
    // The demo moves the others up at once, a wrong press too.
    card_move::Advance(leavesTran.get(), front, kGrow, card_move::kAdvance);
    Ref<RectTransform> f(front);
    Tweens::DelayedCall(
        card_move::BackAt(correct),
        [f, back] {
            // The card keeps its leaf: the demo's cards cycle.
            card_move::MakeBackCard(f.get(), back.position, back.size);
        },
        false, this);
}

void MainMenuLC::PlaySound(const AudioClipPtr& currentClip) {
    Media::PlaySound(gameObject(), currentClip, 1.0f, "answer");
}

}  // namespace kq
