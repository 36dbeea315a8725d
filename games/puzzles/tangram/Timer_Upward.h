// The tangram's count-up clock: it starts at 0 each time it is shown (with each shape's play area)
// and counts scaled seconds, "m :ss", while it runs.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace kq {

class Text;

class Timer_Upward : public Behaviour {
  public:
    Ref<Text> timerText;  // scene
    float sec = 0;        // seconds counted in this minute (scaled time)
    int secTimer = 0;     // whole seconds shown
    int min = 0;
    bool timerBool = false;

    void OnEnable() override;
    void Update() override;
    // Minutes and seconds as whole seconds (the time a shape took).
    int TotalSeconds() const { return 60 * min + secTimer; }

  private:
    void Show();
};

}  // namespace kq
