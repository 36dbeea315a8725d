// Checks and page rules of the sign-up wizard.
#include "screens/registration/SignUpRules.h"

#include "engine/text/Utf8.h"

namespace kq {

// Holds the decisions of the sign-up wizard as free functions that work on their arguments alone
// and keep no state between calls. For a step, CheckSignUpStep gives the message that blocks Next
// and ViewOfSignUpStep gives what the page shows on entry. SignUpCountryCode and PhoneCodeOption
// turn list choices into text, and RouteSignUpRefusal picks the step that a server refusal leads
// back to.
size_t Utf16Length(const std::string& utf8) {
    size_t units = 0;
    // Code points from 0x10000 up take a surrogate pair in UTF-16, so three emoji and one letter
    // count 3 * 2 + 1 = 7 and reach kMinPasswordLength.
    for (char32_t c : text::Utf8ToUtf32(utf8)) units += c >= 0x10000 ? 2 : 1;
    return units;
}

std::string CheckSignUpStep(SignUpStep step, const SignUpFields& fields,
                            const SignUpResponses& texts) {
    switch (step) {
        case SignUpStep::Name:
            if (fields.name.empty()) return "Please enter your name";
            return "";
        case SignUpStep::Email:
            if (fields.email.empty()) return texts.noEmailText;
            return "";
        case SignUpStep::Password:
            if (fields.password.empty()) return texts.noPasswordtext;
            if (Utf16Length(fields.password) < kMinPasswordLength) return texts.shortPasswordtext;
            return "";
        case SignUpStep::Confirm_Password:
            if (fields.confirmPassword.empty()) return texts.noPasswordconfirmtext;
            if (fields.confirmPassword != fields.password) return texts.unmatchedPasswordtext;
            return "";
        default:
            return "";
    }
}

std::string SignUpCountryCode(int dropDownValue, const std::vector<CountriesData>& countries) {
    if (dropDownValue <= 1) return "UAE";
    // The heading shifts the options by one: with three countries, option 3 reads countries[2],
    // and option 4 gives index 3 and falls back to "UAE".
    size_t index = size_t(dropDownValue - 1);
    if (index >= countries.size() || countries[index].country_code.empty()) return "UAE";
    return countries[index].country_code;
}

SignUpStepView ViewOfSignUpStep(SignUpStep step, int stepCount, bool back, bool termsOn,
                                bool eulaOn) {
    static const char* const kStates[kSignUpSteps] = {
        "Name", "Email", "Password", "CPassword", "Country", "UploadImg", "Phone_Number"};
    SignUpStepView view;
    int index = int(step);
    // The clamp protects the table lookup only; the switch below still sees the original step.
    if (index < 0 || index >= kSignUpSteps) index = 0;
    view.animatorState = "SignUp_Step_" + std::to_string(stepCount + 1) + "_" + kStates[index];
    view.clearOnEnter = !back;
    switch (step) {
        case SignUpStep::Country:
            view.clearOnEnter = false;
            view.untickToggles = !back;
            // Entering forward starts with Next locked because the toggles get unticked; coming
            // back, it follows the ticks still set.
            view.nextUsable = back && CountryNextUsable(termsOn, eulaOn);
            break;
        case SignUpStep::UploadImg:
            view.skipShown = true;
            break;
        case SignUpStep::Phone_Number:
            view.nextShown = false;
            view.nextUsable = false;
            view.indicatorShown = false;
            view.skipShown = true;
            break;
        default:
            break;
    }
    return view;
}

SignUpRefusal RouteSignUpRefusal(const std::vector<std::string>& emailErrors,
                                 const std::vector<std::string>& passwordErrors) {
    SignUpRefusal r;
    // E-mail errors win when both lists are filled; with both empty, toStep stays false.
    if (!emailErrors.empty()) {
        r.toStep = true;
        r.step = SignUpStep::Email;
        r.message = emailErrors.front();
    } else if (!passwordErrors.empty()) {
        r.toStep = true;
        r.step = SignUpStep::Password;
        r.message = passwordErrors.front();
    }
    return r;
}

std::string PhoneCodeOption(const std::string& countryPrefix) {
    return countryPrefix.starts_with('+') ? countryPrefix : "+" + countryPrefix;
}

}  // namespace kq
