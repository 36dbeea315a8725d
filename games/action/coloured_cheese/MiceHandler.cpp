// The coloured cheese mouse.
#include "games/action/coloured_cheese/MiceHandler.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameInput.h"
#include "framework/KivoScoringSystem.h"
#include "games/action/coloured_cheese/CheeseHandler.h"
#include "games/action/coloured_cheese/CheeseRules.h"
#include "games/action/coloured_cheese/CheeseSpawner.h"
#include "games/action/coloured_cheese/ColorPortionHandler.h"
#include "games/action/coloured_cheese/ColoredCheeseManager.h"
#include "games/action/coloured_cheese/ColoredCheeseTutorial.h"
#include "games/action/coloured_cheese/DestroyObjectCC.h"
#include "games/action/coloured_cheese/MiceBodyHandler.h"

namespace kq {

namespace {
// Drives the mouse along the track and decides what each contact does. Update reads swipes and
// adds to x only while the manager's state is Running or Tutorial, so holes, traps and the end of
// play stop the mouse just by setting another state. OnTriggerEnter2D sorts contacts by tag and
// starts tweens or coroutines that later hand the state back. Lives, lane, speed and colour are
// kept here; lane heights and the level's cheese data come from the manager.
ColoredCheeseManager* M() {
    return ColoredCheeseManager::Instance();
}
bool InTutorial() {
    ColoredCheeseManager* m = M();
    return m && m->InTutorial();
}
// A lane outside the list, or no manager, gives height 0 instead of reading past the end.
float LaneHeight(int lane) {
    ColoredCheeseManager* m = M();
    if (!m || lane < 0 || size_t(lane) >= m->lanePos.size()) return 0.0f;
    return m->lanePos[size_t(lane)];
}
// Used on contact so that the same object cannot trigger a second time.
void SwitchOff(Collider2D* c) {
    if (c) c->set_enabled(false);
}
}  // namespace

void MiceHandler::Awake() {
    instance_ = Ref<MiceHandler>(this);
}

void MiceHandler::OnDestroy() {
    // Leaves the pointer alone if another mouse has registered since.
    if (instance_.get() == this) instance_ = nullptr;
}

SpriteRenderer* MiceHandler::BodyPicture() const {
    GameObject* b = body.get();
    return b ? b->GetComponent<SpriteRenderer>() : nullptr;
}

// Puts the mouse back at the start of a level, in lane 1 at x 0. With miceDataReset false it keeps
// its present colour.
void MiceHandler::ResetData(bool miceDataReset) {
    // A pepper timer from the previous run would otherwise change the speed in the middle of the
    // new one.
    if (OriginalSpeedCou.valid()) StopCoroutine(OriginalSpeedCou);
    OriginalSpeedCou = Coroutine{};
    originalSpeed = cheese::LevelSpeed(ColoredCheeseManager::curruntLevel(), initialSpeed);
    SetAnimator(true);
    // A lane change or hole tween still running would overwrite the position and size set next; a
    // hole can have left the scale at zero.
    Tweens::Kill(transform());
    transform()->set_localScale(Vector3::one());
    transform()->set_position({0, LaneHeight(1), 0});
    speed = InTutorial() ? tutorialSpeed : originalSpeed;
    if (miceDataReset)
        if (ColoredCheeseManager* m = M(); m && !m->cheeseDatasLimited.empty())
            SetData(m->cheeseDatasLimited.front());
    laneNum = 1;
}

// Gives the mouse a colour: the type compared with each cheese, the normal and trapped pictures,
// the running animation and the footprints. Used at a level's start and for each colour portion.
void MiceHandler::SetData(const CheeseData& data) {
    miceType = data.miceAndCheesType;
    if (SpriteRenderer* r = BodyPicture()) r->sprite = data.micSprite;
    miceTrap = data.miceTraped;
    miceSprite = data.micSprite;
    runningAnimation = data.miceRunningAnimation;
    // Only layers that have the state play it, from its beginning.
    if (Animator* a = animator.get())
        for (int layer = 0; layer < a->layerCount(); ++layer)
            if (a->HasState(layer, runningAnimation)) a->Play(runningAnimation, layer, 0.0f);
    if (GameObject* b = body.get())
        if (auto* feet = b->GetComponent<MiceBodyHandler>()) feet->footColor = data.footColor;
}

void MiceHandler::SetAnimator(bool on) {
    if (Animator* a = animator.get()) a->set_enabled(on);
}

// True at the level's normal speed, so false during a boost. Exact comparison works because speed
// is copied from originalSpeed, not calculated back to it.
bool MiceHandler::CheckForPepper() const {
    return speed == originalSpeed;
}

void MiceHandler::Update() {
    // A time scale under one half counts as paused: no swipes and no movement.
    if (Time::timeScale < 0.5f) return;
    const ColoreCheeseGameState s = ColoredCheeseManager::State();
    if (s != ColoreCheeseGameState::Running && s != ColoreCheeseGameState::Tutorial) return;
    Camera* cam = Camera::main();
    if (GameInput::GetMouseButtonDown(0) && cam) {
        startPosition = cam->ScreenToWorldPoint(Input::mousePosition());
        touchDown = true;
    }
    // The swipe is judged on release, and only if its press was seen here and lane changes are
    // allowed.
    if (GameInput::GetMouseButtonUp(0) && changeLane && touchDown && cam) {
        endPosition = cam->ScreenToWorldPoint(Input::mousePosition());
        const int change = cheese::SwipeLaneChange(endPosition.y - startPosition.y);
        if (change != 0) MoveLane(change);
        startPosition = endPosition = Vector3::zero();
        touchDown = false;
    }
    Vector3 p = transform()->position();
    p.x += speed * Time::deltaTime;
    transform()->set_position(p);
}

// The rules choose the target lane, and a result equal to the present lane means no move. The
// tutorial calls this directly for its two swipe lessons.
void MiceHandler::MoveLane(int val) {
    const int to = cheese::MoveLaneTarget(laneNum, val, InTutorial());
    if (to == laneNum) return;
    // Set at once although the move takes 0.1 seconds, so a second swipe in that time counts from
    // the new lane.
    laneNum = to;
    Tweens::Kill(transform());
    Tweens::MoveY(transform(), LaneHeight(to), 0.1f)->SetEase(Ease::Linear);
}

void MiceHandler::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    GameObject* go = other->gameObject();
    ColoredCheeseManager* m = M();
    if (go->CompareTag("lastBg")) {
        if (m) m->MiceMoveToHome();
        StartCoroutine(AnimatorOffAfterHome());
    }
    if (go->CompareTag("Cheese")) {
        CheeseHandler* c = go->GetComponent<CheeseHandler>();
        // Equal types mean the right cheese; the type may have changed at the last colour portion.
        if (c && c->cheeseData.miceAndCheesType == miceType) {
            SwitchOff(other);
            if (m) m->TakeChees();
            c->Taken();
        } else if (c && !loosingLife) {
            SwitchOff(other);
            c->WrongCheese();
            LoseLife();
        }
    }
    if (go->CompareTag("colorPortion")) {
        SwitchOff(other);
        if (auto* p = go->GetComponent<ColorPortionHandler>()) SetData(p->cheeseData);
    }
    // The hole counts only while its centre is level with the mouse or ahead: with the hole at x
    // 5.0, a mouse at 4.6 falls in and one at 5.3 has passed it.
    if (go->CompareTag("hole") && !loosingLife &&
        go->transform()->position().x >= transform()->position().x)
        HandleHole(go, InTutorial());
    if (go->CompareTag("mousetrap") && !loosingLife) {
        SwitchOff(other);
        if (auto* r = go->GetComponent<SpriteRenderer>()) r->sprite = mouseTrap;
        // The tutorial flag is read at the contact and handed on, so the sequence does not depend
        // on later play states.
        StartCoroutine(TrapSequence(InTutorial()));
    }
    if (go->CompareTag("pepper")) {
        SwitchOff(other);
        Object::Destroy(go);
        PepperBoost();
    }
    if (go->CompareTag("cookie")) {
        SwitchOff(other);
        CookieLife(go);
    }
    if (go->CompareTag("stopMice")) {
        SwitchOff(other);
        // Each stop mark advances the tutorial by one step.
        if (ColoredCheeseTutorial* t = ColoredCheeseTutorial::Instance()) t->CheckTutorial();
    }
}

