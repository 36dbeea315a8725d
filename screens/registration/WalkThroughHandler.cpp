// The walkthrough.
#include "screens/registration/WalkThroughHandler.h"

#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Case.h"
#include "screens/registration/FirstScreensRules.h"
#include "screens/registration/ScreenTexts.h"
#include "services/GlobalScript.h"
#include "services/ui/UiKit.h"

namespace kq {

// Ties the walkthrough's texts, page animations, dot and skip button to the page that
// TransitionPoints reports. Awake hooks ScrollStop into the scroller, and OnEnable sets the
// reading direction and texts. StartTraining and SignIn both end the walkthrough through
// DoneAction, whose argument tells them apart.
void WalkThroughHandler::Awake() {
    Ref<WalkThroughHandler> self(this);
    if (transitionPoints)
        transitionPoints->ScrollStop = [self](int page) {
            if (self) self->ScrollStop(page);
        };
    if (currentDot && !dotPos.empty() && dotPos[0]) currentDot->set_position(dotPos[0]->position());
}

void WalkThroughHandler::OnEnable() {
    // Right to left, the first page is on the right and the pages are swiped rightwards.
    bool rtl = GlobalScript::RightToLeft();
    if (transitionPoints && transitionPoints->rightToLeft != rtl) {
        transitionPoints->LayOutForDirection(rtl);
        // The new layout puts the view back on the first page without reporting it, so the index
        // is reset by hand.
        ScrollIndex = 0;
    }
    LtrTranslation();
}

void WalkThroughHandler::LtrTranslation() {
    const auto& t = RegTexts();
    kit::SetText(walkThroughtTxt1, t.Walk_through.text1);
    kit::SetText(walkThroughtTxt2, t.Walk_through.text2);
    kit::SetText(walkThroughtTxt3, t.Walk_through.text3);
    kit::SetText(walkThroughtTrainingBtnTxt, text::ToUpper(t.Walk_through.startTrainingButtonText));
    kit::SetText(alreadyMemberText, t.Walk_through.alreadyMemberText);
    kit::SetText(signInText, t.SignInPanel.callToActionSignIn);
    kit::SetText(skipText, t.Walk_through.skipText);
    kit::SetText(backText, t.Walk_through.backButton);
}

void WalkThroughHandler::ScrollStop(int page) {
    // Settling back on the same page must not restart its animation.
    if (page == ScrollIndex) return;
    ScrollIndex = page;
    for (auto& part : AnimationParts)
        if (part) part->gameObject()->SetActive(false);
    if (page >= 0 && page < int(AnimationParts.size()) && AnimationParts[size_t(page)]) {
        ScreenAnimator* part = AnimationParts[size_t(page)];
        // The other parts were just switched off; this one is made active before its state is
        // played.
        part->gameObject()->SetActive(true);
        part->Play(WalkThroughPageState(page));
    }
    if (skipBtn) skipBtn->SetActive(WalkThroughSkipShown(page));
    if (currentDot && page >= 0 && page < int(dotPos.size()) && dotPos[size_t(page)])
        currentDot->set_position(dotPos[size_t(page)]->position());
}

void WalkThroughHandler::StartTraining() {
    gameObject()->SetActive(false);
    // Stored before DoneAction runs, so the receiver already finds the flag set.
    PlayerPrefs::SetInt("GameFirstStart", 1);
    if (DoneAction) DoneAction("");
}

void WalkThroughHandler::SignIn() {
    gameObject()->SetActive(false);
    PlayerPrefs::SetInt("GameFirstStart", 1);
    if (DoneAction) DoneAction("SignIn");
}

void WalkThroughHandler::Skip() {
    // Takes a page number, not a point index; GoToPage handles right to left and reports back
    // through ScrollStop, which updates the dot and skip button.
    if (transitionPoints) transitionPoints->GoToPage(kWalkThroughPages - 1);
}

}  // namespace kq
