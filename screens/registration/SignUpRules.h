// Rules of the seven-step sign-up wizard: the checks of each step, the country code it stores and
// what each page shows, kept apart from the widgets so they can be tested on their own.
#pragma once

#include <string>
#include <vector>

#include "services/records/AppTranslation.h"

namespace kq {

enum class SignUpStep {
    Name = 0,
    Email = 1,
    Password = 2,
    Confirm_Password = 3,
    Country = 4,
    UploadImg = 5,
    Phone_Number = 6
};

inline constexpr int kSignUpSteps = 7;
// A password needs at least this many characters (UTF-16 units).
inline constexpr size_t kMinPasswordLength = 7;

// What the wizard's fields hold when Next is pressed.
struct SignUpFields {
    std::string name;
    std::string email;
    std::string password;
    std::string confirmPassword;
};

// The message for the step's label when its check fails, "" when the step may be left forward.
// Steps without a check (country, picture, phone) always pass.
std::string CheckSignUpStep(SignUpStep step, const SignUpFields& fields,
                            const SignUpResponses& texts);

// Number of UTF-16 units of a UTF-8 text: the length the password rule counts.
size_t Utf16Length(const std::string& utf8);

// The country code stored when the country step is left: "UAE" for the heading (0) and the first
// country (1), else the code of the country the option shows; "UAE" for an option beyond the list.
// A phone-code choice of the phone step: "+" and the country's prefix, which the service may
// already give with its "+" ("+971" stays "+971").
std::string PhoneCodeOption(const std::string& countryPrefix);

std::string SignUpCountryCode(int dropDownValue, const std::vector<CountriesData>& countries);

// What a page shows when it is entered. Next stays usable everywhere except on the country step,
// where it is usable exactly while both the terms and the EULA are accepted; the toggles are never
// locked, so unticking one takes the acceptance back.
struct SignUpStepView {
    bool nextShown = true;
    bool nextUsable = true;
    bool indicatorShown = true;
    bool skipShown = false;
    bool backShown = true;
    // Entering forward empties the step's field and message (the country step unticks both
    // toggles instead).
    bool clearOnEnter = false;
    bool untickToggles = false;
    std::string animatorState;  // "SignUp_Step_{n}_..." with n = stepCount + 1
};
SignUpStepView ViewOfSignUpStep(SignUpStep step, int stepCount, bool back, bool termsOn,
                                bool eulaOn);

// Next on the country step.
inline bool CountryNextUsable(bool termsOn, bool eulaOn) {
    return termsOn && eulaOn;
}

// Where a refused "signup" sends the wizard: back to the e-mail or password step with the
// server's first message, or nowhere (the error box "OOPS!").
struct SignUpRefusal {
    bool toStep = false;
    SignUpStep step = SignUpStep::Email;
    std::string message;
};
SignUpRefusal RouteSignUpRefusal(const std::vector<std::string>& emailErrors,
                                 const std::vector<std::string>& passwordErrors);

}  // namespace kq
