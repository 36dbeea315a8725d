// Sound measurements and the finishing pass of rendered sounds.
#include "engine/audio/SoundLevels.h"

#include <algorithm>
#include <cmath>

namespace kq {

float ToDb(float v) {
    return 20.0f * std::log10(std::max(v, 1e-9f));
}
float FromDb(float db) {
    return std::pow(10.0f, db / 20.0f);
}

float PeakOf(const std::vector<float>& x) {
    float p = 0;
    for (float v : x) p = std::max(p, std::fabs(v));
    return p;
}

float MeanOf(const std::vector<float>& x) {
    double sum = 0;
    for (float v : x) sum += v;
    return x.empty() ? 0.0f : float(sum / double(x.size()));
}

float LoudnessDb(const std::vector<float>& x, int rate) {
    if (x.empty()) return ToDb(0);
    const size_t window = std::min(x.size(), size_t(rate / 10));
    const size_t hop = std::max<size_t>(1, size_t(rate / 200));
    double sum = 0;
    for (size_t i = 0; i < window; ++i) sum += double(x[i]) * x[i];
    double best = sum;
    for (size_t start = hop; start + window <= x.size(); start += hop) {
        sum = 0;
        for (size_t i = start; i < start + window; ++i) sum += double(x[i]) * x[i];
        best = std::max(best, sum);
    }
    return ToDb(float(std::sqrt(best / double(window))));
}

std::vector<float> ToFloat(const Pcm& pcm) {
    const int ch = std::max(1, pcm.channels);
    std::vector<float> out(pcm.samples.size() / size_t(ch));
    for (size_t i = 0; i < out.size(); ++i) {
        float s = 0;
        for (int c = 0; c < ch; ++c) s += float(pcm.samples[i * size_t(ch) + size_t(c)]);
        out[i] = s / float(ch) / 32768.0f;
    }
    return out;
}

namespace {
// Gain that keeps every sample under `ceiling`, falling in 2 ms ahead of a peak and recovering
// over 50 ms after it: no step in the gain, so the limiter adds no click of its own.
void Limit(std::vector<float>& x, int rate, float ceiling) {
    const size_t n = x.size();
    std::vector<float> gain(n, 1.0f);
    for (size_t i = 0; i < n; ++i)
        if (std::fabs(x[i]) > ceiling) gain[i] = ceiling / std::fabs(x[i]);
    const float attack = 1.0f / (0.002f * float(rate)), release = 1.0f / (0.05f * float(rate));
    for (size_t i = n; i-- > 1;) gain[i - 1] = std::min(gain[i - 1], gain[i] + attack);
    for (size_t i = 1; i < n; ++i) gain[i] = std::min(gain[i], gain[i - 1] + release);
    for (size_t i = 0; i < n; ++i) x[i] *= gain[i];
}
}  // namespace

Pcm FinishSound(std::vector<float> x, int rate, float targetDb) {
    const float mean = MeanOf(x);
    for (float& v : x) v -= mean;
    const size_t fade = std::min(x.size() / 2, size_t(kFadeSeconds * float(rate)));
    std::vector<float> edge(x.size(), 1.0f);
    for (size_t i = 0; i < fade; ++i) edge[i] = edge[x.size() - 1 - i] = float(i) / float(fade);
    auto faded = [&](std::vector<float> v) {
        for (size_t i = 0; i < v.size(); ++i) v[i] *= edge[i];
        return v;
    };
    const float ceiling = FromDb(kPeakCeilingDb);
    // Gain up to the target, limit the peaks, and again: limiting takes a little loudness away.
    // The loudness is that of the faded sound, as heard: a click's attack lies in its first 5 ms.
    for (int pass = 0; pass < 4; ++pass) {
        const float now = LoudnessDb(faded(x), rate);
        if (std::fabs(now - targetDb) < 0.25f && PeakOf(x) <= ceiling) break;
        const float g = FromDb(targetDb - now);
        for (float& v : x) v *= g;
        Limit(x, rate, ceiling);
    }
    x = faded(std::move(x));
    // Limiting a lopsided peak leaves an offset: it goes, shaped like the fades so that the edges
    // stay at zero, and a last scale keeps the peak under the ceiling.
    double edgeSum = 0;
    for (float e : edge) edgeSum += e;
    const float rest = MeanOf(x) * float(double(x.size()) / std::max(1.0, edgeSum));
    for (size_t i = 0; i < x.size(); ++i) x[i] -= rest * edge[i];
    if (const float peak = PeakOf(x); peak > ceiling)
        for (float& v : x) v *= ceiling / peak;
    Pcm pcm;
    pcm.rate = rate;
    pcm.channels = 1;
    pcm.samples.reserve(x.size());
    for (float v : x)
        pcm.samples.push_back(int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)));
    return pcm;
}

}  // namespace kq
