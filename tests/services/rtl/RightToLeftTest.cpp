// The right-to-left line fixer on a headless scene, and the direction switches.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/text/Arabic.h"
#include "engine/ui/UIFactory.h"
#include "services/GlobalScript.h"
#include "services/rtl/ArabicLineFixer.h"
#include "services/rtl/RtlSwitches.h"
#include "tests/services/ui/UiFixture.h"

namespace kq::test {
namespace {

// Steps a headless scene frame by frame to test how right-to-left text is laid out and which
// direction's objects are shown. The fixer tests hand a label to the shared ArabicLineFixer, wait
// for its static textFixed flag, and compare two views of the label: text() in reading order and
// drawnText() as it appears from left to right. The stored language direction steers the fixer and
// the switches, so it has to be set before they act.
const std::vector<std::string> kWords = {"الأول",  "ثاني",   "ثالث",  "رابع", "خامس",
                                         "سادس",   "سابع",   "ثامن",  "تاسع", "عاشر",
                                         "الحادي", "الثاني", "الثالث"};

// Expected glyph forms come from the engine's own shaper, so these tests check the order of words
// and lines, not the shaping itself.
std::string Shaped(const std::string& word) {
    return text::ShapeArabic(word);
}

// Fixture with a right-to-left language and one wide label. The label starts with "scene text", so
// finding it empty later proves that the fixer cleared it.
class FixerTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        GlobalScript::SetLanguageDir("rtl");
        canvas = ui::CreateCanvas("Screen");
        label = ui::CreateText(canvas->transform(), "Statement", "scene text", 30, {1000, 400});
    }
    // Runs the layout and steps until the fixer reports it done (at most `frames`).
    int RunUntilFixed(const std::string& text, int wordsPerLine, int frames = 40) {
        // Clearing the label and the flag happens inside this call, before a frame has run. A flag
        // left over from an earlier layout would otherwise end the wait at once.
        ArabicLineFixer::instance()->SetArabicText(label, text, wordsPerLine);
        EXPECT_EQ(label->text(), "");
        EXPECT_FALSE(ArabicLineFixer::textFixed);
        for (int i = 1; i <= frames; ++i) {
            StepFrames(1);
            if (ArabicLineFixer::textFixed) return i;
            // The text appears in one go at the end; half-built lines must not be visible.
            EXPECT_EQ(label->text(), "") << "filled before the layout ended";
        }
        // Tells callers that the layout did not finish; real results start at 1.
        return -1;
    }
    Canvas* canvas = nullptr;
    Text* label = nullptr;
};

TEST_F(FixerTest, LinesOfAtMostTheGivenWordCountInReadingOrder) {
    struct Case {
        int words, perLine;
        std::vector<std::vector<int>> lines;  // word numbers of each line, top to bottom
    };
    // Twelve words at five a line give 5, 5 and 2. Five at five and ten at ten check that an exact
    // fit adds no empty last line.
    const Case cases[] = {
        {12, 5, {{0, 1, 2, 3, 4}, {5, 6, 7, 8, 9}, {10, 11}}},
        {13, 5, {{0, 1, 2, 3, 4}, {5, 6, 7, 8, 9}, {10, 11, 12}}},
        {7, 4, {{0, 1, 2, 3}, {4, 5, 6}}},
        {5, 5, {{0, 1, 2, 3, 4}}},
        {3, 5, {{0, 1, 2}}},
        {10, 10, {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.words) + " words, " + std::to_string(c.perLine) + " a line");
        std::string text;
        for (int i = 0; i < c.words; ++i) text += (i ? " " : "") + kWords[size_t(i)];
        std::string expected, drawn;
        for (size_t l = 0; l < c.lines.size(); ++l) {
            if (l) expected += "\n", drawn += "\n";
            for (size_t w = 0; w < c.lines[l].size(); ++w) {
                // The text takes word w while the drawn line takes the word at size - 1 - w: for
                // the line {10, 11}, w = 0 adds word 10 to the text and word 11 to the drawing.
                expected += (w ? " " : "") + kWords[size_t(c.lines[l][w])];
                // Drawn from the left: the line's last word first.
                drawn += Shaped(kWords[size_t(c.lines[l][c.lines[l].size() - 1 - w])]) +
                         (w + 1 < c.lines[l].size() ? " " : "");
            }
        }
        const int frames = RunUntilFixed(text, c.perLine);
        // One word a frame: the label fills after about as many frames as there are words.
        EXPECT_GE(frames, c.words);
        // Twelve words may take 12 to 14 frames.
        EXPECT_LE(frames, c.words + 2);
        EXPECT_EQ(label->text(), expected);
        label->rectTransform()->set_sizeDelta({1600, 400});  // room for ten words a line
        EXPECT_EQ(label->drawnText(), drawn);
    }
}

TEST_F(FixerTest, TextWithoutSpaceIsOneLine) {
    EXPECT_GT(RunUntilFixed("مرحبا", 5), 0);
    EXPECT_EQ(label->text(), "مرحبا");
    EXPECT_EQ(label->drawnText(), Shaped("مرحبا"));
}

