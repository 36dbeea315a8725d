// Car parking's tutorial: two easy turns on the level-1 lot. The colour is named in words, the
// two target spaces are framed in the first turn and the hint button comes in the second; every
// tap earns a praise or a correction, nothing is scored and no turn fails. The second pass opens
// the tutorial's end panel.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "games/memory/car_parking/ParkingLot.h"

namespace kq {

class TutorialCarsParkingPlacement : public ParkingLot {
  public:
    static TutorialCarsParkingPlacement* instance() { return instance_.get(); }

    int totalCars = 0;
    int wrongCount = 0;
    Ref<GameObject> tutorialPlayObject, tutorialEndObject;  // scene
    int guideIndex = 0;
    std::array<Ref<GameObject>, 2> dottedRect;       // scene
    Ref<Text> tutorialText, hintText;                // scene
    std::string comment;                             // scene: the first search's line (English)
    AudioClipPtr carDisplayClip, wrongClickedSound;  // scene
    Ref<GameObject> parkingLotLines, trafficLightBar, hintButton;  // scene

    void Awake() override;
    void Start() override;

    void Result(Image* buttonImage);
    void HintButton();

    // Tests and diagnostics.
    int passes = 0;

  private:
    void CarSelection();
    void ParkingReset();
    void ParkingLevelDesign();
    void DottedLineShow();
    void AfterHintActions();
    Routine AnimDelay();
    Routine LevelPanelOff();
    Routine ResultChecking();
    Routine TutorialTextOff(float delay);
    Routine DestroyCarSmokeObj(Ref<GameObject> smoke);
    void SetShaped(Text* label, const std::string& text);

    bool turnPassed_ = false;
    static inline Ref<TutorialCarsParkingPlacement> instance_;
};

// The colour name of a colour index (game texts "carColor3", "carColor2", "carColor1",
// "carColor5", "carColor6", "carColor4" for 0 to 5; empty for any other index).
std::string CarColourName(int colourIndex);

}  // namespace kq
