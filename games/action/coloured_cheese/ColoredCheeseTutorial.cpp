// The coloured cheese tutorial.
#include "games/action/coloured_cheese/ColoredCheeseTutorial.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/GameInput.h"
#include "framework/GameTexts.h"
#include "framework/KivoScoringSystem.h"
#include "framework/Media.h"
#include "games/action/coloured_cheese/ColoredCheeseManager.h"
#include "games/action/coloured_cheese/MiceHandler.h"
#include "services/GlobalScript.h"
#include "services/rtl/RtlLabel.h"

namespace kq {

namespace {
// Runs the lessons as a state machine stepped by the mouse: each stop mark it touches calls
// CheckTutorial, which moves tutorialStateCC on to the next lesson. Most lessons pause the game by
// setting the manager's play state to None, which halts the mouse. The two swipe lessons then wait
// in Update for the right gesture and end in Resume, while the timed ones run through
// InstructionPause; both ways hand back the Tutorial state. The last mark leaves the state at None
// and opens the end panel through the scoring system.
ColoredCheeseManager* M() {
    return ColoredCheeseManager::Instance();
}
void MouseRuns(bool on) {
    if (MiceHandler* mouse = MiceHandler::Instance()) mouse->SetAnimator(on);
}
void Show(const Ref<GameObject>& o, bool shown) {
    if (GameObject* g = o.get()) g->SetActive(shown);
}
}  // namespace

void ColoredCheeseTutorial::Awake() {
    instance_ = Ref<ColoredCheeseTutorial>(this);
}

void ColoredCheeseTutorial::OnDestroy() {
    // Clears the pointer only while it still names this object, so a tutorial that registered
    // later keeps its place.
    if (instance_.get() == this) instance_ = nullptr;
}

void ColoredCheeseTutorial::Start() {
    Show(path1, false);
    Show(path2, false);
    if (RectTransform* h = hand.get()) h->gameObject()->SetActive(false);
    // The first stop mark must find DrawPath_0, so this is set before StartTutorial lets the run
    // begin.
    tutorialStateCC = TutorialStateCC::DrawPath_0;
    if (GameObject* a = arrow.get()) {
        // The bob is on the child's local position, so PointArrow can move the parent without
        // disturbing the endless tween.
        if (a->transform()->childCount() > 0)
            Tweens::LocalMoveY(a->transform()->GetChild(0), 0.8f, 0.6f)
                ->SetEase(Ease::Linear)
                ->SetLoops(-1, LoopType::Yoyo);
        a->SetActive(false);
    }
    // Starts at zero size so that the first ShowInstruction has something to grow from.
    if (Text* t = instructionMessage.get()) t->transform()->set_localScale(Vector3::zero());
    // The tutorial panel is showing: the run starts in the game's own scene.
    if (ColoredCheeseManager* m = M()) m->StartTutorial();
}

// Fills the message and grows it to full size. A single line is set directly, or through the
// right-to-left helper when the language needs it; longer texts go through the multi-line helper.
void ColoredCheeseTutorial::ShowInstruction(const std::string& key, bool singleLine,
                                            float scaleIn) {
    Text* t = instructionMessage.get();
    if (!t) return;
    t->gameObject()->SetActive(true);
    const std::string text = GameText(key, "");
    if (singleLine && GlobalScript::RightToLeft())
        SetRtlText(t, text);
    else if (singleLine)
        t->set_text(text);
    else
        SetMultiLineText(t, text, 10);
    // A shrink left over from the previous lesson would fight the new growth, so it is stopped
    // first.
    Tweens::Kill(t->transform());
    Tweens::Scale(t->transform(), 1.0f, scaleIn)->SetEase(Ease::Linear)->SetUpdate(true);
}

// Slides the hand from where it stands to the given height in one second, over and over. The
// caller must place the hand first, because that position is the start of each loop.
void ColoredCheeseTutorial::HandLoop(float to) {
    RectTransform* h = hand.get();
    if (!h) return;
    Tweens::Kill(h);
    UITweens::AnchorPosY(h, to, 1.0f)->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Restart);
}

void ColoredCheeseTutorial::PointArrow(Transform* at) {
    GameObject* a = arrow.get();
    if (!a || !at) return;
    const Vector3 p = at->position();
    // The arrow hangs 0.9 above the target and keeps its own depth: a target at y 1.0 puts it at
    // 1.9.
    a->transform()->set_position({p.x, p.y + 0.9f, a->transform()->position().z});
    a->SetActive(true);
}

