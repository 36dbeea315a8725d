// The basket the player drags along the bottom: it catches normal, black and golden eggs, fills
// up to six and empties, and after each normal catch checks the score thresholds of the golden
// egg, the mouse and the black-slot swap.
#pragma once

#include <array>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventSystem.h"

namespace kq {

class Image;
class BoxCollider2D;
class Collider2D;
class EggGameController;

class BasketMovement : public Behaviour,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
  public:
    float position_X = 0;
    float min_screen_width = 0;
    float max_screen_width = 0;
    float position_Y = 0;
    std::array<SpritePtr, 7> basketEggs;  // scene: one to six eggs, then empty
    std::vector<SpritePtr> blackEggsAnimSprites;
    std::vector<SpritePtr> goldenEggsAnimSprites;  // scene
    Ref<Image> basketImage;                        // scene
    Ref<Image> goldenEggLinesImage;                // scene
    int basketEggIndex = 0;
    int goldenEggIndex = 20000;
    int mouseIndex = 5000;
    Ref<BoxCollider2D> basketCollider2D;  // scene
    Vector2 iniOffSet{0, -25};
    Vector2 higherOffset{0, 0};
    Ref<EggGameController> eggGameController;  // scene
    std::array<int, 4> repeatedBlackEggs{};
    AudioClipPtr goldenEggSource;          // scene
    std::array<Ref<GameObject>, 3> mouse;  // scene
    int _randomNumber = 0;

    void Awake() override;
    void Start() override;
    void OnBeginDrag(PointerEventData& e) override { MoveTo(e.position.x); }
    void OnDrag(PointerEventData& e) override { MoveTo(e.position.x); }
    void OnEndDrag(PointerEventData& e) override { MoveTo(e.position.x); }
    void OnTriggerEnter2D(Collider2D* other) override;

    void BasketEggResponse(GameObject* col);
    // Empties the basket; started by the basket, a mouse or the tutorial on their own objects.
    Routine BasketReset();
    // The basket's picture tips its eggs out.
    void PlayEmptying(Component* on);

  private:
    void MoveTo(float pointerX);
    void Thresholds();
};

}  // namespace kq
