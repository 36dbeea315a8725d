// The four-page walkthrough: pages snap, the page dot follows, the skip button hides on the last
// page; start-training and the sign-in link end it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "screens/registration/ScreenAnimator.h"
#include "screens/registration/TransitionPoints.h"

namespace kq {

class WalkThroughHandler : public Behaviour {
  public:
    Ref<Text> walkThroughtTxt1, walkThroughtTxt2, walkThroughtTxt3;
    Ref<Text> walkThroughtTrainingBtnTxt;
    Ref<Text> alreadyMemberText;
    Ref<Text> signInText;
    Ref<Text> skipText, backText;
    std::vector<Ref<ScreenAnimator>> AnimationParts;
    std::vector<Ref<Transform>> dotPos;
    Ref<Transform> currentDot;
    Ref<GameObject> skipBtn;
    Ref<TransitionPoints> transitionPoints;
    std::function<void(const std::string&)> DoneAction;
    int ScrollIndex = 0;

    void Awake() override;
    void OnEnable() override;
    void LtrTranslation();
    void ScrollStop(int page);
    void StartTraining();
    void SignIn();
    // The skip button: straight to the last page.
    void Skip();
};

}  // namespace kq
