// Media requests: heard by listeners, and the global pause handed to the services' sound switch.
#include "framework/Media.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "services/SoundPause.h"

namespace kq {
namespace {
std::vector<std::pair<int, Media::Listener>>& listeners() {
    static std::vector<std::pair<int, Media::Listener>> list;
    return list;
}
int nextListener = 1;
}  // namespace

int Media::AddListener(Listener listener) {
    listeners().push_back({nextListener, std::move(listener)});
    return nextListener++;
}

void Media::RemoveListener(int id) {
    auto& list = listeners();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].first == id) {
            list.erase(list.begin() + long(i));
            return;
        }
}

void Media::Tell(const MediaRequest& request) {
    auto copy = listeners();
    for (auto& [id, fn] : copy)
        if (fn) fn(request);
}

void Media::PlaySound(GameObject* on, const AudioClipPtr&, float volume,
                      const std::string& purpose) {
    Tell({MediaRequest::Kind::Sound, purpose, on ? on->name : "", volume});
}

void Media::PlayClip(GameObject* on, const std::string& clipName) {
    if (clipName.empty()) return;
    Tell({MediaRequest::Kind::Clip, clipName, on ? on->name : "", 0.0f});
}

float Media::ClipLength(const std::string& clipName) {
    // The frame's generated answer clip pops its label for half a second.
    return clipName.empty() ? 0.0f : 0.5f;
}

void Media::PauseAll(bool paused) {
    SoundPause::Set(paused);
    Tell({paused ? MediaRequest::Kind::PauseAll : MediaRequest::Kind::ResumeAll, "", "", 0.0f});
}

}  // namespace kq
