// WAV encoding and header reading.
#include "engine/audio/Wav.h"

#include <cstring>
#include <fstream>

namespace kq {
namespace {
// Builds a WAV file in memory and walks the chunks of an existing one to find its format and the
// size of its sound. Both directions go through the small helpers here, which fix the order as
// lowest byte first whatever the machine uses. The writer puts a fixed 44-byte header before the
// samples, while the reader also accepts other chunks around the format.
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
uint32_t Get32(const uint8_t* p) {
    // The top byte is cast first, because shifting 128 or more by 24 would not fit a signed int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
uint16_t Get16(const uint8_t* p) {
    return uint16_t(p[0] | (p[1] << 8));
}
}  // namespace

std::vector<uint8_t> EncodeWav(const Pcm& pcm) {
    uint32_t data = uint32_t(pcm.samples.size() * 2);
    std::vector<uint8_t> b;
    b.reserve(44 + data);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // The size leaves out the first 8 bytes: 100 samples make 200 data bytes, 236 here and a file
    // of 244.
    Put32(b, 36 + data);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(b, 16);
    Put16(b, 1);  // PCM
    Put16(b, uint16_t(pcm.channels));
    Put32(b, uint32_t(pcm.rate));
    // Bytes per second, then bytes per frame below: 88200 and 2 for mono at 44100.
    Put32(b, uint32_t(pcm.rate * pcm.channels * 2));
    Put16(b, uint16_t(pcm.channels * 2));
    Put16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    Put32(b, data);
    for (int16_t s : pcm.samples) Put16(b, uint16_t(s));
    return b;
}

bool WriteWav(const std::string& path, const Pcm& pcm) {
    std::vector<uint8_t> bytes = EncodeWav(pcm);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Also false when the file could not be opened, since writing to such a stream leaves it
    // failed.
    return bool(out);
}

std::optional<WavInfo> ReadWavInfo(const std::vector<uint8_t>& b) {
    // The length test comes first, so both comparisons stay inside the buffer.
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4))
        return std::nullopt;
    WavInfo info;
    bool fmt = false;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        uint32_t size = Get32(&b[at + 4]);
        const uint8_t* body = &b[at + 8];
        size_t avail = b.size() - (at + 8);
        if (!std::memcmp(&b[at], "fmt ", 4) && size >= 16 && avail >= 16) {
            if (Get16(body) != 1) return std::nullopt;  // only plain PCM
            info.channels = Get16(body + 2);
            info.rate = int(Get32(body + 4));
            info.bits = Get16(body + 14);
            fmt = true;
        } else if (!std::memcmp(&b[at], "data", 4)) {
            info.dataBytes =
                uint32_t(std::min<size_t>(size, avail));  // a cut file counts what is there
            // The format must come before the data, or the length could not be worked out.
            if (!fmt || info.rate <= 0 || info.channels <= 0 || info.bits <= 0) return std::nullopt;
            return info;
        }
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace kq
