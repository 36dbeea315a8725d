// Field checks and refusal routing of the sign-in and password-reset screens.
#include "screens/registration/SignInRules.h"

#include "screens/registration/SignUpRules.h"

namespace kq {

// Decides which field a message belongs to, without touching the screen. The checks stop at the
// first failure and return an empty result when all is well, while the refusal routing returns a
// message in every case. Callers place the text according to the field.
FieldMessage CheckSignInFields(const std::string& email, const std::string& password,
                               const SignInResponses& texts) {
    if (email.empty()) return {SignInField::Email, texts.signInNoEmailText};
    if (password.empty()) return {SignInField::Password, texts.signInNoPasswordText};
    return {};
}

// An e-mail message wins over a password message when both are present. A result with field None
// still carries text, so ok() is true for it and callers must test the field instead.
FieldMessage RouteSignInRefusal(const SuccessResponseParams& answer,
                                const std::string& generalText) {
    const std::string& email = answer.wrongeEmailMessage;
    const std::string& password = answer.wrongePasswordMessage;
    if (!email.empty()) return {SignInField::Email, email};
    if (!password.empty()) return {SignInField::Password, password};
    // A refusal that names no field is the form's, not the e-mail field's.
    if (!answer.message.empty()) return {SignInField::None, answer.message};
    return {SignInField::None, generalText};
}

std::string GeneralRefusalText(const AppTranslation* texts) {
    // Missing texts and an empty entry both lead to the built-in English sentence, so the result
    // is never empty.
    if (texts && !texts->RegisterationPanels.ExitPanels.oppsText.empty())
        return texts->RegisterationPanels.ExitPanels.oppsText;
    return "Something went wrong. Please try again.";
}

std::string SignInRefusedText(bool rightToLeft) {
    if (rightToLeft)
        return "لم يتم تسجيل الدخول. تحقق من البريد الإلكتروني وكلمة المرور وحاول مرة أخرى.";
    return "The sign-in did not go through. Please check your e-mail address and password and try "
           "again.";
}

FieldMessage CheckNewPassword(const std::string& password, const std::string& confirm,
                              const SignInResponses& signIn, const SignUpResponses& signUp) {
    // The order matters: an empty password gets the required message, not the too-short one, and
    // the confirmation is compared only once the password itself is acceptable.
    if (password.empty()) return {SignInField::Password, signIn.signInNoPasswordText};
    if (Utf16Length(password) < kMinPasswordLength)
        return {SignInField::Password, signUp.shortPasswordtext};
    if (confirm != password) return {SignInField::Confirm, signUp.unmatchedPasswordtext};
    return {};
}

}  // namespace kq
