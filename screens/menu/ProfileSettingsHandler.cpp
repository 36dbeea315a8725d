// The profile panel's settings tab.
#include "screens/menu/ProfileSettingsHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/json/Record.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "screens/menu/LeaderboardRules.h"
#include "screens/menu/ProfileRules.h"
#include "services/ApiHandler.h"
#include "services/GlobalScript.h"
#include "services/Overlay.h"
#include "services/OverlayLogic.h"
#include "services/SuccessAnswer.h"
#include "services/ui/AvatarPicker.h"
#include "services/ui/CommanResources.h"
#include "services/ui/UiKit.h"

namespace kq {

namespace {

// Runs the settings tab: it shows the stored profile, previews edits in the field headers and
// sends them, a new password or a new avatar to the server. Start fills the captions and Setdata
// the values, both from GlobalScript, which also receives the saved user. Typed text goes into the
// header texts first, and SaveChanges reads name and age back from there. Each request ends in its
// own answer method, which updates shared state only after the server's success. Callbacks hold a
// Ref to the handler and do nothing once it is gone.
void SetHeight(RectTransform* rect, float height) {
    if (!rect) return;
    rect->set_sizeDelta({rect->sizeDelta().x, height});
    // The layout element gets the same height as the rect, as minimum and as preferred, so the
    // layout around a field follows each step of its animation.
    if (auto* element = rect->gameObject()->GetComponent<LayoutElement>())
        element->preferredHeight = element->minHeight = height;
}

// A missing input field reads as empty, the same as a field in which nothing was typed.
std::string Entry(const Ref<InputField>& field) {
    return field.get() ? field->text() : std::string();
}

}  // namespace

void ProfileSettingsHandler::Start() {
    SetAllText();
}

void ProfileSettingsHandler::SetAllText() {
    // Without a translation the captions stay as they are, so this has to run again once one is
    // loaded.
    if (!GlobalScript::app_Translation) return;
    const auto& p = GlobalScript::app_Translation->mainMenuPanels.playerProfile;
    const auto& s = GlobalScript::app_Translation->RegisterationPanels.SignUpPanel;
    const auto& a = GlobalScript::app_Translation->mainMenuPanels.Account;
    kit::Show(changeAvtar_Text.get(), p.changePictureText);
    kit::Show(emailLable_Text.get(), p.emailAddressText);
    kit::Show(nameLable_Text.get(), s.nameText);
    kit::Show(genderLable_Text.get(), s.genderText);
    kit::Show(ageLable_Text.get(), s.ageText);
    kit::Show(passwordLable_Text.get(), p.changePasswordText);
    kit::Show(countryLable_Text.get(), s.countryText);
    kit::Show(phoneNumberLable_Text.get(), p.phoneNumberText);
    // The check boxes' labels sit under a direction mirror, which aligns them.
    kit::SetText(maleLabel_Text.get(), p.maleText);
    kit::SetText(feMaleLabel_Text.get(), p.femaleText);
    kit::SetPlaceholder(playerName_InputField.get(), p.enterNewNameText);
    kit::SetPlaceholder(age_InputField.get(), p.enterYourAgeText);
    kit::SetPlaceholder(number_InputField.get(), p.enterNewNumberText);
    kit::SetPlaceholder(currentPassword_InputField.get(), p.currrentPasswordText);
    kit::SetPlaceholder(newPassword_InputField.get(), a.newPasswordText);
    kit::SetPlaceholder(confirmPassword_InputField.get(), s.confirmpasswordtext);
    kit::Show(passwordTitle_Text.get(), p.changePasswordText);
    kit::Show(currentPasswordCaption_Text.get(), p.currrentPasswordText);
    kit::Show(newPasswordCaption_Text.get(), a.newPasswordText);
    kit::Show(confirmPasswordCaption_Text.get(), s.confirmpasswordtext);
    kit::Show(save_Text.get(), p.saveText);
    kit::Show(saveChanges_Text.get(), p.saveChanges_Text);
}

// Copies the stored profile into the widgets. The texts are set first because the completeness
// check further down reads them back.
void ProfileSettingsHandler::Setdata() {
    const UserProfileData& user = GlobalScript::profileData.data;
    if (playerAvtar.get() && GlobalScript::playerAvtar) {
        playerAvtar->sprite = GlobalScript::playerAvtar;
        // The page builds this image with a tint for its placeholder. White lets the picture
        // appear in its own colours.
        playerAvtar->color = Color::white();
    }
    kit::Show(email_Text.get(), user.email);
    kit::Show(playerName_Text.get(), user.name);
    kit::Show(age_Text.get(), menu::AgeShown(user.age));
    // An unknown stored value leaves the gender and both boxes untouched, while an empty one
    // clears both boxes.
    if (auto g = menu::GenderOf(user.gender)) {
        gender = *g;
        // Set without notifying, because the page's listener would call SetGender in the middle of
        // this update, while the other box may still hold its old state.
        if (male_Toggle.get()) male_Toggle->SetIsOnWithoutNotify(gender == "male");
        if (female_Toggle.get()) female_Toggle->SetIsOnWithoutNotify(gender == "female");
    }
    // Completeness is judged by what is on screen. A stored age of 0 is shown as an empty text and
    // so makes the profile incomplete, and a missing text widget counts as empty too.
    const std::string shownName = playerName_Text.get() ? playerName_Text->text() : "";
    const std::string shownAge = age_Text.get() ? age_Text->text() : "";
    const std::string shownEmail = email_Text.get() ? email_Text->text() : "";
    if (!menu::ProfileComplete(shownName, shownAge, shownEmail, gender))
        SetProfileStatusBar(false);
    else if (ProfileEdit_StatusBar.get())
        ProfileEdit_StatusBar->SetActive(false);
    // Filled only while the drop-down has no options, so repeated calls do not add the countries
    // twice. If the list was not there yet, the options stay empty and the next call tries again.
    if (countryDropDown.get() && countryDropDown->options.empty()) SetCountryDropDown();
    kit::Show(phoneNumer_Text.get(), menu::PhoneShown(user.login_number));
    const int option = menu::CountryOptionIndex(countries, GlobalScript::CountryCode());
    // A negative index means the stored country has no option, and the drop-down then keeps its
    // present selection.
    if (countryDropDown.get() && option >= 0) countryDropDown->SetValueWithoutNotify(option);
}

void ProfileSettingsHandler::SetCountryDropDown() {
    // The names are added in the order of this copy, so an option's index is also an index into
    // countries. SaveChanges relies on that to turn the selection back into a code.
    countries =
        GlobalScript::countries ? GlobalScript::countries->data : std::vector<CountriesData>{};
    std::vector<std::string> names;
    for (const CountriesData& c : countries) names.push_back(c.name);
    if (countryDropDown.get()) countryDropDown->AddOptions(names);
}

void ProfileSettingsHandler::ClickToField(int val) {
    // With field 1 open, tapping 3 gives 3 and tapping 1 gives -1. No index equals -1, so
    // OpenField then closes every field.
    selectedField = menu::NextOpenField(selectedField, val);
    OpenField(selectedField);
}

// Animates each field towards its open or closed height, so opening one closes the others in the
// same pass. It does not change selectedField, which ClickToField sets beforehand.
void ProfileSettingsHandler::OpenField(int val) {
    for (int j = 0; j < int(fieldDatas.size()); ++j) {
        FieldData& field = fieldDatas[size_t(j)];
        RectTransform* rect = field.content.get();
        if (!rect) continue;
        // A quick second tap can come while the field is still moving. The running tween is
        // stopped so that two tweens do not write the same height, and the new one starts from the
        // height reached so far.
        Tweens::Kill(rect);
        const float target = menu::FieldHeight(j, val, field.heightTarget);
        // The tween runs on after this method returns, so its functions hold a Ref and check it at
        // each step rather than keeping the bare pointer.
        Ref<RectTransform> ref(rect);
        auto getter = [ref] { return ref.get() ? ref->sizeDelta().y : 0.0f; };
        auto setter = [ref](float h) { SetHeight(ref.get(), h); };
        auto* tween = Tweens::To<float>(getter, setter, target, menu::kFieldSeconds, rect);
        tween->SetEase(Ease::Linear);
        // The entries appear only once the field has reached its full height. A closing field
        // hides them at once, before it shrinks, so they do not hang out below the card.
        if (j == val) {
            Ref<GameObject> data = field.data;
            tween->OnComplete([data] {
                if (data.get()) data->SetActive(true);
            });
        } else if (field.data.get()) {
            field.data->SetActive(false);
        }
    }
}

void ProfileSettingsHandler::ChangeName() {
    const std::string entry = Entry(playerName_InputField);
    // Clearing the entry brings the stored name back into the header, and a save then sends that
    // name rather than an empty one.
    kit::Show(playerName_Text.get(), entry.empty() ? GlobalScript::profileData.data.name : entry);
}

void ProfileSettingsHandler::ChangeNumber() {
    const std::string entry = Entry(number_InputField);
    const std::string& stored = GlobalScript::profileData.data.login_number;
    // Only the shown text falls back to the placeholder here. SaveChanges reads the input field
    // instead of this text, so the placeholder stays out of the request.
    kit::Show(phoneNumer_Text.get(), entry.empty() ? menu::PhoneShown(stored) : entry);
}

void ProfileSettingsHandler::ChangeAge() {
    const std::string entry = Entry(age_InputField);
    if (!entry.empty())
        kit::Show(age_Text.get(), entry);
    else if (GlobalScript::profileData.data.age > 0)
        kit::Show(age_Text.get(), menu::AgeShown(GlobalScript::profileData.data.age));
}

// Reads both boxes instead of being told which one changed, so the same listener serves either.
// With both off, neither branch runs and gender keeps its last value.
void ProfileSettingsHandler::SetGender() {
    if (male_Toggle.get() && male_Toggle->isOn())
        gender = "male";
    else if (female_Toggle.get() && female_Toggle->isOn())
        gender = "female";
}

void ProfileSettingsHandler::SaveChanges() {
    ApiHandler* api = ApiHandler::Instance();
    if (!api) return;
    const UserProfileData& user = GlobalScript::profileData.data;
    EditInfo info;
    // The header text holds the typed name or, without an entry, the stored one, so the request
    // carries a name either way.
    info.name = playerName_Text.get() ? playerName_Text->text() : user.name;
    info.age = age_Text.get() ? age_Text->text() : "";
    info.gender = gender;
    // Without a country list the stored code is sent, not a missing option's.
    info.country_code =
        menu::CountryCodeOfOption(countries, countryDropDown.get() ? countryDropDown->value() : -1,
                                  GlobalScript::CountryCode());
    // The placeholder shown for a missing number is never sent as one.
    info.option_phone_number = menu::PhoneToSend(Entry(number_InputField), user.login_number);
    Overlay::ShowLoading();
    Ref<ProfileSettingsHandler> self(this);
    // The answer can arrive after the page has been destroyed, which the Ref detects.
    api->ApiEditPersonalInfo(info, [self](bool ok, const std::string& body) {
        if (self.get()) self->EditInfoAnswer(ok, body);
    });
}

// Sorts the answer into four cases: a failed request, a refusal, a success that lacks the saved
// user, and a full success. Only the last one changes the stored profile.
void ProfileSettingsHandler::EditInfoAnswer(bool ok, const std::string& body) {
    Overlay::HideLoading();
    if (!ok) {
        Overlay::ShowError("ERROR", body);
        return;
    }
    std::string why;
    auto answer = ReadSuccessAnswer<EditProfileResponse>(body, &why);
    if (!answer) {
        Debug::LogWarning("edit-info refused: " + why);
        EditProfileResponse refused;
        // A refusal that parses as JSON turns the status bar to its incomplete state. A body that
        // does not parse gets the general error box.
        if (json::FromJson(body, refused))
            SetProfileStatusBar(false);
        else  // no answer a person can read
            Overlay::ShowError("ERROR", ServerErrorText());
        return;
    }
    // A success without the saved user is not shown as saved: the profile keeps what it had.
    if (std::string missing = MissingPart(body, {"user"});
        !missing.empty() || answer->user.name.empty()) {
        Debug::LogWarning("edit-info: a success without the saved user");
        Overlay::ShowError("ERROR", ServerErrorText());
        return;
    }
    // Worked out before the profile and the country code are replaced, since the stored code is
    // its fallback. It is used only when the answer names no country.
    const std::string chosen =
        menu::CountryCodeOfOption(countries, countryDropDown.get() ? countryDropDown->value() : -1,
                                  GlobalScript::CountryCode());
    // Replaces the whole record, so later fallbacks, such as the name shown for a cleared entry,
    // use the values the server saved.
    GlobalScript::profileData.data = answer->user;
    GlobalScript::SetCountryCode(answer->user.country_code.empty() ? chosen
                                                                   : answer->user.country_code);
    SetProfileStatusBar(true);
    // Called last, so that listeners already find the new name in profileData. The action may be
    // unset, hence the test.
    if (GlobalScript::NameChanged) GlobalScript::NameChanged();
}

void ProfileSettingsHandler::ChangePassword() {
    // Entries and messages of an earlier visit are cleared before the page appears, so neither an
    // old password nor an old error is shown.
    for (const Ref<InputField>& field :
         {currentPassword_InputField, newPassword_InputField, confirmPassword_InputField})
        if (field.get()) field->set_text("");
    for (const Ref<Text>& message :
         {currentPasswordError_Text, newPassError_Text, confirmPassError_Text})
        kit::Show(message.get(), "");
    if (ChangePassword_Page.get()) ChangePassword_Page->SetActive(true);
}

void ProfileSettingsHandler::ClosePasswordPage() {
    if (ChangePassword_Page.get()) ChangePassword_Page->SetActive(false);
}

// Checks the three entries locally and sends them only if no problem is found. Old messages go
// first, so at most one is visible after a failed check.
void ProfileSettingsHandler::SavePassword() {
    for (const Ref<Text>& message :
         {currentPasswordError_Text, newPassError_Text, confirmPassError_Text})
        kit::Show(message.get(), "");
    const std::string current = Entry(currentPassword_InputField);
    const std::string next = Entry(newPassword_InputField);
    const std::string confirmation = Entry(confirmPassword_InputField);
    const menu::PasswordProblem problem = menu::CheckPasswordChange(current, next, confirmation);
    if (!problem.ok()) {
        // Stands in when no translation is loaded. It is declared outside the expression because
        // texts is a reference and must have a living object to refer to.
        SignUpResponses none;
        const SignUpResponses& texts =
            GlobalScript::app_Translation
                ? GlobalScript::app_Translation->RegisterationPanels.SignUpResponses
                : none;
        // The last branch stands for the confirmation entry. PasswordEntry::None does not get
        // here, because a result without a problem has skipped this block.
        Text* under = problem.under == menu::PasswordEntry::Current
                          ? currentPasswordError_Text.get()
                      : problem.under == menu::PasswordEntry::New ? newPassError_Text.get()
                                                                  : confirmPassError_Text.get();
        kit::Show(under, menu::PasswordMessageText(problem.message, texts));
        return;
    }
    ApiHandler* api = ApiHandler::Instance();
    if (!api) return;
    NewPassword request;
    request.old_password = current;
    request.password = next;
    request.password_confirmation = confirmation;
    request.language_id = GlobalScript::LanguageInd();
    Overlay::ShowLoading();
    Ref<ProfileSettingsHandler> self(this);
    api->ApiNewPasswordSet(request, [self](bool ok, const std::string& body) {
        if (self.get()) self->PasswordAnswer(ok, body);
    });
}

// Every failing path takes the loading overlay down itself before it shows its message. A new
// early return has to do the same, or the overlay stays over the page.
void ProfileSettingsHandler::PasswordAnswer(bool ok, const std::string& body) {
    if (!ok) {
        Overlay::HideLoading();
        Overlay::ShowError("ERROR", body);
        return;
    }
    SuccessResponseParams answer;
    if (!json::FromJson(body, answer)) {
        // Not an answer at all: the error box, never the raw body under the field.
        Overlay::HideLoading();
        Overlay::ShowError("ERROR", body);
        return;
    }
    // A readable refusal is shown in the server's own words under the current password, and the
    // page stays open for another try.
    if (!Succeeded(answer)) {
        Overlay::HideLoading();
        kit::Show(currentPasswordError_Text.get(), answer.message);
        return;
    }
    // Signed out with the new password in place: the loading overlay stays up meanwhile.
    if (GlobalScript::logOutAction) GlobalScript::logOutAction();
}

void ProfileSettingsHandler::ShowPassword(InputField* field) {
    if (field) field->set_contentType(InputField::ContentType::Standard);
}

void ProfileSettingsHandler::HidePassword(InputField* field) {
    if (field) field->set_contentType(InputField::ContentType::Password);
}

// Two waits follow each other, the picker and then the upload. The handler may disappear during
// either, so each callback checks its Ref again.
void ProfileSettingsHandler::SelectGalaryAvatar() {
    Ref<ProfileSettingsHandler> self(this);
    PickAndCropAvatar([self](SpritePtr sprite) {
        ProfileSettingsHandler* h = self.get();
        ApiHandler* api = ApiHandler::Instance();
        // Nothing is uploaded and no message appears when the picker delivers no picture or one
        // without a texture.
        if (!h || !api || !sprite || !sprite->texture) return;
        if (h->avtarLoader.get()) h->avtarLoader->SetActive(true);
        api->ApiUploadAvatar(PixelsOf(*sprite->texture), 0,
                             [self, sprite](bool ok, const std::string& body) {
                                 if (self.get()) self->AvatarAnswer(ok, body, sprite);
                             });
    });
}

void ProfileSettingsHandler::AvatarAnswer(bool ok, const std::string& body, SpritePtr sprite) {
    // Comes before the checks so that the loader disappears whatever the answer is.
    if (avtarLoader.get()) avtarLoader->SetActive(false);
    if (!ok) {
        Overlay::HideLoading();
        Overlay::ShowError("ERROR", body);
        return;
    }
    if (!ReadSuccessAnswer<SuccessResponseParams>(body)) {
        Overlay::HideLoading();
        Overlay::ShowError("ERROR", "Something wrong. Please try again later");
        return;
    }
    // Reached only after a confirmed success. Until then the old avatar stays in place, so a
    // failed upload needs no undoing.
    if (playerAvtar.get()) {
        playerAvtar->sprite = sprite;
        playerAvtar->color = Color::white();
    }
    if (GlobalScript::ProfilePicChanged) GlobalScript::ProfilePicChanged(sprite);
}

// Dresses the bar for one of its two states and shows it. Sprite, text and tick are each skipped
// when their widget or resource is missing, and the bar still appears.
void ProfileSettingsHandler::SetProfileStatusBar(bool complete) {
    GameObject* bar = ProfileEdit_StatusBar.get();
    if (!bar) return;
    CommanResources* res = CommanResources::Instance.get();
    if (auto* image = bar->GetComponent<Image>(); image && res)
        image->sprite = complete ? res->completedBarSprite : res->incompletedBarSprite;
    // Children are found by name, so "text" and "right_icon" must match the names given where the
    // page is built.
    if (Transform* text = bar->transform()->Find("text"))
        if (GlobalScript::app_Translation) {
            const auto& a = GlobalScript::app_Translation->mainMenuPanels.Account;
            kit::Show(text->gameObject()->GetComponent<Text>(),
                      complete ? a.completeProfileText : a.incompleteProfileText);
        }
    if (Transform* icon = bar->transform()->Find("right_icon"))
        icon->gameObject()->SetActive(complete);
    bar->SetActive(true);
    // Each showing takes a new token and starts its own timer. Shown at 0 s and again at 1.5 s,
    // the first timer wakes at 2 s, finds token 1 against 2 and leaves the bar alone, and the
    // second hides it at 3.5 s.
    StartCoroutine(HideStatusBar(++statusToken_));
}

Routine ProfileSettingsHandler::HideStatusBar(int token) {
    WaitForSeconds wait{menu::kStatusBarSeconds};
    co_await wait;
    // A bar shown again since stays for its own two seconds.
    if (token == statusToken_ && ProfileEdit_StatusBar.get())
        ProfileEdit_StatusBar->SetActive(false);
}

}  // namespace kq
