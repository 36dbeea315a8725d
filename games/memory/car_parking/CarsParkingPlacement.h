// The car parking game: each turn names a car colour and fills the lot, hides the cars after a
// while, and the player taps where the cars of that colour stood, with as many taps as there are
// such cars. Three passes raise the level, failures lose the level's passes and every third one
// lowers it; hints reveal a car (three free, then 200 points). The scene clock ends the play; the
// clock runs only while cars are shown or searched.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "games/memory/car_parking/CarParkingRules.h"
#include "games/memory/car_parking/ParkingLot.h"

namespace kq {

class CarsParkingPlacement : public ParkingLot {
  public:
    static CarsParkingPlacement* instance() { return instance_.get(); }

    Ref<Text> scoreText;                       // scene: the score after a paid hint
    AudioClipPtr carDisplaySound, wrongSouod;  // scene
    std::vector<Ref<GameObject>> _instantiatedSmokes;
    std::vector<Ref<GameObject>> enabledCarButtons, removedCarButtons;
    int availableOptionsCount = 0;
    bool hintBool = false;
    parking::LevelState level;  // the row in force, the passes and the failures toward a drop

    void Awake() override;
    void OnEnable() override;

    // A space button's tap (bound in the scene with the button's own image).
    void Result(Image* buttonImage);
    void HintButton();

    // Tests and diagnostics.
    int passes = 0, failures = 0, levelPanels = 0;

  private:
    Routine AnimDelay();
    void CarSelection();
    void ParkingReset();
    void ParkingLevelDesign();
    Routine LevelPanelOff();
    Routine ResultChecking();
    void Failed();
    void EndTurn();
    void AfterHintActions(bool costs);
    void RefreshHintPicture();
    Routine DestroyCarSmokeObj();
    bool PlayOver() const;

    static inline Ref<CarsParkingPlacement> instance_;
};

}  // namespace kq
