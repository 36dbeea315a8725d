// The seven-step sign-up wizard: name, e-mail, password, confirmation, country with the terms and
// the EULA, an optional avatar and an optional phone number; then "signup" and the "login" that
// follows it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/net/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/registration/ScreenAnimator.h"
#include "screens/registration/SignUpRules.h"

namespace kq {

class SignUpHandler : public Behaviour {
  public:
    std::vector<Ref<GameObject>> stepsCircles;
    Ref<InputField> nameIF, emailIF, passwordIF, confirmPasswordIF, phoneNumberIF;
    Ref<Dropdown> countryDropDown;
    Ref<Dropdown> phoneCodeDropDown;
    Ref<Image> profileImg;
    Ref<Text> nameErrorText, emailErrorText, passwordErrorText, conformPasswordErrorText,
        numberErrorText;
    Ref<Text> registerText, nextText, skipBtnText, agree_text, agree_text2, uploadImageText,
        add_your_num, phoneProceedText;
    // The heading of each page, in step order.
    std::vector<Ref<Text>> pageTitles;
    // The links beside the two toggles that open the pages.
    Ref<Text> termsLinkText, eulaLinkText;
    SpritePtr defaultAvtar;
    Ref<GameObject> stepsTra;
    Ref<GameObject> skipBtn, nextBtn, backBtn;
    Ref<RectTransform> canvas;
    Ref<RectTransform> Content;
    Ref<Toggle> TermsToggle, EulaTermsToggle;
    Ref<ScreenAnimator> animator;
    std::function<void()> SignUpSuccess;
    SignUpStep signUpStep = SignUpStep::Name;
    int stepCount = 0;
    float pageWidth = 1080;
    bool moving = false;
    // The chosen, cropped avatar; none when no picture was chosen.
    std::shared_ptr<const RgbaImage> avtarSprite;
    bool _IsTermsChecked = false, _IsEulaTermsChecked = false;
    // Where the EULA line settles each time the country step opens.
    float eulaRestY = -120;

    void Start() override;
    void OpenScreen();
    void ClickToNext();
    void ClickToBack();
    void ClickToSkip();
    void ProceedFromNumber();
    void ClickToUploadAvtar();
    void ChangeTermsToggle();
    void ChangeEulaTermsToggle();
    void OpenTandC();
    void OpenEULADescription();
    void ShowPassword(InputField* field);
    void HidePassword(InputField* field);
    void DummyNext();

    void NextPage();
    void MoveData(int direction);
    void OpenStep(bool back);
    void SetStepCircles(bool done);
    void SetStepCirclesOnStep();
    void CallSignUpApi();
    void SignUpCallback(bool ok, const std::string& body);
    void SignInCallback(bool ok, const std::string& body);
    void SetCountryDropDown();
    void SetPhoneCodeDropDown();
    void SetAllText();
    // The cropped avatar arrives here (from the overlay's crop).
    void SetAvatar(SpritePtr sprite);

  private:
    void ApplyNextState();
    float Direction() const;
    SignUpFields Fields() const;
};

}  // namespace kq
