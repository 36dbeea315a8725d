// Int arrays stored as one tagged blob per key: a tag byte, then 32-bit little-endian values.
#include "engine/store/PlayerPrefsX.h"

#include <cstdint>

#include "engine/files/PersistentData.h"
#include "engine/store/PlayerPrefs.h"

namespace kq {
namespace {

// Packs an int vector into bytes for PlayerPrefs, and checks tag and length before unpacking, so
// bytes of another shape give an empty array.
constexpr char kIntArrayTag = 'I';

}  // namespace

bool PlayerPrefsX::SetIntArray(const std::string& key, const std::vector<int>& values) {
    // Two values take 9 bytes: the tag, then four bytes each. An empty array is stored as the tag
    // alone.
    std::string bytes(1 + values.size() * 4, '\0');
    bytes[0] = kIntArrayTag;
    for (size_t i = 0; i < values.size(); ++i) {
        auto v = uint32_t(values[i]);
        // Shifting the unsigned copy makes the byte order the same on each machine: 258 is written
        // as 2, 1, 0, 0.
        for (int b = 0; b < 4; ++b) bytes[1 + i * 4 + size_t(b)] = char((v >> (8 * b)) & 0xff);
    }
    return PlayerPrefs::SetBytes(key, bytes);
}

std::vector<int> PlayerPrefsX::GetIntArray(const std::string& key) {
    std::optional<std::string> bytes = PlayerPrefs::GetBytes(key);
    if (!bytes) return {};
    // The empty test comes first, since the size minus one would wrap around.
    if (bytes->empty() || (*bytes)[0] != kIntArrayTag || (bytes->size() - 1) % 4 != 0) {
        files::LogWarning("settings: \"" + key + "\" does not hold an int array");
        return {};
    }
    std::vector<int> values((bytes->size() - 1) / 4);
    for (size_t i = 0; i < values.size(); ++i) {
        uint32_t v = 0;
        for (int b = 0; b < 4; ++b)
            v |= uint32_t(uint8_t((*bytes)[1 + i * 4 + size_t(b)])) << (8 * b);
        values[i] = int32_t(v);
    }
    return values;
}

}  // namespace kq
