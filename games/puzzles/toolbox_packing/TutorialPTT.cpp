// The toolbox tutorial.
#include "games/puzzles/toolbox_packing/TutorialPTT.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/KivoScoringSystem.h"
#include "framework/Media.h"
#include "games/puzzles/toolbox_packing/LevelHandlerPTT.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"
#include "services/rtl/ArabicLineFixer.h"

namespace kq {

namespace {

// Takes a pointer to a GameInfo member so that one function serves each text. The English fallback
// is used both when no translation is loaded and when its entry is empty.
std::string GameText(const std::string GameInfo::*key, const char* fallback) {
    if (GamesTranslationManager::game_Translation) {
        const std::string& s = GamesTranslationManager::game_Translation->games.gameInfo.*key;
        if (!s.empty()) return s;
    }
    return fallback;
}

}  // namespace

void TutorialPTT::Awake() {
    instance_ = Ref<TutorialPTT>(this);
}

void TutorialPTT::OnDestroy() {
    // Clears the shared instance only if it still points here, so destroying an older object does
    // not drop a newer one that has registered since.
    if (instance_.get() == this) instance_ = {};
}

void TutorialPTT::Start() {
    if (LevelHandlerPTT* m = LevelHandlerPTT::Instance()) m->StartTutorial();
    if (Transform* p = handParent.get()) p->gameObject()->SetActive(false);
    ChangeBox(false);
}

// Slides the current box out to the left and the next one in from the right; the argument is not
// used. On the last box it starts the ending instead. The cast to int makes an empty list compare
// with -1 rather than a huge unsigned value.
void TutorialPTT::ChangeBox(bool) {
    if (nextIndex == int(boxes.size()) - 1) {
        StartCoroutine(WaitForTutorial());
        return;
    }
    if (nextIndex >= 0)
        if (GameObject* old = boxes[std::size_t(nextIndex)].box.get())
            if (auto* rt = dynamic_cast<RectTransform*>(old->transform()))
                UITweens::AnchorPosX(rt, -1000, 0.4f)->SetEase(Ease::Linear);
    ++nextIndex;
    GameObject* box = boxes[std::size_t(nextIndex)].box.get();
    if (!box) return;
    box->SetActive(true);
    auto* rt = dynamic_cast<RectTransform*>(box->transform());
    if (!rt) return;
    rt->set_anchoredPosition({1000, rt->anchoredPosition().y});
    // The tween may outlast this component, so the callback holds a Ref and tests it instead of
    // capturing `this`. The hint starts only once the box has arrived.
    Ref<TutorialPTT> self(this);
    UITweens::AnchorPosX(rt, 0, 0.3f)->SetEase(Ease::Linear)->OnComplete([self] {
        if (TutorialPTT* t = self.get()) {
            t->tutorialStatusPTT = TutorialStatusPTT::ChangePlace;
            t->CheckTutorialStatus();
        }
    });
}

// Waits in real time, so a time scale of 0 cannot hold it up. The end panel's coroutine is started
// on the scorer, not on this component.
Routine TutorialPTT::WaitForTutorial() {
    co_await WaitForSecondsRealtime{0.5f};
    if (KivoScoringSystem* scorer = KivoScoringSystem::instance())
        scorer->StartCoroutine(scorer->TutorialEndPanelShow(tutorialEndObj, tutorialPlayObj));
}

// Each call performs one step and stores the one for the next call. From ChangePlace it goes to
// HandDisAppear, then BoxCloses, and then alternates between those two until ChangeBox sets
// ChangePlace for a new box.
void TutorialPTT::CheckTutorialStatus() {
    switch (tutorialStatusPTT) {
        case TutorialStatusPTT::ChangePlace:
            StartCoroutine(WaitForMoveHand());
            SetInstruction(
                GameText(&GameInfo::change_the_place_17, "Move the helmet to a free place"));
            tutorialStatusPTT = TutorialStatusPTT::HandDisAppear;
            break;
        case TutorialStatusPTT::BoxCloses:
            CircleAnim();
            SetInstruction(GameText(&GameInfo::so_that_the_toolsbox_17,
                                    "Tap the helmet so that the toolbox closes"));
            tutorialStatusPTT = TutorialStatusPTT::HandDisAppear;
            break;
        case TutorialStatusPTT::HandDisAppear:
            if (Transform* p = handParent.get()) p->gameObject()->SetActive(false);
            tutorialStatusPTT = TutorialStatusPTT::BoxCloses;
            break;
    }
}

void TutorialPTT::SetInstruction(const std::string& text) {
    Text* label = instructionText.get();
    if (!label) return;
    if (GlobalScript::RightToLeft() && ArabicLineFixer::instance())
        ArabicLineFixer::instance()->SetArabicText(label, text, 10);
    else
        label->set_text(text);
    // Ends a pop-in still running from the previous text before the scale goes back to 0, so two
    // tweens do not drive the same label. SetUpdate(true) lets the text grow while WaitForMoveHand
    // has the time scale at 0.
    Tweens::Kill(label->transform());
    label->transform()->set_localScale({0, 0, 0});
    Tweens::Scale(label->transform(), Vector3{1, 1, 1}, 0.3f)
        ->SetEase(Ease::Linear)
        ->SetUpdate(true);
}

// Brings the pointer to a known rest state: tweens stopped, hand at full size, circle shrunk to
// nothing, and the parent on the current box's helmet. Both hints call it first, so they start
// from the same place and sizes.
void TutorialPTT::StopPointer() {
    Transform* p = handParent.get();
    if (p) Tweens::Kill(p);
    if (Transform* h = hand.get()) {
        Tweens::Kill(h);
        h->set_localScale({1, 1, 1});
    }
    if (Transform* c = circle.get()) {
        Tweens::Kill(c);
        c->set_localScale({0, 0, 0});
    }
    if (p && nextIndex >= 0 && nextIndex < int(boxes.size()))
        if (Transform* helmet = boxes[std::size_t(nextIndex)].helmet.get())
            p->set_position(helmet->position());
}

// Freezes game time, waits two real seconds, then glides the pointer from the helmet to the target
// cell in one more. The time scale returns to 1 when the glide completes.
Routine TutorialPTT::WaitForMoveHand() {
    Time::timeScale = 0;
    co_await WaitForSecondsRealtime{2.0f};
    StopPointer();
    Transform* p = handParent.get();
    Transform* target = nextIndex >= 0 && nextIndex < int(boxes.size())
                            ? boxes[std::size_t(nextIndex)].handPos.get()
                            : nullptr;
    // Without a pointer or target no tween would run to restore the time scale, so it is restored
    // here before leaving.
    if (!p || !target) {
        Time::timeScale = 1;
        co_return;
    }
    p->gameObject()->SetActive(true);
    Tweens::Move(p, target->position(), 1.0f)
        ->SetEase(Ease::Linear)
        ->SetUpdate(true)
        ->OnComplete([] { Time::timeScale = 1; });
}

// Loops without end until StopPointer kills both tweens. The circle restarts from 0 each time like
// a ripple, while the hand swings between 1 and 1.2.
void TutorialPTT::CircleAnim() {
    if (Transform* p = handParent.get()) p->gameObject()->SetActive(true);
    StopPointer();
    if (Transform* c = circle.get())
        Tweens::Scale(c, Vector3{1, 1, 1}, 0.5f)
            ->SetEase(Ease::Linear)
            ->SetUpdate(true)
            ->SetLoops(-1, LoopType::Restart);
    if (Transform* h = hand.get())
        Tweens::Scale(h, Vector3{1.2f, 1.2f, 1.2f}, 0.5f)
            ->SetEase(Ease::Linear)
            ->SetUpdate(true)
            ->SetLoops(-1, LoopType::Yoyo);
}

// Counts the call even when there is no clip to play. An empty list leaves `clip`
// default-constructed, and it is still passed on with the "praise" label.
void TutorialPTT::PlayCorrectSound() {
    ++correctSounds;
    AudioClipPtr clip;
    if (!correctClips.empty())
        clip = correctClips[std::size_t(Random::Range(0, int(correctClips.size())))];
    Media::PlaySound(gameObject(), clip, 1.0f, "praise");
}

void TutorialPTT::PlayWrongSound() {
    ++wrongSounds;
    Media::PlaySound(gameObject(), wrongClip, 1.0f, "wrong");
}

}  // namespace kq
