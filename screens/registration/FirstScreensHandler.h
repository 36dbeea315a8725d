// The registration scene's entry: picks the first screen (language panel, walkthrough or sign-in
// hub), fetches the legal texts and joins the end of each screen to the next; the domain choice's
// Proceed loads the games menu.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace kq {

class LanguageFirstHandler;
class WalkThroughHandler;
class RegistrationHandler;

class FirstScreensHandler : public Behaviour {
  public:
    Ref<LanguageFirstHandler> languagePanel;
    Ref<WalkThroughHandler> walkThroughPanel;
    Ref<RegistrationHandler> registrationHandler;

    void Start() override;
    void LanguageSelectionDone();
    void DoneWalkthrough(const std::string& text);
    void OpenHomePage();
    void GetTermsAndCondition();
    void GetEULATermsAndCondition();
    // After a failed text download: the language panel again, so Proceed tries once more.
    void OfferLanguageRetry();
};

}  // namespace kq
