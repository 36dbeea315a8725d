// The list of ticked animation components and its frame hook.
#include "engine/anim/AnimTicker.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace kq {
namespace {
std::vector<AnimTicked*>& List() {
    static std::vector<AnimTicked*>* list = [] {
        auto* l = new std::vector<AnimTicked*>();
        Engine::AddHook(FramePhase::Tweens, [] {
            // A tick may start or stop others: walk a copy and skip the ones that left meanwhile.
            std::vector<AnimTicked*> now = List();
            for (AnimTicked* t : now)
                if (std::find(List().begin(), List().end(), t) != List().end()) {
                    try {
                        t->Tick(Time::deltaTime, Time::unscaledDeltaTime);
                    } catch (const std::exception& e) {
                        Debug::LogError(std::string("exception in an animation: ") + e.what());
                    }
                }
        });
        return l;
    }();
    return *list;
}
}  // namespace

AnimTicked::~AnimTicked() {
    StopTicking();
}

void AnimTicked::StartTicking() {
    if (ticking_) return;
    ticking_ = true;
    List().push_back(this);
}

void AnimTicked::StopTicking() {
    if (!ticking_) return;
    ticking_ = false;
    std::erase(List(), this);
}

}  // namespace kq
