// Layers by number (0..31) and name, and bit masks of layers for physics filtering and queries.
#pragma once

#include <initializer_list>
#include <string>

namespace kq {

struct LayerMask {
    int value = 0;

    // Built-in names: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI";
    // a scene names the others it uses with SetLayerName.
    static void SetLayerName(int layer, const std::string& name);
    static int NameToLayer(const std::string& name);  // -1 when no layer has that name
    static std::string LayerToName(int layer);        // "" when unnamed
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string> names);
    static int Bit(int layer) { return layer >= 0 && layer < 32 ? int(1u << layer) : 0; }
};

}  // namespace kq
