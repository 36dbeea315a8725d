// Text layout (rich text, wrapping, best fit, right-to-left drawing) and image fill geometry.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Arabic.h"
#include "engine/ui/UIFactory.h"

namespace kq {
namespace {

TEST(RichText, TagsBecomeRunsAndBrokenTagsStayText) {
    struct Case {
        std::string text;
        std::vector<std::string> runs;
        std::string stripped;
    } cases[] = {
        {"plain", {"plain"}, "plain"},
        {"a <b>bold</b> c", {"a ", "bold", " c"}, "a bold c"},
        {"<size=60>Big</size><color=#FF0000>red</color>", {"Big", "red"}, "Bigred"},
        {"<color=nope>x</color>", {"<color=nope>x</color>"}, "<color=nope>x</color>"},
        {"1 < 2 <b", {"1 < 2 <b"}, "1 < 2 <b"},
    };
    for (const Case& c : cases) {
        auto runs = ParseRichText(c.text, true, 30, false);
        std::vector<std::string> texts;
        for (auto& r : runs) texts.push_back(r.text);
        EXPECT_EQ(texts, c.runs) << c.text;
        EXPECT_EQ(StripRichText(c.text), c.stripped);
    }
    auto runs = ParseRichText("<size=60>Big</size><color=#FF0000>red</color>", true, 30, false);
    EXPECT_EQ(runs[0].size, 60);
    EXPECT_TRUE(runs[1].hasColor);
    EXPECT_EQ(runs[1].color, Color::red());
    EXPECT_EQ(runs[1].size, 30);
}

TEST(TextLayoutTest, WrapsAlignsAndFitsTheRectangle) {
    TextSettings s;
    s.fontSize = 40;
    s.width = 300;
    s.height = 1000;
    s.alignment = TextAnchor::UpperRight;
    auto one = LayoutText("word", s);
    auto many = LayoutText("word word word word word word", s);
    ASSERT_EQ(one.lines.size(), 1u);
    EXPECT_GT(many.lines.size(), 1u);
    for (auto& l : many.lines) {
        EXPECT_LE(l.width, 300.5f);
        EXPECT_NEAR(l.left + l.width, 300, 0.01);  // right-aligned
    }
    EXPECT_EQ(LayoutText("a\nb\n\nc", s).lines.size(), 4u);
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(LayoutText("word word word word word word", s).lines.size(), 1u);
    // Best fit picks the largest size that fits, within the limits.
    s.horizontalOverflow = HorizontalWrapMode::Wrap;
    s.bestFit = true;
    s.minSize = 10;
    s.maxSize = 200;
    s.height = 60;
    auto fit = LayoutText("word word word word", s);
    EXPECT_LT(fit.fontSize, 40);
    EXPECT_GE(fit.fontSize, 10);
    EXPECT_LE(fit.height, 60.5f);
    s.fontSize = fit.fontSize + 1;
    s.bestFit = false;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_GT(LayoutText("word word word word", s).height, 60.5f) << "a larger size would also fit";
}

TEST(TextLayoutTest, WrappedRightToLeftLinesAreMeasuredAsTheyAreDrawn) {
    // A wrapped line loses its trailing blank; what is left must still be measured shaped, or the
    // line is aligned by the width of its separate letters and runs past the left edge.
    TextSettings s;
    s.fontSize = 20;
    s.width = 260;
    s.height = 1000;
    s.rightToLeft = true;
    s.alignment = TextAnchor::UpperRight;
    const std::string paragraph =
        "\u0645\u0631\u062d\u0628\u0627 \u0628\u0643 \u0641\u064a \u0647\u0630\u0627 "
        "\u0627\u0644\u062a\u0637\u0628\u064a\u0642 \u062a\u0633\u0631\u064a "
        "\u0647\u0630\u0647 \u0627\u0644\u0634\u0631\u0648\u0637 \u0639\u0644\u0649 "
        "\u0643\u0644 \u0645\u0646 \u064a\u0633\u062a\u062e\u062f\u0645\n\n";
    auto laid = LayoutText(paragraph, s);
    ASSERT_GT(laid.lines.size(), 2u);
    const Font& font = *Font::Default();
    for (const LaidLine& line : laid.lines) {
        float drawn = 0;
        for (const LaidRun& run : line.runs) drawn += font.Width(run.text, run.size, run.bold);
        EXPECT_NEAR(line.width, drawn, 5.0f);  // words are measured one by one
        EXPECT_GE(line.left, -0.5f);
        EXPECT_LE(line.width, s.width + 0.5f);
    }
}

class TextDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        RenderSettings rs;
        rs.width = 540;
        rs.height = 960;
        ASSERT_TRUE(RenderSystem::Init(rs));
        GameObject::Create("Camera")->AddComponent<Camera>()->backgroundColor = Color::white();
        canvas = ui::CreateCanvas("Canvas");
    }
    void TearDown() override {
        Engine::Reset();
        RenderSystem::Shutdown();
    }
    // The label's pixels, as drawn.
    std::vector<uint8_t> Draw(const std::string& text, bool rtl) {
        Text* t =
            ui::CreateText(canvas->transform(), "Label", text, 120, {900, 200}, {}, Color::black());
        t->rightToLeft = rtl;
        FramePixels px;
        EXPECT_TRUE(RenderSystem::Capture(px));
        Object::Destroy(t->gameObject());
        Engine::Step(0);
        return px.rgba;
    }
    static int Ink(const std::vector<uint8_t>& px) {
        int n = 0;
        for (size_t i = 0; i < px.size(); i += 4) n += px[i] < 128;
        return n;
    }
    Canvas* canvas = nullptr;
};

