// The older shell's pure rules.
#include "legacy/LegacyRules.h"

#include <algorithm>
#include <cmath>

#include "engine/json/Record.h"
#include "engine/text/Arabic.h"
#include "engine/text/Utf8.h"
#include "services/records/AccountRecords.h"

namespace kq {

// The order of the tests is the priority when several panels are open: with `terms` and `signUp`
// both set, the legal pages close first and the next press leaves sign-up. One call gives one step
// and changes no panel itself.
BackStep BackCase(const BackPanels& s) {
    if (s.terms || s.privacy) return BackStep::CloseLegalPages;
    if (s.signUp && !s.terms) return BackStep::SignUpToStart;
    if (s.signIn) return BackStep::SignInToSignUp;
    if (s.forgot) return BackStep::ForgotToSignIn;
    // Asking needs `quit` to be closed, so a second press, with `firstSignUp` and `quit` both set,
    // falls through to CloseQuit.
    if (s.firstSignUp && !s.signIn && !s.signUp && !s.quit) return BackStep::AskToQuit;
    if (s.quit) return BackStep::CloseQuit;
    return BackStep::Nothing;
}

namespace {
// Counts code points, not bytes: six Arabic letters take twelve bytes in UTF-8 but count as 6.
size_t Letters(const std::string& text) {
    return text::Utf8ToUtf32(text).size();
}
}  // namespace

// True exactly when FindSignUpProblem gives None, so the two must change together. An empty
// confirmation needs no test here, as it can't equal a password of seven or more letters.
bool SignUpFormComplete(const std::string& email, const std::string& password,
                        const std::string& confirmation) {
    return !email.empty() && Letters(password) > 6 && confirmation == password;
}

// Reports only the first problem, empty fields before length and match: password "abc" with no
// confirmation gives NoConfirmation, not ShortPassword.
SignUpProblem FindSignUpProblem(const std::string& email, const std::string& password,
                                const std::string& confirmation) {
    if (email.empty()) return SignUpProblem::NoEmail;
    if (password.empty()) return SignUpProblem::NoPassword;
    if (confirmation.empty()) return SignUpProblem::NoConfirmation;
    if (Letters(password) <= 6) return SignUpProblem::ShortPassword;
    if (confirmation != password) return SignUpProblem::Unmatched;
    return SignUpProblem::None;
}

std::string SignUpProblemText(SignUpProblem problem, const SignUpResponses& t) {
    switch (problem) {
        case SignUpProblem::NoEmail:
            return t.noEmailText;
        case SignUpProblem::NoPassword:
            return t.noPasswordtext;
        case SignUpProblem::NoConfirmation:
            return t.noPasswordconfirmtext;
        case SignUpProblem::ShortPassword:
            return t.shortPasswordtext;
        case SignUpProblem::Unmatched:
            return t.unmatchedPasswordtext;
        case SignUpProblem::None:
            break;
    }
    return "";
}

SignUpMarkers MarkersOf(SignUpProblem problem) {
    switch (problem) {
        case SignUpProblem::NoEmail:
            return {true, false, false};
        case SignUpProblem::NoPassword:
        case SignUpProblem::ShortPassword:
            return {false, true, false};
        case SignUpProblem::NoConfirmation:
            return {false, false, true};
        case SignUpProblem::Unmatched:
            return {false, true, true};
        case SignUpProblem::None:
            break;
    }
    return {};
}

// True means the marker may be taken away, not that it is shown, the reverse of MarkersOf.
// "abcdefg" with confirmation "abc" clears the password's marker alone; an equal, non-empty pair
// clears both, whatever its length.
SignUpMarkers MarkersClearedAtFieldEnd(const std::string& email, const std::string& password,
                                       const std::string& confirmation) {
    SignUpMarkers cleared;
    cleared.email = !email.empty();
    cleared.password = Letters(password) > 6;
    if (!confirmation.empty() && confirmation == password) {
        cleared.password = true;
        cleared.confirmation = true;
    }
    return cleared;
}

// The out pointers may be null. `message` is written for a refusal too, the token and email only
// on SignedIn, and nothing on ConnectionFailed.
SignInOutcome ReadSignInOutcome(bool connectionFailed, const std::string& body,
                                std::string* accessToken, std::string* message,
                                std::string* email) {
    if (connectionFailed) return SignInOutcome::ConnectionFailed;
    SuccessResponseParams answer;
    // A failed parse may leave fields half filled, so the record starts afresh and the answer
    // counts as Refused.
    if (!kq::json::FromJson(body, answer)) answer = SuccessResponseParams{};
    if (message) *message = answer.message;
    // The token of the answer's user record; a top-level token is not the session's.
    if (answer.status == "success" && !answer.data.access_token.empty()) {
        if (accessToken) *accessToken = answer.data.access_token;
        if (email) *email = answer.data.email;
        return SignInOutcome::SignedIn;
    }
    return SignInOutcome::Refused;
}

ResetPopUp ResetPopUpFor(const std::string& status) {
    return status == "success" ? ResetPopUp::Success : ResetPopUp::Fail;
}

int FindNearest(float scrollPos, const std::vector<float>& points, float stepSize,
                float scrollStartPos) {
    return FindNearestSnap(scrollPos, points, stepSize, scrollStartPos);
}

float StepSizeOf(int screens) {
    return SnapStepSize(screens);
}

// The share of the remaining way to cover this frame. Speed 10, elasticity 0.5 and 0.1 s give 0.5;
// a 1 s frame would give 5 and is held at 1, so a slow frame can't overshoot.
float ApproachFactor(float speed, float elasticity, float deltaTime) {
    return std::clamp(speed * elasticity * deltaTime, 0.0f, 1.0f);
}

std::vector<float> SplashFrameTimes(int frames) {
    // Also guards what follows: a negative count would turn into a huge size, and back() needs at
    // least one element.
    if (frames <= 0) return {};
    std::vector<float> times(size_t(frames), 0.05f);
    // The last frame stays longer: three frames give 0.05, 0.05 and 0.25, or 0.35 s in all.
    times.back() = 0.25f;
    return times;
}

// Depends on the list's order, not on a language id; any position but 0 and 1 counts as French.
std::string LanguageEventName(int position) {
    if (position == 0) return "Language_English";
    if (position == 1) return "Language_Arabic";
    return "Language_French";
}

// Likewise by position, with 3 and everything outside 0 to 2 giving Kuwait.
std::string CountryEventName(int position) {
    switch (position) {
        case 0:
            return "Country_UAE";
        case 1:
            return "Country_BAHRAIN";
        case 2:
            return "Country_PALESTINE";
        default:
            return "Country_KUWAIT";
    }
}

// Only the exact direction "rtl" puts the translated name first; any other value, empty included,
// puts it last.
std::string LanguageItemLabel(const LanguageData& l) {
    if (l.direction == "rtl") return l.language_translated + "   |   " + l.language_change_text;
    return l.language_change_text + "   |   " + l.language_translated;
}

}  // namespace kq
