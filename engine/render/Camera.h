// Camera: the orthographic view of the world, its background colour and screen/world conversions.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawContext.h"

namespace kq {

enum class CameraClearFlags { SolidColor, Nothing };

class Camera : public Behaviour {
  public:
    Camera();
    ~Camera() override;

    float orthographicSize = 5.0f;  // half the view height in world units
    bool orthographic = true;       // only orthographic views are drawn
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    float depth = -1.0f;

    // The enabled camera tagged "MainCamera" on an active object, else the first active camera.
    static Camera* main();
    static std::vector<Camera*> allCameras();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    // Screen points are pixels from the bottom-left of the screen; z is kept.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // World units per screen pixel.
    float unitsPerPixel() const { return orthographicSize * 2.0f / float(pixelHeight()); }

    View MakeView(int width, int height) const;
};

}  // namespace kq