TEST_F(TextDrawing, ArabicIsDrawnJoinedOnlyWhenShaped) {
    const std::string word = "مرحبا";
    auto unshaped = Draw(word, false);
    auto shaped = Draw(word, true);
    auto preShaped = Draw(text::ShapeArabic(word), false);
    EXPECT_GT(Ink(unshaped), 200);
    EXPECT_GT(Ink(shaped), 200);
    EXPECT_NE(shaped, unshaped) << "the right-to-left label drew the isolated letters";
    // The label shapes as ShapeArabic does (placement may differ by a pixel from measuring).
    EXPECT_NEAR(Ink(shaped), Ink(preShaped), Ink(preShaped) * 0.05);
    EXPECT_GT(std::abs(Ink(shaped) - Ink(unshaped)), Ink(unshaped) * 0.05);
}

// A picture with a direction: drawn as it is left to right and flipped while the stored language
// reads right to left; a picture without the flag is never flipped. The left half of the test
// picture is red, the right half blue.
TEST_F(TextDrawing, AMirroredPictureIsFlippedOnlyRightToLeft) {
    const std::string store =
        (std::filesystem::temp_directory_path() / ("kq-mirror-" + std::to_string(::getpid())))
            .string();
    ASSERT_TRUE(PlayerPrefs::Open(store));
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            for (uint8_t c :
                 {uint8_t(x < 8 ? 255 : 0), uint8_t(0), uint8_t(x < 8 ? 0 : 255), uint8_t(255)})
                rgba.push_back(c);
    auto texture = Texture2D::FromPixels(16, 8, rgba.data());
    SpritePtr picture = Sprite::Create(texture, Rect{0, 0, 16, 8}, {0.5f, 0.5f}, 100.0f);
    Image* flagged = ui::CreateImage(canvas->transform(), "Arrow", Color::white(), {400, 200},
                                     {0, 300}, picture);
    flagged->mirrorInRightToLeft = true;
    ui::CreateImage(canvas->transform(), "Plain", Color::white(), {400, 200}, {0, -300}, picture);
    // Screen points inside the left and right quarters of each picture (540 x 960, half scale).
    auto redAt = [](const FramePixels& px, int x, int y) { return px.At(x, y).r > 0.8f; };
    struct Case {
        const char* dir;
        bool flaggedLeftRed;
    } cases[] = {{"ltr", true}, {"rtl", false}, {"", true}};
    for (const Case& c : cases) {
        PlayerPrefs::SetString("languageDir", c.dir);
        FramePixels px;
        ASSERT_TRUE(RenderSystem::Capture(px));
        EXPECT_EQ(redAt(px, 200, 330), c.flaggedLeftRed) << c.dir;
        EXPECT_EQ(redAt(px, 340, 330), !c.flaggedLeftRed) << c.dir;
        EXPECT_TRUE(redAt(px, 200, 630)) << c.dir;  // the plain picture
        EXPECT_FALSE(redAt(px, 340, 630)) << c.dir;
    }
    PlayerPrefs::Close();
    std::filesystem::remove(store);
}

