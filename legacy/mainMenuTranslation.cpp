// The older main menu's text binder: the table of its labels and the component that writes them.
#include "legacy/mainMenuTranslation.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Arabic.h"
#include "engine/text/Case.h"
#include "engine/text/Utf8.h"
#include "legacy/AppTranslationManager.h"
#include "legacy/Panels.h"
#include "services/rtl/ArabicLineFixer.h"

namespace kq {

namespace legacy {

namespace {

// Builds the table of the older menu's labels and writes their texts from the translation record.
// MainMenuTextRows lists label names with paths into that record; WriteLabels walks the list,
// finds the labels through Label, reads the texts through MenuText and adapts them to the stored
// direction. OnEnable starts a coroutine that waits for the record before it calls WriteLabels, so
// the texts are written again on each showing. Label names are plain strings shared by the table,
// the scene's map and the lists filled by Gather, so they have to agree; a row whose label is not
// found is skipped.
std::string Menu(const std::string& section, const std::string& key) {
    return "/mainMenuPanels/" + section + "/" + key;
}

// Path segments have to match the record's keys letter for letter, as spelled here: MenuText gives
// an empty text for a path the record lacks, so a changed spelling would blank the label.
std::string Reg(const std::string& section, const std::string& key) {
    return "/RegisterationPanels/" + section + "/" + key;
}

// Gives names such as "gameNameText[3]", the form that Label splits again at the bracket; a change
// here needs the same change there.
std::string Indexed(const std::string& name, int i) {
    return name + "[" + std::to_string(i) + "]";
}

struct Rows {
    std::vector<MenuTextRow> rows;
    // A right-to-left / left-to-right pair.
    void Pair(const std::string& rtl, const std::string& ltr, const std::string& key, int words = 0,
              LtrCase ltrCase = LtrCase::Unchanged) {
        rows.push_back({rtl, ltr, key, words, ltrCase, {}});
    }
    // One label written in both forms.
    void One(const std::string& label, const std::string& key, int words = 0,
             LtrCase ltrCase = LtrCase::Unchanged) {
        Pair(label, label, key, words, ltrCase);
    }
};

// Right-to-left words per line of the statistics descriptions by position (0: one line).
constexpr int kDescriptionWords[] = {5, 0, 0, 5, 5, 5, 0, 0, 6, 5, 5, 5, 5, 5, 5, 4, 4, 3};

}  // namespace

// Makes a fresh list on each call and touches no scene object. Each game adds three rows; the
// number of other rows is fixed.
std::vector<MenuTextRow> MainMenuTextRows(int totalGames) {
    Rows r;
    const auto training = [](const char* k) { return Menu("Training_Panel", k); };
    const auto stat = [](const char* k) { return Menu("Stat", k); };
    const auto account = [](const char* k) { return Menu("Account", k); };
    const auto settings = [](const char* k) { return Menu("Settings", k); };
    // The games list.
    for (int i = 0; i < totalGames; ++i)
        r.One(Indexed("gameNameText", i), "/mainMenuPanels/gameNames/" + std::to_string(i), 0,
              LtrCase::InvariantUpper);
    // The menu's buttons.
    r.One("statBtnText", training("statButtonText"));
    r.One("trainingBtnText", training("trainingButtonText"));
    r.One("profileBtnText", training("profileButtonText"));
    r.One("lDBtnText", stat("leaderboardText"));
    r.One("prizesTextButton", stat("prizesText"));
    r.Pair("prizesTextButtonRTL", "prizesTextButtonLTR", stat("prizesText"));
    // The training levels and their descriptions.
    const char* levels[] = {"easy", "inter", "challenging"};
    // Words per line by position in levels: the challenging level takes 6 for its locked
    // description and 7 for its unlocked one. They matter only right to left.
    const int locked[] = {8, 7, 6}, unlocked[] = {8, 7, 7};
    for (int i = 0; i < 3; ++i) {
        const std::string l = levels[i];
        r.Pair(l + "TrainingBtnText_Rtl", l + "TrainingBtnText",
               Menu("Training_Panel", l + "TrainingButtonText"));
        r.Pair(l + "DesBtnText_Rtl", l + "DesBtnText",
               Menu("Training_Panel", l + "TrainingButtonLockedText"), locked[i]);
        r.One(l + "TrainingText", Menu("Training_Panel", l + "TrainingButtonUnlockedText"),
              unlocked[i]);
    }
    // The profile menu and the account page.
    r.One("accoutButtonText", Menu("Profile", "accountText"));
    r.One("settingsButtonText", Menu("Profile", "settingsText"));
    r.One("completeProfileTxt", account("completeProfileText"));
    r.One("inCompleteProfileTxt", account("incompleteProfileText"));
    r.Pair("changeProfilePicRTL", "changeProfilePicLTR", account("changePicText"));
    r.One("personalInfoText", account("persoanlInfoText"));
    r.One("nameWritingText", account("AccountNameText"));
    r.One("ageWritingText", account("age"));
    r.One("emailWritingText", account("accountEmailText"));
    r.Pair("saveBtnText_RTL", "saveBtnText", account("saveButtonText"));
    r.Pair("editBtnText_RTL", "editBtnText", account("EditButtonText"));
    r.Pair("logoutButtoText_RTL", "logoutButtoText", account("logoutButtonText"));
    r.One("shareButtonText", account("shareButtonText"));
    r.One("extraPointsText", account("extraPointsText"));
    r.Pair("genderText_RTL", "genderText", Reg("SignUpPanel", "genderText"));
    r.Pair("maleGenderText_RTL", "maleGenderText", Reg("SignUpPanel", "genderMaleText"));
    r.Pair("femaleGenderText_RTL", "femaleGenderText", Reg("SignUpPanel", "genderfemaletext"));
    r.One("oneWeekExtraPoints", account("oneWeekExtraPoints"), 7);
    // The password page.
    for (const char* label :
         {"changePasswordBtnText", "changePasswordText2", "changePasswordText3"})
        r.One(label, account("changePasswordButtonText"));
    r.One("savePasswordText", account("saveButtonText"));
    r.One("currentPasswordText", account("currentPasswordText"));
    r.One("newPasswordText", account("newPasswordText"));
    r.One("confirmPasswordText", account("accConfirmPasswordText"));
    r.Pair("mobilePasswrodTextRTL", "mobilePasswrodTextLTR",
           Reg("SignUpResponses", "clickHereText"));
    r.One("mobilePasswordStatmentText", Reg("SignUpResponses", "mobileResetPasswordText"));
    // The avatar choice.
    for (const char* key : {"chooseProfileText", "orProfileText", "chooseAvatarText"})
        r.One(key, account(key));
    // Settings.
    r.Pair("rtlNotificationText", "notificationText", settings("emailNotificationText"));
    r.Pair("rtlDailyNotificationText", "dailyNotificationText",
           settings("dailyTrainingNotificationText"));
    r.Pair("rtlNewGameVerText", "newGameVerText", settings("newVersionNotificationText"));
    r.Pair("rtlNewAppVerText", "newAppVerText", settings("newAppVersionNotificationText"));
    r.Pair("rtlHelpText", "helpText", settings("help"));
    r.Pair("rtlOtherSettingsText", "otherSettingsText", settings("otherSettings"));
    r.Pair("rtlSoundSettingsText", "soundSettingsText", settings("soundsText"));
    r.Pair("rtlTutorialSettingsText", "tutorialSettingsText", settings("tutorialSettingsext"));
    r.Pair("rtlLanguageText", "languageText", settings("languageText"));
    r.Pair("rtlNewGameText", "newGameText", settings("newGameNotificationText"), 10);
    r.Pair("rtlFAQText", "fAQText", settings("faq"), 0, LtrCase::Upper);
    r.Pair("rtlPrivacyPolicyText", "privacyPolicyText", Reg("SignUpPanel", "acceptTermsofusetext4"),
           0, LtrCase::InvariantUpper);
    r.Pair("rtlTermsText", "termsText", Reg("SignUpPanel", "acceptTermsofusetext2"), 0,
           LtrCase::InvariantUpper);
    // Statistics: both directions' game lists, headings, descriptions and figures.
    for (int i = 0; i < totalGames; ++i) {
        // The names come from the same keys as the games list, but with Upper: on a Turkish device
        // an i becomes İ here, while the games list gives a plain I.
        const std::string n = std::to_string(i);
        r.Pair(Indexed("statGameNameTextRTL", i), Indexed("statGameNameText", i),
               "/mainMenuPanels/gameNames/" + n, 0, LtrCase::Upper);
        // The table holds 18 counts, for games 0 to 17. With 19 games, i = 18 falls outside it and
        // gets kNotWritten, so that description is written left to right but left alone right to
        // left.
        const int words =
            i < int(std::size(kDescriptionWords)) ? kDescriptionWords[i] : kNotWritten;
        r.Pair(Indexed("gameDescrpTextRTL", i), Indexed("gameDescrpText", i),
               "/mainMenuPanels/gamesDescription/" + n, words);
    }
    r.One("allGamesText", stat("allGamesText"), 0, LtrCase::Upper);
    r.One("allgamesStatText", stat("allGamesHeadingText"), 0, LtrCase::Upper);
    r.One("trainingProgramText", stat("trainingProgramText"), 0, LtrCase::Upper);
    r.One("trainingProgramText2", stat("trainingProgramText"), 0, LtrCase::Upper);
    r.One("allGamesDespText", stat("allGamesDescriptionText"), 5);
    r.One("trainingProgramDespText", stat("trainingProgramDescpText"), 5);
    r.One("playNowDescrpText", stat("playNowDescrpText"), 6);
    r.One("totalPlaysText", stat("totalGamePlaysText"));
    r.One("totalTimeText", stat("totalTimeSpentText"));
    r.One("totalStatText", stat("totalGamePlays"));
    r.One("topScoreText", stat("scoreText"));
    r.One("currentStatText", stat("currentStatText"));
    r.One("playNowButtonText", stat("playNowButtonText"));
    const char* days[] = {"monday", "tuesday",  "wednesday", "thursday",
                          "friday", "saturday", "sunday"};
    for (int i = 0; i < 7; ++i)
        r.One(Indexed("dayNamesText", i), Menu("Week", days[i]), 0, LtrCase::Upper);
    // Ranks.
    r.One("yourPerformanceText", stat("rank_yourPreformanceText"));
    r.One("youText", stat("rank_youText"));
    r.One("rankButtonText", stat("rank_rankButtonText"));
    r.One("leaderboardText", stat("leaderboardText"));
    r.One("rankPointsWriting", stat("rank_pointsText"));
    r.One("popUpPointsWritingText", stat("rank_pointsText"));
    for (int k = 0; k < 5; ++k)
        r.One(Indexed("rankNamesText", k),
              "/mainMenuPanels/Stat/rankNameWithLeague/" + std::to_string(k));
    r.One("pointScoreText1", stat("pointScoreText"));
    r.One("pointScoreText2", stat("pointScoreText"));
    r.One("totalPtsWriting", stat("totalPtsWriting"));
    r.One("mainTotalPtsWriting", stat("totalPtsWriting"));
    r.One("levelUpWriting", stat("levelUpWriting"), 2);
    r.One("mainLevelUpWriting", stat("levelUpWriting"), 2);
    const char* points[] = {"wood_points", "silver_points", "bronze_points", "gold_points",
                            "champ_points"};
    for (int k = 0; k < 5; ++k) {
        r.One(Indexed("rankValueText", k), stat(points[k]));
        // Changes the row that One has just added, so it has to follow that call directly; a row
        // added in between would get the join key instead.
        r.rows.back().joinKey = stat("ranksPtsText");
    }
    // Last month's winners; the league labels take the leagues from the other end.
    const auto winners = [](const char* k) { return Menu("monthlyWinnersPanel", k); };
    r.One("winnerCongratsText", winners("winnerCongratsText"), 0, LtrCase::Upper);
    r.One("monthWinnerText", winners("monthWinnerText"));
    r.One("winnerChanceText", winners("winnerChanceText"));
    const char* labels[] = {"Wood", "Silver", "Bronze", "Gold", "Champ"};
    // Read against labels by position: Wood takes firstInChampion, Silver takes firstInGold, and
    // Bronze in the middle takes its own.
    const char* keys[] = {"firstInChampion", "firstInGold", "firstInBronze", "firstInSilver",
                          "firstInWood"};
    for (int k = 0; k < 5; ++k)
        r.Pair(std::string("firstIn") + labels[k] + "RTL",
               std::string("firstIn") + labels[k] + "LTR", winners(keys[k]));
    // The log-out and quit questions and the start label.
    const auto exits = [](const char* k) { return Reg("ExitPanels", k); };
    r.One("logoutstatement1", exits("leavingStatment"));
    r.One("logoutstatement2", exits("signOutStatement2"));
    r.One("yesLogoutText", exits("yesText"));
    r.One("noLogoutText", exits("noText"));
    r.One("quitStatment1", exits("leavingStatment"));
    r.One("quitStatment2", exits("quitStatementText2"));
    r.One("yesQuitText", exits("yesText"));
    r.One("noQuitText", exits("noText"));
    r.One("startTrainingText", Reg("Walk_through", "startTrainingButtonText"), 0, LtrCase::Upper);
    // Headings of this menu's own pages, written like the rest.
    r.One("gamesHeadingText", Menu("gamesPanel", "gamesText"));
    r.One("statisticsHeadingText", Menu("statistics", "statisticTitle"));
    r.One("settingsHeadingText", settings("settingsText"));
    r.One("languageButtonText", settings("languageText"));
    r.One("editorNameWritingText", account("AccountNameText"));
    r.One("editorAgeWritingText", account("age"));
    return r.rows;
}

// Gives an empty text for a malformed path, a path the record lacks and a value that is not a
// string, such as a number. WriteLabels still writes that empty text, which clears the label.
std::string MenuText(const json::Json& texts, const std::string& key) {
    try {
        const json::Json::json_pointer at(key);
        if (!texts.contains(at)) return {};
        const json::Json& value = texts.at(at);
        return value.is_string() ? value.get<std::string>() : std::string();
    } catch (const std::exception&) {
        return {};  // not a path into this record
    }
}

// Works on code points rather than bytes, so that letters outside ASCII are cased whole. The
// language has to be a bare lower-case code, the form DeviceLanguage gives; "tr_TR" would not
// switch on the dotted İ.
std::string UpperForLanguage(const std::string& text, const std::string& language) {
    // Turkish and Azeri keep the dot: i becomes İ, not I.
    const bool dotted = language == "tr" || language == "az";
    std::string out;
    // Only a first guess at the size: İ takes two bytes in UTF-8 against one for i, so "iki" grows
    // from 3 bytes to 5 in Turkish.
    out.reserve(text.size());
    for (char32_t c : text::Utf8ToUtf32(text))
        text::AppendUtf8(out, dotted && c == U'i' ? U'\u0130' : text::ToUpper(c));
    return out;
}

std::string LtrForm(const std::string& text, LtrCase form, const std::string& deviceLanguage) {
    switch (form) {
        case LtrCase::Upper:
            return UpperForLanguage(text, deviceLanguage);
        case LtrCase::InvariantUpper:
            return UpperForLanguage(text, "");
        case LtrCase::Unchanged:
            break;
    }
    return text;
}

// Looks at the variables in POSIX order of precedence and takes the first that is set and not
// empty; the later ones are then ignored.
std::string DeviceLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string tag = value;
        // Cuts off region, encoding and modifier: "tr_TR.UTF-8" becomes "tr". A value with none of
        // these marks is kept whole, since substr takes npos as up to the end.
        tag = tag.substr(0, tag.find_first_of("_.@-"));
        // Tested before lower-casing, as the names are in capitals. "C.UTF-8" has been cut to "C"
        // by now and also counts as no language, even if a later variable names one.
        if (tag == "C" || tag == "POSIX") return {};
        return text::ToLower(tag);
    }
    return {};
}

