// 16-bit PCM sound in memory and its WAV file form: writing, and reading the header back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kq {

struct Pcm {
    int rate = 22050;
    int channels = 1;
    std::vector<int16_t> samples;  // interleaved
    float seconds() const {
        return rate > 0 && channels > 0 ? float(samples.size()) / float(rate * channels) : 0;
    }
};

std::vector<uint8_t> EncodeWav(const Pcm& pcm);
bool WriteWav(const std::string& path, const Pcm& pcm);

struct WavInfo {
    int rate = 0, channels = 0, bits = 0;
    uint32_t dataBytes = 0;
    float seconds() const {
        return rate && channels && bits ? float(dataBytes) / float(rate * channels * (bits / 8))
                                        : 0;
    }
};
// The format and length of a RIFF/WAVE file's PCM data; nothing when it is not one.
std::optional<WavInfo> ReadWavInfo(const std::vector<uint8_t>& bytes);

}  // namespace kq
