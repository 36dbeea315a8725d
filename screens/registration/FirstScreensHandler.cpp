// Registration scene entry.
#include "screens/registration/FirstScreensHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/json/Record.h"
#include "engine/render/Camera.h"
#include "engine/store/PlayerPrefs.h"
#include "screens/registration/DomainHandler.h"
#include "screens/registration/FirstScreensRules.h"
#include "screens/registration/LanguageFirstHandler.h"
#include "screens/registration/RegistrationHandler.h"
#include "screens/registration/SplashFlow.h"
#include "screens/registration/WalkThroughHandler.h"
#include "services/ApiHandler.h"
#include "services/CommanMethods.h"
#include "services/GlobalScript.h"
#include "services/Overlay.h"
#include "services/ui/CommanCanvas.h"
#include "services/ui/LegalPages.h"

namespace kq {

// Opens one panel when the scene starts and links the end of each panel to the next through
// callbacks. A chosen language leads to the translation check and then the walkthrough, the
// walkthrough hands its text to the sign-in hub, and the domain panel's Proceed loads the games
// menu. With a language stored, the legal texts are requested at once; on a first start they wait
// until the translation check has succeeded. The panel references and the hub's domainHandler must
// be set before Start runs, because a missing one is skipped and its callback is not joined later.
void FirstScreensHandler::Start() {
    CommanCanvas* overlay = CommanCanvas::Instance.get();
    if (overlay)
        if (GameObject* cam = GameObject::FindWithTag("MainCamera"))
            overlay->SetCamera(cam->GetComponent<Camera>());
    Overlay::HideLoading();
    if (overlay) overlay->CloseSplash();
    bool languageStored = PlayerPrefs::HasKey("language");
    if (languagePanel) languagePanel->gameObject()->SetActive(false);
    if (walkThroughPanel) walkThroughPanel->gameObject()->SetActive(false);
    if (languageStored) {
        GetTermsAndCondition();
        GetEULATermsAndCondition();
    }
    // Without a stored language the language panel wins whatever the start value is. With one
    // stored, a start value of 0 gives the walkthrough and any other value, say 1, gives the
    // sign-in hub.
    switch (ChooseFirstScreen(languageStored, GlobalScript::GameFirstStart())) {
        case FirstScreen::LanguagePanel:
            if (languagePanel) languagePanel->gameObject()->SetActive(true);
            break;
        case FirstScreen::WalkThrough:
            if (walkThroughPanel) walkThroughPanel->gameObject()->SetActive(true);
            break;
        case FirstScreen::SignInHub:
            if (registrationHandler) registrationHandler->OpenScreen("");
            break;
    }
    // The callbacks may run long after Start, so they hold a Ref and test it before calling back.
    // Joining them after the panel was shown loses nothing, as the language panel calls
    // languageSelectionDone from its Proceed step and not while it is being enabled.
    Ref<FirstScreensHandler> self(this);
    if (languagePanel)
        languagePanel->languageSelectionDone = [self] {
            if (self) self->LanguageSelectionDone();
        };
    if (walkThroughPanel)
        walkThroughPanel->DoneAction = [self](const std::string& text) {
            if (self) self->DoneWalkthrough(text);
        };
    if (registrationHandler && registrationHandler->domainHandler)
        registrationHandler->domainHandler->ProceedAction = [self] {
            if (self) self->OpenHomePage();
        };
}

void FirstScreensHandler::GetTermsAndCondition() {
    ApiHandler* api = ApiHandler::Instance();
    if (!api) return;
    api->ApiTermsConditions([](bool ok, const std::string& body) {
        if (!ok) return;
        // Parsing goes into a local list, so a body that can't be read leaves the terms already
        // held in GlobalScript as they were.
        std::vector<std::string> list;
        if (!json::FromJson(body, list)) return;
        // The list must be stored before SetData is called, since the terms page builds its
        // message from this list and ignores the body passed to it.
        GlobalScript::termsCondition = list;
        if (LegalPages::terms) LegalPages::terms->SetData(body);
    });
}

void FirstScreensHandler::GetEULATermsAndCondition() {
    ApiHandler* api = ApiHandler::Instance();
    if (!api) return;
    api->ApiEULA([](bool ok, const std::string& body) {
        if (!ok) return;
        std::vector<EULAData> list;
        if (!json::FromJson(body, list)) return;
        // Stored even when no EULA page exists yet; such a page reads the list in its own Start.
        GlobalScript::eulaDatas = list;
        if (LegalPages::eula) LegalPages::eula->SetAllText();
    });
}

void FirstScreensHandler::LanguageSelectionDone() {
    if (languagePanel) languagePanel->gameObject()->SetActive(false);
    Overlay::ShowLoading();
    if (CommanCanvas* overlay = CommanCanvas::Instance.get()) overlay->LangugesetAppLoading();
    Ref<FirstScreensHandler> self(this);
    CommanMethods::CheckTranslationVersion(
        GlobalScript::fileName, [self](bool ok, const std::string& message) {
            if (!self) return;
            Overlay::HideLoading();
            if (!ok) {
                Overlay::ShowError("ERROR", message);
                self->OfferLanguageRetry();
                return;
            }
            self->GetTermsAndCondition();
            self->GetEULATermsAndCondition();
            // The walkthrough opens directly after a first language choice, without asking
            // ChooseFirstScreen again.
            if (self->walkThroughPanel) self->walkThroughPanel->gameObject()->SetActive(true);
        });
}

void FirstScreensHandler::OfferLanguageRetry() {
    // Activating the panel runs its OnEnable again, so the selection goes back to the first
    // language and the buttons make their timed entrance once more.
    if (languagePanel) languagePanel->gameObject()->SetActive(true);
}

void FirstScreensHandler::DoneWalkthrough(const std::string& text) {
    if (registrationHandler) registrationHandler->OpenScreen(text);
}

void FirstScreensHandler::OpenHomePage() {
    Overlay::ShowLoading();
    SceneManager::LoadSceneAsync(kGamesMenuScene);
}

}  // namespace kq
