// The engine's global sound pause as the services set it; the audio layer listens through `apply`.
#pragma once

#include <functional>

namespace kq {

class SoundPause {
  public:
    static void Set(bool paused);
    static bool paused();
    // Called on every Set with the new state (the app points it at the audio mixer).
    static inline std::function<void(bool)> apply;
};

}  // namespace kq
