// Records of the user's account: sign-in, sign-up, password, profile, deletion, and the answers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "services/records/MenuRecords.h"

namespace kq {

// Pixels of a picture the user chose; defined by the picture layer, held here only by pointer so
// that records stay free of it. Picture fields never reach JSON.
struct RgbaImage;

// Body of "login"; the key "remeber_me" is spelled as the server expects.
struct LogInSystem {
    std::string email;
    std::string password;
    bool remeber_me = false;
    int language_id = 0;
};
KQ_RECORD(LogInSystem, email, password, remeber_me, language_id)

// Body of "sociallogin".
struct SocialLogInData {
    std::string platform;
    std::string token;
    std::string platform_id;
    int language_id = 0;
    std::string name;
    std::string email;
};
KQ_RECORD(SocialLogInData, platform, token, platform_id, language_id, name, email)

// The sign-up form, and the JSON body of "reset-password".
struct SignUpSystem {
    std::string name;
    std::string email;
    std::string password;
    std::string password_confirmation;
    int age = 0;
    int language_id = 0;
    std::string gender;
    std::string option_phone_number;
    std::string country_code;
    std::shared_ptr<const RgbaImage> avatar;  // none when the user picked no picture
};
KQ_RECORD(SignUpSystem, name, email, password, password_confirmation, age, language_id, gender,
          option_phone_number, country_code)

// Body of "reset-password-api".
struct NewPassword {
    std::string old_password;
    std::string password;
    std::string password_confirmation;
    int language_id = 0;
};
KQ_RECORD(NewPassword, old_password, password, password_confirmation, language_id)

// Body of "edit-info".
struct EditInfo {
    std::string name;
    std::string age;
    std::string gender;
    std::string email;
    std::shared_ptr<const RgbaImage> avatar;
    std::string country_code;
    std::string option_phone_number;
};
KQ_RECORD(EditInfo, name, age, gender, email, country_code, option_phone_number)

// Body of "delete-user-account-and-feedback".
struct AccountDeletionData {
    std::string leaving_feedback;
};
KQ_RECORD(AccountDeletionData, leaving_feedback)

// The signed-in user.
struct UserProfileData {
    std::string token_type;
    std::string access_token;
    std::string expires_at;
    std::string user_avatar;
    std::string name;
    int age = 0;
    std::string gender;
    std::string email;
    int avatar_index = 0;
    std::string badge = "Backend Empty";
    double point = 0.0;
    std::string country_code;
    std::string login_number;
    std::string avatar;
};
KQ_RECORD(UserProfileData, token_type, access_token, expires_at, user_avatar, name, age, gender,
          email, avatar_index, badge, point, country_code, login_number, avatar)

// The server's messages per field of a refused request.
struct Errors {
    std::vector<std::string> email;
    std::vector<std::string> password;
    std::vector<std::string> provider_id;
};
KQ_RECORD(Errors, email, password, provider_id)

// Answer of the account requests; GlobalScript::profileData keeps the signed-in user's.
struct SuccessResponseParams {
    std::string status;
    std::string message;
    std::string errorMessage;
    std::string access_token;
    std::string wrongeEmailMessage;
    std::string wrongePasswordMessage;
    UserProfileData data;
    RemindersData reminders;
    Errors errors;
};
KQ_RECORD(SuccessResponseParams, status, message, errorMessage, access_token, wrongeEmailMessage,
          wrongePasswordMessage, data, reminders, errors)

// Answer of "edit-info".
struct EditProfileResponse {
    std::string status;
    std::string message;
    UserProfileData user;
};
KQ_RECORD(EditProfileResponse, status, message, user)

// A server failure body, as the error box reads it.
struct ErrorData {
    std::string status;
    std::string message;
    std::string statusMessage;
};
KQ_RECORD(ErrorData, status, message, statusMessage)

}  // namespace kq
