// The start panel's demo mouse, on the canvas: a row of cheese slides past it, it eats each
// cheese it touches (an overlap of the two rectangles, tested every frame) and hops to the other
// lane, walks into its home after the fourth, and the demo starts over.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace kq {

class RectTransform;

class HomeMiceHandler : public Behaviour {
  public:
    // --- scene ---
    Ref<RectTransform> rightObj, leftObj;
    Ref<RectTransform> Cheeses;
    std::vector<float> lanePos;
    Ref<RectTransform> home;
    AudioClipPtr eatSound;
    SpritePtr crumbSprite;             // the crumbs of a canvas burst
    std::vector<SpritePtr> runFrames;  // the running mouse's pictures
    Color crumbColor{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};

    // --- state ---
    int laneInd = 1;
    int totalMove = 0;
    Vector3 miceOriginalPos;
    int loops = 0;  // home walks started (tests and diagnostics)

    void Start() override;
    void Update() override;
    // A cheese of the row touched the mouse.
    void Eat(GameObject* cheese);
    void TakeChees();

  private:
    void StartRow();
    Routine Hop();
    void HomeWalk();
    Routine ResetDemo();
    void Burst(Vector2 at);
    float frameTime_ = 0;
    size_t frame_ = 0;
    bool walkingHome_ = false;
};

}  // namespace kq