std::string DescriptionDebugLine(int position, const std::string& description) {
    return std::to_string(position) + "  Name ->" + description;
}

// Pairs a label with its anchor for each direction, right to left first. nameText and ageText have
// no row in the text table, so the binder sets their alignment but not their text.
std::vector<MenuAlignment> MainMenuAlignments() {
    std::vector<MenuAlignment> out;
    for (const char* label : {"personalInfoText", "nameWritingText", "nameText", "emailWritingText",
                              "shareButtonText", "changePasswordBtnText", "changePasswordText2",
                              "changePasswordText3", "currentPasswordText", "newPasswordText",
                              "confirmPasswordText", "mobilePasswordStatmentText",
                              "allgamesStatText", "trainingProgramText2", "yourPerformanceText"})
        out.push_back({label, TextAnchor::MiddleRight, TextAnchor::MiddleLeft});
    for (const char* label : {"ageWritingText", "ageText", "savePasswordText", "pointScoreText1"})
        out.push_back({label, TextAnchor::MiddleLeft, TextAnchor::MiddleRight});
    out.push_back({"languageText", TextAnchor::MiddleLeft, TextAnchor::MiddleLeft, false});
    out.push_back({"leaderboardText", TextAnchor::MiddleLeft, TextAnchor::MiddleLeft, false});
    return out;
}

}  // namespace legacy

