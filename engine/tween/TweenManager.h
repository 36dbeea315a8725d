// The tween manager: owns the root tweens and advances them in the engine's tween phase.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace kq {

class TweenManager {
  public:
    // Takes a new tween; joins the frame loop on first use.
    template <class T>
    static T* Add(std::unique_ptr<T> tween) {
        T* raw = tween.get();
        AddRoot(std::move(tween));
        return raw;
    }
    // Hands a root tween over to a sequence; null when it is not a root tween of the manager.
    static std::unique_ptr<Tween> Release(Tween* tween);

    // Advances every playing tween by the frame's scaled or real time, then frees the dead.
    static void Update();
    // Calls `f` on every live root tween; tweens added meanwhile wait for the next call.
    static void ForEach(const std::function<void(Tween*)>& f);
    // Frees every tween at once, without callbacks (from a tween callback: at the end of the
    // update).
    static void Clear();
    static size_t count();

  private:
    static void AddRoot(std::unique_ptr<Tween> tween);
    // Engine::Reset restarts the frame count: tweens left from before it are dropped.
    static void DropAfterReset();

    static inline std::vector<std::unique_ptr<Tween>> tweens_;
    static inline int hook_ = 0;
    static inline int64_t lastFrame_ = 0;
    static inline int updating_ = 0;
};

}  // namespace kq
