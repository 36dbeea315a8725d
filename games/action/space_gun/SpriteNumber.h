// A number drawn in the world with one glyph sprite per character, centred, kept upright.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace kq {

class SpriteRenderer;

class SpriteNumber : public Behaviour {
  public:
    float glyphHeight = 0.3f;  // world units
    float maxWidth = 0;        // long numbers shrink to fit it (0: no limit)
    int sortingOrder = 6;

    void SetText(const std::string& value);
    const std::string& text() const { return text_; }

  private:
    std::string text_;
    std::vector<Ref<SpriteRenderer>> glyphs_;
};

}  // namespace kq