// Sets the count first because Gather sizes its lists by it; a value set earlier is replaced.
void mainMenuTranslation::Awake() {
    totalGames = legacy::kMenuGames;
    Gather();
}

// Finds labels by child position, not by name, so reordering the children in the scene would put
// texts in the wrong places.
void mainMenuTranslation::Gather() {
    const size_t n = size_t(totalGames);
    // Each list gets an empty reference per game, so a missing statistics panel leaves entries
    // that Label returns as null rather than a list that is too short.
    gameNameText.assign(n, Ref<Text>());
    for (auto* list :
         {&statGameNameText, &gameDescrpText, &statGameNameTextRTL, &gameDescrpTextRTL})
        list->assign(n, Ref<Text>());
    for (int i = 0; i < totalGames; ++i) {
        gameNameText[size_t(i)] = legacy::TextAtPath(gameNamesParent.get(), {i, 0, 0});
        if (GameObject* ltr = ltrAllGamesStats.get()) {
            // Name and description are children 0 and 1 of the game's entry: game 3 is read at {0,
            // 0, 3, 0} and {0, 0, 3, 1}.
            statGameNameText[size_t(i)] = legacy::TextAtPath(ltr->transform(), {0, 0, i, 0});
            gameDescrpText[size_t(i)] = legacy::TextAtPath(ltr->transform(), {0, 0, i, 1});
        }
        if (GameObject* rtl = rtlAllGamesStats.get()) {
            statGameNameTextRTL[size_t(i)] = legacy::TextAtPath(rtl->transform(), {0, 0, i, 0});
            gameDescrpTextRTL[size_t(i)] = legacy::TextAtPath(rtl->transform(), {0, 0, i, 1});
        }
    }
    // Emptied because the loop appends; a second Gather would otherwise double the lists.
    rankNamesText.clear();
    rankValueText.clear();
    // Sized by the children found, not by the five ranks of the table: the table does not ask for
    // a sixth, and with four children index 4 finds no label.
    if (Transform* ranks = ranksParent.get())
        for (int k = 0; k < ranks->childCount(); ++k) {
            rankNamesText.push_back(legacy::TextAtPath(ranks, {k, 2}));
            rankValueText.push_back(legacy::TextAtPath(ranks, {k, 3}));
        }
    // Lets WriteLabels gather for itself when it is called before Awake has run.
    gathered_ = true;
}

