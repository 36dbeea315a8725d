// Time reset for a fresh engine (tests start from zero).
#include "engine/core/Time.h"

namespace kq {

void Time::Reset() {
    timeScale = 1.0f;
    deltaTime = unscaledDeltaTime = smoothDeltaTime = 0.0f;
    fixedDeltaTime = 0.02f;
    maximumDeltaTime = 1.0f / 3.0f;
    time = unscaledTime = fixedTime = realtimeSinceStartup = 0.0f;
    timeAsDouble = realtimeAsDouble = 0.0;
    frameCount = 0;
    inFixedTimeStep = false;
}

}  // namespace kq
