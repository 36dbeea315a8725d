// The global sound pause switch.
#include "services/SoundPause.h"

namespace kq {
namespace {
bool soundPaused = false;
}  // namespace

void SoundPause::Set(bool paused) {
    soundPaused = paused;
    if (apply) apply(paused);
}
bool SoundPause::paused() {
    return soundPaused;
}

}  // namespace kq
