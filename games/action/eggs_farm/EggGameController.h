// The play's spine of eggs farm: the pool of twenty eggs and its spares, the hen that lays next,
// the laying cycle, the fall speed and laying interval shared with every falling egg, the golden
// egg and the life-loss animation. It lives under the gameplay panel, so its cycle runs only
// while the play shows.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace kq {

class Image;
class RectTransform;
class Transform;

class EggGameController : public Behaviour {
  public:
    // Builds one egg object under the given parent (a template's copy), inactive.
    using EggTemplate = std::function<GameObject*(Transform* parent)>;

    static EggGameController* instance() { return instance_.get(); }

    std::array<Ref<Image>, 5> chickImage;  // scene: hens 0-2 on the first shelf, 3-4 on the second
    std::vector<SpritePtr> chickAnimSprites01, chickAnimSprites02, chickAnimSprites03;  // scene
    std::array<Ref<Transform>, 5> pos;  // scene: where each hen's egg starts
    float eggSpeed = 260.0f;            // scene: pixels per second
    float eggFreq = 1.6f;               // scene; the drawn interval during play
    Ref<Transform> eggs;                // scene: the container of the pool
    EggTemplate normalEgg, blackEgg;    // scene
    Ref<GameObject> goldenEgg;          // scene: the one golden egg
    Ref<GameObject> secondShelfChicks;  // scene
    std::array<Ref<GameObject>, 20> egg;
    std::array<Ref<GameObject>, 4> normalRepeatEggs, blackEggs;
    int totalPos = 3;
    int currentChickIndex = 0;
    int previousPosIndex = 0;
    int eggIndex = 0;
    int eggMaxIndex = 10;
    int goldenEggpos = 0;
    static inline float eggsSpeed = 0;
    static inline float eggsFrequency = 0;
    std::vector<Ref<Image>> healthBarImage;  // scene: one per life icon
    std::vector<SpritePtr> healthBarSprites;
    Ref<GameObject> bonusAnim;  // scene

    void Awake() override;
    void Start() override;

    void GoldenEggPlacement();
    // The life-loss animation on the icon at the scorer's healthIndex (none outside the icons).
    void HealthBarAnim();
    void MouseKillBonus();
    void EggsRandomPlacement();

  private:
    Routine EggPlacementDelay();
    static inline Ref<EggGameController> instance_;
};

}  // namespace kq
