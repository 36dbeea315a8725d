// Placeholder sounds made in code: short tones, sweeps and noises, one distinct sound per purpose.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/Wav.h"

namespace kq {

// The purposes with a sound: "correct", "correct2", "correct3", "wrong", "tick", "power",
// "gameEnd", "button", "coin", "pop", "splash", "hit", "whoosh", "bonus", "blast", "slide".
const std::vector<std::string>& SynthNames();
bool HasSynth(const std::string& name);
// Mono, 22050 Hz. Unknown names give a short neutral blip.
Pcm Synthesize(const std::string& name);

}  // namespace kq
