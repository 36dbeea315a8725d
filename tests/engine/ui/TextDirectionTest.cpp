// Labels and input fields laid out in both reading directions: what is drawn, left to right as on
// screen, for mixed text of Arabic, digits, signs, times and Latin.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>

#include "engine/core/Engine.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/testing/ScriptDriver.h"
#include "engine/text/Arabic.h"
#include "engine/text/Utf8.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ReadingDirection.h"
#include "engine/ui/UIFactory.h"

namespace kq {
namespace {

// One Arabic word as drawn: its letters shaped in reading order, then right to left.
std::string W(const std::string& word) {
    std::u32string s = text::Utf8ToUtf32(text::ShapeArabicLogical(word));
    return text::Utf32ToUtf8(std::u32string(s.rbegin(), s.rend()));
}

class TextDirection : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("kq-direction-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(PlayerPrefs::Open((folder / "PlayerPrefs.sqlite").string()));
        Engine::Reset();
        canvas = ui::CreateCanvas("Canvas");
    }
    void TearDown() override {
        Engine::Reset();
        PlayerPrefs::Close();
        std::filesystem::remove_all(folder);
    }
    static void Language(bool rtl) { PlayerPrefs::SetString("languageDir", rtl ? "rtl" : "ltr"); }
    Text* Label(const std::string& text, Vector2 size = {1000, 400}) {
        return ui::CreateText(canvas->transform(), "Label", text, 40, size, {}, Color::black());
    }
    std::filesystem::path folder;
    Canvas* canvas = nullptr;
};

TEST_F(TextDirection, MixedTextIsDrawnInReadingOrderOfEachDirection) {
    struct Case {
        bool rtl;
        std::string text;
        std::string drawn;
    } cases[] = {
        // The clock, a sign and numbers keep their order inside right-to-left text.
        {true, "1 :24", "1 :24"},
        {true, "-5", "-5"},
        {true, "الوقت 1 :24", "1 :24 " + W("الوقت")},
        {true, "النقاط -5", "-5 " + W("النقاط")},
        {true, "5 - 3 = 2", "5 - 3 = 2"},
        {true, "3 /7 أيام", W("أيام") + " 3 /7"},
        {true, "0 - 999 نقطة", W("نقطة") + " 0 - 999"},
        {true, "5 من 8 صحيح!", "!" + W("صحيح") + " 8 " + W("من") + " 5"},
        {true, "المستوى 1", "1 " + W("المستوى")},
        {true, "1 من 3", "3 " + W("من") + " 1"},
        // A Latin word with its number reads left to right inside the Arabic sentence.
        {true, "العب Tangram 3 مرات", W("مرات") + " Tangram 3 " + W("العب")},
        // Each line of a two-line message in its own right-to-left order, first line on top.
        {true, "السطر الأول\nالسطر الثاني",
         W("الأول") + " " + W("السطر") + "\n" + W("الثاني") + " " + W("السطر")},
        // Latin text keeps its punctuation where it reads in either language.
        {true, "Kivoquest!", "Kivoquest!"},
        {false, "Level 1", "Level 1"},
        {false, "Hello ليلى!", "Hello " + W("ليلى") + "!"},
        {false, "مرحبا بك", W("بك") + " " + W("مرحبا")},
        // Rich text keeps its runs and their order.
        {true, "<b>5</b> من 8", "8 " + W("من") + " 5"},
    };
    for (const Case& c : cases) {
        Language(c.rtl);
        Text* label = Label(c.text);
        EXPECT_EQ(label->drawnText(), c.drawn) << c.text << (c.rtl ? " (rtl)" : " (ltr)");
    }
}

TEST_F(TextDirection, AnArabicWordIsJoinedAndRunsFromTheRight) {
    Language(true);
    // ليلى: lam initial, yeh medial, lam medial, alef maksura final; drawn from the left.
    EXPECT_EQ(text::Utf8ToUtf32(Label("ليلى")->drawnText()),
              (std::u32string{0xFEF0, 0xFEE0, 0xFEF4, 0xFEDF}));
}

TEST_F(TextDirection, WrappedRightToLeftLinesKeepTheirOrder) {
    Language(true);
    Text* probe = Label("");
    // Room for two words a line (with a little slack for measuring word by word), never three.
    const float two =
        std::max(probe->PreferredWidthOf("واحد اثنان"), probe->PreferredWidthOf("ثلاثة أربعة")) + 6;
    ASSERT_GT(probe->PreferredWidthOf("اثنان ثلاثة أربعة"), two);
    ASSERT_GT(probe->PreferredWidthOf("واحد اثنان ثلاثة"), two);
    Text* label = Label("واحد اثنان ثلاثة أربعة خمسة", {two, 1000});
    // The text's first words on the top line, each line right to left.
    EXPECT_EQ(label->drawnText(), W("اثنان") + " " + W("واحد") + "\n" + W("أربعة") + " " +
                                      W("ثلاثة") + "\n" + W("خمسة"));
    // Right-aligned lines end at the right edge, as a reader of Arabic starts them.
    label->alignment = TextAnchor::UpperRight;
    for (const LaidLine& line : label->Layout().lines)
        EXPECT_NEAR(line.left + line.width, two, 0.5f);
}

TEST_F(TextDirection, TypedNamesStayInReadingOrderAndAreDrawnJoined) {
    for (bool rtl : {true, false}) {
        Language(rtl);
        InputField* field = ui::CreateInputField(canvas->transform(), "Name", "Name");
        field->ActivateInputField();
        for (const char* letter : {"ل", "ي", "ل", "ى"}) field->Append(letter);
        EXPECT_EQ(field->text(), "ليلى");
        field->DeactivateInputField();
        EXPECT_EQ(field->textComponent->drawnText(), W("ليلى"));
        field->SetTextWithoutNotify("Rita 2");
        EXPECT_EQ(field->textComponent->drawnText(), "Rita 2");
    }
}

TEST_F(TextDirection, TheDumpCarriesWhatLabelsAndFieldsDraw) {
    Language(true);
    Label("5 من 8 صحيح!")->gameObject()->name = "Score";
    InputField* field = ui::CreateInputField(canvas->transform(), "NameField", "Name");
    field->SetTextWithoutNotify("ليلى");
    const auto dump = nlohmann::json::parse(ScriptDriver::DumpJson());
    std::map<std::string, nlohmann::json> byName;
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
        byName[node["name"].get<std::string>()] = node;
        for (const auto& child : node["children"]) walk(child);
    };
    for (const auto& root : dump["objects"]) walk(root);
    ASSERT_TRUE(byName.count("Score"));
    EXPECT_EQ(byName["Score"]["text"], "5 من 8 صحيح!");
    EXPECT_EQ(byName["Score"]["drawn"], "!" + W("صحيح") + " 8 " + W("من") + " 5");
    ASSERT_TRUE(byName.count("NameField"));
    EXPECT_EQ(byName["NameField"]["text"], "ليلى");
    EXPECT_EQ(byName["NameField"]["drawn"], W("ليلى"));
}

TEST_F(TextDirection, TheLanguageIsReadAgainWhenTheSettingsChange) {
    Language(true);
    EXPECT_TRUE(LanguageReadsRightToLeft());
    Language(false);
    EXPECT_FALSE(LanguageReadsRightToLeft());
    Language(true);
    PlayerPrefs::DeleteKey("languageDir");
    EXPECT_FALSE(LanguageReadsRightToLeft());
}

}  // namespace
}  // namespace kq
