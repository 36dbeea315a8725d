// Measuring and finishing rendered sounds: peak, DC offset, short-term loudness, the edge fades and
// the normalising that makes every effect equally loud and every background sound quieter.
#pragma once

#include <vector>

#include "engine/audio/Wav.h"

namespace kq {

constexpr int kSoundRate = 44100;
constexpr float kFadeSeconds = 0.005f;
constexpr float kEffectLoudnessDb = -16.0f;      // short-term RMS of every effect
constexpr float kBackgroundLoudnessDb = -28.0f;  // background sounds: 12 dB under the effects
constexpr float kPeakCeilingDb = -1.5f;          // safely under -1 dBFS after rounding

float ToDb(float linear);
float FromDb(float db);

// In full-scale units (1.0 = the largest sample), over every channel.
float PeakOf(const std::vector<float>& x);
float MeanOf(const std::vector<float>& x);
// The RMS of the loudest 100 ms (the whole sound when shorter), in dBFS: what a listener hears as
// the sound's loudness, whether it is a click or a long chord.
float LoudnessDb(const std::vector<float>& x, int rate);

std::vector<float> ToFloat(const Pcm& pcm);  // mono mixdown

// DC removed, faded in and out over the first and last 5 ms, brought to `targetDb` with its peaks
// held under the ceiling by a smooth limiter, as 16-bit mono.
Pcm FinishSound(std::vector<float> x, int rate, float targetDb);

}  // namespace kq
