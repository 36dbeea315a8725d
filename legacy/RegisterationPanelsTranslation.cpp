// The older registration text binder.
#include "legacy/RegisterationPanelsTranslation.h"

#include "engine/store/PlayerPrefs.h"
#include "engine/text/Arabic.h"
#include "engine/text/Case.h"
#include "legacy/AppTranslationManager.h"
#include "services/rtl/ArabicLineFixer.h"

namespace kq {

namespace {

using P = RegisterationPanels;
// Makes a capture-free accessor that returns a reference into the panels it is given. Nothing is
// read while the table is built, so the rules can exist before the translation has loaded.
#define KQ_TEXT(section, key) [](const P& p) -> const std::string& { return p.section.key; }

// Builds the one table both directions work from. A rule's fields are, in order: right-to-left
// label, left-to-right label, accessor, words per right-to-left line, and upper case for
// left-to-right. The strings are keys into the labels map and must match its spelling exactly, odd
// spellings included; a name that is not found there is silently passed over.
std::vector<RegistrationTextRule> MakeRules() {
    std::vector<RegistrationTextRule> r;
    // One label serves both directions. With words = 3, as for walkThroughtTxt1, right-to-left
    // text goes through the line fixer at three words a line, while left-to-right ignores the
    // number. The upper flag works the other way round and is ignored by right-to-left.
    auto both = [&](const char* label, auto text, int words = 0, bool upper = false) {
        r.push_back({label, label, text, words, upper});
    };
    // Two separate labels take the same text, each written only in its own direction. These have
    // neither a word count nor upper case.
    auto pair = [&](const char* rtl, const char* ltr, auto text) {
        r.push_back({rtl, ltr, text, 0, false});
    };
    both("walkThroughtTxt1", KQ_TEXT(Walk_through, text1), 3);
    both("walkThroughtTxt2", KQ_TEXT(Walk_through, text2), 3);
    both("walkThroughtTxt3", KQ_TEXT(Walk_through, text3), 4);
    both("walkThroughtTxt4", KQ_TEXT(Walk_through, text4), 4);
    both("walkThroughtTrainingBtnTxt", KQ_TEXT(Walk_through, startTrainingButtonText), 0, true);
    both("mainBecomeKivoquester", KQ_TEXT(SignUpPanel, becomeAnKivoquester), 0, true);
    both("mainFBSignUpButtonTxt", KQ_TEXT(MainSignUp_SignIn, fbSignUpText), 0, true);
    both("mainGSignUpButtonTxt", KQ_TEXT(MainSignUp_SignIn, gSignUpText), 0, true);
    both("mainSignUpButtonTxt", KQ_TEXT(MainSignUp_SignIn, signUpButtonText), 0, true);
    // The start panel's sign-in choice, written like its sign-up neighbour.
    both("mainSignInButtonTxt", KQ_TEXT(MainSignUp_SignIn, signinButtonText), 0, true);
    both("mainHeadingText", KQ_TEXT(MainSignUp_SignIn, headingText));
    // The terms sentence is cut into four pieces. Pieces 1 and 3 share a label across directions,
    // while 2 and 4 have one per direction.
    both("mainTermsText1", KQ_TEXT(SignUpPanel, acceptTermsofusetext1));
    both("mainTermsText3", KQ_TEXT(SignUpPanel, acceptTermsofusetext3));
    pair("rtlMainTermsText2", "ltrMainTermsText2", KQ_TEXT(SignUpPanel, acceptTermsofusetext2));
    pair("rtlMaintermsText4", "ltrMaintermsText4", KQ_TEXT(SignUpPanel, acceptTermsofusetext4));
    both("signUphelloKivoquester", KQ_TEXT(SignInPanel, helloKivoquesterText), 0, true);
    both("signUpButtonText", KQ_TEXT(SignUpPanel, calltoActionSignUp), 0, true);
    both("signupNameText", KQ_TEXT(SignUpPanel, nameText));
    both("signupEmailText", KQ_TEXT(SignUpPanel, emailText));
    both("passwordtext", KQ_TEXT(SignUpPanel, passwordtext));
    both("confirmpasswordtext", KQ_TEXT(SignUpPanel, confirmpasswordtext));
    both("ortext", KQ_TEXT(SignUpPanel, ortext));
    both("alreadykivoquestertext", KQ_TEXT(SignUpPanel, alreadykivoquestertext));
    pair("signIntextRtl", "signIntextLtr", KQ_TEXT(SignUpPanel, signintext));
    // Age and gender are written in right-to-left only; left-to-right keeps the scene's words.
    auto rtlOnly = [&](const char* label, auto text) { r.push_back({label, "", text, 0, false}); };
    rtlOnly("ageText", KQ_TEXT(SignUpPanel, ageText));
    rtlOnly("genderText", KQ_TEXT(SignUpPanel, genderText));
    rtlOnly("rTLgenderMaleText", KQ_TEXT(SignUpPanel, genderMaleText));
    rtlOnly("rTLgenderfemaletext", KQ_TEXT(SignUpPanel, genderfemaletext));
    both("signUptermsText1", KQ_TEXT(SignUpPanel, acceptTermsofusetext1));
    pair("rtlSignUptermsText2", "ltrSignUptermsText2", KQ_TEXT(SignUpPanel, acceptTermsofusetext2));
    pair("rtlSignUptermsText4", "ltrSignUptermsText4", KQ_TEXT(SignUpPanel, acceptTermsofusetext4));
    r.push_back({"signUptermsText3", "signUptermsText3",
                 KQ_TEXT(SignUpPanel, acceptTermsofusetext3), 0, false});
    // Reads the same key as signUphelloKivoquester above, so a change to that text shows on both
    // labels.
    both("helloKivoquester", KQ_TEXT(SignInPanel, helloKivoquesterText), 0, true);
    both("fbSignInButtonText", KQ_TEXT(SignInPanel, fbSignInText), 0, true);
    both("gSignInButtonText", KQ_TEXT(SignInPanel, gSignInText), 0, true);
    both("signInEmailText", KQ_TEXT(SignInPanel, signInemailText), 0, true);
    both("signInButtonText", KQ_TEXT(SignInPanel, callToActionSignIn), 0, true);
    both("signInPasswordtext", KQ_TEXT(SignInPanel, signInpasswordtext));
    pair("forgotPasswordTextRtl", "forgotPasswordTextLtr",
         KQ_TEXT(SignInPanel, forgotPasswordText));
    both("notAnKivoquesterYet", KQ_TEXT(SignInPanel, notAnKivoquesterYet));
    pair("signUptextRtl", "signUptextLtr", KQ_TEXT(SignInPanel, signUptext));
    // Differs from ortext above only in case: two entries in the labels map, both filled from the
    // one SignUpPanel key.
    both("orText", KQ_TEXT(SignUpPanel, ortext));
    both("forgotPasswordTitleText", KQ_TEXT(ForgotPasswordPanel, forgotPasswordTitleText));
    both("enterEmailText", KQ_TEXT(ForgotPasswordPanel, enterEmailText));
    both("forgotPasswordButtonText", KQ_TEXT(ForgotPasswordPanel, forgotPasswordButtonText));
    both("goBackButtonText", KQ_TEXT(ForgotPasswordPanel, goBackButtonText));
    both("enterEmailResponseText2", KQ_TEXT(ForgotPasswordPanel, enterEmailResponseText2), 7);
    both("regQuitPanelText", KQ_TEXT(ExitPanels, leavingStatment));
    both("regQuitPanelText2", KQ_TEXT(ExitPanels, quitStatementText2));
    both("regQuitYes", KQ_TEXT(ExitPanels, yesText));
    both("regQuitNo", KQ_TEXT(ExitPanels, noText));
    both("oppsText", KQ_TEXT(ExitPanels, oppsText));
    both("noInternetText", KQ_TEXT(ExitPanels, noInternetText));
    both("noInternetText2", KQ_TEXT(ExitPanels, noInternetText2));
    return r;
}
#undef KQ_TEXT

}  // namespace

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid and both translations walk the same rules.
const std::vector<RegistrationTextRule>& RegistrationTextRules() {
    static const std::vector<RegistrationTextRule> rules = MakeRules();
    return rules;
}

// The right-to-left object must stand first in each pair, as the callers unpack them in that order
// to decide which one is shown.
const std::vector<std::pair<std::string, std::string>>& RegistrationTwins() {
    static const std::vector<std::pair<std::string, std::string>> twins = {
        {"rtlTermPolicy", "ltrTermPolicy"},
        {"rtlSignInOpton", "ltrSignInOpton"},
        {"agreementButtonRTL", "agreementButtonLTR"},
        {"forgotPasswordButtonRtl", "forgotPasswordButtonLtr"},
        {"rtlSignUpOpton", "ltrSignUpOpton"},
        {"rtlGenderToggles", "ltrGenderToggles"},
    };
    return twins;
}

// Lowers the flag that either translation raises as its last step.
void RegisterationPanelsTranslation::Start() {
    regTranslationDoneBool = false;
}

// Waits because both branches dereference app_Translation. The direction is read after the wait,
// so a language chosen in the meantime still counts.
Routine RegisterationPanelsTranslation::Translation() {
    co_await WaitUntil{[] { return AppTranslationManager::mainAppTranslationDone; }};
    if (PlayerPrefs::GetString("languageDir") == "rtl")
        RtlTranslation();
    else
        LtrTranslation();
}

// Writes the texts, then switches the twins, then aligns. Rules without a bound label are skipped,
// so a scene may hold only part of the table.
void RegisterationPanelsTranslation::RtlTranslation() {
    const RegisterationPanels& p = AppTranslationManager::app_Translation->RegisterationPanels;
    for (const RegistrationTextRule& rule : RegistrationTextRules()) {
        // Looks up with find, which leaves the map unchanged for an unknown name; the [] used
        // further down adds an empty handle instead, and get() on it yields null.
        auto it = labels.find(rule.rtlLabel);
        Text* label = it == labels.end() ? nullptr : it->second.get();
        if (!label) continue;
        const std::string& text = rule.text(p);
        // A count of 0 means the text is set whole, without the fixer breaking it into lines.
        if (rule.rtlWordsPerLine > 0)
            ArabicLineFixer::instance()->SetArabicText(label, text, rule.rtlWordsPerLine);
        else
            label->set_text(text);
    }
    for (const auto& [rtl, ltr] : RegistrationTwins()) {
        if (GameObject* o = twins[rtl].get()) o->SetActive(true);
        if (GameObject* o = twins[ltr].get()) o->SetActive(false);
    }
    for (const char* name : {"signupNameText", "signupEmailText", "passwordtext",
                             "confirmpasswordtext", "alreadykivoquestertext", "notAnKivoquesterYet",
                             "ageText", "signInEmailText", "signInPasswordtext"})
        if (Text* t = labels[name].get()) t->alignment = TextAnchor::MiddleRight;
    if (Text* t = labels["genderText"].get()) t->alignment = TextAnchor::UpperRight;
    // Raised last, so whoever sees it true finds texts, twins and alignment already done.
    regTranslationDoneBool = true;
}

// Mirrors RtlTranslation over the same table, but looks up by ltrLabel, never calls the line fixer
// and applies the upper-case flag.
void RegisterationPanelsTranslation::LtrTranslation() {
    const RegisterationPanels& p = AppTranslationManager::app_Translation->RegisterationPanels;
    for (const RegistrationTextRule& rule : RegistrationTextRules()) {
        // An empty name marks a rule that exists for right-to-left only, such as ageText.
        if (rule.ltrLabel.empty()) continue;
        auto it = labels.find(rule.ltrLabel);
        Text* label = it == labels.end() ? nullptr : it->second.get();
        if (!label) continue;
        const std::string& text = rule.text(p);
        // Upper case is made here, not in the translation data: "Sign in" under a rule with the
        // flag is shown as "SIGN IN".
        label->set_text(rule.ltrUpper ? text::ToUpper(text) : text);
    }
    for (const auto& [rtl, ltr] : RegistrationTwins()) {
        if (rtl == "rtlGenderToggles") continue;  // the scene's toggles stay as they are
        if (GameObject* o = twins[rtl].get()) o->SetActive(false);
        if (GameObject* o = twins[ltr].get()) o->SetActive(true);
    }
    // A shorter list than the right-to-left one: ageText, genderText and the two sign-in field
    // labels are not aligned here.
    for (const char* name :
         {"signupNameText", "signupEmailText", "passwordtext", "confirmpasswordtext",
          "alreadykivoquestertext", "notAnKivoquesterYet"})
        if (Text* t = labels[name].get()) t->alignment = TextAnchor::MiddleLeft;
    regTranslationDoneBool = true;
}

}  // namespace kq
