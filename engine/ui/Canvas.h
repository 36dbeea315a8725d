// Canvas: the root of a UI tree, drawn over (or into) the world; CanvasScaler fits a reference
// resolution to the screen; CanvasGroup fades and blocks a subtree.
//
// A screen-space canvas's world units are screen pixels (origin bottom-left); its RectTransform
// spans the screen divided by the scale factor. UI elements are drawn in hierarchy order.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace kq {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
  public:
    Canvas();
    ~Canvas() override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    // A nested canvas with overrideSorting is drawn on its own, by its sortingOrder.
    bool overrideSorting = false;
    Ref<Camera> worldCamera;  // for ScreenSpaceCamera (without one it behaves as an overlay)
    float planeDistance = 100.0f;
    float referencePixelsPerUnit = 100.0f;

    RectTransform* rectTransform() const;
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    float scaleFactor() const { return rootCanvas()->scaleFactor_; }
    // The canvas that draws this object: the topmost canvas above it (null outside any canvas).
    static Canvas* RootOf(const GameObject* object);
    // The nearest canvas at or above the object.
    static Canvas* NearestOf(const GameObject* object);

    // Screen pixels (from the bottom-left) to the canvas's world space and back.
    Vector3 ScreenToWorld(Vector2 screen) const;
    Vector2 WorldToScreen(Vector3 world) const;
    // The camera whose view draws this canvas (null for overlays).
    Camera* viewCamera() const;

    // Sizes every root canvas to the screen and runs the layout pass now.
    static void ForceUpdateCanvases();
    // Active root canvases and override-sorting canvases, back to front.
    static std::vector<Canvas*> CanvasesInDrawOrder();
    static const std::vector<Canvas*>& all();

    void Awake() override;
    // Fits a root canvas to the screen and its scaler.
    void UpdateRootRect();

  private:
    float scaleFactor_ = 1.0f;
};

class CanvasScaler : public Behaviour {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;  // 0: match width, 1: match height
    float scaleFactor = 1.0f;         // for ConstantPixelSize
    float referencePixelsPerUnit = 100.0f;

    // The canvas scale for a screen of that size.
    float ComputeScaleFactor(Vector2 screen) const;
};

class CanvasGroup : public Behaviour {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// The UI's frame work: the layout pass, drawing of canvases and the event system's step. Installed
// once, on the first canvas.
struct UISystem {
    static void Install();
    static void LayoutPass();
    // Group alpha, interactable and raycast blocking seen by an object.
    static float GroupAlpha(const GameObject* object);
    static bool GroupsAllowInteraction(const GameObject* object);
    static bool GroupsBlockRaycasts(const GameObject* object);
};

}  // namespace kq