Routine MiceHandler::AnimatorOffAfterHome() {
    co_await WaitForSecondsRealtime{0.9f};
    SetAnimator(false);
}

// Blinks the body and blocks further losses from cheese, holes and traps meanwhile. Three fades of
// 0.5 seconds and a return of 0.5 keep loosingLife set for about two seconds. In the tutorial the
// mouse only blinks.
void MiceHandler::LoseLife() {
    loosingLife = true;
    if (SpriteRenderer* r = BodyPicture()) {
        Ref<SpriteRenderer> p(r);
        Ref<MiceHandler> self(this);
        auto alpha = [p](float a) {
            if (p) p->color.a = a;
        };
        // The tween reads and writes through a checked reference, since the picture can be
        // destroyed before it ends.
        auto get = [p] { return p ? p->color.a : 1.0f; };
        r->color.a = 1;
        Tweens::To<float>(get, alpha, 0.2f, 0.5f, r)
            ->SetEase(Ease::Linear)
            ->SetLoops(3, LoopType::Restart)
            ->OnComplete([p, self, get, alpha] {
                SpriteRenderer* r = p.get();
                if (!r) {
                    // Without a picture there is nothing to fade back, but the flag must still be
                    // cleared or the mouse could not be hurt again.
                    if (self) self->loosingLife = false;
                    return;
                }
                Tweens::To<float>(get, alpha, 1.0f, 0.5f, r)
                    ->SetEase(Ease::Linear)
                    ->OnComplete([self] {
                        if (self) self->loosingLife = false;
                    });
            });
    } else {
        loosingLife = false;
    }
    if (!InTutorial()) DecreaseLife();
}