// Runs on each enabling, so a direction changed while the menu was hidden takes effect when it is
// shown again.
void mainMenuTranslation::OnEnable() {
    StartCoroutine(MainMenu_Translation());
}

Routine mainMenuTranslation::MainMenu_Translation() {
    co_await WaitUntil{[] { return AppTranslationManager::mainAppTranslationDone; }};
    const auto& texts = AppTranslationManager::app_Translation;
    // The flag alone does not show that a record is present; without one the labels are left as
    // they are.
    if (!texts) co_return;
    WriteLabels(json::ToJsonTree(*texts));
}

// Tries the scene's map with the whole name first, then the lists. An entry in the map settles it,
// even when its reference is empty.
Text* mainMenuTranslation::Label(const std::string& name) const {
    if (auto it = labels.find(name); it != labels.end()) return it->second.get();
    const size_t open = name.find('[');
    // An empty name has no bracket and leaves on the first test, so back() is not called on it.
    if (open == std::string::npos || name.back() != ']') return nullptr;
    const std::string list = name.substr(0, open);
    // atoi stops at the closing bracket: in "gameNameText[12]" the opening bracket is at position
    // 12, reading starts at 13 and gives 12.
    const int i = std::atoi(name.c_str() + open + 1);
    // lists and names are read with one index, so both have to keep the same order; a new list
    // needs an entry in each.
    const std::vector<Ref<Text>>* lists[] = {
        &gameNameText,      &statGameNameText, &gameDescrpText, &statGameNameTextRTL,
        &gameDescrpTextRTL, &rankNamesText,    &rankValueText,  &dayNamesText};
    const char* names[] = {"gameNameText",        "statGameNameText",  "gameDescrpText",
                           "statGameNameTextRTL", "gameDescrpTextRTL", "rankNamesText",
                           "rankValueText",       "dayNamesText"};
    // An index outside the list, such as rankNamesText[4] with four ranks, gives null, which
    // WriteLabels takes as a label to skip.
    for (size_t l = 0; l < std::size(names); ++l)
        if (list == names[l])
            return i >= 0 && size_t(i) < lists[l]->size() ? (*lists[l])[size_t(i)].get() : nullptr;
    return nullptr;
}

