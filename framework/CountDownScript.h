// The three-step count-down before a play and after a pause: three pictures, one real second each,
// with the scene frozen; then the gameplay panel and normal time.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "framework/Media.h"

namespace kq {

class Image;

class CountDownScript : public Behaviour {
  public:
    Ref<GameObject> countDownTransform;  // scene: the object that shows the pictures
    Ref<Image> countDownImage;
    std::vector<SpritePtr> countDown;  // scene: three pictures in order
    std::string animationClip;         // scene: restarted with each picture
    Ref<GameObject> gamePlayPanel;     // scene
    int countIndex = 0;
    std::vector<AudioClipPtr> countingClip;  // scene: one of the first three plays
    // False while a count-down runs, true once it has shown the gameplay panel.
    static inline bool countDownFinished = false;

    void Awake() override;
    void OnEnable() override;

  private:
    Routine CountDown();
};

}  // namespace kq
