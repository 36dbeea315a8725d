// The deletion request.
#include "screens/menu/FeedbackRadioButtons.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "screens/menu/SettingsRules.h"
#include "services/ApiHandler.h"
#include "services/Overlay.h"
#include "services/OverlayLogic.h"
#include "services/SceneNames.h"
#include "services/SignOut.h"
#include "services/SuccessAnswer.h"
#include "services/records/AccountRecords.h"

namespace kq {

namespace {
constexpr float kLoadingAfterSeconds = 3.0f;
}

void FeedbackRadioButtons::DeleteAccountAndSubmitUserFeedback() {
    std::vector<menu::LeavingReason> active;
    if (ToggleGroup* group = _toggleGroup.get())
        for (Toggle* toggle : group->ActiveToggles()) {
            std::string label;
            Transform* t = toggle->transform();
            if (t->childCount() > 1)
                if (Text* text = t->GetChild(1)->gameObject()->GetComponentInChildren<Text>(true))
                    label = text->text();
            active.push_back({toggle->gameObject()->name, label});
        }
    const std::string freeText = _otherFeedbackText.get() ? _otherFeedbackText->text() : "";
    std::optional<std::string> reason = menu::LeavingFeedback(active, freeText);
    if (!reason) {
        Debug::Log("Account deletion: no reason chosen, nothing sent");
        return;
    }
    _feedbackText = active.front().label;
    ApiHandler* api = ApiHandler::Instance();
    if (!api) {
        Overlay::ShowError("ERROR", "The connection to the server is not set up");
        return;
    }
    // The overlay opens only now that a request goes out.
    Overlay::ShowLoading();
    Ref<FeedbackRadioButtons> self(this);
    api->ApiDeleteAccount(AccountDeletionData{*reason}, [self](bool ok, const std::string& body) {
        if (FeedbackRadioButtons* h = self.get())
            h->DeletionAnswer(ok, body);
        else
            Overlay::HideLoading();
    });
}

void FeedbackRadioButtons::DeletionAnswer(bool ok, const std::string& body) {
    if (!ok) {
        Overlay::HideLoading();
        Overlay::ShowError("ERROR", body);
        return;
    }
    Debug::Log("ApiDeleteAccount status = " + AnswerForLog(body));
    // Only a deletion the service confirms ends the session: otherwise the account may still be
    // there, and the user stays signed in with the service's reason on screen.
    if (!SaysSuccess(body)) {
        Overlay::HideLoading();
        Overlay::ShowError("OOPS!", json::IsJsonObject(body) ? body : ServerErrorText());
        return;
    }
    Overlay::HideLoading();
    SignOut();
    if (accountDelSuccessPanel.get()) accountDelSuccessPanel->SetActive(true);
    StartCoroutine(LoadingWhileLeaving());
}

Routine FeedbackRadioButtons::LoadingWhileLeaving() {
    // The success panel stays in view a moment (scene loads here take one frame), then the
    // overlay covers the way to the registration scene.
    co_await WaitForSeconds{kLoadingAfterSeconds};
    Overlay::ShowLoading();
    SceneManager::LoadSceneAsync(kRegistrationScene);
}

}  // namespace kq
