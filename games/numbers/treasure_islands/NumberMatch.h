// One draggable number tile: it follows the pointer, and on release a point probe on the slots'
// layer finds what lies under it. It comes to rest on a free blank within the drop radius, else it
// goes home. While it rests on a blank it takes the round's feedback (red or the solved picture).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventSystem.h"

namespace kq {

class Text;
class Image;
class Transform;
class Collider2D;
class TreasureRound;

class NumberMatch : public Behaviour,
                    public IBeginDragHandler,
                    public IDragHandler,
                    public IEndDragHandler {
  public:
    Vector3 forwardVector{0, 0, 1};
    float dis = 0;
    Ref<Text> numberText;
    Vector3 iniPos;
    std::string sequenceNum;
    Ref<Transform> currentSequenceObject;
    SpritePtr orangeColorSprite;  // scene
    Ref<Image> optionImage;
    Color red{1.0f, 0.45f, 0.45f, 1};
    int numberMatchedIndex = 0;
    Ref<TreasureRound> round;  // scene: the board's controller
    // The blank the tile rests on (an index among the round's blanks), -1 at home.
    int restingOn = -1;
    int value = 0;  // the number on the tile, written with its label

    void Awake() override;
    void OnEnable() override;
    // Each physics step: the slots under the tile (a box query on the slots' layer, so the tile
    // needs no physics body), with the contact calls on both sides.
    void FixedUpdate() override;
    void OnTriggerStay2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

    // Back to the home position, resting on nothing.
    void GoHome();
    // The round's feedback on a tile resting on a blank: 0 red, 1 the solved picture.
    void ShowFeedback(int index);

  private:
    void Touching(GameObject* slot);
    void Left(GameObject* slot);
    void Drop();
    std::vector<Ref<GameObject>> touching_;
    void PlayButtonSound();
};

}  // namespace kq
