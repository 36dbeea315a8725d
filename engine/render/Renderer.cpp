// The registry of drawing components and the sorting-layer table.
#include "engine/render/Renderer.h"

#include <algorithm>

namespace kq {
namespace {
// Keeps a process-wide list of live renderers, joined on construction and left on destruction, and
// a table of layer names whose positions are the ranks.
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> all;
    return all;
}
uint64_t& Counter() {
    static uint64_t n = 0;
    return n;
}
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers = {"Default"};
    return layers;
}
}  // namespace

Renderer::Renderer() : creation_(++Counter()) {
    Registry().push_back(this);
}

Renderer::~Renderer() {
    auto& r = Registry();
    r.erase(std::find(r.begin(), r.end(), this));
}

const std::vector<Renderer*>& Renderer::all() {
    return Registry();
}

// Replaces the whole table, so names that Rank added earlier are gone and ranks taken before may
// change.
void SortingLayer::Define(const std::vector<std::string>& backToFront) {
    Layers() = backToFront;
    if (std::find(backToFront.begin(), backToFront.end(), "Default") == backToFront.end())
        Layers().insert(Layers().begin(), "Default");
}

int SortingLayer::Rank(const std::string& name) {
    auto& layers = Layers();
    auto it = std::find(layers.begin(), layers.end(), name);
    if (it != layers.end()) return int(it - layers.begin());
    // With only "Default" known, asking for "UI" stores it and returns 1.
    layers.push_back(name);
    return int(layers.size() - 1);
}

}  // namespace kq
