// Rules of the e-mail sign-in and the password reset: which field a message goes under.
#pragma once

#include <string>

#include "services/records/AccountRecords.h"
#include "services/records/AppTranslation.h"

namespace kq {

enum class SignInField { None, Email, Password, Confirm };

struct FieldMessage {
    SignInField field = SignInField::None;
    std::string message;
    bool ok() const { return field == SignInField::None; }
};

// Both fields filled, or the message for the first empty one (e-mail first).
FieldMessage CheckSignInFields(const std::string& email, const std::string& password,
                               const SignInResponses& texts);

// Where a refused "login" shows: the e-mail message when there is one (or when there is no
// password message), else the password message. A refusal without either shows the answer's
// `message`, else `generalText`, under the e-mail field: never an empty message.
FieldMessage RouteSignInRefusal(const SuccessResponseParams& answer,
                                const std::string& generalText);

// The text shown when a refusal carries nothing to show.
// The sign-in form's words for a refusal that says nothing of why.
std::string SignInRefusedText(bool rightToLeft);
std::string GeneralRefusalText(const AppTranslation* texts);

// Checks of the password-reset's new-password page: the new password is required and needs the
// sign-up's length; the confirmation must match it.
FieldMessage CheckNewPassword(const std::string& password, const std::string& confirm,
                              const SignInResponses& signIn, const SignUpResponses& signUp);

}  // namespace kq
