// The tween manager's list of root tweens and its frame update.
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace kq {

void TweenManager::AddRoot(std::unique_ptr<Tween> tween) {
    DropAfterReset();
    if (hook_ == 0) {
        hook_ = Engine::AddHook(FramePhase::Tweens, [] { Update(); });
        Engine::AddHook(FramePhase::Reset, [] { Clear(); });
    }
    tweens_.push_back(std::move(tween));
}

std::unique_ptr<Tween> TweenManager::Release(Tween* tween) {
    auto it = std::find_if(tweens_.begin(), tweens_.end(),
                           [tween](const std::unique_ptr<Tween>& t) { return t.get() == tween; });
    if (it == tweens_.end()) return nullptr;
    std::unique_ptr<Tween> out = std::move(*it);
    if (updating_ > 0) return out;  // the update's sweep drops the empty entry
    tweens_.erase(it);
    return out;
}

void TweenManager::DropAfterReset() {
    // Nothing else tells this module about Engine::Reset: the frame count going back does.
    if (Time::frameCount < lastFrame_ && updating_ == 0) Clear();
    lastFrame_ = Time::frameCount;
}

void TweenManager::Update() {
    DropAfterReset();
    ++updating_;
    const double scaled = Time::deltaTime, real = Time::unscaledDeltaTime;
    size_t count = tweens_.size();  // tweens made during the update start next frame
    for (size_t i = 0; i < count; ++i) {
        Tween* t = tweens_[i].get();
        if (!t) continue;
        Engine::Guarded("a tween", nullptr, [&] {
            try {
                t->Advance(t->isRealTime() ? real : scaled);
            } catch (...) {
                t->killed_ = true;  // a setter that throws would throw every frame
                throw;
            }
        });
    }
    --updating_;
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !t || t->killed_; });
}

void TweenManager::ForEach(const std::function<void(Tween*)>& f) {
    DropAfterReset();
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* t = tweens_[i].get();
        if (t && t->Alive()) f(t);
    }
}

void TweenManager::Clear() {
    if (updating_ > 0) {  // called from a tween callback: the update's sweep frees them
        for (auto& t : tweens_)
            if (t) t->killed_ = true;
        return;
    }
    // Sequences free their own tweens; moving the list out first keeps it whole meanwhile.
    std::vector<std::unique_ptr<Tween>> all = std::move(tweens_);
    tweens_.clear();
    all.clear();
}

size_t TweenManager::count() {
    DropAfterReset();
    return size_t(std::count_if(tweens_.begin(), tweens_.end(),
                                [](const std::unique_ptr<Tween>& t) { return t && t->Alive(); }));
}

}  // namespace kq
