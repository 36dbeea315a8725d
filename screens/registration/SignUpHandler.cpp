// The sign-up wizard.
#include "screens/registration/SignUpHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/files/PersistentData.h"
#include "engine/json/Record.h"
#include "engine/kits/Kits.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "screens/registration/PageSlide.h"
#include "screens/registration/ScreenTexts.h"
#include "screens/registration/SignInState.h"
#include "services/ApiHandler.h"
#include "services/GlobalScript.h"
#include "services/Overlay.h"
#include "services/SuccessAnswer.h"
#include "services/ui/AvatarPicker.h"
#include "services/ui/CommanCanvas.h"
#include "services/ui/LegalPages.h"
#include "services/ui/UiKit.h"

namespace kq {

// Runs the sign-up wizard as a row of pages that slides sideways, one page width per step. A press
// on Next checks the current input, moves the row, marks a step circle and then opens the new
// step; Back undoes this. stepCount and signUpStep name the same step, one as an index and one as
// an enum, and must change together before OpenStep reads them. The last page sends the sign-up,
// whose success leads straight to a login with the same e-mail and password. A refusal that
// belongs to one field brings the user back to that page.
float SignUpHandler::Direction() const {
    return GlobalScript::RightToLeft() ? -1.0f : 1.0f;
}

// Takes a snapshot of the text inputs. An input that is not wired up leaves its field empty, so
// the checks and the request treat it like one left blank.
SignUpFields SignUpHandler::Fields() const {
    SignUpFields f;
    if (nameIF) f.name = nameIF->text();
    if (emailIF) f.email = emailIF->text();
    if (passwordIF) f.password = passwordIF->text();
    if (confirmPasswordIF) f.confirmPassword = confirmPasswordIF->text();
    return f;
}

void SignUpHandler::Start() {
    if (Content && canvas) {
        // The canvas sizes must be up to date before LayOutPages measures them. If Content or
        // canvas is missing, pageWidth keeps its default of 1080.
        Canvas::ForceUpdateCanvases();
        pageWidth = LayOutPages(Content, canvas, GlobalScript::RightToLeft());
    }
    SetAllText();
    SetCountryDropDown();
    SetPhoneCodeDropDown();
}

void SignUpHandler::SetAllText() {
    const auto& t = RegTexts();
    kit::SetText(registerText, t.SignUpPanel.registerText);
    kit::SetText(nextText, t.SignUpPanel.nextText);
    kit::SetText(skipBtnText, t.Walk_through.skipText);
    kit::SetText(agree_text, t.SignUpPanel.acceptTermsofusetext2);
    kit::SetText(agree_text2, t.SignUpPanel.acceptTermsofEULAtext);
    kit::SetText(uploadImageText, t.SignUpPanel.uploadImageText);
    kit::SetText(termsLinkText, t.SignUpPanel.termsofUse);
    // Paired with pageTitles by index, so this order must follow the step order and the order in
    // which the panel adds its pages.
    const std::string titles[kSignUpSteps] = {
        t.SignUpPanel.nameText,     t.SignUpPanel.emailText,
        t.SignUpPanel.passwordtext, t.SignUpPanel.confirmpasswordtext,
        t.SignUpPanel.countryText,  t.SignUpPanel.uploadImageText,
        t.SignUpPanel.addNumberText};
    // Bounded by both sizes, so a panel with fewer headings, or with more, reads past neither end.
    for (size_t i = 0; i < pageTitles.size() && i < size_t(kSignUpSteps); ++i)
        kit::SetText(pageTitles[i], titles[i]);
    kit::SetText(eulaLinkText, GlobalScript::UppercaseFirst(t.SignUpPanel.eulaTermstext));
    kit::SetText(add_your_num, t.SignUpPanel.addNumberText);
    kit::SetText(phoneProceedText, t.SignUpPanel.proceedButtonText);
    kit::SetPlaceholder(emailIF, t.SignInPanel.signInemailText);
    kit::SetPlaceholder(passwordIF, t.SignInPanel.signInpasswordtext);
    kit::SetPlaceholder(confirmPasswordIF, t.SignUpPanel.confirmpasswordtext);
    kit::SetPlaceholder(nameIF, t.SignUpPanel.nameText);
}

void SignUpHandler::SetCountryDropDown() {
    if (!countryDropDown) return;
    countryDropDown->ClearOptions();
    // Option 0 is the prompt, which puts the country at data[i] on option i + 1. ClickToNext hands
    // this unshifted value to SignUpCountryCode.
    std::vector<std::string> options{RegTexts().SignUpPanel.countryText};
    if (GlobalScript::countries)
        for (const auto& c : GlobalScript::countries->data) options.push_back(c.name);
    countryDropDown->AddOptions(options);
    countryDropDown->SetValueWithoutNotify(0);
}

void SignUpHandler::SetPhoneCodeDropDown() {
    if (!phoneCodeDropDown) return;
    phoneCodeDropDown->ClearOptions();
    std::vector<std::string> options;
    if (GlobalScript::countries)
        for (const auto& c : GlobalScript::countries->data)
            options.push_back(PhoneCodeOption(c.country_prefix));
    // With no countries loaded, a lone "+" keeps the list from being empty, so value 0 still
    // points at an option.
    if (options.empty()) options.push_back("+");
    phoneCodeDropDown->AddOptions(options);
    phoneCodeDropDown->SetValueWithoutNotify(0);
}

// Puts the wizard back on its first page. The step and the row position are reset before OpenStep,
// which works from signUpStep and stepCount. Texts and both lists are filled again on each
// opening, so they follow the language and the countries held at that moment.
void SignUpHandler::OpenScreen() {
    stepCount = 0;
    for (auto& circle : stepsCircles)
        if (circle) circle->SetActive(false);
    signUpStep = SignUpStep::Name;
    _IsTermsChecked = _IsEulaTermsChecked = false;
    // Page 0 rests at x = 0 in both reading directions; only x is reset, so the height of the row
    // is kept.
    if (Content) Content->set_anchoredPosition({0, Content->anchoredPosition().y});
    gameObject()->SetActive(true);
    SetAllText();
    SetCountryDropDown();
    SetPhoneCodeDropDown();
    OpenStep(false);
    if (animator) animator->Play("SignUp_Open");
}

// Refreshes the Next button alone after a toggle changes. The other parts of the view, such as
// clearing inputs or unticking toggles, are ignored here, so a tick never disturbs the page it is
// on.
void SignUpHandler::ApplyNextState() {
    // Next follows the page; on the country step it follows the two toggles.
    SignUpStepView view =
        ViewOfSignUpStep(signUpStep, stepCount, true, TermsToggle && TermsToggle->isOn(),
                         EulaTermsToggle && EulaTermsToggle->isOn());
    if (nextBtn) {
        nextBtn->SetActive(view.nextShown);
        if (auto* b = nextBtn->GetComponent<Button>()) b->set_interactable(view.nextUsable);
    }
}

// Brings the screen in line with the step that signUpStep and stepCount already name, so callers
// set both first. `back` tells ViewOfSignUpStep from which side the step is entered, and the view
// it returns decides what is shown, cleared and unticked.
void SignUpHandler::OpenStep(bool back) {
    bool termsOn = TermsToggle && TermsToggle->isOn();
    bool eulaOn = EulaTermsToggle && EulaTermsToggle->isOn();
    SignUpStepView view = ViewOfSignUpStep(signUpStep, stepCount, back, termsOn, eulaOn);
    if (backBtn) backBtn->SetActive(view.backShown);
    if (stepsTra) stepsTra->SetActive(view.indicatorShown);
    if (skipBtn) skipBtn->SetActive(view.skipShown);
    if (view.clearOnEnter) {
        switch (signUpStep) {
            case SignUpStep::Name:
                if (nameIF) nameIF->set_text("");
                kit::SetText(nameErrorText, "");
                break;
            case SignUpStep::Email:
                if (emailIF) emailIF->set_text("");
                kit::SetText(emailErrorText, "");
                break;
            case SignUpStep::Password:
                if (passwordIF) passwordIF->set_text("");
                kit::SetText(passwordErrorText, "");
                break;
            case SignUpStep::Confirm_Password:
                if (confirmPasswordIF) confirmPasswordIF->set_text("");
                kit::SetText(conformPasswordErrorText, "");
                break;
            case SignUpStep::UploadImg:
                // The preview and the pixels to upload are reset together, so the request cannot
                // carry a picture that the page no longer shows.
                if (profileImg) profileImg->sprite = defaultAvtar;
                avtarSprite.reset();
                break;
            case SignUpStep::Phone_Number:
                if (phoneNumberIF) phoneNumberIF->set_text("");
                kit::SetText(numberErrorText, "");
                break;
            default:
                break;
        }
    }
    if (view.untickToggles) {
        // Unticking without notification keeps ChangeTermsToggle and ChangeEulaTermsToggle from
        // running in the middle of this update, which is why the two flags are cleared by hand.
        if (TermsToggle) TermsToggle->SetIsOnWithoutNotify(false);
        if (EulaTermsToggle) EulaTermsToggle->SetIsOnWithoutNotify(false);
        _IsTermsChecked = _IsEulaTermsChecked = false;
    }
    if (nextBtn) {
        nextBtn->SetActive(view.nextShown);
        if (auto* b = nextBtn->GetComponent<Button>()) b->set_interactable(view.nextUsable);
    }
    if (signUpStep == SignUpStep::Country) {
        // The EULA line settles into place each time the step opens.
        auto settle = [this](Transform* t, float y) {
            auto* rt = dynamic_cast<RectTransform*>(t);
            if (!rt) return;
            // The tween runs on after this call returns, so its getter and setter hold a Ref and
            // test it each time instead of keeping the bare pointer.
            Ref<RectTransform> ref(rt);
            Tweens::To<float>([ref] { return ref ? ref->anchoredPosition().y : 0.0f; },
                              [ref](float v) {
                                  if (ref)
                                      ref->set_anchoredPosition({ref->anchoredPosition().x, v});
                              },
                              y, 0.5f, this);
        };
        if (EulaTermsToggle) settle(EulaTermsToggle->transform(), eulaRestY);
    }
    if (animator) animator->Play(view.animatorState);
}

void SignUpHandler::ClickToNext() {
    // A second press during a slide would compute its target from a row in motion. With 1080 wide
    // pages, a press at x = -400 would aim for -1480 instead of -2160 and leave the row between
    // two pages.
    if (moving) return;
    const auto& texts = RegTexts().SignUpResponses;
    Ref<Text> label;
    switch (signUpStep) {
        case SignUpStep::Name:
            label = nameErrorText;
            break;
        case SignUpStep::Email:
            label = emailErrorText;
            break;
        case SignUpStep::Password:
            label = passwordErrorText;
            break;
        case SignUpStep::Confirm_Password:
            label = conformPasswordErrorText;
            break;
        default:
            break;
    }
    // Removes the message of the previous attempt, so a corrected input does not keep its old
    // error.
    if (label) kit::SetText(label, "");
    // An empty message means the step may be left; any other text is shown under the input and the
    // page stays.
    std::string message = CheckSignUpStep(signUpStep, Fields(), texts);
    if (!message.empty()) {
        kit::SetText(label, message);
        return;
    }
    if (signUpStep == SignUpStep::Country) {
        // Next is usable only while both are accepted; a stale press must not pass.
        if (!CountryNextUsable(TermsToggle && TermsToggle->isOn(),
                               EulaTermsToggle && EulaTermsToggle->isOn()))
            return;
        // Stands in for the list when no countries are loaded, so SignUpCountryCode still gets a
        // vector to look in.
        static const std::vector<CountriesData> none;
        // The code is parked in GlobalScript here and read back by CallSignUpApi when the request
        // is built.
        GlobalScript::SetCountryCode(
            SignUpCountryCode(countryDropDown ? countryDropDown->value() : 0,
                              GlobalScript::countries ? GlobalScript::countries->data : none));
    }
    NextPage();
}

void SignUpHandler::NextPage() {
    // With seven steps the last index is 6, so from the phone page this does nothing; that page
    // goes on through CallSignUpApi.
    if (stepCount >= kSignUpSteps - 1) return;
    // Raised before SetStepCircles, which works on stepCount - 1. Leaving step 0 makes the count 1
    // and so marks circle 0, the step just done.
    ++stepCount;
    MoveData(-1);
    SetStepCircles(true);
    signUpStep = SignUpStep(stepCount);
    OpenStep(false);
}

void SignUpHandler::ClickToBack() {
    if (moving) return;
    // There is no page before the first, so Back closes the wizard.
    if (stepCount == 0) {
        gameObject()->SetActive(false);
        return;
    }
    // Called while stepCount still holds the old step. Going back from step 2 clears circle 1, the
    // circle that was lit on entering step 2; lowering the count first would clear circle 0
    // instead.
    SetStepCircles(false);
    --stepCount;
    MoveData(1);
    signUpStep = SignUpStep(stepCount);
    OpenStep(true);
}

// Slides the row by one page, with -1 for forward and 1 for back, and locks Next and Back until it
// arrives. From page 1 at x = -1080, a forward move ends at -2160; in a right-to-left layout the
// signs flip and 1080 goes to 2160. The target builds on the current position, so the row must be
// at rest when this is called.
void SignUpHandler::MoveData(int direction) {
    // Returns before the lock is set, since without a row no slide would ever release it.
    if (!Content) return;
    moving = true;
    float to = Content->anchoredPosition().x + pageWidth * float(direction) * Direction();
    Ref<SignUpHandler> self(this);
    SlideContentTo(Content, to, 0.3f, this, [self] {
        if (self) self->moving = false;
    });
}

void SignUpHandler::SetStepCircles(bool done) {
    // The circle of the step just done (forward) or being left (back).
    int index = stepCount - 1;
    (void)done;
    // Covers step 0, where the index is -1, as well as a list with fewer circles than steps.
    if (index < 0 || index >= int(stepsCircles.size()) || !stepsCircles[size_t(index)]) return;
    GameObject* circle = stepsCircles[size_t(index)];
    Image* image = circle->GetComponent<Image>();
    Ref<Image> ref(image);
    Ref<GameObject> obj(circle);
    // The image owns the fade, which lets SetStepCirclesOnStep stop it through Tweens::Kill on
    // that same image.
    auto fade = [ref](float to, float seconds, Object* owner) {
        return Tweens::To<float>([ref] { return ref ? ref->color.a : 0.0f; },
                                 [ref](float a) {
                                     if (ref) ref->color.a = a;
                                 },
                                 to, seconds, owner)
            ->SetEase(Ease::Linear);
    };
    if (done) {
        circle->SetActive(true);
        if (image) {
            // Starts from clear, so the circle fades in even if its last use left it tinted.
            image->color.a = 0;
            fade(0.3f, 0.2f, image);
        }
    } else if (image) {
        // The circle is switched off only after the fade has ended; doing it at once would hide
        // the fade.
        fade(0.0f, 0.2f, image)->OnComplete([obj] {
            if (obj) obj->SetActive(false);
        });
    } else {
        circle->SetActive(false);
    }
}

// Sets all circles at once, without fades, for a jump of several steps. With stepCount at 2,
// circles 0 and 1 get alpha 0.3 and the rest 0.
void SignUpHandler::SetStepCirclesOnStep() {
    for (size_t i = 0; i < stepsCircles.size(); ++i) {
        if (!stepsCircles[i]) continue;
        if (Image* image = stepsCircles[i]->GetComponent<Image>()) {
            // A fade still running would go on writing its own alpha over the value set next.
            Tweens::Kill(image);
            image->color.a = int(i) < stepCount ? 0.3f : 0.0f;
        }
        // A circle that shows must be on; the others keep their activity.
        if (int(i) < stepCount) stepsCircles[i]->SetActive(true);
    }
}

void SignUpHandler::ClickToSkip() {
    switch (signUpStep) {
        case SignUpStep::UploadImg:
            // Drops a picture chosen earlier on this page, so the sign-up goes out without an
            // avatar.
            avtarSprite.reset();
            NextPage();
            break;
        case SignUpStep::Country:
            NextPage();
            break;
        case SignUpStep::Phone_Number:
            // The phone page is the last one, so skipping it sends the sign-up instead of turning
            // a page.
            CallSignUpApi();
            break;
        default:
            break;
    }
}

void SignUpHandler::ProceedFromNumber() {
    CallSignUpApi();
}

void SignUpHandler::ChangeTermsToggle() {
    // The flag mirrors the toggle; ApplyNextState reads the toggle itself.
    _IsTermsChecked = TermsToggle && TermsToggle->isOn();
    ApplyNextState();
}

void SignUpHandler::ChangeEulaTermsToggle() {
    _IsEulaTermsChecked = EulaTermsToggle && EulaTermsToggle->isOn();
    ApplyNextState();
}

void SignUpHandler::OpenTandC() {
    LegalPages::OpenTerms();
}
void SignUpHandler::OpenEULADescription() {
    LegalPages::OpenEula();
}

void SignUpHandler::ShowPassword(InputField* field) {
    if (!field) return;
    field->set_contentType(InputField::ContentType::Standard);
    // The text has not changed, only the way it is drawn, so the label is told to redraw.
    field->ForceLabelUpdate();
}

void SignUpHandler::HidePassword(InputField* field) {
    if (!field) return;
    field->set_contentType(InputField::ContentType::Password);
    field->ForceLabelUpdate();
}

void SignUpHandler::DummyNext() {
    if (!Content) return;
    ++stepCount;
    SlideContentTo(Content, -pageWidth * float(stepCount) * Direction(), 0.2f, this, nullptr);
}

void SignUpHandler::ClickToUploadAvtar() {
    // The picture arrives through a callback after the user has picked and cropped it, by which
    // time the wizard may be gone; the Ref is tested for that.
    Ref<SignUpHandler> self(this);
    PickAndCropAvatar([self](SpritePtr sprite) {
        if (self) self->SetAvatar(sprite);
    });
}

void SignUpHandler::SetAvatar(SpritePtr sprite) {
    // A missing sprite or texture leaves the earlier avatar in place, both in the preview and in
    // the pixels to send.
    if (!sprite || !sprite->texture) return;
    avtarSprite = PixelsOf(*sprite->texture);
    if (profileImg) profileImg->sprite = sprite;
}

void SignUpHandler::CallSignUpApi() {
    ApiHandler* api = ApiHandler::Instance();
    // Tested before the loading overlay goes up, so this early return leaves no overlay behind.
    if (!api) {
        Overlay::ShowError("ERROR", "The service is not reachable");
        return;
    }
    Overlay::ShowLoading();
    SignUpSystem request;
    SignUpFields f = Fields();
    request.name = f.name;
    request.email = f.email;
    request.password = f.password;
    request.password_confirmation = f.confirmPassword;
    request.language_id = GlobalScript::LanguageInd();
    request.country_code = GlobalScript::CountryCode();
    request.option_phone_number = phoneNumberIF ? phoneNumberIF->text() : "";
    // Null when no picture was chosen or the picture step was skipped.
    request.avatar = avtarSprite;
    Ref<SignUpHandler> self(this);
    api->ApiSignUp(request, [self](bool ok, const std::string& body) {
        if (self) self->SignUpCallback(ok, body);
    });
}

// Handles the answer to "signup" in one of three ways: a failed call shows its body, a success
// goes on to the login, and a refusal returns to the e-mail or password page or, if it fits
// neither, shows an error.
void SignUpHandler::SignUpCallback(bool ok, const std::string& body) {
    if (!ok) {
        Overlay::HideLoading();
        Overlay::ShowError("ERROR", body);
        return;
    }
    SuccessResponseParams answer;
    bool parsed = bool(json::FromJson(body, answer));
    if (parsed && Succeeded(answer)) {
        ApiHandler* api = ApiHandler::Instance();
        if (!api) {
            Overlay::HideLoading();
            return;
        }
        LogInSystem login;
        // The login reuses what is still in the two inputs. The loading overlay stays up
        // meanwhile, and SignInCallback takes it down.
        login.email = emailIF ? emailIF->text() : "";
        login.password = passwordIF ? passwordIF->text() : "";
        login.remeber_me = true;
        login.language_id = GlobalScript::LanguageInd();
        Ref<SignUpHandler> self(this);
        api->ApiSignIn(login, [self](bool ok2, const std::string& body2) {
            if (self) self->SignInCallback(ok2, body2);
        });
        return;
    }
    Overlay::HideLoading();
    // A body that could not be parsed also ends up here, with whatever errors the answer then
    // holds.
    SignUpRefusal refusal = RouteSignUpRefusal(answer.errors.email, answer.errors.password);
    if (!refusal.toStep) {
        Overlay::ShowError("OOPS!", body);
        return;
    }
    signUpStep = refusal.step;
    stepCount = int(refusal.step);
    // Places the row directly, without a slide. A refusal for step 1 with 1080 wide pages puts it
    // at x = -1080, or at 1080 when reading right to left.
    if (Content)
        Content->set_anchoredPosition(
            {-pageWidth * float(stepCount) * Direction(), Content->anchoredPosition().y});
    Tweens::Kill(Content.get());
    // Cleared by hand, because Next and Back stay locked if the slide that would have released
    // them was stopped.
    moving = false;
    SetStepCirclesOnStep();
    OpenStep(true);
    // Written after OpenStep, which may blank the error label of the step it opens and would wipe
    // the message.
    kit::SetText(refusal.step == SignUpStep::Email ? emailErrorText.get() : passwordErrorText.get(),
                 refusal.message);
}

void SignUpHandler::SignInCallback(bool ok, const std::string& body) {
    Overlay::HideLoading();
    if (!ok) {
        Overlay::ShowError("ERROR", body);
        return;
    }
    std::optional<SuccessResponseParams> answer = ReadSuccessAnswer<SuccessResponseParams>(body);
    // The 1 is the stay-signed-in flag. No social platform is passed, so the stored sign-in type
    // is left as it was.
    if (!answer || !StoreSignIn(*answer, 1)) {
        Overlay::ShowError("OOPS!", body);
        return;
    }
    // The panel is closed before the listener runs, so whatever it opens does not share the screen
    // with the wizard.
    gameObject()->SetActive(false);
    // Calling an empty std::function throws, hence the test.
    if (SignUpSuccess) SignUpSuccess();
}

}  // namespace kq
