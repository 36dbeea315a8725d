// Circular progress indicator.
#include "services/ui/CircleFillHandler.h"

#include "engine/core/Math.h"

namespace kq {

// Turns a percentage into a fill fraction and an angle: 25 gives a fill of 0.25, the handle at -90
// degrees and the edge image at +90. The value is not clamped here, and each part is optional.
void CircleFillHandler::FillCircleValue(float value) {
    const float fraction = value / 100.0f;
    const float angle = fraction * 360.0f;
    if (Image* image = circleFillImage.get()) image->set_fillAmount(fraction);
    if (RectTransform* handle = fillHandler.get())
        handle->set_localRotation(Quaternion::Euler(0, 0, -angle));
    if (RectTransform* edge = handlerEdgeImage.get())
        edge->set_localRotation(Quaternion::Euler(0, 0, angle));
}

}  // namespace kq
