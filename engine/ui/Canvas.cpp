// Canvases: sizing to the screen, draw order, drawing of the UI tree, and the UI's frame hooks.
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"

namespace kq {
namespace {
// The list is a function-local static, so it exists by the time the first canvas registers,
// whatever the order of static initialisation. It holds canvases in creation order, which is what
// settles ties in CanvasesInDrawOrder.
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> all;
    return all;
}

// Returns null at the top of the hierarchy, which is what ends the upward loops below.
GameObject* ParentObject(const GameObject* go) {
    Transform* p = go->transform()->parent();
    return p ? p->gameObject() : nullptr;
}

// A nested canvas without overrideSorting gets no item of its own: the DrawTree walk of the canvas
// above draws it in passing.
bool IsOwnItem(const Canvas* c) {
    return c->isRootCanvas() || c->overrideSorting;
}

// Draws depth first: an object's own graphics, then its children in order, so later siblings cover
// earlier ones. The alpha passed in is the product of the groups above this object.
void DrawTree(GameObject* go, const Canvas* drawing, float alpha, DrawContext& dc) {
    if (!go->activeInHierarchy()) return;
    // Such a canvas has its own entry in the draw order, so drawing it here too would show it
    // twice. A disabled one has no entry, and its subtree is drawn here as plain content.
    if (auto* c = go->GetComponent<Canvas>();
        c && c != drawing && c->enabled() && c->overrideSorting)
        return;
    // With 0.5 from above and a group alpha of 0.8 the subtree gets 0.4, or 0.8 if the group
    // ignores its parents.
    if (auto* g = go->GetComponent<CanvasGroup>(); g && g->enabled())
        alpha = (g->ignoreParentGroups ? 1.0f : alpha) * g->alpha;
    auto* mask = go->GetComponent<Mask>();
    bool masking = mask && mask->enabled();
    auto* rectMask = go->GetComponent<RectMask2D>();
    bool clipping = masking || (rectMask && rectMask->enabled());
    // The object's own graphics are drawn before the clip is pushed, so a mask clips its
    // descendants and not itself.
    for (auto& comp : go->components()) {
        auto* g = dynamic_cast<Graphic*>(comp.get());
        if (!g || !g->IsAlive() || !g->enabled()) continue;
        if (masking && !mask->showMaskGraphic) continue;
        g->DrawGraphic(dc, alpha);
    }
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    if (clipping && rt) {
        Vector3 corners[4];
        rt->GetWorldCorners(corners);
        // The bounds start inverted so that the first corner sets all four. The clip is the pixel
        // bounding box of the corners, so a rotated mask clips to the upright box around it.
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (auto& p : corners) {
            Vector2 px = dc.view().ToPixel(p);
            x0 = std::min(x0, px.x), y0 = std::min(y0, px.y), x1 = std::max(x1, px.x),
            y1 = std::max(y1, px.y);
        }
        dc.PushClip({x0, y0, x1 - x0, y1 - y0});
    }
    for (Transform* child : go->transform()->children())
        DrawTree(child->gameObject(), drawing, alpha, dc);
    // Must test the same condition as the push, or the clip stack would lose its balance for
    // whatever is drawn next.
    if (clipping && rt) dc.PopClip();
}

// Layout runs first so that the items are drawn with this frame's rectangles. Nothing is drawn
// here: each item carries a closure that walks its canvas later.
void Collect(std::vector<DrawItem>& items) {
    UISystem::LayoutPass();
    for (Canvas* c : Canvas::CanvasesInDrawOrder()) {
        Canvas* root = c->rootCanvas();
        DrawItem item;
        bool overlay = root->renderMode == RenderMode::ScreenSpaceOverlay || !root->viewCamera();
        item.pass = overlay ? DrawPass::Overlay : DrawPass::World;
        item.layer = SortingLayer::Rank(c->sortingLayerName);
        item.order = c->sortingOrder;
        item.depth = overlay ? 0 : root->planeDistance;
        // Starts at the parent because DrawTree multiplies in the canvas object's own group.
        // Starting at the object itself would turn a group alpha of 0.5 into 0.25.
        float alpha = UISystem::GroupAlpha(ParentObject(c->gameObject()));
        if (!c->isRootCanvas() && !ParentObject(c->gameObject())) alpha = 1;
        // The canvas may be destroyed between collecting and drawing, so the closure holds a Ref
        // and draws nothing once it is null.
        Ref<Canvas> ref(c);
        item.draw = [ref, alpha](DrawContext& dc) {
            Canvas* canvas = ref.get();
            if (!canvas) return;
            if (Camera* cam = canvas->rootCanvas()->viewCamera())
                dc.SetView(cam->MakeView(dc.width(), dc.height()));
            DrawTree(canvas->gameObject(), canvas, alpha, dc);
        };
        items.push_back(std::move(item));
    }
}
}  // namespace