// A server's text of megabytes must not be laid out whole in every frame.
TEST(TextCap, ALabelKeepsAtMostItsLimit) {
    Text label;
    label.set_text(std::string(5 * 1024 * 1024, 'x'));
    EXPECT_LE(label.text().size(), Text::kMaxTextBytes + 3);
    EXPECT_EQ(label.text().substr(label.text().size() - 3), "\u2026");
    label.set_text("ordinary");
    EXPECT_EQ(label.text(), "ordinary");
}

TEST(ImageFill, FilledAreaFollowsTheAmountForEveryMethodAndOrigin) {
    Engine::Reset();
    GameObject* go = GameObject::CreateWith<RectTransform>("Img");
    auto* img = go->AddComponent<Image>();
    img->type = Image::Type::Filled;
    Rect r{-100, -50, 200, 100};
    auto area = [&] {
        float a = 0;
        auto tris = img->FilledTriangles(r, {0, 0, 1, 1}, Color::white());
        for (size_t i = 0; i + 2 < tris.size(); i += 3) {
            Vector3 p = tris[i].position, q = tris[i + 1].position, s = tris[i + 2].position;
            a += std::fabs((q.x - p.x) * (s.y - p.y) - (s.x - p.x) * (q.y - p.y)) / 2;
        }
        return a / (r.width * r.height);
    };
    using M = Image::FillMethod;
    for (M method : {M::Horizontal, M::Vertical, M::Radial90, M::Radial180, M::Radial360})
        for (int origin = 0; origin < 4; ++origin)
            for (bool cw : {true, false})
                for (float amount : {0.0f, 0.25f, 0.6f, 1.0f}) {
                    img->fillMethod = method;
                    img->fillOrigin = origin;
                    img->fillClockwise = cw;
                    img->set_fillAmount(amount);
                    float expected = amount;
                    // Radial fills sweep angles, not areas: a quarter of a full turn on a
                    // square-ish rectangle is exactly a quarter only at the symmetric amounts.
                    if (method != M::Horizontal && method != M::Vertical && amount != 0 &&
                        amount != 1 &&
                        !(method == M::Radial360 && amount == 0.25f && origin % 2 == 0))
                        continue;
                    EXPECT_NEAR(area(), expected, 0.01)
                        << int(method) << " " << origin << " " << cw << " " << amount;
                }
    // Radial 360 from the bottom, clockwise, at a quarter: the lower-left quarter of the picture.
    img->fillMethod = M::Radial360;
    img->fillOrigin = Image::Bottom360;
    img->fillClockwise = true;
    img->set_fillAmount(0.25f);
    for (auto& v : img->FilledTriangles(r, {0, 0, 1, 1}, Color::white())) {
        EXPECT_LE(v.position.x, 0.001f);
        EXPECT_LE(v.position.y, 0.001f);
    }
    img->set_fillAmount(2);
    EXPECT_EQ(img->fillAmount(), 1.0f);
    Engine::Reset();
}

}  // namespace
}  // namespace kq
