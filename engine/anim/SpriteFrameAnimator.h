// Sprite-frame animation: a component that shows frames at a set rate on its object's Image or
// SpriteRenderer, and a routine that shows frames with a wait that may grow or shrink per frame.
#pragma once

#include <functional>
#include <vector>

#include "engine/anim/AnimTicker.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace kq {

class SpriteFrameAnimator : public Behaviour, public AnimTicked {
  public:
    std::vector<SpritePtr> frames;
    float framesPerSecond = 12;
    bool loop = true;
    bool playOnEnable = true;
    bool useUnscaledTime = false;
    // Called with each frame index as it is shown (also when there are no sprites to show).
    std::function<void(int)> onFrame;
    // Frames to run when `frames` is empty (an abstract frame index driven through onFrame).
    int frameCount = 0;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    int frame() const { return frame_; }

    void OnEnable() override;
    void OnDisable() override;
    void Tick(float scaled, float unscaled) override;

  private:
    int count() const { return frames.empty() ? frameCount : int(frames.size()); }
    void Show(int index);
    bool playing_ = false;
    int frame_ = -1;
    float time_ = 0;
};

// Shows frame 0 at once, then each next frame after `delay` scaled seconds, the wait changing by
// `increment` after each frame; after the last frame it waits once more and calls `done`. Start it
// with StartCoroutine on the component that owns it.
Routine FrameSequence(std::function<void(int)> show, int count, float delay, float increment,
                      std::function<void()> done);

}  // namespace kq
