// What car parking's play and its tutorial share: the lot's layouts, space buttons, cars, tap
// marks, colour lamps and smoke, and the steps of a deal that both run the same way (the colour
// of the turn, the layout and shuffle of the spaces, the cars placed, a tap's mark and a found
// car's reveal).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "games/memory/car_parking/CarParkingRules.h"

namespace kq {

class Animation;
class Image;
class Text;
class Transform;

class ParkingLot : public Behaviour {
  public:
    // --- Fields ("scene" marks what the scene builder sets) ---
    Ref<Transform> carObjectParent;      // scene: child s is the car an other car shows on space s
    Ref<Transform> responseImageParent;  // scene: the 32 tap marks
    Ref<Transform> levels;               // scene: child k is the lot of level k + 1
    std::array<Ref<Transform>, parking::kMaxSpaces> response;
    std::array<Ref<Image>, parking::kMaxSpaces> responseImages;
    std::vector<Ref<GameObject>> levelObject;
    Ref<Transform> buttonsParent;  // last child of the shown layout
    std::vector<Ref<Transform>> cars, button;
    Ref<Image> currentResponseImage;
    std::vector<SpritePtr> toBeSelectedSprites;  // scene: the car of each colour
    std::vector<Ref<Image>> carColorDisplay;     // scene: the colour lamps
    std::vector<Ref<Animation>> carColorAnimation;
    std::string trafficLightAnim;  // scene: the lamp's clip after a found car
    AnimationClipPtr zoomInAnim;   // scene: the clip of a found car
    std::string zoomInAnimName;
    SpritePtr selectedSprite;
    Ref<Image> selectSpriteImage;     // scene: shows the turn's car
    Ref<Image> responseImage;         // scene: the turn's end sign
    Ref<GameObject> levelStartPanel;  // scene
    Ref<Text> levelPanelText;         // scene: the level on the panel
    Ref<Text> currentLevelText;       // scene
    Ref<Text> findCarText;            // scene: cars still to find, on the turn's lamp
    Ref<Image> hintButtonImage;       // scene
    SpritePtr threeHintSprite, twoHintSprite, oneHintSprite, pointsHintSprite,
        disableHintSprite;  // scene
    Prefab carSmoke;        // scene
    Ref<GameObject> _smokeObj;
    Color visible{1, 1, 1, 1}, invisble{1, 1, 1, 0};
    Vector3 offScreenVector{-800, 0, 0};

    std::array<int, parking::kMaxSpaces> carNum{};
    int totalPlacements = 0;
    int currentLevel = 1;
    int correctAns = 0;
    int totalLevelSpace = 8;
    int answerIndex = 0;
    int totalSpriteslenght = 0;
    int selectedSpriteIndex = 0;
    int previousIndex = 0;
    int otherCars = 3, levelSelectedCars = 2;
    int levelScroeCount = 0;
    int levelPanelDisplayIndex = 0;
    int hintIndex = 0;
    float carDisappearTime = 1;
    bool clickAble = false;

    DrawInt draw = ProcessDrawInt();  // tests may seed it

    // The space of a button's image (-1 for none of the shown layout's).
    int SpaceOf(const Image* buttonImage) const;
    // Whether a space was revealed this turn (by a tap or a hint).
    bool Revealed(int space) const;
    // The turn's target spaces not found yet.
    std::vector<int> HiddenTargets() const;
    // Tests and diagnostics.
    int deals = 0;

  protected:
    // The references the lot's objects give (tap marks, layouts, lamp animations, clip name).
    void WireLot();
    // The turn's colour: the lamp of the previous one off, a draw that never repeats it, its lamp
    // on with the count of cars to find over it.
    void ChooseColour();
    // Shows the level's layout and shuffles its spaces.
    void ArrayPlacement();
    // Parks the cars: the targets, the other cars (never in the target colour), and every other
    // space of the lot left empty, all in view.
    void SpriteAssigning();
    // Puts every tap mark off the lot and clears the turn's counts and reveals.
    void ResetTurn();
    void HideSpaces(int count);
    // The level caption ("Level 3"), shaped for right-to-left.
    std::string LevelCaption() const;
    // Moves the next tap mark onto the space; on levels 8 to 10 it takes the space's angle.
    void PlaceMark(int space, bool takesAngle);
    // The space shows the turn's car (a found car or a hint); `byTap` adds the zoom, the smoke
    // and the lamp's clip while cars remain; `showCount` rewrites the count of cars to find.
    void Reveal(int space, bool byTap, bool showCount = true);
    // Whether the space holds a car of the turn's colour (an empty space never does).
    bool HoldsTarget(int space) const;
    void AdvanceMark();
    void ShowHintPicture(parking::HintPicture picture);
    Routine ParkMarkLater(Ref<Image> mark, float seconds);

  private:
    std::array<bool, parking::kMaxSpaces> revealed_{};
};

}  // namespace kq
