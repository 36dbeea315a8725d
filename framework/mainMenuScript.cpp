// The start of a game scene and its request for the user's data of the game.
#include "framework/mainMenuScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "services/GlobalScript.h"

namespace kq {

namespace {
LabelSink SinkOf(const Ref<Text>& label) {
    if (!label) return nullptr;
    return [label](const std::string& text) {
        if (label) label->set_text(text);
    };
}
}  // namespace

void mainMenuScript::OnEnable() {
    Time::timeScale = 1.0f;
    for (const Ref<GameObject>* panel : {&countDownPanel, &pausePanel, &retryPanel})
        if (GameObject* p = panel->get()) p->SetActive(false);
    currentSceneNumber = GlobalScript::gameData.GameId(0);
    if (GameObject* rtl = bgPropsRTL.get()) {
        const bool isRtl = GlobalScript::RightToLeft();
        rtl->SetActive(isRtl);
        if (GameObject* ltr = bgPropsLTR.get()) ltr->SetActive(!isRtl);
    }
    // What an earlier game's answer left must not show in this game (its board, its levels).
    GlobalScript::userGameInfo = APIUserGameData{};
    if (ApiHandler* api = ApiHandler::Instance()) {
        api->levelBasedBool = false;
        api->totalUnlockedLevels = 1;  // until the server says more; a failed answer keeps it
        api->UserGameInfoCall(currentSceneNumber, gameObject(), SinkOf(mainMenuScoreText),
                              SinkOf(bestStatText));
    }
    if (GameObject* menu = MainMenu.get()) menu->SetActive(false);
}

}  // namespace kq
