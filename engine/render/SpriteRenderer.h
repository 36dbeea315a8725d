// SpriteRenderer: draws a sprite at its object's transform, tinted and optionally flipped.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace kq {

class SpriteRenderer : public Renderer {
  public:
    SpritePtr sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    void Draw(DrawContext& context) override;
    // World-space size of the drawn sprite (sprite size times the object's scale).
    Vector2 boundsSize() const;
};

}  // namespace kq
