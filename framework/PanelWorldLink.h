// Keeps a world root (camera-space objects: bodies, sprites) active exactly while one of its
// panels shows, so a world play lives and pauses with the canvas panels that frame it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace kq {

class GameObject;

class PanelWorldLink : public Behaviour {
  public:
    Ref<GameObject> world;                // scene
    std::vector<Ref<GameObject>> panels;  // scene: every panel that shows this world
    // On an object that stays active: checks the panels every frame, so that a panel hidden
    // before its own link woke (as the start panel is at a scene's start) still hides the world.
    bool poll = false;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // The world's active flag from its panels; `leaving` counts as hidden (it is being hidden).
    static void Refresh(const Ref<GameObject>& world, const std::vector<Ref<GameObject>>& panels,
                        const GameObject* leaving);
    // Links `world` to the panels: one link on each panel, and a polling one on `watcher`.
    static void Link(GameObject* world, const std::vector<GameObject*>& panels,
                     GameObject* watcher);
};

}  // namespace kq
