// The start panel demo's volley pool.
#include "games/action/space_gun/BulletsMainMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace kq {

// Keeps the demo's rows in a queue and launches the front one each time delay has passed, growing
// it from nothing at the pool's position. A row in flight is out of the queue; once it climbs to
// returnHeight, Return switches it off and puts it at the back. When the queue is empty, that shot
// is skipped.
void BulletsMainMenu::Start() {
    const int rows = transform()->childCount();
    // Spreads one round of the queue over about a second: 4 rows give 0.25 s between shots.
    delay = rows > 0 ? 1.0f / float(rows) : 0.3f;
    for (Transform* child : transform()->children()) {
        defaultScale = child->localScale();
        child->gameObject()->SetActive(false);
        missilesQueue.push_back(Ref<GameObject>(child->gameObject()));
    }
}

void BulletsMainMenu::Update() {
    t += Time::deltaTime;
    if (t >= delay) {
        t = 0;
        if (!missilesQueue.empty()) {
            GameObject* row = missilesQueue.front().get();
            missilesQueue.pop_front();
            if (row) {
                g = Ref<GameObject>(row);
                const Vector3 p = transform()->position();
                row->transform()->set_position({p.x, p.y, 0});
                row->SetActive(true);
                row->transform()->set_localScale(Vector3::zero());
                Tweens::Scale(row->transform(), defaultScale, 0.1f)->SetEase(Ease::Linear);
            }
        }
    }
    // The activeSelf test keeps a row that waits in the queue from being queued twice.
    for (Transform* child : transform()->children())
        if (child->gameObject()->activeSelf() && child->position().y >= returnHeight)
            Return(child->gameObject());
}

void BulletsMainMenu::Return(GameObject* row) {
    row->SetActive(false);
    missilesQueue.push_back(Ref<GameObject>(row));
}

}  // namespace kq