// Wrapping has to come before the words are turned round for drawing. In the other order the
// second word would land on the top line.
TEST_F(FixerTest, ALineWiderThanTheLabelWrapsInReadingOrder) {
    label->rectTransform()->set_sizeDelta({20, 400});
    EXPECT_GT(RunUntilFixed("الأول  ثاني", 5), 0);
    // The wrap exists only in the drawing; the stored text gets no line break.
    EXPECT_EQ(label->text(), "الأول ثاني") << "an empty word adds nothing";
    EXPECT_EQ(label->drawnText(), Shaped("الأول") + "\n" + Shaped("ثاني"));
}

TEST_F(FixerTest, LeftToRightLanguageLeavesTheLabelEmpty) {
    GlobalScript::SetLanguageDir("ltr");
    // Three words would be done within five frames, so twenty without a result show that the fixer
    // does not run in this direction.
    EXPECT_EQ(RunUntilFixed("one two three", 5, 20), -1);
    EXPECT_EQ(label->text(), "");
}

TEST_F(FixerTest, ALabelThatGoesEndsTheLayoutWithoutWriting) {
    ArabicLineFixer::instance()->SetArabicText(label, "الأول ثاني ثالث رابع خامس", 3);
    // Two frames into five words, the layout is still under way when its label is destroyed.
    StepFrames(2);
    GameObject::Destroy(label->gameObject());
    StepFrames(10);
    EXPECT_FALSE(ArabicLineFixer::textFixed);
    // The fixer lives on for the next label.
    Text* other = ui::CreateText(canvas->transform(), "Other", "", 30, {1000, 400});
    ArabicLineFixer::instance()->SetArabicText(other, "الأول ثاني", 5);
    // Two words need at most four frames by the bound tested above.
    StepFrames(4);
    EXPECT_TRUE(ArabicLineFixer::textFixed);
    EXPECT_EQ(other->text(), "الأول ثاني");
    EXPECT_EQ(other->drawnText(), Shaped("ثاني") + " " + Shaped("الأول"));
}

// A scene that asks for a fixer when one exists gets the same object, so layouts do not compete
// through the static flag.
TEST_F(FixerTest, OneFixerKeptAcrossScenes) {
    ArabicLineFixer* first = CreateArabicLineFixer();
    EXPECT_EQ(CreateArabicLineFixer(), first);
    StepFrames(1);
    EXPECT_EQ(GameObject::FindObjectsOfType<ArabicLineFixer>(true).size(), 1u);
    EXPECT_EQ(ArabicLineFixer::instance(), first);
}

// Runs on the plain UI fixture, where the direction has not been set to right-to-left, so the
// left-to-right variant is expected first.
TEST_F(UiTest, DirectionSwitchesShowTheVariantOfTheStoredDirection) {
    Engine::BeginBuild();  // as a scene sets the fields before the components wake
    Canvas* canvas = ui::CreateCanvas("Screen");
    GameObject* host = ui::CreateRect("Panel", canvas->transform())->gameObject();
    GameObject* rtl = ui::CreateRect("Rtl", host->transform())->gameObject();
    GameObject* ltr = ui::CreateRect("Ltr", host->transform())->gameObject();
    auto* panels = host->AddComponent<LtrRtlUiSwitch>();
    panels->rtlUi = rtl;
    panels->ltrUi = ltr;
    auto* labels = host->AddComponent<MultiLangText>();
    labels->rtlText = ui::CreateText(host->transform(), "RtlText", "");
    labels->ltrText = ui::CreateText(host->transform(), "LtrText", "");
    Engine::EndBuild();
    EXPECT_TRUE(ltr->activeSelf());
    EXPECT_FALSE(rtl->activeSelf());
    EXPECT_TRUE(labels->ltrText->gameObject()->activeSelf());

    GlobalScript::SetLanguageDir("rtl");
    // Changing the stored direction does not by itself swap the panels; switching the host off and
    // on makes them read it again.
    host->SetActive(false);
    host->SetActive(true);
    EXPECT_TRUE(panels->isRtl);
    EXPECT_TRUE(rtl->activeSelf());
    EXPECT_FALSE(ltr->activeSelf());
    labels->SetText("مرحبا");
    EXPECT_EQ(labels->text, "مرحبا");
    EXPECT_TRUE(labels->rtlText->gameObject()->activeSelf());
    EXPECT_FALSE(labels->ltrText->gameObject()->activeSelf());
    EXPECT_EQ(labels->rtlText->text(), "مرحبا");
    EXPECT_EQ(labels->rtlText->drawnText(), text::ShapeArabic("مرحبا"));
    // The hidden label receives the text too, so both variants hold the same content.
    EXPECT_EQ(labels->ltrText->text(), "مرحبا");
}

TEST_F(UiTest, FlipfontWritesLinesOfReversedCharacters) {
    Canvas* canvas = ui::CreateCanvas("Screen");
    Text* label = ui::CreateText(canvas->transform(), "Flip", "");
    auto* flip = label->gameObject()->AddComponent<flipfont>();
    const std::string twenty = "abcdefghijklmnopqrst";
    // The first line takes "abc " and the twenty letters, 25 characters with the closing space.
    // The last word moves to a second line, where "xyz " reversed reads " zyx".
    flip->sampleString = "abc " + twenty + " xyz";
    StepFrames(1);
    EXPECT_EQ(label->text(), flipfont::Reverse("abc " + twenty + " ") + "\n" + " zyx\n");
    // Reversal goes by character, not by byte: Arabic letters take two bytes in UTF-8, and turning
    // the bytes round would break them.
    EXPECT_EQ(flipfont::Reverse("سلام"), "مالس");
}

}  // namespace
}  // namespace kq::test
