// The older shell's rules that need no scene: the back key, the sign-up checks, the reading of a
// sign-in answer, the reset pop-up, the snap choice of the pickers, the splash timing and the
// analytics names of the language and country choices.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/ScrollSnap.h"
#include "services/records/AppTranslation.h"

namespace kq {

// --- Back key ---
struct BackPanels {
    bool terms = false, privacy = false, signUp = false, signIn = false, forgot = false,
         firstSignUp = false, quit = false;
};
enum class BackStep {
    Nothing,
    CloseLegalPages,
    SignUpToStart,
    SignInToSignUp,
    ForgotToSignIn,
    AskToQuit,
    CloseQuit
};
// The first case that holds for the panels shown (the loading panel is tested by the caller).
BackStep BackCase(const BackPanels& shown);

// --- Sign-up form ---
// Complete: an e-mail, a password longer than 6 characters (counted as letters, not bytes), and
// a confirmation equal to it.
bool SignUpFormComplete(const std::string& email, const std::string& password,
                        const std::string& confirmation);

enum class SignUpProblem { None, NoEmail, NoPassword, NoConfirmation, ShortPassword, Unmatched };
SignUpProblem FindSignUpProblem(const std::string& email, const std::string& password,
                                const std::string& confirmation);
// The problem's text of the screen texts ("" for None).
std::string SignUpProblemText(SignUpProblem problem, const SignUpResponses& texts);
// Markers a problem shows: e-mail, password, confirmation.
struct SignUpMarkers {
    bool email = false, password = false, confirmation = false;
};
SignUpMarkers MarkersOf(SignUpProblem problem);

// Markers the end of editing hides (the three independent tests).
SignUpMarkers MarkersClearedAtFieldEnd(const std::string& email, const std::string& password,
                                       const std::string& confirmation);

// --- Sign-in answer ---
enum class SignInOutcome { ConnectionFailed, SignedIn, Refused };
// `email`: the signed-in profile's address, when the answer carries one.
SignInOutcome ReadSignInOutcome(bool connectionFailed, const std::string& body,
                                std::string* accessToken, std::string* message,
                                std::string* email = nullptr);

// --- Reset by e-mail: the pop-up that shows the answer's message ---
enum class ResetPopUp { Success, Fail };
ResetPopUp ResetPopUpFor(const std::string& status);

// --- Pickers ---
// The snap point a drag settles on: a drag shorter than half a step from `scrollStartPos` moves
// on to the neighbour in its direction, a longer one to the nearest point; the lowest index on
// ties. One point gives 0; no point gives -1 (nothing to snap to).
int FindNearest(float scrollPos, const std::vector<float>& points, float stepSize,
                float scrollStartPos);
// Evenly spaced points: SnapPoints of engine/ui/ScrollSnap.h.
// 1 / (screens - 1), or 0 when there are fewer than two points.
float StepSizeOf(int screens);
// The approach factor of a frame: speed x elasticity x dt, clamped to [0, 1].
float ApproachFactor(float speed, float elasticity, float deltaTime);

// --- Splash ---
// Seconds each frame stays: 0.05 for all but the last, 0.25 for the last. Empty for no frames.
std::vector<float> SplashFrameTimes(int frames);

// --- Analytics ---
std::string LanguageEventName(int position);
std::string CountryEventName(int position);

// --- Language list ---
// The item's label: change text + "   |   " + translated name, the other way round (and shaped)
// for a right-to-left language.
std::string LanguageItemLabel(const LanguageData& language);

}  // namespace kq
