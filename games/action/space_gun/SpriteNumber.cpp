// A number drawn with glyph sprites.
#include "games/action/space_gun/SpriteNumber.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace kq {

namespace {
// One white glyph with a dark rim per character; the sprite cache keeps it while a number shows it.
SpritePtr Glyph(char c) {
    SpriteRecipe r;
    r.shape = SpriteShape::Rect;
    r.color = Color::clear();
    r.glyph = std::string(1, c);
    r.glyphColor = Color::white();
    r.width = 56;
    r.height = 80;
    r.pixelsPerUnit = 80;  // one world unit tall
    return Sprites::Generate(r);
}
}  // namespace

void SpriteNumber::SetText(const std::string& value) {
    if (value == text_) return;
    text_ = value;
    float h = glyphHeight;
    if (maxWidth > 0 && float(value.size()) * h * 0.5f > maxWidth)
        h = maxWidth / (float(value.size()) * 0.5f);
    const float w = h * 0.5f;
    while (glyphs_.size() < value.size()) {
        GameObject* go = GameObject::Create("Glyph", transform());
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sortingOrder = sortingOrder;
        glyphs_.push_back(Ref<SpriteRenderer>(r));
    }
    const float start = -w * float(value.size() - 1) / 2.0f;
    for (size_t i = 0; i < glyphs_.size(); ++i) {
        SpriteRenderer* r = glyphs_[i].get();
        if (!r) continue;
        const bool used = i < value.size();
        r->gameObject()->SetActive(used);
        if (!used) continue;
        r->sprite = Glyph(value[i]);
        r->transform()->set_localPosition({start + w * float(i), 0, 0});
        r->transform()->set_localScale({h, h, 1});
    }
}

}  // namespace kq
