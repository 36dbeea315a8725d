// One of the tap's two drips: it draws the next drop's type, plays its six frames (plain types
// tinted, patterned types drawn in their own pictures) and releases the stream at the last.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "framework/Media.h"

namespace kq {

class Image;
class PipeItUpGameController;

// The six drip frames of one patterned type.
struct HigherLevelSprites {
    std::vector<SpritePtr> tapWaterSprites;
};

class TapWaterDrops : public Behaviour {
  public:
    Ref<Image> dropImage;                                // scene
    std::vector<SpritePtr> dropSprite;                   // scene: frames of the plain types
    std::vector<HigherLevelSprites> higherLevelSprites;  // scene: types 7 .. 13
    Color clearColor = Color::white();                   // scene
    Ref<PipeItUpGameController> controller;              // scene
    AudioClipPtr tapClip;                                // scene
    int currentDropID = 0;
    std::vector<SpritePtr> currentSprite;
    int waterSpriteIndex = 0;

    void OnEnable() override;

  private:
    Routine Drip();
};

}  // namespace kq