// ---- Canvas ----

Canvas::Canvas() {
    Registry().push_back(this);
    UISystem::Install();
}

Canvas::~Canvas() {
    auto& r = Registry();
    r.erase(std::find(r.begin(), r.end(), this));
}

const std::vector<Canvas*>& Canvas::all() {
    return Registry();
}

// Gives a root canvas its screen size before the first layout pass, for code that reads its
// rectangle early.
void Canvas::Awake() {
    if (isRootCanvas()) UpdateRootRect();
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

// Only living canvases above count. Their enabled flag is not consulted, so disabling an outer
// canvas does not make a nested one a root.
bool Canvas::isRootCanvas() const {
    for (GameObject* go = ParentObject(gameObject()); go; go = ParentObject(go))
        if (auto* c = go->GetComponent<Canvas>(); c && c->IsAlive()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // Keeps overwriting the result on the way up, so the last canvas found, the topmost, wins.
    for (GameObject* go = ParentObject(gameObject()); go; go = ParentObject(go))
        if (auto* c = go->GetComponent<Canvas>(); c && c->IsAlive()) root = c;
    return root;
}

Canvas* Canvas::RootOf(const GameObject* object) {
    Canvas* root = nullptr;
    for (const GameObject* go = object; go; go = ParentObject(go))
        if (auto* c = go->GetComponent<Canvas>(); c && c->IsAlive()) root = c;
    return root;
}

Canvas* Canvas::NearestOf(const GameObject* object) {
    for (const GameObject* go = object; go; go = ParentObject(go))
        if (auto* c = go->GetComponent<Canvas>(); c && c->IsAlive()) return c;
    return nullptr;
}

// The root's mode decides for nested canvases too. Only a world-space canvas falls back to the
// main camera; an inactive or disabled camera counts as none.
Camera* Canvas::viewCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    Camera* cam = root->worldCamera.get();
    if (!cam && root->renderMode == RenderMode::WorldSpace) cam = Camera::main();
    return cam && cam->isActiveAndEnabled() ? cam : nullptr;
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) const {
    Camera* cam = viewCamera();
    if (!cam) return {screen.x, screen.y, 0};
    Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    // The depth comes from the root canvas, so the point lies at the canvas's own z and not at the
    // camera's.
    return {w.x, w.y, rootCanvas()->transform()->position().z};
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    Camera* cam = viewCamera();
    if (!cam) return {world.x, world.y};
    return Vector2(cam->WorldToScreenPoint(world));
}

void Canvas::UpdateRootRect() {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas()) return;
    if (renderMode == RenderMode::WorldSpace) {
        scaleFactor_ = 1;
        return;
    }
    // At least one pixel each way, so a minimised window cannot feed zero into the scaler's
    // logarithms or give an empty canvas.
    Vector2 screen{float(std::max(1, Screen::width)), float(std::max(1, Screen::height))};
    auto* scaler = GetComponent<CanvasScaler>();
    float s = scaler && scaler->enabled() ? scaler->ComputeScaleFactor(screen) : 1.0f;
    // Written as a negation so that NaN is caught along with zero and negative scales; the size
    // below is divided by s.
    if (!(s > 0)) s = 1;
    scaleFactor_ = s;
    if (scaler) referencePixelsPerUnit = scaler->referencePixelsPerUnit;
    rt->set_anchorMin({0, 0});
    rt->set_anchorMax({0, 0});
    rt->set_pivot({0.5f, 0.5f});
    // With a 1080-wide reference matched by width, a 540x1200 screen gives s = 0.5 and a canvas of
    // 1080x2400 units, which the local scale of 0.5 brings back to 540x1200 pixels.
    rt->set_sizeDelta({screen.x / s, screen.y / s});
    Camera* cam = viewCamera();
    if (!cam) {
        rt->set_localScale({s, s, 1});
        rt->set_localRotation(Quaternion::identity());
        rt->set_position({screen.x / 2, screen.y / 2, 0});
    } else {
        // Multiplying by the world units per pixel makes the canvas fill the camera's view,
        // centred on it and planeDistance further along z.
        float upp = cam->unitsPerPixel();
        Vector3 c = cam->transform()->position();
        rt->set_localScale({s * upp, s * upp, 1});
        rt->set_localRotation(Quaternion::identity());
        rt->set_position({c.x, c.y, c.z + planeDistance});
    }
    rt->ForceUpdateRectTransforms();
}

