// The scrolling sky of follow the lead.
#include "games/memory/follow_the_lead/MovingBackground.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Canvas.h"

namespace kq {

void MovingBackground::Update() {
    // The speed is in reference pixels: on the canvas it scales with the screen.
    const Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    for (auto& tile : bg)
        if (Transform* t = tile.get())
            t->set_position(t->position() +
                            forwardDirection * (movingSpeed * scale * Time::deltaTime));
}

void MovingBackground::OnTriggerEnter2D(Collider2D* other) {
    if (!other || other->gameObject()->tag != "flbg") return;
    if (Transform* at = iniPoint[std::size_t(index)].get())
        other->transform()->set_position(at->position());
    index = index == 0 ? 1 : 0;
}

}  // namespace kq
