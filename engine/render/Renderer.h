// Renderer: the base of every drawing component (sprites here; lines and particles elsewhere), and
// the sorting layers that order them.
//
// To add a kind of drawable, derive from Renderer and override Draw; set sortingLayerName and
// sortingOrder. Every enabled Renderer on an active object is drawn once per frame in the world
// pass, ordered by sorting layer, then sortingOrder, then z (far first), then creation order, with
// the main camera's view: the DrawContext takes world points.
//
//   class LineRenderer : public Renderer {
//       void Draw(DrawContext& dc) override { dc.DrawLine(a, b, width, color, true); }
//   };
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace kq {

class DrawContext;

class Renderer : public Behaviour {
  public:
    Renderer();
    ~Renderer() override;

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    virtual void Draw(DrawContext& context) = 0;
    // Drawn this frame (enabled, on an active object).
    bool isVisible() const { return isActiveAndEnabled(); }
    uint64_t creationIndex() const { return creation_; }

    // Every Renderer that exists (enabled or not), in creation order.
    static const std::vector<Renderer*>& all();

  private:
    uint64_t creation_;
};

class SortingLayer {
  public:
    // Sets the order of layer names from back to front; "Default" is kept if not listed.
    static void Define(const std::vector<std::string>& backToFront);
    // A layer's place; names not defined go after the known ones, in the order first asked for.
    static int Rank(const std::string& name);
};

}  // namespace kq