std::vector<Canvas*> Canvas::CanvasesInDrawOrder() {
    std::vector<Canvas*> out;
    for (Canvas* c : Registry())
        if (c->IsAlive() && c->isActiveAndEnabled() && IsOwnItem(c)) out.push_back(c);
    // Overlays after world canvases; then layer and order; ties keep hierarchy order of creation.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        // A canvas without a usable camera sorts as an overlay, matching the pass that Collect
        // gives it.
        bool oa = a->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay || !a->viewCamera();
        bool ob = b->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay || !b->viewCamera();
        if (oa != ob) return !oa;
        int la = SortingLayer::Rank(a->sortingLayerName),
            lb = SortingLayer::Rank(b->sortingLayerName);
        if (la != lb) return la < lb;
        return a->sortingOrder < b->sortingOrder;
    });
    return out;
}

void Canvas::ForceUpdateCanvases() {
    UISystem::LayoutPass();
}

// ---- CanvasScaler ----

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // Avoids dividing by an unset reference size.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    float wr = screen.x / referenceResolution.x, hr = screen.y / referenceResolution.y;
    // Expand: the whole reference area stays on screen (the canvas is at least as large in both
    // directions); shrink: the canvas is at most the reference area, the screen filled.
    switch (screenMatchMode) {
        // For a 1080x1920 reference on a 2160x1920 screen the ratios are 2 and 1: expand takes 1
        // and yields a 2160x1920 canvas, shrink takes 2 and yields 1080x960.
        case ScreenMatchMode::Expand:
            return std::min(wr, hr);
        case ScreenMatchMode::Shrink:
            return std::max(wr, hr);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            // Blends in log space so that doubling and halving cancel out: ratios 2 and 0.5 at a
            // match of 0.5 give logs 1 and -1, average 0, scale 1. A plain average would give
            // 1.25.
            float lw = std::log2(wr), lh = std::log2(hr);
            float avg = lw + (lh - lw) * Mathf::Clamp01(matchWidthOrHeight);
            return std::pow(2.0f, avg);
        }
    }
}

// ---- UISystem ----

void UISystem::Install() {
    // Every canvas constructor calls this, so the flag keeps the hooks from being added twice.
    static bool installed = false;
    if (installed) return;
    installed = true;
    Input::Install();
    Engine::AddHook(FramePhase::Input, [] {
        // Events come before fades, so a fade that a handler starts already advances in this
        // frame.
        EventSystem::current()->Process();
        for (Graphic* g : Graphic::all()) g->AdvanceFade(Time::deltaTime, Time::unscaledDeltaTime);
    });
    // Without a renderer the layout still runs, so headless logic sees laid-out positions.
    Engine::AddHook(FramePhase::Render, [] {
        if (!RenderSystem::ready()) LayoutPass();
    });
    RenderSystem::AddCollector(Collect);
    Engine::AddHook(FramePhase::Reset, [] { EventSystem::current()->Reset(); });
}

void UISystem::LayoutPass() {
    // The roots are gathered first, so a canvas created or destroyed during layout cannot disturb
    // the walk over the registry.
    std::vector<Canvas*> roots;
    for (Canvas* c : Canvas::all())
        if (c->IsAlive() && c->gameObject()->activeInHierarchy() && c->isRootCanvas())
            roots.push_back(c);
    for (Canvas* c : roots) {
        c->UpdateRootRect();
        LayoutRebuilder::ForceRebuildLayoutImmediate(c->rectTransform());
    }
}

// Multiplies upwards until a group that ignores its parents, whose own alpha still counts. A null
// object gives 1.
float UISystem::GroupAlpha(const GameObject* object) {
    float a = 1;
    for (const GameObject* go = object; go; go = ParentObject(go)) {
        auto* g = go->GetComponent<CanvasGroup>();
        if (!g || !g->enabled()) continue;
        a *= g->alpha;
        if (g->ignoreParentGroups) break;
    }
    return a;
}

bool UISystem::GroupsAllowInteraction(const GameObject* object) {
    for (const GameObject* go = object; go; go = ParentObject(go)) {
        auto* g = go->GetComponent<CanvasGroup>();
        if (!g || !g->enabled()) continue;
        // Checked before ignoreParentGroups, so a group that cuts off its parents still applies
        // its own flag.
        if (!g->interactable) return false;
        if (g->ignoreParentGroups) break;
    }
    return true;
}

// One enabled group with blocksRaycasts off is enough to let the pointer through. A null object
// gives true, so a canvas without a parent starts unblocked.
bool UISystem::GroupsBlockRaycasts(const GameObject* object) {
    for (const GameObject* go = object; go; go = ParentObject(go)) {
        auto* g = go->GetComponent<CanvasGroup>();
        if (!g || !g->enabled()) continue;
        if (!g->blocksRaycasts) return false;
        if (g->ignoreParentGroups) break;
    }
    return true;
}

}  // namespace kq
