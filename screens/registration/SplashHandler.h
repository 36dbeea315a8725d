// The first scene's component: starts the sign-in wrappers, fetches the language list, brings the
// stored language's texts up to date and loads the next scene after at least 1.5 s.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "screens/registration/SplashFlow.h"

namespace kq {

class SplashHandler : public Behaviour {
  public:
    std::string webClientID = "kivoquest-local.apps.example";
    std::string sceneName;
    bool needClose = false;

    void Awake() override;
    void Start() override;
    void CloseSplash();
    void CheckLanguage();
    void CheckLanguageAndWalk();
    void LoadScene();

  private:
    void Apply(const SplashEffects& fx);
    SplashFlow flow_;
};

}  // namespace kq
