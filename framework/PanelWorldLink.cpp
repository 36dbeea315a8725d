// Mirrors the panels' active flags onto their world root.
#include "framework/PanelWorldLink.h"

#include "engine/core/GameObject.h"

namespace kq {

// Keeps a world object active while at least one of its panels is active in the hierarchy. Link
// gives each panel a component that recomputes the flag when enabled or disabled, and an optional
// watcher one that does so each frame; both go through Refresh.
void PanelWorldLink::Refresh(const Ref<GameObject>& world,
                             const std::vector<Ref<GameObject>>& panels,
                             const GameObject* leaving) {
    GameObject* w = world.get();
    if (!w) return;
    bool shown = false;
    for (const Ref<GameObject>& p : panels)
        if (GameObject* panel = p.get(); panel && panel != leaving && panel->activeInHierarchy())
            shown = true;
    // Set only on a change, so polling does not call SetActive every frame.
    if (w->activeSelf() != shown) w->SetActive(shown);
}

void PanelWorldLink::OnEnable() {
    Refresh(world, panels, nullptr);
}

void PanelWorldLink::OnDisable() {
    // The panel passes itself as leaving, so it counts as hidden even if it still reads as active
    // during this callback.
    if (!poll) Refresh(world, panels, gameObject());
}

void PanelWorldLink::LateUpdate() {
    if (poll) Refresh(world, panels, nullptr);
}

void PanelWorldLink::Link(GameObject* world, const std::vector<GameObject*>& panels,
                          GameObject* watcher) {
    std::vector<Ref<GameObject>> refs;
    for (GameObject* p : panels) refs.push_back(Ref<GameObject>(p));
    bool shown = false;
    for (GameObject* p : panels) {
        auto* link = p->AddComponent<PanelWorldLink>();
        link->world = Ref<GameObject>(world);
        link->panels = refs;
        shown = shown || p->activeInHierarchy();
    }
    if (watcher) {
        auto* watch = watcher->AddComponent<PanelWorldLink>();
        watch->world = Ref<GameObject>(world);
        watch->panels = refs;
        watch->poll = true;
    }
    world->SetActive(shown);
}

}  // namespace kq