// An index outside the row of hearts is ignored, so life may exceed the hearts on screen.
void MiceHandler::ShowHeart(int index, bool shown) {
    Transform* parent = lifeParent.get();
    if (!parent || index < 0 || index >= parent->childCount()) return;
    parent->GetChild(index)->gameObject()->SetActive(shown);
}

void MiceHandler::DecreaseLife() {
    // One end of play: a loss that comes after the last one changes nothing.
    if (ColoredCheeseManager::State() == ColoreCheeseGameState::Gameover || life <= 0) return;
    // After the subtraction life is also the index of the heart to remove: going from 3 to 2 hides
    // child 2, the third heart.
    life -= 1;
    if (Transform* parent = lifeParent.get(); parent && life < parent->childCount()) {
        if (parent->GetChild(life)->gameObject()->activeSelf())
            if (ParticleSystem* ps = lifeDestoryPS.get()) {
                // The burst is placed at the heart, or stays where it is if that point cannot be
                // found, and keeps its own depth.
                Vector3 at = HeartWorldPoint(life).value_or(ps->transform()->position());
                at.z = ps->transform()->position().z;
                ps->transform()->set_position(at);
                ps->Play();
            }
    }
    ShowHeart(life, false);
    if (KivoScoringSystem* k = KivoScoringSystem::instance()) k->WrongAnswer();
    // On the last life the state becomes Gameover, which callers such as HoleReturn and
    // TrapSequence check before they resume play.
    if (life <= 0) {
        SetAnimator(false);
        ColoredCheeseManager::SetState(ColoreCheeseGameState::Gameover);
        if (ColoredCheeseManager* m = M()) m->StartGameOverStep();
    }
}

// Pulls the mouse into the hole while it shrinks, both over 0.2 seconds; the end of the shrink
// starts HoleReturn.
void MiceHandler::HandleHole(GameObject* hole, bool tutorial) {
    SwitchOff(hole->GetComponent<Collider2D>());
    // Changing the state stops Update from adding to x, so the tween alone moves the mouse.
    ColoredCheeseManager::SetState(tutorial ? ColoreCheeseGameState::None
                                            : ColoreCheeseGameState::Hole);
    Vector3 at = hole->transform()->position();
    at.z = transform()->position().z;
    Tweens::Kill(transform());
    Tweens::Move(transform(), at, 0.2f)->SetEase(Ease::Linear);
    Ref<MiceHandler> self(this);
    Tweens::Scale(transform(), 0.0f, 0.2f)->SetEase(Ease::Linear)->OnComplete([self, tutorial] {
        if (MiceHandler* h = self.get()) h->StartCoroutine(h->HoleReturn(tutorial));
    });
}

Routine MiceHandler::HoleReturn(bool tutorial) {
    // "In the tutorial" was decided at the contact: the tutorial's pause states never turn a
    // tutorial hole into a lost life.
    if (!tutorial) {
        DecreaseLife();
        // If that was the last life the state is now Gameover, and the mouse stays in the hole at
        // zero size.
        if (ColoredCheeseManager::State() != ColoreCheeseGameState::Hole) co_return;
    }
    co_await WaitForSeconds{1.0f};
    if (tutorial) {
        ColoredCheeseManager::SetState(ColoreCheeseGameState::Tutorial);
    } else {
        // Checked again because the state may have changed during the second of waiting, and play
        // must not be switched back on over it.
        if (ColoredCheeseManager::State() != ColoreCheeseGameState::Hole) co_return;
        ColoredCheeseManager::SetState(ColoreCheeseGameState::Running);
    }
    Tweens::Scale(transform(), 1.0f, 0.2f)->SetEase(Ease::Linear);
}

