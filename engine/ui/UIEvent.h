// UIEvent: a list of listeners that widgets invoke (onClick, onValueChanged, ...).
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"

namespace kq {

template <class... Args>
class UIEvent {
  public:
    using Listener = std::function<void(Args...)>;
    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        listeners_.push_back({next_, std::move(listener)});
        return next_++;
    }
    void RemoveListener(int id) {
        for (size_t i = 0; i < listeners_.size(); ++i)
            if (listeners_[i].first == id) {
                listeners_.erase(listeners_.begin() + long(i));
                return;
            }
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    // Each listener runs guarded: one that throws is logged and the others still run. A listener
    // added or removed during Invoke takes effect from the next Invoke.
    void Invoke(Args... args) const {
        auto copy = listeners_;
        for (auto& [id, fn] : copy)
            if (fn) Engine::Guarded("UI event listener", nullptr, [&] { fn(args...); });
    }

  private:
    std::vector<std::pair<int, Listener>> listeners_;
    int next_ = 1;
};

}  // namespace kq
