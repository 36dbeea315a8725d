// The peanut of a squirrel puzzle.
#include "games/memory/squirrel/PeanutMovements.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "framework/GamePlayUIController.h"
#include "games/memory/squirrel/SquirrelController.h"
#include "games/memory/squirrel/SquirrelMainAnimController.h"
#include "games/memory/squirrel/TutorialSquirrelController.h"

namespace kq {

// Flies the peanut in straight legs and lets the areas it touches decide what happens next.
// FixedUpdate moves it along peanutDir while Flying reports that the current mode's choice is
// made. BranchInteraction writes the shared directionAngle just before a branch, and
// OnTriggerEnter2D takes it over as the new leg. Baskets and similar areas queue prints that
// appear after a delay, and an accepted exit goes through ReachExit to the controller of the
// running mode and ends the flight.
PeanutMovements::Mode PeanutMovements::CurrentMode() {
    if (SquirrelMainAnimController::mainMenuAnimBool) return Mode::Demo;
    if (GamePlayUIController::tutorialBool) return Mode::Tutorial;
    return Mode::Play;
}

void PeanutMovements::Awake() {
    iniDir = peanutDir;
    peanantImage = Ref<Image>(GetComponent<Image>());
    // This replaces any speed set earlier. The name registered below is the one the Invoke calls
    // in OnTriggerEnter2D use, so the two spellings must match.
    peanutSpeed = 500;
    DefineMethod("EnablingPeanutPrint", [this] { EnablingPeanutPrint(); });
}

// An accepted exit deactivates the peanut, so enabling it again restores the resting picture.
// Clearing the flag lets the first step of the next flight change the picture once more.
void PeanutMovements::OnEnable() {
    if (Image* i = peanantImage.get()) i->sprite = startPeanutSprite;
    peanantMoveBool = false;
}

// Each mode has its own flag for the choice. In the tutorial and the play, a missing controller
// counts as no choice, and the peanut stays where it is.
bool PeanutMovements::Flying() const {
    switch (CurrentMode()) {
        case Mode::Demo:
            return SquirrelMainAnimController::buttonClicked;
        case Mode::Tutorial: {
            TutorialSquirrelController* t = TutorialSquirrelController::instance();
            return t && t->buttonClicked;
        }
        case Mode::Play:
        default: {
            SquirrelController* c = SquirrelController::instance();
            return c && c->buttonClicked;
        }
    }
}

void PeanutMovements::FixedUpdate() {
    if (!Flying()) return;
    // Moved in the board's reference units at each physics step, so the speed is the same at
    // any window size and no contact is stepped over.
    float speed = peanutSpeed;
    // The demo flies at 500 / 1.5, about 333 units a second. In a step of 0.02 seconds that is
    // about 6.7 units, against 10 in the play.
    if (CurrentMode() == Mode::Demo) speed /= 1.5f;
    transform()->set_localPosition(transform()->localPosition() +
                                   peanutDir * (speed * Time::deltaTime));
    if (!peanantMoveBool) {
        if (Image* i = peanantImage.get()) i->sprite = peanantMovingBool;
        peanantMoveBool = true;
    }
}

void PeanutMovements::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    GameObject* touched = other->gameObject();
    const Mode mode = CurrentMode();
    if (touched->CompareTag("branch")) {
        // The branch's trigger must have been crossed first, since it stores the turn: a peanut
        // flying up at {0, 1, 0} that finds {1, 0, 0} here goes on to the right.
        peanutDir = directionAngle;
        if (Transform* branch = touched->transform()->parent();
            branch && branch->childCount() > 0) {
            Transform* picture = branch->GetChild(0);
            picture->gameObject()->SetActive(true);
            firstBranchCollision = true;
            // Moving onto the picture starts the new leg from the branch's own position, so the
            // overshoot of the last step is not carried along.
            transform()->set_position(picture->position());
        }
        if (mode == Mode::Demo) {
            if (SquirrelMainAnimController* d = SquirrelMainAnimController::instance())
                d->ObstacleHitSound();
        } else if (mode == Mode::Tutorial) {
            if (TutorialSquirrelController* t = TutorialSquirrelController::instance())
                t->NutSound();
        } else if (SquirrelController* c = SquirrelController::instance()) {
            c->NutSound();
        }
    }
    if (touched->CompareTag("exit")) {
        // Past the last marker nothing is left to meet: the flight ends there, branch or not.
        const bool edge = treeEdge && touched->transform()->parent() == treeEdge.get();
        // An exit touched before any branch is ignored unless it belongs to the tree's edge, so a
        // peanut can start near an exit and fly past it.
        if (firstBranchCollision || edge) {
            peanutDir = directionAngle;
            ReachExit(touched);
            // The next flight must meet a branch of its own before an exit counts. The controller
            // is told first, while the peanut is still active.
            firstBranchCollision = false;
            gameObject()->SetActive(false);
            return;
        }
    }
    if (touched->CompareTag("basket")) {
        if (Image* i = touched->GetComponent<Image>()) peanutShadow.push_back(Ref<Image>(i));
        PeanutPrint(touched);
        // The print shows once the peanut has moved on: in 0.15 seconds it covers 75 units at full
        // speed and 50 in the demo.
        Invoke("EnablingPeanutPrint", 0.15f);
    }
    // This print is queued in the same way but keeps its place, as PeanutPrint is not called to
    // line it up.
    if (touched->CompareTag("be")) {
        peanutPrintG = Ref<GameObject>(touched);
        if (Image* i = touched->GetComponent<Image>()) peanutShadow.push_back(Ref<Image>(i));
        Invoke("EnablingPeanutPrint", 0.15f);
    }
}

void PeanutMovements::ReachExit(GameObject* exit) {
    switch (CurrentMode()) {
        case Mode::Demo:
            if (SquirrelMainAnimController* d = SquirrelMainAnimController::instance())
                d->ExitReached(this, exit);
            break;
        case Mode::Tutorial:
            if (TutorialSquirrelController* t = TutorialSquirrelController::instance())
                t->ExitReached(this, exit);
            break;
        case Mode::Play:
            if (SquirrelController* c = SquirrelController::instance()) c->ExitReached(exit);
            break;
    }
}

// With the peanut flying up at x = 120, a print at {100, 300} moves to {120, 300, 0}. The exact
// comparisons rely on directions being whole unit vectors, as the branches' defaults are.
void PeanutMovements::PeanutPrint(GameObject* print) {
    peanutPrintG = Ref<GameObject>(print);
    Transform* p = print->transform();
    const Vector3 at = p->position(), me = transform()->position();
    // Lined up with the flight: across it the print takes the peanut's line.
    if (peanutDir.x == 1 || peanutDir.x == -1)
        p->set_position({at.x, me.y, 0});
    else if (peanutDir.x == 0)
        p->set_position({me.x, at.y, 0});
}

// One call shows one print. As the delays are equal, two prints touched within 0.15 seconds appear
// in the order they were met. A touched area without an Image queues nothing but still causes a
// call, so the queue can be empty here.
void PeanutMovements::EnablingPeanutPrint() {
    if (peanutShadow.empty()) return;
    if (Image* i = peanutShadow.front().get()) i->set_enabled(true);
    peanutShadow.erase(peanutShadow.begin());
}

}  // namespace kq
