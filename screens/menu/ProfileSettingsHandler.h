// The profile panel's settings tab: the user's e-mail, name, age, gender, country and phone in
// expandable fields, saved through "edit-info"; the avatar from the picture gallery; the password
// page, after which the user is signed out.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "services/records/AppTranslation.h"

namespace kq {

class ProfileSettingsHandler : public Behaviour {
  public:
    struct FieldData {
        std::string name;
        Ref<RectTransform> content;  // its height animates
        float heightTarget = 0;      // the open height
        Ref<GameObject> data;        // shown while the field is open
    };
    std::vector<FieldData> fieldDatas;
    Ref<Text> email_Text, playerName_Text, age_Text, phoneNumer_Text;
    Ref<Text> currentPasswordError_Text, newPassError_Text, confirmPassError_Text;
    // The password page's title and the captions over its three entries.
    Ref<Text> passwordTitle_Text, currentPasswordCaption_Text, newPasswordCaption_Text,
        confirmPasswordCaption_Text;
    Ref<Text> changeAvtar_Text, emailLable_Text, nameLable_Text, genderLable_Text, ageLable_Text,
        passwordLable_Text, countryLable_Text, phoneNumberLable_Text, maleLabel_Text,
        feMaleLabel_Text, save_Text, saveChanges_Text;
    Ref<InputField> playerName_InputField, age_InputField, currentPassword_InputField,
        newPassword_InputField, confirmPassword_InputField, number_InputField;
    Ref<Toggle> male_Toggle, female_Toggle;
    Ref<GameObject> ProfileEdit_StatusBar;  // an image with the children "text" and "right_icon"
    Ref<GameObject> ChangePassword_Page;
    Ref<GameObject> avtarLoader;
    Ref<Dropdown> countryDropDown;
    Ref<Image> playerAvtar;
    int selectedField = -1;
    std::string gender;
    // The country list behind the drop-down.
    std::vector<CountriesData> countries;

    void Start() override;

    void Setdata();
    void ClickToField(int val);
    void OpenField(int val);
    void ChangeName();
    void ChangeAge();
    void ChangeNumber();
    void SetGender();
    void SaveChanges();
    void ChangePassword();
    void ClosePasswordPage();
    void SavePassword();
    void ShowPassword(InputField* field);
    void HidePassword(InputField* field);
    void SelectGalaryAvatar();
    void SetProfileStatusBar(bool complete);
    void SetCountryDropDown();
    void SetAllText();

    void EditInfoAnswer(bool ok, const std::string& body);
    void PasswordAnswer(bool ok, const std::string& body);
    void AvatarAnswer(bool ok, const std::string& body, SpritePtr sprite);

  private:
    Routine HideStatusBar(int token);
    int statusToken_ = 0;
};

}  // namespace kq
