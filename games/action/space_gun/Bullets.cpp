// A volley pool of the space gun.
#include "games/action/space_gun/Bullets.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "games/action/space_gun/BulletsContainer.h"
#include "games/action/space_gun/Gun.h"
#include "games/action/space_gun/MeteorSpawner.h"
#include "games/action/space_gun/SpaceGunRules.h"
#include "games/action/space_gun/SpacegunManager.h"

namespace kq {

// Keeps a queue of ready rows and cycles them: PrepareMissiles fills it, Update fires the front
// row through SpawnMissile while the gun moves, and rows that get high enough are queued again by
// DestroyMissile. Setdata and Reload throw the old rows away before building new ones. Rows stay
// children of the pool in flight, which is how Update and DestroyAllBullet find them.
void Bullets::Setdata(int _bps) {
    DestroyAllBullet();
    PrepareMissiles(_bps);
}

void Bullets::DestroyAllBullet() {
    // Covers waiting and flying rows alike; children with another tag stay.
    for (Transform* child : transform()->children())
        if (child->gameObject()->CompareTag("bulletContainer"))
            Object::Destroy(child->gameObject());
    missilesQueue.clear();
}

void Bullets::Reload(int rows) {
    DestroyAllBullet();
    int count = rows;
    if (rows == 0)
        if (MeteorSpawner* s = MeteorSpawner::Instance())
            count = std::clamp(int(s->bulletsPerSecond), 0, 1 << 20);
    PrepareMissiles(count);
}

void Bullets::PrepareMissiles(int _bps) {
    SpacegunManager* m = SpacegunManager::Instance();
    const int level = SpacegunManager::curruntLevel();
    const bool tutorial = m && m->gameState == SpacegunGameState::Tutorial;
    missilesQueue.clear();
    bps = spacegun::VolleyBulletsPerSecond(_bps, level, tutorial);
    const std::vector<int> rows = spacegun::VolleyLayout(_bps, level, tutorial);
    missilesCount = int(rows.size());
    // Spreads the rows over one second: 4 rows give a shot every 0.25 s.
    delay = 1.0f / float(missilesCount);
    if (!missileTransformPrefab) return;
    for (int count : rows) {
        GameObject* row =
            Object::Instantiate(missileTransformPrefab, transform(), transform()->position());
        if (auto* c = row->GetComponent<BulletsContainer>()) {
            // Has to be set before the row's Start, which makes that many bullets. The row is
            // deactivated right after, so its Start waits for the first shot.
            c->totalBullets = count;
            c->pool = Ref<Bullets>(this);
        }
        row->SetActive(false);
        missilesQueue.push_back(Ref<GameObject>(row));
        rowsMade_ += 1;
    }
}

void Bullets::Update() {
    t += Time::deltaTime;
    Gun* gun = Gun::Instance();
    // Time also builds up while the gun is still, so the first shot after a pause comes at once.
    // Resetting to 0 allows one row per frame at most.
    if (t >= delay && gun && gun->isMoving) {
        t = 0;
        const Vector3 p = muzzle ? muzzle->position() : transform()->position();
        SpawnMissile({p.x, p.y});
    }
    // Rows that passed the top of the screen come back to the queue.
    for (Transform* child : transform()->children()) {
        GameObject* row = child->gameObject();
        // Only active rows count, because one already waiting would be queued twice.
        if (row->activeSelf() && row->IsAlive() && row->CompareTag("bulletContainer") &&
            child->position().y >= returnHeight)
            DestroyMissile(row);
    }
}

GameObject* Bullets::SpawnMissile(Vector2 position) {
    if (missilesQueue.empty()) return nullptr;
    GameObject* row = missilesQueue.front().get();
    missilesQueue.pop_front();
    // A dead row has left the queue by now, so this shot is skipped and the next call tries the
    // following row.
    if (!row || !row->IsAlive()) return nullptr;
    g = Ref<GameObject>(row);
    row->transform()->set_position({position.x, position.y, 0});
    row->SetActive(true);
    // Grows from nothing to full size in 0.1 s.
    row->transform()->set_localScale(Vector3::zero());
    Tweens::Scale(row->transform(), 1.0f, 0.1f)->SetEase(Ease::Linear);
    if (GameObject* f = flash.get()) f->SetActive(true);
    if (Gun* gun = Gun::Instance())
        if (Transform* body = gun->gunBody.get()) {
            Ref<GameObject> flashRef = flash;
            // The last recoil may still be running; stopping it and returning to zero keeps the
            // offsets from adding up.
            Tweens::Kill(body);
            body->set_localPosition(Vector3::zero());
            // Lasts at most 0.05 s: a delay of 0.25 gives 0.05, a delay of 0.02 gives 0.025.
            Tweens::LocalJump(body, Vector3::zero(), 0.3f, 1, std::min(delay + 0.005f, 0.05f))
                ->SetEase(Ease::Linear)
                ->OnComplete([flashRef] {
                    if (GameObject* f = flashRef.get()) f->SetActive(false);
                });
        }
    return row;
}

void Bullets::DestroyMissile(GameObject* row) {
    if (!row) return;
    row->SetActive(false);
    // Joins the back, so rows are reused in turn.
    missilesQueue.push_back(Ref<GameObject>(row));
}

}  // namespace kq
