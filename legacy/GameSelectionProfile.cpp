// The older menu's profile tab: the account page, the profile editor, the avatar chooser and the
// password page, with the device's own checks and the notices shown after each change.
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/kits/Kits.h"
#include "engine/net/Picture.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Arabic.h"
#include "legacy/APIsManager.h"
#include "legacy/AppTranslationManager.h"
#include "legacy/GameSelectionMenu.h"
#include "legacy/LegacyMenuRules.h"
#include "legacy/Panels.h"
#include "legacy/mainMenuTranslation.h"
#include "services/FirebaseHandler.h"

namespace kq {

using legacy::Show;
using legacy::Shown;

namespace {

// Drives the profile tab by moving text between labels and input fields, switching panels and
// canvases, and starting requests on APIsManager. Opening the tab resets its pages and asks for
// the profile; the editor copies the labels into its fields, and saving copies them back before
// sending. Pictures from the avatar list and from the gallery both end in SelectAvatar, which
// uploads them. A new password is checked here first, and the client receives a function that
// closes the page later. The small helpers at the top accept unbound handles, so the handlers can
// use them without tests of their own.
void Layer(const Ref<Canvas>& canvas, bool on) {
    if (Canvas* c = canvas.get()) c->set_enabled(on);
}

// An unbound label reads as empty text, so the completeness checks treat it like a missing detail.
std::string TextOf(const Ref<Text>& label) {
    const Text* t = label.get();
    return t ? t->text() : "";
}

std::string FieldOf(const Ref<InputField>& field) {
    const InputField* f = field.get();
    return f ? f->text() : "";
}

void SetField(const Ref<InputField>& field, const std::string& value) {
    if (InputField* f = field.get()) f->set_text(value);
}

void SetLabel(const Ref<Text>& label, const std::string& value) {
    if (Text* t = label.get()) t->set_text(value);
}

void Align(const Ref<Text>& label, TextAnchor anchor) {
    if (Text* t = label.get()) t->alignment = anchor;
}

// The alignment belongs to the text component inside the field, so two handles have to be valid
// before it can be set.
void AlignField(const Ref<InputField>& field, TextAnchor anchor) {
    if (InputField* f = field.get())
        if (Text* t = f->textComponent.get()) t->alignment = anchor;
}

// The pixels of a sprite's picture, for the upload.
std::shared_ptr<const RgbaImage> PixelsOf(const SpritePtr& sprite) {
    // Null stands for "no picture" and is passed on to the requests as it is.
    if (!sprite || !sprite->texture) return nullptr;
    auto image = std::make_shared<RgbaImage>();
    image->width = sprite->texture->width();
    image->height = sprite->texture->height();
    image->pixels = sprite->texture->ReadPixels();
    // A size without pixel data would describe a picture that is not there, so an empty read also
    // becomes null.
    if (image->pixels.empty()) return nullptr;
    return image;
}

}  // namespace

// The page is put in order before the request starts, so the tab opens at once with the values the
// labels already hold. Without a client it still opens, but nothing is fetched.
void GameSelectionMenu::ProfileButton() {
    Show(allGamesStatOption, false);
    Show(sltdGameStat, false);
    ActivateDeactivatePanels(profilePanel.get(), statParentPanel.get(), leaderboardPanel.get(),
                             trainingStatPanel.get());
    ActivateDeactivatePanels(accountPanel.get(), settingsPanel.get(), nullptr, nullptr);
    MainMenuButtons(unclickedTrainingSprite, unclickedStatSprite, clickedProfileSprite,
                    unclickedLBSprite);
    // Closes an editor or password page left open from an earlier visit, so the tab starts on the
    // account page.
    AccountButton();
    AccountRowsSide();
    // This looks at the labels as they stand before the request has started, so empty labels bring
    // up the notice even if the server knows the details.
    if (TextOf(nameText).empty() || TextOf(ageText).empty() || gender.empty() ||
        TextOf(emailText).empty())
        Show(incompleteProfileObj, true);
    MissingDetailDots();
    APIsManager* api = APIsManager::instance();
    if (!api) return;
    api->ButtonSoundPlay();
    const bool rtl = Rtl();
    // Only the toggles and avatar image of the current reading direction are handed over; the
    // name, age and email labels serve both.
    api->StartCoroutine(api->UserProfile(
        nameText, ageText, gender, emailText, rtl ? maleToggleRTL : maleToggle,
        rtl ? femaleToggleRTL : femaleToggle, rtl ? userAvatarImageRTL : userAvatarImageLTR));
}

// The account's rows read from the language's side: captions first, then the values, the
// missing-detail dots at the far end.
void GameSelectionMenu::AccountRowsSide() {
    // One set of positions serves both directions: a value at x = 160 goes to 160 * -1 = -160 in a
    // right-to-left language, and its caption from -280 to 280.
    const float side = Rtl() ? -1.0f : 1.0f;
    auto place = [side](Text* label, float x) {
        if (!label) return;
        RectTransform* r = label->rectTransform();
        // Only x is replaced, from a constant and not by flipping the current value, so repeated
        // calls leave the rows in the same place.
        Vector2 at = r->anchoredPosition();
        at.x = x * side;
        r->set_anchoredPosition(at);
    };
    // The captions belong to the translation component on the same object and are found by name.
    // Without that component they stay put, while values and dots still move.
    if (auto* binder = GetComponent<mainMenuTranslation>())
        for (const char* caption : {"nameWritingText", "ageWritingText", "emailWritingText"})
            place(binder->Label(caption), -280);
    for (const Ref<Text>* value : {&nameText, &ageText, &emailText}) place(value->get(), 160);
    for (const Ref<GameObject>* dot : {&dotAge, &dotGender})
        if (GameObject* d = dot->get()) {
            RectTransform* r = d->GetComponent<RectTransform>();
            Vector2 at = r->anchoredPosition();
            at.x = -470 * side;
            r->set_anchoredPosition(at);
        }
}

// The dots of both directions are set together, so no language test is needed. Call it after the
// labels or gender change, since it reads them as they are.
void GameSelectionMenu::MissingDetailDots() {
    const bool noAge = TextOf(ageText).empty();
    Show(dotAge, noAge);
    Show(rtlDotAge, noAge);
    Show(dotGender, gender.empty());
    Show(rtlDotGender, gender.empty());
}

// One call hides at most three panels, so three calls with the same first panel cover the five to
// hide: settings, leaderboard, both editors and the password page.
void GameSelectionMenu::AccountButton() {
    ActivateDeactivatePanels(accountPanel.get(), settingsPanel.get(), leaderboardPanel.get(),
                             nullptr);
    ActivateDeactivatePanels(accountPanel.get(), personalInfoPanel.get(), changePasswordPanel.get(),
                             leaderboardPanel.get());
    ActivateDeactivatePanels(accountPanel.get(), personalInfoPanelRTL.get(),
                             changePasswordPanel.get(), leaderboardPanel.get());
    AllEditableCanvasOff();
    ClosePasswordPanel();
}

void GameSelectionMenu::AllEditableCanvasOff() {
    Layer(personalInfoCanvas, false);
    Layer(personalInfoCanvasRTL, false);
    Layer(changePasswordCanvas, false);
}

// Can be called when the page is already closed, as AccountButton and PersonalInfoTextSave do. The
// account page moves back only if both transforms are bound.
void GameSelectionMenu::ClosePasswordPanel() {
    Layer(changePasswordCanvas, false);
    Show(changePasswordPanel, false);
    if (RectTransform* page = accoutPage.get())
        if (const RectTransform* rest = accountNormalPos.get())
            page->set_anchoredPosition(rest->anchoredPosition());
}

// Swaps the read-only labels for input fields filled with the same text. The same language test
// picks the fields here and in SavePersonalInfo, so what is filled is what gets read.
void GameSelectionMenu::EditAccountButton() {
    Event("Edit_Profile");
    editInfoBool = true;
    Show(genderSelected, false);
    Layer(changePasswordCanvas, false);
    Show(changePasswordPanel, false);
    // Only the label's object is hidden; its text stays readable and is copied into the field
    // below.
    if (Text* t = nameText.get()) t->gameObject()->SetActive(false);
    if (Text* t = ageText.get()) t->gameObject()->SetActive(false);
    SetLabel(newPasswordResponseText, "");
    SetLabel(newPasswordResponseText2, "");
    Show(newPasswordResponseObj, false);
    if (Rtl()) {
        Show(personalInfoPanelRTL, true);
        Layer(personalInfoCanvasRTL, true);
        Show(rtlEditButton, false);
        SetField(nameInputFieldRTL, TextOf(nameText));
        SetField(ageInputFieldRTL, TextOf(ageText));
    } else {
        Show(personalInfoPanel, true);
        Layer(personalInfoCanvas, true);
        SetField(nameInputField, TextOf(nameText));
        SetField(ageInputField, TextOf(ageText));
        Show(editButton, false);
    }
    // What is typed starts at the reading side of the language stored now (the editor was
    // built before the first start chose one); set once the editor shows and is laid out.
    const TextAnchor anchor = Rtl() ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
    for (const Ref<InputField>* f :
         {&nameInputField, &ageInputField, &nameInputFieldRTL, &ageInputFieldRTL})
        AlignField(*f, anchor);
}

// Leaves the editor and brings the labels back, but stores nothing itself. SavePersonalInfo has
// copied the fields by then; EditProfilePic has not, so unsaved typing does not reach the labels.
void GameSelectionMenu::PersonalInfoTextSave() {
    Layer(personalInfoCanvas, false);
    Layer(personalInfoCanvasRTL, false);
    Show(personalInfoPanel, false);
    Show(personalInfoPanelRTL, false);
    if (Text* t = nameText.get()) t->gameObject()->SetActive(true);
    if (Text* t = ageText.get()) t->gameObject()->SetActive(true);
    Show(editButton, true);
    Show(rtlEditButton, true);
    Show(genderSelected, true);
    MissingDetailDots();
    ClosePasswordPanel();
}

void GameSelectionMenu::SavePersonalInfo() {
    const bool rtl = Rtl();
    const std::string name = FieldOf(rtl ? nameInputFieldRTL : nameInputField);
    const std::string age = FieldOf(rtl ? ageInputFieldRTL : ageInputField);
    // An empty field keeps the old value: with "Ann" in the label and nothing typed, the name
    // stays "Ann".
    if (!name.empty()) SetLabel(nameText, name);
    if (!age.empty()) SetLabel(ageText, age);
    // Checked after the fields are merged in, so a detail typed just now counts. Email and gender
    // have no field here and are taken as they stand.
    if (TextOf(nameText).empty() || TextOf(ageText).empty() || gender.empty() ||
        TextOf(emailText).empty()) {
        Show(completeProfileObj, false);
        Show(incompleteProfileObj, true);
    } else if (editInfoBool) {
        // A complete profile is announced only after the editor was opened. An incomplete save
        // leaves the flag set, so a later complete one still shows the notice.
        Show(incompleteProfileObj, false);
        Show(completeProfileObj, true);
        editInfoBool = false;
    }
    // Has to follow the label updates, because it sets the missing-detail dots from them.
    PersonalInfoTextSave();
    Show(newPasswordResponseObj, false);
    SetLabel(newPasswordResponseText, "");
    SetLabel(newPasswordResponseText2, "");
    // The request goes out whether or not the profile is complete, with the merged label texts and
    // not the raw fields.
    if (APIsManager* api = APIsManager::instance())
        api->StartCoroutine(
            api->EditPersonalInfo(TextOf(nameText), TextOf(ageText), gender, PixelsOf(userAvatar)));
    StartCoroutine(NoticeTimer());
}

// Hides all three notices, so one timer serves both the profile save and the password change.
Routine GameSelectionMenu::NoticeTimer() {
    co_await WaitForSeconds{2.0f};
    Show(completeProfileObj, false);
    Show(incompleteProfileObj, false);
    Show(newPasswordResponseObj, false);
}

void GameSelectionMenu::GenderToggle() {
    const bool rtl = Rtl();
    Toggle* male = (rtl ? maleToggleRTL : maleToggle).get();
    Toggle* female = (rtl ? femaleToggleRTL : femaleToggle).get();
    if (male && male->isOn()) {
        // Setting the toggles without notification keeps a handler bound to their change event
        // from being entered again. When neither is on, gender keeps its earlier value.
        male->SetIsOnWithoutNotify(true);
        if (female) female->SetIsOnWithoutNotify(false);
        gender = "male";
    } else if (female && female->isOn()) {
        female->SetIsOnWithoutNotify(true);
        if (male) male->SetIsOnWithoutNotify(false);
        gender = "female";
    }
}

void GameSelectionMenu::EditProfilePic() {
    PersonalInfoTextSave();
    // All marks are cleared first so that only the current avatar ends up marked. The child count
    // is tested because GetChild(0) needs a child to return.
    for (const Ref<GameObject>& avatar : usersAvatars)
        if (GameObject* a = avatar.get())
            if (a->transform()->childCount() > 0)
                a->transform()->GetChild(0)->gameObject()->SetActive(false);
    APIsManager* api = APIsManager::instance();
    const int index = api ? api->avatarIndex : 0;
    // The number counts from 1, so 3 marks usersAvatars[2]. Testing for above zero first keeps 0
    // from becoming index -1 and a negative number from turning huge in the cast to size_t.
    if (index > 0 && size_t(index) <= usersAvatars.size())
        if (GameObject* a = usersAvatars[size_t(index - 1)].get())
            if (a->transform()->childCount() > 0)
                a->transform()->GetChild(0)->gameObject()->SetActive(true);
    Show(editPicturePanel, true);
}

// Takes the image that was pressed, or the profile picture itself after a gallery choice, and uses
// its sprite as the new avatar.
void GameSelectionMenu::SelectAvatar(Image* buttonImage) {
    if (!buttonImage) return;
    userAvatar = buttonImage->sprite;
    // Both directions get the sprite, so the picture is right after a change of language too.
    for (const Ref<Image>* picture : {&userProfilePicLTR, &userProfilePicRTL})
        if (Image* p = picture->get()) p->sprite = userAvatar;
    // Stays 0 when the image is not in the list, as for a picture from the gallery; the third
    // entry gives 3.
    int position = 0;
    for (size_t i = 0; i < usersAvatars.size(); ++i)
        if (usersAvatars[i].get() == buttonImage->gameObject()) position = int(i) + 1;
    APIsManager* api = APIsManager::instance();
    if (api) {
        // Kept on the client as well as sent, because EditProfilePic reads it there to mark the
        // avatar next time.
        api->avatarIndex = position;
        api->StartCoroutine(api->UploadAvatar(PixelsOf(userAvatar), position));
    }
    if (buttonImage->transform()->childCount() > 0)
        buttonImage->transform()->GetChild(0)->gameObject()->SetActive(true);
    Show(editPicturePanel, false);
}

void GameSelectionMenu::SelectGalaryAvatar() {
    // The picker answers later, so the callback holds a handle and not a bare this, which could
    // point to a destroyed menu by then.
    Ref<GameSelectionMenu> self(this);
    kits::Kits::Gallery().PickImage(
        "Select an image", "image/*", [self](std::optional<std::string> path) {
            GameSelectionMenu* m = self.get();
            if (!m || !path) return;  // cancelled, or the menu went meanwhile
            SpritePtr picture = LoadGalleryPicture(*path, kGalleryPixelLimit);
            if (!picture) return;
            if (Image* p = m->userProfilePicLTR.get()) {
                // SelectAvatar takes an Image and reads its sprite, so the picture is first placed
                // in the left-to-right image; from there it is copied to the other one, whatever
                // the language.
                p->sprite = picture;
                m->SelectAvatar(p);
            }
        });
}

SpritePtr GameSelectionMenu::LoadGalleryPicture(const std::string& path, long maxPixels) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    RgbaImage image;
    std::string error;
    // A file that did not open fails the stream test, so the decoder is not run and the error
    // stays empty; the warning then names the path instead.
    if (!in || !DecodeImage(bytes.str(), image, error)) {
        Debug::LogWarning("gallery picture not loaded: " + (error.empty() ? path : error));
        return nullptr;
    }
    // The casts come before the product, so it is computed as long. The limit itself passes: 1920
    // x 1080 = 2073600 is accepted, while 4000 x 3000 = 12000000 is refused.
    if (long(image.width) * long(image.height) > maxPixels) {
        Debug::LogWarning("gallery picture not loaded: " + std::to_string(image.width) + " x " +
                          std::to_string(image.height) + " is above the limit of " +
                          std::to_string(maxPixels) + " pixels");
        return nullptr;
    }
    auto texture = Texture2D::FromPixels(image.width, image.height, image.pixels.data());
    return Sprite::Create(texture, Rect{0, 0, float(image.width), float(image.height)}, {0, 0},
                          100.0f);
}

