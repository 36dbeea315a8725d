// The self-playing demo behind the sliding-blocks start panel: one block slides down, another
// slides out to the right, a praise sound, and again.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/Media.h"

namespace kq {

class RectTransform;

class MainMenuHandlerUM : public Behaviour {
  public:
    std::vector<AudioClipPtr> correctAnswerSound;  // scene
    Ref<RectTransform> block_1;                    // scene: slides to the right
    Ref<RectTransform> block_3;                    // scene: slides down
    Ref<RectTransform> block_2;                    // scene: stays
    float block_1_X = 0, block_3_Y = 0;

    void Start() override;
    Routine PlayAnimation();
    void PlaySound();

    // Tests: cycles finished.
    int cycles = 0;
};

}  // namespace kq
