// A test player for coloured cheese: every frame it finds the next cheese of the mouse's colour
// ahead and swipes (real pointer events, one world unit up or down) until the mouse is in its lane.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "games/action/coloured_cheese/CheeseHandler.h"
#include "games/action/coloured_cheese/CheeseSpawner.h"
#include "games/action/coloured_cheese/ColoredCheeseManager.h"
#include "games/action/coloured_cheese/MiceHandler.h"

namespace kq::testing {

struct CheeseBot {
    std::optional<Vector2> pendingUp;  // the release of a swipe begun last frame
    int swipes = 0;

    static Vector2 Screen(Vector3 world) {
        const Vector3 s = Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // A swipe of `dy` world units from the mouse, pressed now and released on the next call.
    void Swipe(float dy) {
        MiceHandler* mouse = MiceHandler::Instance();
        const Vector3 at = mouse->transform()->position();
        Input::QueuePointer(PointerEvent::Kind::Down, Screen(at));
        pendingUp = Screen(at + Vector3{0, dy, 0});
        swipes += 1;
    }
    // The lane of the cheese of the mouse's colour in the nearest column the mouse has not yet
    // passed; none once it is eaten (the mouse keeps its lane until the column lies behind it).
    static std::optional<int> NeededLane() {
        ColoredCheeseManager* m = ColoredCheeseManager::Instance();
        MiceHandler* mouse = MiceHandler::Instance();
        CheeseSpawner* s = CheeseSpawner::Instance();
        if (!m || !mouse || !s) return std::nullopt;
        const float x = mouse->transform()->position().x;
        float nearest = 1e9f;
        for (Transform* c : s->transform()->children())
            if (c->gameObject()->IsAlive() && c->position().x > x - 0.8f)
                nearest = std::min(nearest, c->position().x);
        for (Transform* c : s->transform()->children()) {
            auto* h = c->gameObject()->GetComponent<CheeseHandler>();
            if (!h || !c->gameObject()->IsAlive() || std::fabs(c->position().x - nearest) > 0.01f ||
                h->cheeseData.miceAndCheesType != mouse->miceType)
                continue;
            for (int l = 0; l < 3; ++l)
                if (std::fabs(m->lanePos[size_t(l)] - c->position().y) < 0.1f) return l;
        }
        return std::nullopt;
    }
    void Step() {
        if (pendingUp) {
            Input::QueuePointer(PointerEvent::Kind::Up, *pendingUp);
            pendingUp.reset();
            return;
        }
        ColoredCheeseManager* m = ColoredCheeseManager::Instance();
        MiceHandler* mouse = MiceHandler::Instance();
        if (!m || !mouse || m->gameState != ColoreCheeseGameState::Running) return;
        const std::optional<int> lane = NeededLane();
        if (!lane || *lane == mouse->laneNum) return;
        Swipe(*lane < mouse->laneNum ? 1.0f : -1.0f);
    }
};

}  // namespace kq::testing
