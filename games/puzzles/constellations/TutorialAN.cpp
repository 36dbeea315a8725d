// The constellation tutorial.
#include "games/puzzles/constellations/TutorialAN.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "framework/Timer.h"
#include "games/puzzles/constellations/AstronomyLineScript.h"
#include "games/puzzles/constellations/AstronomyManager.h"
#include "games/puzzles/constellations/AttemptHandler.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"
#include "services/rtl/ArabicLineFixer.h"

namespace kq {

void TutorialAN::Awake() {
    instance_ = Ref<TutorialAN>(this);
}

void TutorialAN::OnDestroy() {
    // The instance is cleared only if it is still this object; otherwise destroying an old
    // tutorial would wipe out the reference to a newer one.
    if (instance_.get() == this) instance_ = {};
}

void TutorialAN::OnEnable() {
    // The tutorial panel is up: the manager plays the tutorial, with the clock stopped.
    GamePlayUIController::tutorialBool = true;
    // Both flags are set before StartTutorial, so the manager already sees the tutorial mode and a
    // stopped clock when it runs.
    Timer::timerBool = false;
    if (AstronomyManager* m = AstronomyManager::Instance()) m->StartTutorial();
}

void TutorialAN::Start() {
    StartDrawing();
}

void TutorialAN::StartDrawing() {
    // Resetting the state first makes CompleteStep take its opening branch: the hand is hidden,
    // the first instruction appears and the state moves on. This is what lets a wrong drawing
    // restart the tutorial through the same method.
    tutorialStatAN = TutorialStatAN::draw_The_Same;
    CompleteStep();
    if (AttemptHandler* a = attemptHandler.get()) {
        // BuildAttempt leaves the attempt inactive, so it has to be shown before its data is set.
        a->gameObject()->SetActive(true);
        a->SetData();
    }
}

void TutorialAN::SetInstruction(const std::string& key) {
    Text* label = InstructionText.get();
    if (!label) return;
    const std::string text =
        GamesTranslationManager::game_Translation
            ? GamesTranslationManager::game_Translation->games.gameInfo.Get(key)
            : "";
    // A scale tween still running from the previous instruction would keep writing the scale, so
    // it is stopped before the text is reset to zero and grown again.
    Tweens::Kill(label->transform());
    label->transform()->set_localScale({0, 0, 1});
    Tweens::Scale(label->transform(), 1.0f, 0.3f)->SetEase(Ease::Linear);
    if (GlobalScript::RightToLeft()) {
        if (ArabicLineFixer* fixer = ArabicLineFixer::instance())
            fixer->SetArabicText(label, text, 4);
    } else {
        label->set_text(text);
    }
}

void TutorialAN::CompleteStep() {
    // The first call after StartDrawing shows the drawing instruction and advances the state. The
    // next one falls through to the second text and the hand. The state then stays put, so further
    // calls restart the hand at the first line.
    if (tutorialStatAN == TutorialStatAN::draw_The_Same) {
        SetHandActive(false);
        SetInstruction("Draw_the_same_constellation_19");
        tutorialStatAN = TutorialStatAN::drag_Your_Finger;
        return;
    }
    SetInstruction("gamePlayTutorialEndText_19");
    // The hand must be active before MoveHand, which returns at once for an inactive one.
    SetHandActive(true);
    MoveHand();
}

void TutorialAN::SetHandActive(bool _val) {
    // Showing and hiding both rewind to the first line. Killing the tweens also breaks the endless
    // chain in MoveHand, whose completion callback would otherwise start the next move.
    indCorrectS = 0;
    if (Transform* hand = handTrans.get()) {
        Tweens::Kill(hand);
        Tweens::Kill(hand->gameObject());
        hand->gameObject()->SetActive(_val);
    }
}

// Moves the hand along one solution line in a second, then calls itself from the completion
// callback for the next. With three lines the index runs 0, 1, 2, 0. A missing star or an inactive
// hand ends the chain.
void TutorialAN::MoveHand() {
    Transform* hand = handTrans.get();
    AttemptHandler* a = attemptHandler.get();
    if (!hand || !a || a->solution.empty() || !hand->gameObject()->activeSelf()) return;
    if (indCorrectS >= int(a->solution.size())) indCorrectS = 0;
    const auto [from, to] = constellations::LineStars(a->solution[std::size_t(indCorrectS)]);
    GameObject* sa = a->FindStar(from);
    GameObject* sb = a->FindStar(to);
    if (!sa || !sb) return;
    // The hand jumps to the line's first star, so consecutive lines need not share a star.
    hand->set_position(sa->transform()->position());
    Ref<TutorialAN> self(this);
    Tweens::Move(hand, sb->transform()->position(), 1.0f)
        ->SetEase(Ease::Linear)
        ->OnComplete([self] {
            TutorialAN* t = self.get();
            if (!t) return;
            AttemptHandler* h = t->attemptHandler.get();
            t->indCorrectS += 1;
            if (!h || t->indCorrectS >= int(h->solution.size())) t->indCorrectS = 0;
            t->MoveHand();
        });
}

void TutorialAN::TutorialAttemptCorrect(bool correct) {
    if (correct) {
        // The coroutine belongs to the scoring system, so it does not depend on this panel, passed
        // to it as tutorialPlayObj, staying active.
        if (KivoScoringSystem* s = KivoScoringSystem::instance())
            s->StartCoroutine(s->TutorialEndPanelShow(tutorialEndObj, tutorialPlayObj));
        return;
    }
    StartDrawing();
}

void TutorialAN::ClickToGetStarted() {
    if (AstronomyManager* m = AstronomyManager::Instance())
        if (AstronomyLineScript* ls = m->lineScript.get()) ls->DestroyAllLine();
}

}  // namespace kq
