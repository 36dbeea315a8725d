// The upgrade pop-up: sells more bullets per second and more damage per bullet for coins, each
// once per level, while the game's time stands still.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace kq {

class Button;
class Text;
class Transform;

class BulletsUpgradeHandler : public Behaviour {
  public:
    // --- scene ---
    Ref<Transform> popUp;
    Ref<Button> upgraePowerBtn, upgraeSpeedBtn;
    Ref<GameObject> closeBtn;
    Ref<Text> powerLable, speedLable;
    Ref<Text> message;

    // --- state ---
    int priceForSpeed = 200;
    int priceForPower = 200;
    bool powerUpgradeFlag = false;
    bool speedUpgradeFlag = false;
    float savedTimeScale = 1;  // restored on closing
    int showings = 0;

    void OnEnable() override;
    void Start() override;

    void UpgradePower();
    void UpgradeSpeed();
    void ClosePanel();
    void ResetUpgrads();
    void SetButtons();

  private:
    void SetPrices();
    void SetTexts();
    bool textsSet_ = false;
};

}  // namespace kq
