// The odd-one-out start panel demo.
#include "games/memory/odd_one_out/MainMenuODD.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/AnswerMark.h"
#include "games/memory/odd_one_out/OddRules.h"

namespace kq {

namespace {

// By convention the piece is the first child of its place; a place without children gives null and
// is skipped by the callers.
Image* PieceImage(Transform* place) {
    if (!place || place->childCount() == 0) return nullptr;
    return place->GetChild(0)->gameObject()->GetComponent<Image>();
}

}  // namespace

void MainMenuODD::Start() {
    SetAttempt();
}

// Lays out one demo board and schedules its whole cycle: the hand at 1.0 s, the tap at 1.5 s, and
// at 2.7 s another call to this method. The loop consists of these calls, each building a fresh
// one-off sequence.
void MainMenuODD::SetAttempt() {
    if (Transform* h = hand.get()) h->gameObject()->SetActive(false);
    elementsUsed.clear();
    // All places are cleared, not just those used last time, because the new draw may pick
    // different ones.
    for (const Ref<Transform>& place : elementsPlaces)
        if (Image* i = PieceImage(place.get())) i->gameObject()->SetActive(false);
    const std::array<int, odd::kFamilies> sizes = {
        int(blueSprites.size()), int(yellowSprites.size()), int(greenSprites.size())};
    const odd::Pick pick = odd::TwoColourItems(sizes, draw);
    const std::vector<SpritePtr>* families[3] = {&blueSprites, &yellowSprites, &greenSprites};
    // A working copy that the draws use up, leaving the scene's own list whole for the next cycle.
    _elementsPlaces = elementsPlaces;
    auto place = [&](int family, int index) {
        if (_elementsPlaces.empty()) return;
        // Taking the drawn place out of the copy prevents two pieces landing on one place. With
        // six places the first draw is from 0 to 5 and the next from 0 to 4.
        const int at = draw(0, int(_elementsPlaces.size()) - 1);
        Transform* p = _elementsPlaces[size_t(at)].get();
        _elementsPlaces.erase(_elementsPlaces.begin() + at);
        Image* image = PieceImage(p);
        if (!image) return;
        const auto& list = *families[family];
        // An index past the end of the family gives an empty sprite, and the size is then worked
        // out from 140 by 140.
        image->sprite = index < int(list.size()) ? list[size_t(index)] : nullptr;
        const Vector2 native = image->sprite
                                   ? Vector2(image->sprite->rect.width, image->sprite->rect.height)
                                   : Vector2(140, 140);
        if (auto* rt = dynamic_cast<RectTransform*>(image->transform()))
            rt->set_sizeDelta(odd::PieceSize(native));
        elementsUsed.push_back(Ref<Transform>(p));
    };
    const odd::Split split = odd::GuideSplit(totalElements);
    // The odd piece must be placed first: the hand, the tap and the mark all take the front of
    // elementsUsed as the right answer.
    place(pick.abFamily, pick.a);
    for (int k = 0; k < split.b; ++k) place(pick.abFamily, pick.b);
    for (int k = 0; k < split.c; ++k) place(pick.cFamily, pick.c);
    for (const Ref<Transform>& p : elementsUsed) {
        if (Image* i = PieceImage(p.get())) {
            i->gameObject()->SetActive(true);
            // Ends any tween still running on the image before its alpha is set to 0, so an old
            // fade out cannot work against the new fade in. The colour assignment also removes the
            // grey left by the last tap.
            Tweens::Kill(i);
            i->color = {1, 1, 1, 0};
            UITweens::Fade(i, 1, 0.3f)->SetEase(Ease::Linear);
        }
    }
    ++cycles;
    Ref<MainMenuODD> self(this);
    Sequence* s = Tweens::Sequence(this);
    // The callbacks go through a Ref, since the panel may be gone by the time they run.
    s->InsertCallback(1.0f, [self] {
        MainMenuODD* d = self.get();
        if (!d || d->elementsUsed.empty()) return;
        Transform* a = d->elementsUsed.front().get();
        if (Transform* h = d->hand.get(); h && a) {
            // The hand becomes a child of the place itself, so it has to come after the piece
            // there, as PieceImage takes child 0.
            h->SetParent(a, false);
            h->set_localPosition({0, 0, 0});
            h->gameObject()->SetActive(true);
        }
        // Greys the piece to about 78 percent brightness as a pressed look, half a second before
        // the tap.
        if (Image* i = PieceImage(a)) i->color = {200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
    });
    s->InsertCallback(1.5f, [self] {
        if (MainMenuODD* d = self.get()) d->Tap();
    });
    s->InsertCallback(2.7f, [self] {
        if (MainMenuODD* d = self.get()) d->SetAttempt();
    });
}

// Plays the answer at 1.5 s of the cycle. The 0.3 s fade is over by 1.8 s, well before the next
// board at 2.7 s.
void MainMenuODD::Tap() {
    if (Transform* h = hand.get()) h->gameObject()->SetActive(false);
    for (const Ref<Transform>& p : elementsUsed)
        if (Image* i = PieceImage(p.get())) UITweens::Fade(i, 0, 0.3f)->SetEase(Ease::Linear);
    Media::PlaySound(gameObject(), correctClip, 1.0f, "answer");
    if (elementsUsed.empty() || !elementsUsed.front()) return;
    // The mark pops in now, shrinks at 2.5 s of the cycle (1 s from now) and goes.
    AnswerMark::Show(rightWrongTemplate, transform(), elementsUsed.front()->position(), correctImg);
}

}  // namespace kq
