// Layer names and masks.
#include "engine/physics/LayerMask.h"

#include <array>

namespace kq {
namespace {
// Keeps one table of 32 layer names, built on first use, which the name, number and mask lookups
// share.
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

void LayerMask::SetLayerName(int layer, const std::string& name) {
    if (layer >= 0 && layer < 32) Names()[size_t(layer)] = name;
}

int LayerMask::NameToLayer(const std::string& name) {
    // Unnamed layers hold empty strings, so without this test an empty name would match layer 3.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (Names()[size_t(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? Names()[size_t(layer)] : std::string();
}

int LayerMask::GetMask(std::initializer_list<std::string> names) {
    int mask = 0;
    // An unknown name gives -1, whose bit is 0; "Water" and "UI" give 16 | 32 = 48.
    for (const std::string& n : names) mask |= Bit(NameToLayer(n));
    return mask;
}

}  // namespace kq
