// The start panel demo's cannon.
#include "games/action/space_gun/SpacegunMainMenu.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"

namespace kq {

// Each physics step slides the body towards the meteor's x, at most 2.2 units either side of
// centre, while its y is drawn to this object's own height.
void SpacegunMainMenu::Start() {
    if (!rb) rb = Ref<Rigidbody2D>(GetComponent<Rigidbody2D>());
}

void SpacegunMainMenu::FixedUpdate() {
    Rigidbody2D* body = rb.get();
    Transform* meteor = targ.get();
    if (!isMoving || !body || !meteor) return;
    const Vector3 p = transform()->position();
    tarPos = p;
    const Vector3 m = meteor->position();
    dis = Vector3::Distance(p, m);
    float x = m.x;
    // Within 1.5 units the aim shifts by dir: a meteor at x 1.8 with dir 1 gives 2.8, which the
    // clamp cuts to 2.2.
    if (dis <= 1.5f) x += float(dir);
    tarPos.x = std::clamp(x, -2.2f, 2.2f);
    const float k = std::clamp(6.0f * Time::fixedDeltaTime, 0.0f, 1.0f);
    const Vector2 bp = body->position();
    body->MovePosition({bp.x + (tarPos.x - bp.x) * k, bp.y + (tarPos.y - bp.y) * k});
}

}  // namespace kq