// The case label is the step just finished, and its body enters the next one. At the first mark
// DrawPath_0 becomes DrawPath_1, which is the state Update then expects for the upward swipe.
void ColoredCheeseTutorial::CheckTutorial() {
    switch (tutorialStateCC) {
        case TutorialStateCC::DrawPath_0:
            tutorialStateCC = TutorialStateCC::DrawPath_1;
            Show(path1, true);
            if (RectTransform* h = hand.get()) {
                h->gameObject()->SetActive(true);
                // From -620 to -400 the hand moves up, showing the swipe that Update accepts in
                // DrawPath_1; the next lesson runs it the other way.
                h->set_anchoredPosition({0, -620});
            }
            HandLoop(-400);
            SwipeLessonWait("draw_path_instruction_16");
            break;
        case TutorialStateCC::DrawPath_1:
            tutorialStateCC = TutorialStateCC::WronCheese;
            if (RectTransform* h = hand.get()) {
                Tweens::Kill(h);
                h->set_anchoredPosition({0, -400});
                h->gameObject()->SetActive(true);
            }
            HandLoop(-620);
            Show(path2, true);
            SwipeLessonWait("diffrent_color_instruction_16");
            break;
        case TutorialStateCC::DrawPath_2:
            break;  // no step leads here
        case TutorialStateCC::WronCheese:
            tutorialStateCC = TutorialStateCC::Hole;
            PointArrow(hole.get());
            StartCoroutine(InstructionPause("hole_instruction_16", 5));
            break;
        case TutorialStateCC::Hole:
            tutorialStateCC = TutorialStateCC::Pepper;
            PointArrow(pepper.get());
            StartCoroutine(InstructionPause("pepper_instruction_16", 5));
            break;
        case TutorialStateCC::Pepper:
            tutorialStateCC = TutorialStateCC::ColorPortion;
            // No arrow for this lesson; the pause before it has already hidden the arrow.
            StartCoroutine(InstructionPause("color_portion_instruction_16", 7));
            break;
        case TutorialStateCC::ColorPortion:
            tutorialStateCC = TutorialStateCC::MouseTrap;
            PointArrow(mouseTrap.get());
            StartCoroutine(InstructionPause("mousetrap_instruction_16", 5));
            break;
        case TutorialStateCC::MouseTrap:
            tutorialStateCC = TutorialStateCC::Congratulation;
            // No pause here: the mouse runs on to the last mark, but its own swipes no longer
            // change the lane.
            if (MiceHandler* mouse = MiceHandler::Instance()) mouse->changeLane = false;
            break;
        case TutorialStateCC::Congratulation:
            // A further mark must not start a second end panel.
            if (endShown) break;
            endShown = true;
            ColoredCheeseManager::SetState(ColoreCheeseGameState::None);
            ShowInstruction("congratulations_16", true, 0.1f);
            StartCoroutine(EndPanel());
            break;
    }
}

void ColoredCheeseTutorial::SwipeLessonWait(const std::string& key) {
    ColoredCheeseManager::SetState(ColoreCheeseGameState::None);
    MouseRuns(false);
    ShowInstruction(key, false, 0.3f);
    // Forgets a press made before the pause, so the lesson needs a whole swipe of its own.
    touchDown = false;
}

// Holds the game for the given seconds plus half a second for the text to shrink: 5 gives 5.5 in
// all. The key is taken by value because the coroutine can outlive the caller's string.
Routine ColoredCheeseTutorial::InstructionPause(std::string key, float seconds) {
    ShowInstruction(key, false, 0.3f);
    ColoredCheeseManager::SetState(ColoreCheeseGameState::None);
    MouseRuns(false);
    co_await WaitForSeconds{seconds};
    if (Text* t = instructionMessage.get()) {
        Tweens::Kill(t->transform());
        Tweens::Scale(t->transform(), 0.0f, 0.1f)->SetEase(Ease::Linear)->SetUpdate(true);
    }
    co_await WaitForSeconds{0.5f};
    Show(arrow, false);
    MouseRuns(true);
    // The state comes back last, after the arrow is gone and the animation is on, and with it
    // MiceHandler moves the mouse again.
    ColoredCheeseManager::SetState(ColoreCheeseGameState::Tutorial);
}

void ColoredCheeseTutorial::Resume() {
    if (RectTransform* h = hand.get()) {
        Tweens::Kill(h);
        h->gameObject()->SetActive(false);
    }
    if (Text* t = instructionMessage.get()) {
        Tweens::Kill(t->transform());
        Tweens::Scale(t->transform(), 0.0f, 0.1f)->SetEase(Ease::Linear)->SetUpdate(true);
    }
    MouseRuns(true);
    ColoredCheeseManager::SetState(ColoreCheeseGameState::Tutorial);
}

void ColoredCheeseTutorial::Update() {
    // Outside the pauses MiceHandler reads the swipes itself, so one gesture is not handled twice.
    if (ColoredCheeseManager::State() != ColoreCheeseGameState::None) return;
    Camera* cam = Camera::main();
    if (!cam) return;
    if (GameInput::GetMouseButtonDown(0)) {
        startPosition = cam->ScreenToWorldPoint(Input::mousePosition());
        touchDown = true;
    }
    // A release counts only after a press seen in this pause.
    if (!GameInput::GetMouseButtonUp(0) || !touchDown) return;
    endPosition = cam->ScreenToWorldPoint(Input::mousePosition());
    const float dy = endPosition.y - startPosition.y;
    MiceHandler* mouse = MiceHandler::Instance();
    // The distance is in world units: from y -0.1 to 0.15 is 0.25 and passes, while 0.1 is too
    // short and the lesson goes on waiting. The state test keeps a downward swipe from ending the
    // upward lesson.
    if (dy >= 0.2f && tutorialStateCC == TutorialStateCC::DrawPath_1) {
        if (mouse) mouse->MoveLane(-1);
        Show(path1, false);
        Resume();
    } else if (dy <= -0.2f && tutorialStateCC == TutorialStateCC::WronCheese) {
        if (mouse) {
            mouse->MoveLane(1);
            // From here on the player may change lanes freely through MiceHandler, until the mark
            // after the mousetrap lesson.
            mouse->changeLane = true;
        }
        Show(path2, false);
        Resume();
    }
    startPosition = endPosition = Vector3::zero();
    touchDown = false;
}

Routine ColoredCheeseTutorial::EndPanel() {
    co_await WaitForSecondsRealtime{0.5f};
    if (KivoScoringSystem* k = KivoScoringSystem::instance())
        k->StartCoroutine(k->TutorialEndPanelShow(tutorialEndObj, tutorialPlayObj));
}

void ColoredCheeseTutorial::TakeChees() {
    Media::PlaySound(gameObject(), eatSound, 0.4f, "eat");
}

}  // namespace kq