void GameSelectionMenu::ChangePassword() {
    // Emptied before MobilePasswordReset runs at the end, which then finds three empty fields and
    // offers the reset by phone.
    SetField(currentPasswordInputField, "");
    SetField(newPasswordInputField, "");
    SetField(confirmPasswordInputField, "");
    const TextAnchor anchor = Rtl() ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
    for (const Ref<InputField>* f :
         {&currentPasswordInputField, &newPasswordInputField, &confirmPasswordInputField})
        AlignField(*f, anchor);
    for (const Ref<Text>* t :
         {&currentPasswordResponseText, &newPasswordResponseText, &newPasswordResponseText2})
        Align(*t, anchor);
    Show(changePasswordPanel, true);
    Layer(changePasswordCanvas, true);
    MobilePasswordReset();
}

// The reset by phone is offered only while all three fields are empty; text in one of them is
// enough to hide it.
void GameSelectionMenu::MobilePasswordReset() {
    Show(mobileResetPasswordObj, FieldOf(currentPasswordInputField).empty() &&
                                     FieldOf(newPasswordInputField).empty() &&
                                     FieldOf(confirmPasswordInputField).empty());
}

// Each failed check shows its message, clears the other two and returns, so a request starts only
// for input that passed them all.
void GameSelectionMenu::SaveNewPassword() {
    const bool rtl = Rtl();
    Ref<GameObject> current = rtl ? rtlWrongPassAlertObj : wrongPassAlertObj;
    Ref<GameObject> fresh = rtl ? rtlWrongNewPassword : wrongNewPassword;
    Ref<GameObject> confirm = rtl ? rtlWrongConfirmPassword : wrongConfirmPassword;
    const auto& texts = AppTranslationManager::app_Translation;
    // Without loaded translations the messages come out empty, but the markers still show which
    // field is wrong.
    const SignUpResponses* said = texts ? &texts->RegisterationPanels.SignUpResponses : nullptr;
    // Takes a pointer to a member, so each case names just the text it wants while the null test
    // and the shaping stay in one place.
    auto message = [&](const std::string SignUpResponses::*field) {
        return Shaped(said ? said->*field : "");
    };
    const std::string oldPassword = FieldOf(currentPasswordInputField);
    const std::string newPassword = FieldOf(newPasswordInputField);
    const std::string confirmation = FieldOf(confirmPasswordInputField);
    switch (legacy::NewPasswordCase(oldPassword, newPassword, confirmation)) {
        case legacy::PasswordCase::NoCurrent:
            SetLabel(currentPasswordResponseText, message(&SignUpResponses::noPasswordtext));
            // The first panel is the marker to show; the other two are hidden, so a marker from an
            // earlier try does not stay beside the new one.
            ActivateDeactivatePanels(current.get(), fresh.get(), confirm.get(), nullptr);
            SetLabel(newPasswordResponseText, "");
            SetLabel(newPasswordResponseText2, "");
            return;
        case legacy::PasswordCase::NoNew:
            SetLabel(newPasswordResponseText, message(&SignUpResponses::noPasswordtext));
            ActivateDeactivatePanels(fresh.get(), current.get(), confirm.get(), nullptr);
            SetLabel(newPasswordResponseText2, "");
            SetLabel(currentPasswordResponseText, "");
            return;
        case legacy::PasswordCase::Short:
            SetLabel(newPasswordResponseText, message(&SignUpResponses::shortPasswordtext));
            Show(fresh, true);
            SetLabel(newPasswordResponseText2, "");
            SetLabel(currentPasswordResponseText, "");
            return;
        case legacy::PasswordCase::Unmatched:
            // The message goes to the confirmation's label, but both fields are marked, since
            // either of the two could hold the typing mistake.
            SetLabel(newPasswordResponseText2, message(&SignUpResponses::unmatchedPasswordtext));
            Show(fresh, true);
            Show(confirm, true);
            SetLabel(newPasswordResponseText, "");
            SetLabel(currentPasswordResponseText, "");
            return;
        case legacy::PasswordCase::Send:
            break;
    }
    // Markers of both directions are cleared before sending, so what appears afterwards comes from
    // the answer.
    for (const Ref<GameObject>* marker :
         {&wrongPassAlertObj, &wrongNewPassword, &wrongConfirmPassword, &rtlWrongPassAlertObj,
          &rtlWrongNewPassword, &rtlWrongConfirmPassword})
        Show(*marker, false);
    for (const Ref<Text>* t :
         {&currentPasswordResponseText, &newPasswordResponseText, &newPasswordResponseText2})
        SetLabel(*t, "");
    APIsManager* api = APIsManager::instance();
    if (!api) return;
    // CloseAnim() only builds the function here; the closing starts when the client runs the
    // routine it makes. The label and marker go along for the client's use.
    api->StartCoroutine(api->NewPasswordSet(oldPassword, newPassword, confirmation, CloseAnim(),
                                            currentPasswordResponseText, wrongPassAlertObj));
}

