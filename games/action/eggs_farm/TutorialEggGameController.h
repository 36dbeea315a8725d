// The tutorial's twin of the egg spawner: three eggs (normal, black, golden), one per step, laid
// by the three hens in turn; the scorer's tutorialGuideIndex is the step. It lives under the
// tutorial panel, so its cycle runs only while the tutorial shows.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace kq {

class Image;
class Text;
class Transform;
class BasketMovement;

class TutorialEggGameController : public Behaviour {
  public:
    using EggTemplate = std::function<GameObject*(Transform* parent)>;

    static TutorialEggGameController* instance() { return instance_.get(); }

    std::array<Ref<Image>, 3> chickImage;  // scene
    std::vector<SpritePtr> chickAnimSprites;
    std::vector<Ref<Transform>> pos;  // scene: under each hen (the golden egg's draw may go to 5)
    float eggSpeed = 200.0f;          // scene
    float eggFreq = 2.0f;             // scene
    Ref<Transform> eggs;              // scene
    EggTemplate normalEgg, blackEgg, goldenEgg;  // scene
    Ref<GameObject> secondShelfChicks;           // scene
    std::array<Ref<GameObject>, 3> egg;
    int totalPos = 3;
    int currentChickIndex = 0;
    int previousPosIndex = 0;
    static inline float eggsSpeed = 0;
    static inline float eggsFrequency = 0;
    Ref<GameObject> tutorialBasketAnim;  // scene: the hint that the basket can be dragged
    Ref<GameObject> bonusAnim;           // scene
    Ref<GameObject> tutorialPlayPanel, tutorialEndPanel;  // scene
    Ref<GameObject> tutorialMouseAnim;                    // scene
    Ref<Text> guidText;
    Ref<BasketMovement> basketMovement;  // scene

    void Awake() override;
    void Start() override;

    void TutorialMouseKillBonus();
    void GoldenEggPlacement();
    void EggsRandomPlacement();

  private:
    Routine EggPlacementDelay();
    static inline Ref<TutorialEggGameController> instance_;
};

}  // namespace kq
