// The older splash: a frame animation on its first showing in a process, then the first panels
// once the texts or lists they need are ready.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace kq {

class SplashShow : public Behaviour {
  public:
    std::vector<SpritePtr> splashSprites;
    Ref<GameObject> splashBoardPanel, afterSplashPanel, firstPanels, languagSelectionPanel,
        gamesMenu;
    int totalSplashes = 0;
    Ref<Image> splashImage;
    static inline bool splashBool = false;

    void Awake() override;
    void OnEnable() override;
    Routine SplashRoutine();
    // Steps 4 to 6: the after-splash panel, the waits, the first panels.
    Routine OpenFirstPanels();
};

}  // namespace kq
