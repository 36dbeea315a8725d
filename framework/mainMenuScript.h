// The start of a game scene: normal time, panels hidden, the background for the text direction,
// and the request for the user's data of this game (which fills the start panel's labels).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "services/ApiHandler.h"

namespace kq {

class Text;

class mainMenuScript : public Behaviour, public StartPanelKeys {
  public:
    std::string highestScorePP, totalStatsPP;                          // scene
    Ref<Text> mainMenuScoreText, bestStatText;                         // scene
    Ref<GameObject> countDownPanel, pausePanel, retryPanel, MainMenu;  // scene
    Ref<GameObject> bgPropsRTL, bgPropsLTR;                            // scene
    int currentSceneNumber = 0;

    void OnEnable() override;

    std::string BestScoreKey() const override { return highestScorePP; }
    std::string TotalStatKey() const override { return totalStatsPP; }
};

}  // namespace kq
