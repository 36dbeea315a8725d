// Time: the scaled and unscaled clocks that the frame loop advances.
#pragma once

#include <cstdint>

namespace kq {

struct Time {
    // 0 pauses scaled time (Update still runs); 0.01 keeps scenes "frozen but animating".
    static inline float timeScale = 1.0f;
    static inline float deltaTime = 0.0f;  // scaled; the fixed step inside FixedUpdate
    static inline float unscaledDeltaTime = 0.0f;
    static inline float smoothDeltaTime = 0.0f;
    static inline float fixedDeltaTime = 0.02f;
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    static inline float time = 0.0f;  // scaled seconds since start
    static inline float unscaledTime = 0.0f;
    static inline float fixedTime = 0.0f;
    static inline float realtimeSinceStartup = 0.0f;
    static inline int64_t frameCount = 0;
    static inline bool inFixedTimeStep = false;

    // Double-precision twins that waits compare against, so long runs do not drift.
    static inline double timeAsDouble = 0.0;
    static inline double realtimeAsDouble = 0.0;

    static void Reset();
};

}  // namespace kq
