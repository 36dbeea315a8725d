// AnimTicker: advances every enabled animation, animator, frame animator and particle system once a
// frame, after routines and before LateUpdate (the engine's Tweens phase).
#pragma once

namespace kq {

class AnimTicked {
  public:
    virtual ~AnimTicked();
    // `scaled` is Time::deltaTime, `unscaled` Time::unscaledDeltaTime.
    virtual void Tick(float scaled, float unscaled) = 0;

  protected:
    void StartTicking();
    void StopTicking();

  private:
    bool ticking_ = false;
};

}  // namespace kq