void GameSelectionMenu::ResetPasswordByNumber() {
    if (APIsManager* api = APIsManager::instance())
        api->StartCoroutine(
            api->PasswordResetByPhone(currentPasswordResponseText, CloseAnim(), wrongPassAlertObj));
}

namespace {

// Run by the client (its owner); the menu is reached through its handle after the wait.
Routine CloseAfterPassword(Ref<GameSelectionMenu> menu) {
    // The handle is a by-value parameter and so lives in the coroutine's own frame through the
    // wait; if the menu has gone meanwhile, nothing happens.
    co_await WaitForSeconds{0.1f};
    if (GameSelectionMenu* m = menu.get()) m->PasswordPanelClosed();
}

}  // namespace

APIsManager::CoroutineResponse GameSelectionMenu::CloseAnim() {
    Ref<GameSelectionMenu> self(this);
    return [self] { return CloseAfterPassword(self); };
}

// Uses this object after the wait, so it must run only while the menu exists; CloseAfterPassword
// goes through a handle for that reason.
Routine GameSelectionMenu::PasswordPanelCloseAnim() {
    co_await WaitForSeconds{0.1f};
    PasswordPanelClosed();
}

// Shared end of both closing routines. The notice shown here is hidden by the timer started on the
// last line, about 0.1 + 2.0 = 2.1 seconds after the routine began.
void GameSelectionMenu::PasswordPanelClosed() {
    Show(changePasswordPanel, false);
    Layer(changePasswordCanvas, false);
    Show(newPasswordResponseObj, true);
    for (const Ref<Text>* t :
         {&currentPasswordResponseText, &newPasswordResponseText, &newPasswordResponseText2})
        SetLabel(*t, "");
    Show(wrongConfirmPassword, false);
    Show(wrongNewPassword, false);
    Show(wrongPassAlertObj, false);
    StartCoroutine(NoticeTimer());
}

}  // namespace kq
