// Splash start-up.
#include "screens/registration/SplashHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/json/Record.h"
#include "engine/render/Camera.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/InputField.h"
#include "screens/registration/FacebookLogin.h"
#include "screens/registration/GoogleLogin.h"
#include "services/ApiHandler.h"
#include "services/CommanMethods.h"
#include "services/GlobalScript.h"
#include "services/Overlay.h"
#include "services/ui/CommanCanvas.h"

namespace kq {

// Runs the splash by feeding timer, language and translation answers into SplashFlow and carrying
// out the effects it returns. Start sets off the timer and the language request side by side.
// Their callbacks end in Apply, which may start the translation check, offer a retry or load the
// scene. The callbacks hold a Ref to the handler and test it first, since the answer can come
// after the handler is gone.
void SplashHandler::Awake() {
    InputField::touchOutsideKeyboardReachesApp = true;
    InputField::hideKeyboardInputLine = true;
}

void SplashHandler::Start() {
    if (CommanCanvas* overlay = CommanCanvas::Instance.get())
        if (GameObject* cam = GameObject::FindWithTag("MainCamera"))
            overlay->SetCamera(cam->GetComponent<Camera>());
    GlobalScript::googleLogin = GoogleLogin::CreateForProcess(webClientID);
    GlobalScript::facebookLogin = FacebookLogin::CreateForProcess();
    CloseSplash();
    CheckLanguage();
}

void SplashHandler::CloseSplash() {
    Ref<SplashHandler> self(this);
    Tweens::DelayedCall(
        kSplashMinSeconds,
        [self] {
            if (!self) return;
            // Mirrors the flow's own flag in the public field; the decision itself is made from
            // the flow's copy.
            self->needClose = true;
            self->Apply(self->flow_.OnTimer(GlobalScript::LanguageInd()));
        },
        false, this);
}

void SplashHandler::CheckLanguage() {
    ApiHandler* api = ApiHandler::Instance();
    if (!api) {
        Overlay::ShowError("ERROR", "The service is not reachable");
        return;
    }
    Ref<SplashHandler> self(this);
    api->ApiAccessLanguages([self](bool ok, const std::string& body) {
        if (!self) return;
        std::string failure = body;
        if (ok) {
            // A list the screens cannot use is reported like a failed request, rather than
            // leaving the language panel without buttons.
            AvailableKivoLanguages languages;
            bool usable = bool(json::FromJson(body, languages));
            // One entry with an id is enough: a list that parses but is empty, or has nothing but
            // blank ids, counts as unusable.
            usable = usable && std::any_of(languages.data.begin(), languages.data.end(),
                                           [](const LanguageData& l) { return !l.id.empty(); });
            if (usable) {
                GlobalScript::languages = languages;
            } else {
                Debug::LogError("The language list could not be read");
                ok = false;
                failure = "The language list could not be read. Please try again later.";
            }
        }
        // The stored language is looked up when the answer arrives, not when the request is sent.
        self->Apply(self->flow_.OnLanguages(ok, failure, PlayerPrefs::HasKey("language")));
    });
}

void SplashHandler::CheckLanguageAndWalk() {
    Ref<SplashHandler> self(this);
    CommanMethods::CheckTranslationVersion(
        GlobalScript::fileName, [self](bool ok, const std::string& message) {
            if (self)
                self->Apply(self->flow_.OnTranslation(ok, message, GlobalScript::UserLogIn()));
        });
}

// The order matters: the loading box opens before the translation check starts, so an answer that
// came back within that call would still find it open to close.
void SplashHandler::Apply(const SplashEffects& fx) {
    if (fx.openLoading) Overlay::ShowLoading();
    if (fx.closeLoading) Overlay::HideLoading();
    if (fx.showError) {
        // A dead end no more: once the box is closed, "Try again" starts the asking over.
        Ref<SplashHandler> self(this);
        Overlay::ShowError("ERROR", fx.errorText, [self] {
            if (!self) return;
            // The flow must be reset before asking again, because OnLanguages ignores answers
            // while it is stopped.
            self->flow_.Retry();
            self->CheckLanguage();
        });
    }
    if (fx.runTranslationCheck) CheckLanguageAndWalk();
    if (!fx.loadScene.empty()) {
        // LoadScene reads the public field, so it has to be set first.
        sceneName = fx.loadScene;
        LoadScene();
    }
}

void SplashHandler::LoadScene() {
    if (PlayerPrefs::HasKey("language")) Overlay::ShowLoading();
    SceneManager::LoadSceneAsync(sceneName);
}

}  // namespace kq
