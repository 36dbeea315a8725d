// The scene decoration components.
#include "framework/SceneDecorations.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "framework/Media.h"

namespace kq {

// Moves, spins, scrolls and sounds scene decorations in scaled time: per-frame steps are
// multiplied by deltaTime, while the repeating sound and the stars run as coroutines begun in
// Start. The mover and the spinner both pass their axis speeds through RandomAxisSpeeds once at
// Start, so a flagged axis treats its set speed as a bound for the draw and an unflagged one keeps
// it.
Vector3 RandomAxisSpeeds(Vector3 s, bool x, bool y, bool z) {
    if (x) s.x = Random::Range(0.01f, s.x);
    if (y) s.y = Random::Range(0.01f, s.y);
    if (z) s.z = Random::Range(0.01f, s.z);
    return s;
}

void AudioRepeatPlayer::Start() {
    if (AudioSource* src = sprayAudioSource.get()) src->set_volume(startAudioSound);
    StartCoroutine(Repeat());
}

// The first wait uses delay and later ones secondDelay: with 2 and 5 the clip plays at 0, 2, 7 and
// 12 seconds. The first play has the start volume, later ones the final volume.
Routine AudioRepeatPlayer::Repeat() {
    for (;;) {
        AudioSource* src = sprayAudioSource.get();
        if (src && !sprayAudioClip.empty())
            Media::PlaySound(src->gameObject(), sprayAudioClip[0], src->volume(), "repeat");
        co_await WaitForSeconds{delay};
        delay = secondDelay;
        if (startAudioSound != finalAudioSound)
            if (AudioSource* s = sprayAudioSource.get()) s->set_volume(finalAudioSound);
    }
}

// An index outside the list, or an empty reference, gives the zero vector; a negative index turns
// huge as size_t and fails the same test.
Vector3 MovingObjects::Point(int i) const {
    if (positionType == PositionType::TransformType) {
        GameObject* p = size_t(i) < transformPos.size() ? transformPos[size_t(i)].get() : nullptr;
        return p ? p->transform()->position() : Vector3{};
    }
    return size_t(i) < pos.size() ? pos[size_t(i)] : Vector3{};
}

void MovingObjects::Start() {
    // This is the last index, not the count: four points give 3, and an empty list gives -1, which
    // makes Move return at once.
    totalPoints =
        int(positionType == PositionType::VectorType ? pos.size() : transformPos.size()) - 1;
    m_speedPerAxis = RandomAxisSpeeds(m_speedPerAxis, m_randomX, m_randomY, m_randomZ);
    if (motionSelection == Movement::Moving && positionType == PositionType::TransformType &&
        totalPoints >= 1) {
        internalDis = Vector3::Distance(Point(0), Point(1));
        if (movingSpeed > 0.5f) movingSpeed = 4;
    }
}

void MovingObjects::Move() {
    if (totalPoints < 0) return;
    const Vector3 target = Point(index);
    const Vector3 here = transform()->localPosition();
    // Measured before this frame's step, so an arrival is noticed one frame after the object comes
    // within idealDis.
    dis = Vector3::Distance(here, target);
    transform()->set_localPosition(
        Vector3::MoveTowards(here, target, movingSpeed * Time::deltaTime));
    if (positionType == PositionType::TransformType && closeDistantBool && totalPoints >= 1) {
        internalDis = Vector3::Distance(Point(0), Point(1));
        movingSpeed = internalDis < 4 ? 2.0f : 4.0f;
    }
    if (dis < idealDis) {
        index += 1;
        if (index >= totalPoints) {
            // The last point is never approached: after the one before it the object starts over.
            index = 0;
            transform()->set_localPosition(Point(0));
        }
    }
}

void MovingObjects::Update() {
    if (motionSelection == Movement::Rotation)
        transform()->Rotate(m_speedPerAxis * Time::deltaTime, m_space == Space::World);
    else if (motionSelection == Movement::Moving)
        Move();
    // Both: no motion is defined for it; the object stays where it is.
}

void Rotate::Start() {
    m_speedPerAxis = RandomAxisSpeeds(m_speedPerAxis, m_randomX, m_randomY, m_randomZ);
    sizeGrowBool = false;
}

// Start clears sizeGrowBool, so the pulse begins by shrinking. lowerSize is both the change per
// second and the lower bound: with lowerSize 1, UpperSize 3 and timer 50, the scale falls for 49
// seconds, then swings between 1 and 3.
void Rotate::Update() {
    transform()->Rotate(m_speedPerAxis * Time::deltaTime, m_space == Space::World);
    if (sizeShift) return;
    size = {timer, timer, 0.1f};
    transform()->set_localScale(size);
    if (sizeGrowBool) {
        timer += lowerSize * Time::deltaTime;
        if (timer >= UpperSize) sizeGrowBool = false;
    } else {
        timer -= lowerSize * Time::deltaTime;
        if (timer <= lowerSize) sizeGrowBool = true;
    }
}

void BackgroundScroller::Update() {
    if (RawImage* image = _image.get()) {
        Rect r = image->uvRect;
        r.x += _x * Time::deltaTime;
        r.y += _y * Time::deltaTime;
        image->uvRect = r;
    }
}

void ShinningStars::Start() {
    StartCoroutine(Shines());
}

// A shine is started every 3 seconds but lasts 8, so several overlap. Each gets its star by value,
// because randNum changes while earlier ones still wait.
Routine ShinningStars::Shines() {
    co_await WaitForSeconds{1.0f};
    for (;;) {
        if (!animators.empty()) {
            randNum = Random::Range(0, int(animators.size()));
            StartCoroutine(Shine(randNum));
        }
        co_await WaitForSeconds{3.0f};
    }
}

Routine ShinningStars::Shine(int star) {
    co_await WaitForSeconds{3.0f};
    if (Animator* a = animators[size_t(star)].get()) a->SetBool("Shine", true);
    co_await WaitForSeconds{5.0f};
    if (Animator* a = animators[size_t(star)].get()) a->SetBool("Shine", false);
}

void CameraSizeHandler::Start() {
    Camera* camera = cam.get();
    if (!camera || Screen::width <= 0) return;
    // orthographicSize is half the visible height. A width of 10 on a 1080 by 1920 screen gives
    // about 8.89; with height 16, posDiff is -0.89, and moving up by 0.89 keeps the bottom edge
    // where the design has it.
    camera->orthographicSize = width / float(Screen::width) * float(Screen::height) * 0.5f;
    posDiff = height * 0.5f - camera->orthographicSize;
    targetPos = transform()->position() - Vector3{0, posDiff, 0};
    if (keepBottomPos) transform()->set_position(targetPos);
}

}  // namespace kq
