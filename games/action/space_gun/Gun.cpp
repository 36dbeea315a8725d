// The space gun's cannon.
#include "games/action/space_gun/Gun.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "framework/GameInput.h"
#include "games/action/space_gun/Bullets.h"
#include "games/action/space_gun/ScreenSides.h"

namespace kq {

// Turns the held pointer into a target x in Update and eases the body towards it in FixedUpdate,
// with isMoving linking the two. Input counts only while the game runs, has just completed a level
// or is in the tutorial.
void Gun::Awake() {
    instance_ = Ref<Gun>(this);
}

void Gun::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

void Gun::Start() {
    StartCoroutine(StartRoutine());
}

Routine Gun::StartRoutine() {
    if (!cam) cam = Ref<Camera>(Camera::main());
    if (!rb) rb = Ref<Rigidbody2D>(GetComponent<Rigidbody2D>());
    pos = transform()->position();
    // Reads the walls at the end of the frame, after that frame's Start and Update calls have had
    // their chance to place them.
    co_await WaitForEndOfFrame{};
    if (ScreenSides* s = screenSides.get()) {
        // Keeps the cannon one unit inside the walls: a left wall at -2.8 gives an xMin of -1.8.
        if (s->leftWallCollider) xMin = s->leftWallCollider->position().x + 1;
        if (s->rightWallCollider) xMax = s->rightWallCollider->position().x - 1;
    }
}

void Gun::Update() {
    SpacegunManager* m = SpacegunManager::Instance();
    gameState = m ? m->gameState : SpacegunGameState::None;
    const bool live = gameState == SpacegunGameState::Running ||
                      gameState == SpacegunGameState::LevelCompleted ||
                      gameState == SpacegunGameState::Tutorial;
    if (!live) {
        // Without this FixedUpdate would go on easing towards the last target after play has
        // stopped.
        isMoving = false;
        return;
    }
    float x = 0;
    if (pointerOverride) {
        isMoving = pointerOverride(x);
    } else {
        isMoving = GameInput::GetMouseButton(0);
        if (isMoving)
            if (Camera* c = cam.get()) {
                mousePos = c->ScreenToWorldPoint(Input::mousePosition());
                x = mousePos.x;
            }
    }
    // Only x follows the pointer; y keeps the height read at the start.
    if (isMoving) pos.x = std::clamp(x, xMin, xMax);
}

void Gun::FixedUpdate() {
    Rigidbody2D* body = rb.get();
    if (!body) return;
    if (isMoving) {
        const Vector2 p = body->position();
        // Speed 12 and a step of 0.02 s close 0.24 of the gap per step.
        const float k = std::clamp(Speed * Time::fixedDeltaTime, 0.0f, 1.0f);
        body->MovePosition({p.x + (pos.x - p.x) * k, p.y + (pos.y - p.y) * k});
    } else {
        body->set_velocity({0, 0});
    }
}

void Gun::NormalBullets(int val) {
    if (Bullets* b = bullets.get()) b->Reload(val);
}

}  // namespace kq
