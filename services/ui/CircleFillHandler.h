// A circular progress indicator: a radially filled image with a handle turned to the fill's end.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace kq {

class CircleFillHandler : public Behaviour {
  public:
    float fillValue = 0;  // percent, 0 to 100
    Ref<Image> circleFillImage;
    Ref<RectTransform> handlerEdgeImage;
    Ref<RectTransform> fillHandler;

    // fill amount := value / 100; the fill handler turns by -angle, the edge image by +angle.
    void FillCircleValue(float value);
    void Update() override { FillCircleValue(fillValue); }
};

}  // namespace kq