void mainMenuTranslation::WriteLabels(const json::Json& texts) {
    if (!gathered_) Gather();
    const bool rtl = PlayerPrefs::GetString("languageDir") == "rtl";
    for (const Twin& twin : twins) {
        legacy::Show(rtl ? twin.ltr : twin.rtl, false);
        legacy::Show(rtl ? twin.rtl : twin.ltr, true);
    }
    const std::string language = legacy::DeviceLanguage();
    // Null left to right, and tested again before use right to left; without a fixer the text is
    // set as it stands.
    ArabicLineFixer* fixer = rtl ? ArabicLineFixer::instance() : nullptr;
    for (const legacy::MenuTextRow& row : legacy::MainMenuTextRows(totalGames)) {
        if (rtl && row.rtlWords == legacy::kNotWritten) continue;
        Text* label = Label(rtl ? row.rtlLabel : row.ltrLabel);
        if (!label) continue;
        const std::string value = legacy::MenuText(texts, row.key);
        const std::string joined = row.joinKey.empty() ? "" : legacy::MenuText(texts, row.joinKey);
        if (!rtl) {
            // Both parts are joined before casing, so the row's case covers the joined text as
            // well.
            label->set_text(legacy::LtrForm(row.joinKey.empty() ? value : value + " " + joined,
                                            row.ltrCase, language));
        } else if (!row.joinKey.empty()) {
            label->set_text(value + " " + joined);
        } else if (row.rtlWords > 0 && fixer) {
            fixer->SetArabicText(label, value, row.rtlWords);
        } else {
            label->set_text(value);
        }
    }
    for (const legacy::MenuAlignment& a : legacy::MainMenuAlignments()) {
        // In this way languageText keeps the anchor it has right to left, even one set by an
        // earlier left-to-right pass.
        if (rtl && !a.rtlSet) continue;
        if (Text* label = Label(a.label)) label->alignment = rtl ? a.rtl : a.ltr;
    }
    // Reads the record, not the labels, so a game without a description label is logged too; a
    // missing text gives a line that ends at the arrow.
    if (!rtl)
        for (int i = 0; i < totalGames; ++i)
            Debug::Log(legacy::DescriptionDebugLine(
                i,
                legacy::MenuText(texts, "/mainMenuPanels/gamesDescription/" + std::to_string(i))));
}

}  // namespace kq
