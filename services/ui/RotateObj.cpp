// Constant spinner.
#include "services/ui/RotateObj.h"

#include "engine/core/Transform.h"

namespace kq {

// Turns the object each frame, by default one degree about z.
void RotateObj::Update() {
    transform()->Rotate({speed * dir.x, speed * dir.y, speed * dir.z});
}

}  // namespace kq
