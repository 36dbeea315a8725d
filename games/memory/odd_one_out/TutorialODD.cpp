// The odd-one-out tutorial.
#include "games/memory/odd_one_out/TutorialODD.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/GameTexts.h"
#include "framework/KivoScoringSystem.h"
#include "games/memory/odd_one_out/OddManager.h"
#include "games/memory/odd_one_out/OddRules.h"
#include "games/memory/odd_one_out/PieceODD.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"
#include "services/rtl/ArabicLineFixer.h"

namespace kq {

std::string OddText(const std::string& key, const std::string& fallback) {
    return GameText(key, fallback);
}

void TutorialODD::Awake() {
    instance_ = Ref<TutorialODD>(this);
}

void TutorialODD::OnDestroy() {
    // Clears the shared instance only if it is still this one, so destroying an older tutorial
    // does not drop a newer one.
    if (instance_.get() == this) instance_ = {};
}

void TutorialODD::Start() {
    // Runs without end from here on, so SetAttempt and SelectPiece only have to show or hide the
    // hand and never restart its pulse.
    if (Transform* h = hand.get())
        Tweens::Scale(h, 1.2f, 0.5f)
            ->SetEase(Ease::Linear)
            ->SetLoops(-1, LoopType::Yoyo)
            ->SetUpdate(true);
    if (OddManager* m = OddManager::Instance()) m->StartTutorial();
    SetAttempt();
}

void TutorialODD::Comment(const std::string& key, const std::string& fallback) {
    Text* label = InstructionText.get();
    if (!label) return;
    SetMultiLineText(label, OddText(key, fallback), 9);
    // Starts each comment from nothing, so that even a repeated text visibly grows in again.
    label->transform()->set_localScale({0, 0, 0});
    Tweens::Scale(label->transform(), 1.0f, 0.3f)->SetEase(Ease::Linear);
}

void TutorialODD::SetAttempt() {
    if (Transform* h = hand.get()) h->gameObject()->SetActive(false);
    Comment("Find_the_odd_one_21", "Find the odd one out");
    elementsUsed.clear();
    // Counted before the layout: a start of 5 gives 4, 3, 2, 1 and 0 during the five attempts, and
    // SelectPiece ends the tutorial when it finds 0.
    --totalAttempt;
    HideOddPieces(elementsPlaces);
    const std::array<int, odd::kFamilies> sizes = {
        int(blueSprites.size()), int(yellowSprites.size()), int(greenSprites.size())};
    const odd::Pick pick = odd::TwoColourItems(sizes, draw);
    const std::vector<SpritePtr>* families[3] = {&blueSprites, &yellowSprites, &greenSprites};
    // An index beyond the list gives no picture instead of reading past the end. This can happen
    // with an empty family, for which the rules still return index 0.
    auto sprite = [&](int family, int index) -> SpritePtr {
        const auto& list = *families[family];
        return index < int(list.size()) ? list[size_t(index)] : nullptr;
    };
    // A fresh copy for each attempt, so whatever the placing does to it, elementsPlaces keeps the
    // full board.
    _elementsPlaces = elementsPlaces;
    const odd::Split split = odd::GuideSplit(totalElements);
    // The odd piece goes first, because the hand below takes elementsUsed.back() as its place.
    // Placing B or C earlier would send the hand to a wrong piece.
    PlaceOddPiece(_elementsPlaces, elementsUsed, sprite(pick.abFamily, pick.a), true, draw);
    // The hand points at the odd piece in the first attempts, half a second after the layout.
    const bool withHand = totalAttempt > 2;
    if (withHand && !elementsUsed.empty()) {
        Ref<TutorialODD> self(this);
        Ref<Transform> place = elementsUsed.back();
        // The number before this layout is counted. The first attempt keeps 0 and the callback
        // expects 1; if another layout has come since, the count is 2 and the hand stays away.
        const int attempt = attemptsLaidOut;
        Tweens::DelayedCall(
            0.5f,
            [self, place, attempt] {
                TutorialODD* t = self.get();
                Transform* h = t ? t->hand.get() : nullptr;
                // Not once that attempt is answered.
                if (!h || !place || t->answering_ || t->attemptsLaidOut != attempt + 1) return;
                h->SetParent(place.get(), false);
                h->set_localPosition({0, 0, 0});
                h->gameObject()->SetActive(true);
            },
            false, this);
    }
    handShown.push_back(withHand);
    for (int k = 0; k < split.b; ++k)
        PlaceOddPiece(_elementsPlaces, elementsUsed, sprite(pick.abFamily, pick.b), false, draw);
    for (int k = 0; k < split.c; ++k)
        PlaceOddPiece(_elementsPlaces, elementsUsed, sprite(pick.cFamily, pick.c), false, draw);
    for (const Ref<Transform>& place : elementsUsed) {
        if (!place || place->childCount() == 0) continue;
        if (auto* piece = place->GetChild(0)->gameObject()->GetComponent<PieceODD>()) {
            // The scene builder leaves the pieces inactive, so they must be switched on as well as
            // faded in.
            piece->gameObject()->SetActive(true);
            piece->Appearing(true);
        }
    }
    // Taps count again only now that the whole board is laid out.
    answering_ = false;
    ++attemptsLaidOut;
}

void TutorialODD::SelectPiece(Transform* piece) {
    // One answer per attempt: a second tap during the wait would schedule another SetAttempt and
    // use up an attempt.
    if (answering_ || !piece) return;
    answering_ = true;
    for (const Ref<Transform>& place : elementsUsed)
        if (place && place->childCount() > 0)
            if (auto* p = place->GetChild(0)->gameObject()->GetComponent<PieceODD>())
                p->Appearing(false);
    PieceODD* tapped = piece->gameObject()->GetComponent<PieceODD>();
    // A tapped object without a PieceODD counts as a wrong answer.
    const bool right = tapped && tapped->single;
    ShowOddMark(rightWrongTemplate, transform(), piece, right ? correctImg : wrongImg);
    if (Transform* h = hand.get()) h->gameObject()->SetActive(false);
    if (right) {
        Comment("well_done_21", "Well done!");
        PlaySound(correctClip);
    } else {
        Comment("you_made_a_bad_21", "That one is shown more than once.");
        PlaySound(wrongClip);
    }
    Ref<TutorialODD> self(this);
    // The next layout comes at 1.2 seconds, while the old pieces are still fading from 1.0 to 1.3;
    // Appearing stops that fade.
    Tweens::DelayedCall(
        1.2f,
        [self] {
            TutorialODD* t = self.get();
            if (!t) return;
            // After the last attempt answering_ stays true, so further taps do nothing while the
            // end panel comes up.
            if (t->totalAttempt <= 0) {
                if (KivoScoringSystem* scorer = KivoScoringSystem::instance())
                    scorer->StartCoroutine(
                        scorer->TutorialEndPanelShow(t->tutorialEndObj, t->tutorialPlayObj));
            } else {
                t->SetAttempt();
            }
        },
        false, this);
}

void TutorialODD::SetMultiLineText(Text* _text, const std::string& _val, int totalWordInLine) {
    // The kq:: is needed: without it the name would find this method, which would call itself
    // without end.
    kq::SetMultiLineText(_text, _val, totalWordInLine);
}

void TutorialODD::PlaySound(const AudioClipPtr& clip) {
    Media::PlaySound(gameObject(), clip, 1.0f, "answer");
}

}  // namespace kq
