// A valve (or a fixed bend): a tap opens or shuts it and sets the way it sends water; an open
// valve stops a stream that enters it, pours it round its bend picture and sends it on from
// its next place. Each stream is bent by a routine of its own.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace kq {

class Image;
class PipeItUpGameController;
class StreamWaterController;

class ValveHandler : public Behaviour {
  public:
    // --- scene ---
    std::array<Ref<GameObject>, 2> shape;  // shut, open
    int currentValveState = 0;             // 0 shut, 1 open
    Ref<Transform> nextPosition;           // a bent stream's tail continues here, so turned
    Ref<GameObject> bendStreamParent;      // ten bend pictures
    SpritePtr normalbendSprite;
    Color normalColor = Color::white();
    std::vector<SpritePtr> highLevelBendSprite;  // types 7 .. 13
    int currentDirectionIndex = 0;               // 1 right, 2 left, 3 up, 4 down
    Ref<PipeItUpGameController> controller;

    // --- run time ---
    Ref<GameObject> currentStream;
    Ref<Image> currentStreamImage;
    std::vector<Ref<GameObject>> bendStreamObject;
    std::vector<Ref<Image>> bendStream;
    int currentStreamIndex = 0;
    float sampleStreamLength = 0;
    float imageFillGapDuration = 0.03f;
    int bends = 0;  // streams bent so far

    void Awake() override;
    void Start() override;

    void ValveFunction(int directionIndex);
    // A stream tagged "sea" or "1" came in (counted in its areas already).
    void StreamEntered(StreamWaterController* stream);

  private:
    Routine Bend(Ref<StreamWaterController> stream, Ref<Image> bend, int release);
    void SetShape();
};

}  // namespace kq
