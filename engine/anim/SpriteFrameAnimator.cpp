// Frame animation at a set rate, and the frame routine.
#include "engine/anim/SpriteFrameAnimator.h"

#include <cmath>

#include "engine/anim/AnimatedProperty.h"
#include "engine/core/GameObject.h"

namespace kq {

// Turns elapsed time into a frame index and passes it to the object's sprite and to onFrame.
// Enabling starts the ticks and may call Play, which restarts the clock; each Tick adds time and
// calls Show, which ignores an index already on display. FrameSequence steps through indices as a
// coroutine with its own waits.
void SpriteFrameAnimator::Play() {
    playing_ = count() > 0;
    time_ = 0;
    // With -1 here, Show(0) counts as a change even when frame 0 was already up.
    frame_ = -1;
    if (playing_) Show(0);
}

void SpriteFrameAnimator::Stop() {
    playing_ = false;
}

void SpriteFrameAnimator::OnEnable() {
    StartTicking();
    if (playOnEnable) Play();
}

void SpriteFrameAnimator::OnDisable() {
    StopTicking();
}

void SpriteFrameAnimator::Show(int index) {
    if (index == frame_) return;
    frame_ = index;
    if (size_t(index) < frames.size())
        if (auto* p = AnimatedProperty::SpriteRef("sprite"))
            p->set(gameObject(), frames[size_t(index)]);
    if (onFrame) onFrame(index);
}

void SpriteFrameAnimator::Tick(float scaled, float unscaled) {
    if (!playing_ || !isActiveAndEnabled() || framesPerSecond <= 0) return;
    time_ += useUnscaledTime ? unscaled : scaled;
    int n = count();
    // The small offset keeps a time rounded to just under a frame boundary from showing the
    // previous frame.
    int index = int(std::floor(time_ * framesPerSecond + 1e-4f));
    if (index >= n) {
        if (!loop) {
            Show(n - 1);
            playing_ = false;
            return;
        }
        index %= n;
    }
    Show(index);
}

Routine FrameSequence(std::function<void(int)> show, int count, float delay, float increment,
                      std::function<void()> done) {
    for (int i = 0; i < count; ++i) {
        if (show) show(i);
        co_await WaitForSeconds{delay};
        delay += increment;
    }
    if (done) done();
}

}  // namespace kq
