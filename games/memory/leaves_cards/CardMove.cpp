// The shared card move.
#include "games/memory/leaves_cards/CardMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/AnswerMark.h"
#include "games/memory/leaves_cards/LeavesCard.h"

namespace kq::card_move {

// Animates a stack of cards after an answer and edits the stack's child list, which is the only
// record of order here: first child at the back, last child in front. Begin reads the stack and
// sends the front card off, AdvanceAfterAnswer moves the rest up, and MakeBackCard or Remove
// settles the card that left. The back card's place has to be read before the advance moves it.
// The card that left stays a child of the stack until it is settled, so the advance is told which
// card to skip.
std::vector<RectTransform*> Cards(Transform* stack) {
    std::vector<RectTransform*> out;
    if (!stack) return out;
    for (int i = 0; i < stack->childCount(); ++i) {
        Transform* child = stack->GetChild(i);
        if (!child->IsAlive() || !child->gameObject()->IsAlive()) continue;
        if (auto* rt = dynamic_cast<RectTransform*>(child)) out.push_back(rt);
    }
    return out;
}

RectTransform* Front(Transform* stack) {
    const std::vector<RectTransform*> cards = Cards(stack);
    return cards.empty() ? nullptr : cards.back();
}

LeavesCard* CardOf(Transform* card) {
    return card ? card->gameObject()->GetComponent<LeavesCard>() : nullptr;
}

std::vector<Ref<Transform>> Others(Transform* stack, Transform* front) {
    std::vector<Ref<Transform>> out;
    for (RectTransform* c : Cards(stack))
        if (c != front) out.push_back(Ref<Transform>(c));
    return out;
}

Place BackPlace(Transform* stack) {
    const std::vector<RectTransform*> cards = Cards(stack);
    if (cards.empty()) return {};
    return {cards.front()->anchoredPosition(), cards.front()->sizeDelta()};
}

void SendOff(RectTransform* card, Transform* option, bool correct, Object* owner) {
    if (!card) return;
    if (correct) {
        const Vector3 to = option ? option->position() : card->position();
        Sequence* s = Tweens::Sequence(card);
        // Move and first shrink both start at 0 and the vanish starts at 0.15 s, so the card is
        // gone at 0.2 s, the moment BackAt(true) gives for settling it.
        s->Insert(0, Tweens::Move(card, to, kFlight)->SetEase(Ease::Linear));
        s->Insert(0, Tweens::Scale(card, 0.3f, kFlight)->SetEase(Ease::Linear));
        s->Insert(kFlight, Tweens::Scale(card, 0.0f, kVanish)->SetEase(Ease::Linear));
        return;
    }
    // Starting at +15 and turning to -15 makes the endless yoyo swing evenly about upright: seven
    // half swings of 0.1 s fit in the 0.7 s shake.
    card->set_localEulerAngles({0, 0, kSwing});
    Tweens::LocalRotate(card, {0, 0, -kSwing}, kSwingHalf)
        ->SetEase(Ease::Linear)
        ->SetLoops(-1, LoopType::Yoyo);
    Ref<RectTransform> ref(card);
    Tweens::DelayedCall(
        kShake,
        [ref] {
            RectTransform* c = ref.get();
            if (!c) return;
            // The swing loops without end, so it has to be stopped here or it would go on turning
            // the card during the drop. The drop then ends at 0.7 + 0.3 = 1 s, which is
            // BackAt(false).
            Tweens::Kill(c->gameObject());
            c->set_localEulerAngles({0, 0, 0});
            UITweens::AnchorPosY(c, kDropY, kDrop)->SetEase(Ease::Linear);
            if (Image* image = c->gameObject()->GetComponent<Image>())
                UITweens::Fade(image, 0, kDrop)->SetEase(Ease::Linear);
        },
        false, owner);
}

void Advance(Transform* stack, Transform* front, float grow, float seconds) {
    std::vector<RectTransform*> others;
    for (RectTransform* c : Cards(stack))
        if (c != front) others.push_back(c);
    // The current y and size are the base of the new targets below. Read halfway through an
    // earlier advance, they would leave the cards between places from then on.
    for (RectTransform* c : others) Tweens::Complete(c);
    for (size_t i = 0; i < others.size(); ++i) {
        RectTransform* c = others[i];
        // Going from the back, the next card's y is read before that card gets its own tween. Two
        // cards at y 270 and 170 go to 170 and 0.
        const float y = i + 1 < others.size() ? others[i + 1]->anchoredPosition().y : 0.0f;
        UITweens::AnchorPosY(c, y, seconds)->SetEase(Ease::Linear);
        UITweens::SizeDelta(c, c->sizeDelta() + Vector2(grow, grow), seconds)
            ->SetEase(Ease::Linear);
    }
}

Begun Begin(Transform* stack, GameObject* option, bool correct, Object* owner,
            std::vector<Ref<Transform>>& others) {
    Begun b;
    b.front = Front(stack);
    // On an empty stack `others` keeps whatever the caller had in it.
    if (!b.front) return b;
    b.back = BackPlace(stack);
    others = Others(stack, b.front);
    SendOff(b.front, option ? option->transform() : nullptr, correct, owner);
    return b;
}

void AdvanceAfterAnswer(Transform* stack, RectTransform* front, bool correct, float grow,
                        Object* owner) {
    if (correct) {
        Advance(stack, front, grow, kAdvance);
        return;
    }
    Ref<Transform> s(stack);
    Ref<RectTransform> f(front);
    Tweens::DelayedCall(
        AdvanceAt(correct),
        [s, f, grow] {
            if (s) Advance(s.get(), f.get(), grow, kAdvance);
        },
        false, owner);
}

void MakeBackCard(RectTransform* card, Vector2 position, Vector2 size) {
    if (!card) return;
    // A tween still running would write over the values set below. The scale needs its reset
    // because a right answer's flight ends at 0, and the fade restores the alpha that a wrong
    // answer's drop took away.
    Tweens::Kill(card->gameObject());
    card->SetAsFirstSibling();
    card->set_anchoredPosition(position);
    card->set_sizeDelta(size);
    card->set_localScale({1, 1, 1});
    card->set_localEulerAngles({0, 0, 0});
    if (Image* image = card->gameObject()->GetComponent<Image>())
        UITweens::Fade(image, 1, kBackFade)->SetEase(Ease::Linear);
}

void Remove(RectTransform* card) {
    if (!card) return;
    Tweens::Kill(card->gameObject());
    card->gameObject()->SetActive(false);
    // Detaching takes the card out of the child list at once, so Cards and Front stop seeing it
    // without waiting for the destruction.
    card->SetParent(nullptr, false);
    Object::Destroy(card->gameObject());
}

void ShowWrongMark(const Prefab& markTemplate, Transform* parent, Transform* card,
                   const SpritePtr& picture) {
    if (!card) return;
    AnswerMark::Options o;
    o.shrinkAt = kMarkShrinkAt;
    AnswerMark::Show(markTemplate, parent, card->position(), picture, o);
}

}  // namespace kq::card_move
