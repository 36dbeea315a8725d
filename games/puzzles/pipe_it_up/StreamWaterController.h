// A pooled stream: a short picture of water moving straight on from the tap, counted in and out
// of valve areas, handed to the valve or jar it meets, and lost (hidden) once it leaves the board.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace kq {

class Image;
class Collider2D;
class PipeItUpGameController;

class StreamWaterController : public Behaviour {
  public:
    Ref<PipeItUpGameController> controller;  // scene
    Vector3 waterDirection{0, -1, 0};
    Vector3 iniPos;
    Vector3 iniRotation;
    Ref<Image> dropImage;
    int streamWaterID = 0;
    bool moveStream = false;
    bool resetPosBool = false;
    int collisionIndex = 0;
    // Counts releases: a valve or jar still holding the stream from an earlier release lets it be.
    int release = 0;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;

    // Back to the tap, moving down, empty and filling, with the controller's current type.
    void Restart();
    void PositionReset();
    // Out of play at once: stopped and hidden.
    void Hide();
};

}  // namespace kq
