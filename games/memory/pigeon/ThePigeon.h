// The pigeon game: a flock of grey pigeons with one white pigeon on a place; the player answers
// with Right or Left which way it faces. A deal follows each answer half a second later; the flock
// has four places until the tenth correct answer, then eight; the buttons flip from time to time.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "games/memory/pigeon/PigeonRules.h"

namespace kq {

class Image;
class Text;
class Transform;
class Animation;

class ThePigeon : public Behaviour {
  public:
    // --- Fields ("scene" marks what the scene builder sets) ---
    Ref<Transform> allPigeonsParent;                      // scene
    Ref<Transform> greyPigeonParent1, greyPigeonParent2;  // scene: children 1..4 are pigeons
    std::array<Ref<Transform>, 8> greyPigeons;
    Ref<Transform> whitePigeonParent;  // scene: child 0 faces right, child 1 left
    std::array<Ref<Transform>, 2> whitePigeons;
    SpritePtr correctSprite, wrongSprite;                   // scene
    Ref<Transform> responseImageObject;                     // scene
    Ref<Transform> allPigeonPos, animButtonsLowerPosition;  // scene
    Ref<Image> responseImage;
    int selectedPosIndex = 0, selectedPigeonIndex = 0;
    int decisionIndex = 0;
    int previousPigeonIndex = 0, previousPosIndex = 0;
    int totalPigeons = pigeon::kSmallFlock;
    int x = 0;
    float nextPigeonTime = 0, nextAnimlength = 0;
    std::vector<int> randomNumbers = std::vector<int>(8);
    std::array<Vector3, 8> pigeonPos{};
    Ref<GameObject> blocker;        // scene
    Ref<Text> leftText, rightText;  // scene
    int animationIndex = 0;
    Ref<Transform> animButtons;  // scene
    std::string leftIstFlipAnim = "leftIstFlip", leftSecondFlipAnim = "leftSecondFlip";
    std::string rightIstFlipAnim = "rightIstFlip", rightSecondFlipAnim = "rightSecondFlip";
    Ref<Animation> leftAnim, rightAnim;  // scene
    int animIndex = 0;

    void Awake() override;
    void Start() override;

    void Right();
    void Left();
    void PigeonAssigning();
    void Result();
    Routine NextQuestionDelay();

    // Tests and diagnostics: deals made, and flips played (first and second).
    int deals = 0;
    int firstFlips = 0, secondFlips = 0;

  private:
    bool firstDeal_ = true;
    DrawInt draw_ = ProcessDrawInt();
};

// A game text of the current game, or `fallback` without game texts.
std::string PigeonText(const std::string& key, const std::string& fallback);

}  // namespace kq
