// The older main menu's text binder: its table against the record and the service's English and
// Arabic texts, the case forms, and the component on a small headless tree stepped frame by frame
// (both directions, the twins, the wrapped lines, the reversed winner labels, short lists).
#include <gtest/gtest.h>
#include "BuildPaths.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Arabic.h"
#include "engine/text/Case.h"
#include "engine/ui/Canvas.h"
#include "legacy/AppTranslationManager.h"
#include "legacy/mainMenuTranslation.h"
#include "services/records/AppTranslation.h"
#include "tests/support/DataFolder.h"

namespace kq {
namespace {

using legacy::LtrCase;

// Loads one language's texts from the source tree through a path fixed at build time, so the
// working directory of the test run does not matter. The tests compare against these files, which
// lets the wording change without touching the expectations.
AppTranslation Content(const std::string& language) {
    std::ifstream in(std::string(KQ_SOURCE_DIR) + "/testservice/content/" + language +
                     "/app-translate.json");
    std::stringstream text;
    text << in.rdbuf();
    AppTranslation record;
    // EXPECT is used because ASSERT needs a function that returns void. On failure the test is
    // marked failed but carries on with whatever the record holds, so later mismatches may just
    // follow from this one.
    EXPECT_TRUE(json::FromJson(text.str(), record).ok) << language;
    return record;
}

// The key without a list position: "/…/gameNames/3" names the list "/…/gameNames".
std::string ListOf(const json::Json& tree, const std::string& key) {
    // The key has to start with a slash, as a JSON pointer does; the library throws on a non-empty
    // one that does not.
    const size_t slash = key.rfind('/');
    const std::string parent = key.substr(0, slash);
    const json::Json::json_pointer at(parent);
    // The contains check comes first because at() throws on a missing path. A key such as
    // "/mainMenuPanels/Stat/faq" has an object as its parent and comes back unchanged.
    return tree.contains(at) && tree.at(at).is_array() ? parent : key;
}

// The default-built record gives the shape and the two content files give the words. A mistyped
// key in the table would otherwise show up just as an empty label in the menu.
TEST(MainMenuTextTable, EveryRowReadsAKeyOfTheRecordAndOfBothLanguagesContent) {
    const json::Json record = json::ToJsonTree(AppTranslation{});
    const json::Json english = json::ToJsonTree(Content("en"));
    const json::Json arabic = json::ToJsonTree(Content("ar"));
    std::set<std::string> rtlLabels, ltrLabels;
    for (const legacy::MenuTextRow& row : legacy::MainMenuTextRows()) {
        for (const std::string& key : {row.key, row.joinKey}) {
            // A row that shows one text has no join key, so there is nothing to look up.
            if (key.empty()) continue;
            // List positions are checked by their list, since a record built with defaults need
            // not have entries in it. The two checks below use the full key, so the position
            // itself must exist in the content.
            EXPECT_TRUE(record.contains(json::Json::json_pointer(ListOf(record, key))))
                << "the record has no " << key;
            EXPECT_FALSE(legacy::MenuText(english, key).empty()) << "English lacks " << key;
            EXPECT_FALSE(legacy::MenuText(arabic, key).empty()) << "Arabic lacks " << key;
        }
        // A label written twice in one direction would keep only the last text.
        EXPECT_TRUE(rtlLabels.insert(row.rtlLabel).second) << row.rtlLabel;
        // Each direction has its own set because one label may serve both; a repeat counts as an
        // error just within one direction. The insert reports false when the name is already
        // there.
        EXPECT_TRUE(ltrLabels.insert(row.ltrLabel).second) << row.ltrLabel;
    }
}

// In Turkish and Azerbaijani a small i becomes a dotted capital, so "Statistics" gains two of them
// under Upper, while InvariantUpper ignores the language. Accented letters are raised as well, and
// Arabic has no case, so it comes back as it was.
TEST(MainMenuTextTable, UpperCaseFollowsTheDeviceLanguageOnlyWhereAsked) {
    struct Case {
        std::string text;
        LtrCase form;
        std::string language;
        std::string expected;
    } cases[] = {
        {"Statistics", LtrCase::Upper, "tr", "STAT\u0130ST\u0130CS"},
        {"Statistics", LtrCase::InvariantUpper, "tr", "STATISTICS"},
        {"Statistics", LtrCase::Upper, "az", "STAT\u0130ST\u0130CS"},
        {"Statistics", LtrCase::Upper, "en", "STATISTICS"},
        {"\u00e9t\u00e9 \u0131", LtrCase::Upper, "fr", "\u00c9T\u00c9 I"},
        {"Statistics", LtrCase::Unchanged, "tr", "Statistics"},
        {"\u0627\u0644\u0623\u0644\u0639\u0627\u0628", LtrCase::Upper, "tr",
         "\u0627\u0644\u0623\u0644\u0639\u0627\u0628"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(legacy::LtrForm(c.text, c.form, c.language), c.expected)
            << c.text << " / " << c.language;
}

// Looking up a text must never throw, because content may be shorter than the table expects.
TEST(MainMenuTextTable, TextsOutsideTheRecordReadAsEmpty) {
    AppTranslation shortLists;
    shortLists.mainMenuPanels.gameNames = {"One", "Two"};
    const json::Json tree = json::ToJsonTree(shortLists);
    // A key that works, so that the empty answers below cannot come from a lookup that fails for
    // everything. Positions count from 0, hence "Two" at 1.
    EXPECT_EQ(legacy::MenuText(tree, "/mainMenuPanels/gameNames/1"), "Two");
    // The bad keys are, in order: one past the end, a negative position, the list itself instead
    // of a text, an unknown name, a key without its leading slash and a position that is not a
    // number.
    for (const char* key : {"/mainMenuPanels/gameNames/2", "/mainMenuPanels/gameNames/-1",
                            "/mainMenuPanels/gameNames", "/mainMenuPanels/Stat/noSuchKey",
                            "mainMenuPanels/Stat", "/mainMenuPanels/gameNames/x"})
        EXPECT_EQ(legacy::MenuText(tree, key), "") << key;
}

// The binder on a small tree shaped as the menu's: the games list, both statistics lists, the
// rank buttons, the week days, some named labels and three twin pairs.
class MainMenuTranslationScene : public ::testing::Test {
  protected:
    static constexpr int kTiles = 20;  // one more than the binder reads

    // Builds the tree first and hands its parts to the binder afterwards; no test shows the menu
    // before this is done. Child order matters throughout, because objects are later reached by
    // position.
    void SetUp() override {
        data = std::make_unique<testing::DataFolder>("kq-older4-binder");
        // The listener holds a pointer to this fixture, so TearDown has to remove it; a line
        // logged afterwards would reach a destroyed object.
        listener =
            Debug::AddListener([this](LogLevel, const std::string& line) { log.push_back(line); });
        // These two are static and outlive a test, so they are cleared here as well as in
        // TearDown. A flag left true would break the test that waits for the texts.
        AppTranslationManager::mainAppTranslationDone = false;
        AppTranslationManager::app_Translation.reset();
        root = GameObject::Create("Canvas");
        root->AddComponent<Canvas>();
        menu = Object("mainMenuPanel", root->transform());
        // The menu is off before the binder is added, so the lists and labels assigned below are
        // complete by the time it is first shown.
        menu->SetActive(false);
        binder = menu->AddComponent<mainMenuTranslation>();
        Transform* m = menu->transform();
        GameObject* names = Object("gameNamesParent", m);
        // The label sits two levels below its tile, under Face, unlike in the statistics lists,
        // where it is a direct child.
        for (int i = 0; i < kTiles; ++i)
            Label("GameName",
                  Object("Face", Object("Tile", names->transform())->transform())->transform());
        binder->gameNamesParent = names->transform();
        // The loop writes through pointers to the fixture's own members, so both lists get the
        // same shape. The binder receives them after the loop, once they are set.
        for (GameObject** list : {&ltrStats, &rtlStats}) {
            *list = Object("Stats", m);
            Transform* content =
                Object("Content", Object("Viewport", (*list)->transform())->transform())
                    ->transform();
            for (int i = 0; i < kTiles; ++i) {
                Transform* tile = Object("Tile", content)->transform();
                Label("Name", tile);
                // Description is child 1 of its tile, after Name. Its starting text makes a tile
                // the binder never touched differ from one it wrote empty.
                Label("Description", tile, "scene text");
            }
        }
        binder->ltrAllGamesStats = ltrStats;
        binder->rtlAllGamesStats = rtlStats;
        GameObject* ranks = Object("ranksParent", m);
        // Bar and Badge take the child positions 0 and 1, which puts Name at 2 and Points at 3.
        // The ranks run from wood at 0 to champion at 4.
        for (int k = 0; k < 5; ++k) {
            Transform* rank = Object("Rank", ranks->transform())->transform();
            Object("Bar", rank);
            Object("Badge", rank);
            Label("Name", rank);
            Label("Points", rank);
        }
        binder->ranksParent = ranks->transform();
        // Seven labels in week order, Monday at 0 and Sunday at 6.
        for (int d = 0; d < 7; ++d) binder->dayNamesText.push_back(Label("Day", m));
        // The map key and the object's name are the same string, and it is the name by which the
        // tests look the label up again.
        for (const char* name :
             {"oneWeekExtraPoints", "rtlNewGameText",    "newGameText",        "levelUpWriting",
              "playNowDescrpText",  "firstInWoodLTR",    "firstInSilverLTR",   "firstInBronzeLTR",
              "firstInGoldLTR",     "firstInChampLTR",   "firstInWoodRTL",     "fAQText",
              "rtlFAQText",         "privacyPolicyText", "winnerCongratsText", "leaderboardText",
              "nameWritingText",    "ageWritingText",    "languageText",       "lDBtnText"})
            binder->labels[name] = Label(name, m);
        // The fixture and the binder hold the same pairs, right-to-left first. Swapping the two in
        // one place would turn the visibility checks around.
        for (int t = 0; t < 3; ++t) {
            twins.push_back({Object("rtlTwin", m), Object("ltrTwin", m)});
            binder->twins.push_back({twins.back().first, twins.back().second});
        }
    }
    // The listener goes first, so that nothing logged during the teardown reaches the fixture. The
    // data folder goes last, after the engine and its objects.
    void TearDown() override {
        Debug::RemoveListener(listener);
        AppTranslationManager::mainAppTranslationDone = false;
        AppTranslationManager::app_Translation.reset();
        Engine::Reset();
        data.reset();
    }

    // Every object gets a RectTransform and is added behind its siblings, so the order of the
    // calls in SetUp becomes the child index.
    static GameObject* Object(const std::string& name, Transform* parent) {
        GameObject* o = GameObject::CreateWith<RectTransform>(name);
        o->transform()->SetParent(parent, false);
        return o;
    }
    static Text* Label(const std::string& name, Transform* parent, const std::string& text = "") {
        GameObject* o = Object(name, parent);
        // Wide enough that no word is ever broken for width.
        RectOf(o)->set_sizeDelta({4000, 400});
        Text* t = o->AddComponent<Text>();
        t->set_text(text);
        // Centred is the neutral start: a label the binder aligns ends up left or right, so one
        // that is still centred was left alone.
        t->alignment = TextAnchor::MiddleCenter;
        return t;
    }
    static RectTransform* RectOf(GameObject* o) { return o->GetComponent<RectTransform>(); }
    // Time moves by a fixed sixtieth of a second for each call, so the result does not depend on
    // the speed of the machine.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Step(1.0 / 60.0);
    }
    // The order matters: direction and record are stored before the flag is raised, and the menu
    // is shown last, so the binder never finds the flag without the texts. The 120 frames cover
    // the longest text here, 32 words; a text with more words than frames would still be
    // incomplete when checked.
    void Show(const AppTranslation& texts, const std::string& direction) {
        PlayerPrefs::SetString("languageDir", direction);
        AppTranslationManager::app_Translation = texts;
        AppTranslationManager::mainAppTranslationDone = true;
        menu->SetActive(true);
        Frames(120);  // the right-to-left lines come one word a frame
    }
    // Takes plain names as well as indexed ones such as "gameNameText[3]". An unknown name fails
    // the test and reads as empty, so the run goes on instead of following a null pointer.
    std::string Written(const std::string& name) const {
        Text* t = binder->Label(name);
        EXPECT_NE(t, nullptr) << name;
        return t ? t->text() : "";
    }
    // Matches any part of a line, so "0  Name ->" is also found in the line for position 10. That
    // does no harm where the test wants no such line at all.
    bool Logged(const std::string& line) const {
        for (const std::string& l : log)
            if (l.find(line) != std::string::npos) return true;
        return false;
    }

    std::unique_ptr<testing::DataFolder> data;
    GameObject* root = nullptr;
    GameObject* menu = nullptr;
    GameObject *ltrStats = nullptr, *rtlStats = nullptr;
    mainMenuTranslation* binder = nullptr;
    std::vector<std::pair<GameObject*, GameObject*>> twins;
    std::vector<std::string> log;
    int listener = 0;
};

TEST_F(MainMenuTranslationScene, LeftToRightWritesTheTextsAsTheyComeOrUpperCased) {
    const AppTranslation en = Content("en");
    const auto& p = en.mainMenuPanels;
    Show(en, "ltr");
    for (const auto& [rtl, ltr] : twins) {
        EXPECT_FALSE(rtl->activeSelf());
        EXPECT_TRUE(ltr->activeSelf());
    }
    // The first and the last position the binder fills; an error by one at either end shows here.
    for (int i : {0, 18}) {
        EXPECT_EQ(Written("gameNameText[" + std::to_string(i) + "]"),
                  text::ToUpper(p.gameNames[size_t(i)]));
        EXPECT_EQ(Written("statGameNameText[" + std::to_string(i) + "]"),
                  text::ToUpper(p.gameNames[size_t(i)]));
        // Descriptions keep their case while the names above are raised, so the two lists follow
        // different rules although they share an index.
        EXPECT_EQ(Written("gameDescrpText[" + std::to_string(i) + "]"),
                  p.gamesDescription[size_t(i)]);
        EXPECT_TRUE(Logged(std::to_string(i) + "  Name ->" + p.gamesDescription[size_t(i)]));
    }
    // Nineteen games: the twentieth tile is left as the scene has it.
    EXPECT_EQ(binder->gameDescrpText.size(), 19u);
    EXPECT_FALSE(Logged("19  Name ->"));
    // The path goes from the list through Viewport and Content to tile 19; child 1 of that tile is
    // its description.
    Transform* twentieth = ltrStats->transform()->GetChild(0)->GetChild(0)->GetChild(19);
    EXPECT_EQ(twentieth->GetChild(1)->gameObject()->GetComponent<Text>()->text(), "scene text");
    // This label joins two texts with one space, the points and then their word. Both ends of the
    // list are checked, wood and champion.
    EXPECT_EQ(Written("rankValueText[0]"), p.Stat.wood_points + " " + p.Stat.ranksPtsText);
    EXPECT_EQ(Written("rankValueText[4]"), p.Stat.champ_points + " " + p.Stat.ranksPtsText);
    EXPECT_EQ(Written("rankNamesText[2]"), p.Stat.rankNameWithLeague[2]);
    EXPECT_EQ(Written("dayNamesText[0]"), text::ToUpper(p.Week.monday));
    EXPECT_EQ(Written("dayNamesText[6]"), text::ToUpper(p.Week.sunday));
    EXPECT_EQ(Written("newGameText"), p.Settings.newGameNotificationText);
    EXPECT_EQ(Written("fAQText"), text::ToUpper(p.Settings.faq));
    // This text comes from the sign-up panel's part of the record, not from the settings beside
    // it.
    EXPECT_EQ(Written("privacyPolicyText"),
              text::ToUpper(en.RegisterationPanels.SignUpPanel.acceptTermsofusetext4));
    EXPECT_EQ(Written("winnerCongratsText"),
              text::ToUpper(p.monthlyWinnersPanel.winnerCongratsText));
    // The winners' league labels run the other way; bronze stays in the middle.
    const auto& w = p.monthlyWinnersPanel;
    // The pairs are mirrored around the middle: wood shows champion, silver shows gold, and the
    // reverse. Pairing the labels by name would look right but fail here.
    const std::pair<const char*, std::string> leagues[] = {{"firstInWoodLTR", w.firstInChampion},
                                                           {"firstInSilverLTR", w.firstInGold},
                                                           {"firstInBronzeLTR", w.firstInBronze},
                                                           {"firstInGoldLTR", w.firstInSilver},
                                                           {"firstInChampLTR", w.firstInWood}};
    for (const auto& [label, text] : leagues) EXPECT_EQ(Written(label), text) << label;
    // Name and age stand at opposite sides, and the right-to-left test expects exactly the
    // reverse.
    EXPECT_EQ(binder->Label("nameWritingText")->alignment, TextAnchor::MiddleLeft);
    EXPECT_EQ(binder->Label("ageWritingText")->alignment, TextAnchor::MiddleRight);
    EXPECT_EQ(binder->Label("leaderboardText")->alignment, TextAnchor::MiddleLeft);
    EXPECT_EQ(binder->Label("languageText")->alignment, TextAnchor::MiddleLeft);
}

// Words per line of a wrapped label, top to bottom.
std::vector<int> WordsPerLine(const std::string& text) {
    std::vector<int> out;
    std::stringstream lines(text);
    std::string line;
    // Lines split at newlines and words at any run of blanks, so double spaces add nothing. An
    // empty line in the middle would count as 0 words.
    while (std::getline(lines, line)) {
        std::stringstream words(line);
        std::string word;
        int n = 0;
        while (words >> word) ++n;
        out.push_back(n);
    }
    return out;
}

// Newlines count as blanks here, so a text has the same total before and after wrapping, which
// makes it comparable with the sum over its lines.
int WordCount(const std::string& text) {
    std::stringstream words(text);
    std::string word;
    int n = 0;
    while (words >> word) ++n;
    return n;
}

// The texts are lengthened in a local copy before Show receives it; p refers into that copy, so
// the changes reach the binder.
TEST_F(MainMenuTranslationScene, RightToLeftShapesAndWrapsAtTheTabledWordsPerLine) {
    AppTranslation ar = Content("ar");
    auto& p = ar.mainMenuPanels;
    // Longer than any line, so every wrapped label shows its breaks.
    const std::string sentence =
        "كل يوم تلعب فيه "
        "تدريبك يمنحك "
        "نقاطا إضافية تظهر "
        "في ترتيبك الشهري "
        "بين اللاعبين في "
        "بلدك";
    // The sentence has 16 words, so each field gets 32, more than three times the longest tabled
    // line of 10.
    for (std::string* field :
         {&p.Account.oneWeekExtraPoints, &p.Settings.newGameNotificationText,
          &p.Stat.levelUpWriting, &p.Stat.playNowDescrpText, &p.gamesDescription[0],
          &p.gamesDescription[8], &p.gamesDescription[15], &p.gamesDescription[17]})
        *field = sentence + " " + sentence;
    Show(ar, "rtl");
    for (const auto& [rtl, ltr] : twins) {
        EXPECT_TRUE(rtl->activeSelf());
        EXPECT_FALSE(ltr->activeSelf());
    }
    struct Wrapped {
        std::string label;
        std::string text;
        int words;
    } wrapped[] = {
        {"oneWeekExtraPoints", p.Account.oneWeekExtraPoints, 7},
        {"rtlNewGameText", p.Settings.newGameNotificationText, 10},
        {"levelUpWriting", p.Stat.levelUpWriting, 2},
        {"playNowDescrpText", p.Stat.playNowDescrpText, 6},
        {"gameDescrpTextRTL[0]", p.gamesDescription[0], 5},
        {"gameDescrpTextRTL[8]", p.gamesDescription[8], 6},
        {"gameDescrpTextRTL[15]", p.gamesDescription[15], 4},
        {"gameDescrpTextRTL[17]", p.gamesDescription[17], 3},
    };
    for (const Wrapped& c : wrapped) {
        const int total = WordCount(c.text);
        // ASSERT stops here because the checks below would say nothing about a text that fits on
        // one line.
        ASSERT_GT(total, c.words) << c.label << ": the content is too short to show the wrap";
        const std::vector<int> lines = WordsPerLine(Written(c.label));
        // Full lines of the tabled length, none longer; no word lost.
        int sum = 0, longest = 0;
        // With 7 words a line, 32 words make four full lines and one of 4: the longest is 7 and
        // the sum is 32. The longest must equal the tabled number, so breaking too early fails as
        // well as too late. The sum catches words lost or doubled at a break.
        for (int n : lines) {
            sum += n;
            longest = std::max(longest, n);
        }
        EXPECT_EQ(longest, c.words) << c.label;
        EXPECT_GT(lines.size(), 1u) << c.label;
        EXPECT_EQ(sum, total) << c.label;
    }
    // One line where the table says so, in reading order; position 18 keeps its scene text.
    EXPECT_EQ(Written("gameDescrpTextRTL[1]"), p.gamesDescription[1]);
    // The description at 18 is skipped in this direction, but the name at the same position is
    // still written, as the next check shows.
    EXPECT_EQ(Written("gameDescrpTextRTL[18]"), "scene text");
    EXPECT_EQ(Written("statGameNameTextRTL[18]"), p.gameNames[18]);
    EXPECT_EQ(Written("gameNameText[0]"), p.gameNames[0]);
    // The stored text stays in reading order, and shaping applies to what is drawn. Comparing
    // text() with a shaped string would therefore fail.
    EXPECT_EQ(binder->Label("gameNameText[0]")->drawnText(), text::ShapeArabic(p.gameNames[0]));
    // The points come first in reading order: drawn on the right of their word.
    EXPECT_EQ(Written("rankValueText[0]"), p.Stat.wood_points + " " + p.Stat.ranksPtsText);
    EXPECT_EQ(binder->Label("rankValueText[0]")->drawnText(),
              text::ShapeArabic(p.Stat.ranksPtsText) + " " + p.Stat.wood_points);
    // The reversal of the league labels holds in this direction too: wood shows the champion's
    // text.
    EXPECT_EQ(Written("firstInWoodRTL"), p.monthlyWinnersPanel.firstInChampion);
    EXPECT_EQ(Written("rtlFAQText"), p.Settings.faq);
    // The mirror of the left-to-right case: name on the right, age on the left.
    EXPECT_EQ(binder->Label("nameWritingText")->alignment, TextAnchor::MiddleRight);
    EXPECT_EQ(binder->Label("ageWritingText")->alignment, TextAnchor::MiddleLeft);
    // Left as the scene has them in this direction.
    EXPECT_EQ(binder->Label("leaderboardText")->alignment, TextAnchor::MiddleCenter);
    EXPECT_EQ(binder->Label("languageText")->text(), "");
    // The description lines are logged in the left-to-right case alone.
    EXPECT_FALSE(Logged("0  Name ->"));
}

// Covers two moments: a menu shown before its texts have arrived, and a menu shown again after the
// texts were replaced.
TEST_F(MainMenuTranslationScene, WaitsForTheTextsAndRewritesEachShowing) {
    PlayerPrefs::SetString("languageDir", "ltr");
    menu->SetActive(true);
    Frames(5);
    EXPECT_EQ(Written("lDBtnText"), "");  // nothing parsed yet: nothing written
    AppTranslation en = Content("en");
    // The record is in place before the flag goes up, since the binder is already running and may
    // look at both in the next frame.
    AppTranslationManager::app_Translation = en;
    AppTranslationManager::mainAppTranslationDone = true;
    Frames(2);
    EXPECT_EQ(Written("lDBtnText"), en.mainMenuPanels.Stat.leaderboardText);
    // Another language's record: the next showing writes it.
    menu->SetActive(false);
    // Record and direction change while the menu is hidden. The flag is still true, so the second
    // showing has nothing to wait for and two frames are enough.
    AppTranslationManager::app_Translation = Content("ar");
    PlayerPrefs::SetString("languageDir", "rtl");
    menu->SetActive(true);
    Frames(2);
    EXPECT_EQ(Written("lDBtnText"),
              AppTranslationManager::app_Translation->mainMenuPanels.Stat.leaderboardText);
}

// The table expects more entries than these lists have; the missing ones must be written as empty,
// not skipped or read past the end.
TEST_F(MainMenuTranslationScene, ShortListsLeaveTheMissingPositionsEmpty) {
    AppTranslation texts = Content("en");
    texts.mainMenuPanels.gameNames.resize(3);
    texts.mainMenuPanels.gamesDescription.resize(2);
    texts.mainMenuPanels.Stat.rankNameWithLeague.resize(1);
    // The argument true takes in inactive objects, which is needed because the menu is still
    // hidden here. With every label marked, an empty one afterwards proves that the binder wrote
    // it.
    for (Text* t : GameObject::FindObjectsOfType<Text>(true)) t->set_text("stale");
    Show(texts, "ltr");
    // The last name that still exists is written as usual, so a short list does not stop the rest.
    EXPECT_EQ(Written("gameNameText[2]"), text::ToUpper(texts.mainMenuPanels.gameNames[2]));
    // For the names and ranks both the first missing position and the last are tried: with 3 names
    // left that is 3 and 18, with 1 rank left 1 and 4.
    for (const char* label : {"gameNameText[3]", "gameNameText[18]", "statGameNameText[18]",
                              "gameDescrpText[2]", "rankNamesText[1]", "rankNamesText[4]"})
        EXPECT_EQ(Written(label), "") << label;
}

}  // namespace
}  // namespace kq
