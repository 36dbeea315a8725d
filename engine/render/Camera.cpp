// Camera registry and conversions.
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

namespace kq {
namespace {
// Keeps a list of constructed cameras and converts between screen pixels, viewport fractions and
// world units. Cameras join the list in their constructor and leave it in their destructor, so it
// stays in construction order, and main and allCameras filter it for active ones. The viewport
// conversions go through the screen ones.
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> all;
    return all;
}
}  // namespace

Camera::Camera() {
    Registry().push_back(this);
}

Camera::~Camera() {
    auto& r = Registry();
    r.erase(std::find(r.begin(), r.end(), this));
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : Registry()) {
        if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
        if (c->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    // Without a tagged camera this is the earliest usable one, or null if there is none.
    return first;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Registry())
        if (c->IsAlive() && c->isActiveAndEnabled()) out.push_back(c);
    // Stable, so cameras of equal depth stay in construction order.
    std::stable_sort(out.begin(), out.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

int Camera::pixelWidth() const {
    return std::max(1, Screen::width);
}
int Camera::pixelHeight() const {
    // At least 1, because aspect and unitsPerPixel divide by it.
    return std::max(1, Screen::height);
}
float Camera::aspect() const {
    return float(pixelWidth()) / float(pixelHeight());
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    Vector3 c = transform()->position();
    // Size 5 on a screen 1000 pixels high gives 0.01 units per pixel, so 100 pixels right of
    // centre is 1 unit.
    float upp = unitsPerPixel();
    return {c.x + (s.x - pixelWidth() * 0.5f) * upp, c.y + (s.y - pixelHeight() * 0.5f) * upp,
            s.z + c.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
    Vector3 c = transform()->position();
    float ppu = 1.0f / unitsPerPixel();
    return {(w.x - c.x) * ppu + pixelWidth() * 0.5f, (w.y - c.y) * ppu + pixelHeight() * 0.5f,
            w.z - c.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    return ScreenToWorldPoint({v.x * pixelWidth(), v.y * pixelHeight(), v.z});
}

Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
    Vector3 s = WorldToScreenPoint(w);
    return {s.x / pixelWidth(), s.y / pixelHeight(), s.z};
}

View Camera::MakeView(int width, int height) const {
    Vector3 c = transform()->position();
    return {float(height) / (orthographicSize * 2.0f), {c.x, c.y}, width, height};
}

}  // namespace kq