Routine MiceHandler::TrapSequence(bool tutorial) {
    SetAnimator(false);
    // Set before LoseLife, which may end the game; the other order would overwrite Gameover.
    ColoredCheeseManager::SetState(ColoreCheeseGameState::MouseTrap);
    if (SpriteRenderer* r = BodyPicture()) r->sprite = miceTrap;
    if (!tutorial) LoseLife();
    co_await WaitForSeconds{1.0f};
    if (SpriteRenderer* r = BodyPicture()) r->sprite = miceSprite;
    if (tutorial) {
        SetAnimator(true);
        ColoredCheeseManager::SetState(ColoreCheeseGameState::Tutorial);
    } else if (ColoredCheeseManager::State() == ColoreCheeseGameState::MouseTrap) {
        SetAnimator(true);
        ColoredCheeseManager::SetState(ColoreCheeseGameState::Running);
    }
}

// Raises the speed from the base that fits the mode, tutorial or level.
void MiceHandler::PepperBoost() {
    speed = InTutorial() ? cheese::TutorialPepperSpeed(tutorialSpeed, increaseSpeed)
                         : cheese::PepperSpeed(originalSpeed, increaseSpeed);
    // The handle is kept so that ResetData can stop the timer.
    OriginalSpeedCou = StartCoroutine(PepperTimer());
    if (CheeseSpawner* s = CheeseSpawner::Instance()) s->CheckAndRemovePepper();
}

Routine MiceHandler::PepperTimer() {
    co_await WaitForSeconds{float(timeForFastSpeed)};
    // Also makes CheckForPepper true again.
    speed = originalSpeed;
}

// Finds where a canvas heart appears in the world. Gives nothing without a camera, for an index
// outside the row, or for a child that is not on the canvas; callers supply their own fallback.
std::optional<Vector3> MiceHandler::HeartWorldPoint(int index) const {
    Camera* cam = Camera::main();
    Transform* parent = lifeParent.get();
    if (!cam || !parent || index < 0 || index >= parent->childCount()) return std::nullopt;
    auto* heart = dynamic_cast<RectTransform*>(parent->GetChild(index));
    if (!heart) return std::nullopt;
    // The hearts are on the canvas: through the screen into the world the mouse runs in.
    const Vector2 screen = RectTransformUtility::WorldToScreenPoint(heart, heart->position());
    return cam->ScreenToWorldPoint({screen.x, screen.y, 0});
}

void MiceHandler::CookieLife(GameObject* cookie) {
    Camera* cam = Camera::main();
    // The first missing heart has the index life: with 2 lives, hearts 0 and 1 show and the cookie
    // flies to heart 2.
    const int index = life;
    // The cookie leaves the track and flies, with the view, to the heart it gives back.
    if (auto* d = cookie->GetComponent<DestroyObjectCC>()) d->set_enabled(false);
    const Vector3 target = HeartWorldPoint(index).value_or(cookie->transform()->position());
    Transform* t = cookie->transform();
    // Under the camera the cookie follows the view, so the heart stays a fixed target while the
    // mouse runs on.
    if (cam) t->SetParent(cam->transform(), true);
    // Plain subtraction turns the target into the camera's local space, which relies on a camera
    // without rotation or scale: a heart at x 12 with the camera at 10 gives 2.
    Vector3 local = cam ? target - cam->transform()->position() : target;
    // Read after the new parent is set, so the depth is already relative to the camera.
    local.z = t->localPosition().z;
    Tweens::Scale(t, 0.0f, 0.3f)->SetDelay(0.1f)->SetEase(Ease::Linear);
    Ref<GameObject> c(cookie);
    auto* flight = cam ? Tweens::LocalMove(t, local, 0.3f) : Tweens::Move(t, local, 0.3f);
    flight->SetEase(Ease::Linear)->OnComplete([c] {
        if (c) Object::Destroy(c.get());
    });
    // The heart and the life are given at once, without waiting for the flight to end.
    ShowHeart(index, true);
    life += 1;
}

}  // namespace kq
