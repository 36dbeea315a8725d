// Drawing of a sprite component.
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"

namespace kq {

// Passes the sprite to the context with its object's world matrix; without a sprite nothing is
// drawn.
void SpriteRenderer::Draw(DrawContext& context) {
    if (!sprite) return;
    context.DrawSprite(*sprite, transform()->localToWorldMatrix(), color, flipX, flipY);
}

Vector2 SpriteRenderer::boundsSize() const {
    if (!sprite) return {};
    Vector3 s = transform()->lossyScale();
    Vector2 size = sprite->size();
    // Mirrored objects have a negative scale; the size stays positive.
    return {std::fabs(size.x * s.x), std::fabs(size.y * s.y)};
}

}  // namespace kq
