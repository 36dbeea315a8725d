// Pictures of the overlay in English and in Arabic, drawn by the offscreen renderer and saved as
// PNG below the build folder, with checks that the box and its texts were drawn.
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/core/GameObject.h"
#include "engine/net/Reachability.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UIFactory.h"
#include "services/GlobalScript.h"
#include "services/ui/CommanCanvas.h"
#include "services/ui/GameCatalog.h"
#include "tests/support/Headless.h"

namespace kq::test {
namespace {

class OverlayPictureTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(testing::StartHeadless(540, 960));
        // A screen behind the overlay, so that the dimmed parts show it.
        Canvas* scene = ui::CreateCanvas("SceneCanvas", 0);
        Image* bg = ui::CreateImage(scene->transform(), "Background", {0.93f, 0.95f, 1.0f, 1});
        ui::Stretch(bg->rectTransform());
        ui::CreateText(scene->transform(), "SceneTitle", "Games", 90, {800, 140}, {0, 700},
                       {0.2f, 0.2f, 0.4f, 1});
        overlay = CreateCommanCanvas();
        ASSERT_NE(overlay, nullptr);
        overlay->SplashScreen->SetActive(false);
        LoadLanguages();
    }
    void TearDown() override {
        UiTest::TearDown();
        RenderSystem::Shutdown();
    }
    // Steps two frames, saves the picture and returns its pixels.
    FramePixels Shot(const std::string& name) {
        StepFrames(2);
        const std::string path = std::string(KQ_TEST_OUTPUT_DIR) + "/" + name;
        std::string error;
        EXPECT_TRUE(RenderSystem::SaveScreenshot(path, &error)) << error;
        FramePixels pixels;
        EXPECT_TRUE(RenderSystem::Capture(pixels));
        return pixels;
    }
    // Pixels in a band of rows (from the top) that pass a test.
    template <class Pred>
    static int Count(const FramePixels& f, int top, int bottom, Pred pred) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 40; x < f.width - 40; ++x) n += pred(f.At(x, y));
        return n;
    }
    static bool Ink(Color c) { return c.r < 0.35f && c.g < 0.35f && c.b < 0.45f; }
    static bool Red(Color c) { return c.r > 0.7f && c.g < 0.45f && c.b < 0.45f; }
    static bool Light(Color c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; }

    void SetStatements(const std::string& s) {
        LoadScreenTexts("");
        auto& st = GlobalScript::app_Translation->RegisterationPanels.Statements;
        st.text1 = st.text2 = st.text3 = st.text4 = s;
    }

    CommanCanvas* overlay = nullptr;
};

TEST_F(OverlayPictureTest, ErrorBoxAndLoadingInEnglishAndArabic) {
    struct Language {
        int index;
        std::string tag, statement, message;
    };
    const Language languages[] = {
        {1, "en", "A little training every day keeps the mind sharp.",
         "The e-mail address or the password is not right."},
        {2, "ar", "التمرين القليل كل يوم يبقي العقل نشيطا",
         "البريد الإلكتروني أو كلمة المرور غير صحيحة"},
    };
    // The canvas is 1080 x 1920 at half scale: the box's message sits around rows 380 to 560,
    // its title around 345, the loading word around 475.
    for (const Language& lang : languages) {
        SCOPED_TRACE(lang.tag);
        GlobalScript::SetLanguageInd(lang.index);
        SetStatements(lang.statement);
        overlay->OpenLoading();
        const FramePixels loading = Shot("overlay_loading_" + lang.tag + ".png");
        EXPECT_GT(Count(loading, 455, 500, Light), 150);  // the loading word
        EXPECT_GT(Count(loading, 560, 680, Light), 150);  // the statement
        EXPECT_EQ(Count(loading, 40, 120, Light), 0);     // the light screen behind is covered

        overlay->CloseLoading();
        overlay->Error("ERROR", "{\"status\":\"error\",\"message\":\"" + lang.message + "\"}");
        const FramePixels error = Shot("overlay_error_" + lang.tag + ".png");
        EXPECT_GT(Count(error, 320, 370, Red), 150);      // title
        EXPECT_GT(Count(error, 380, 560, Ink), 300);      // message
        EXPECT_GT(Count(error, 380, 560, Light), 20000);  // on the white box
        overlay->CloseError();
    }
}

// A 600-byte word stays inside the box: broken into lines, none running past the box's sides.
TEST_F(OverlayPictureTest, AnUnbrokenWordStaysInsideTheErrorBox) {
    overlay->Error("ERROR", "{\"status\":\"error\",\"message\":\"" + std::string(600, 'w') + "\"}");
    const FramePixels error = Shot("overlay_error_long_word.png");
    EXPECT_GT(Count(error, 380, 560, Ink), 300);  // the message shows
    int outside = 0;
    for (int y = 300; y < 660; ++y)
        for (int x = 0; x < error.width; ++x)
            if (x < 42 || x >= error.width - 42) outside += Ink(error.At(x, y));
    EXPECT_EQ(outside, 0) << "the message runs past the box";
}

TEST_F(OverlayPictureTest, NoConnectionPanelInArabic) {
    LoadScreenTexts("");
    auto& exit = GlobalScript::app_Translation->RegisterationPanels.ExitPanels;
    exit.oppsText = "عذرا!";
    exit.noInternetText = "لا يوجد اتصال بالإنترنت";
    exit.noInternetText2 = "تحقق من الاتصال، يتابع التطبيق عند عودته";
    Reachability::ForceOffline(true);
    const FramePixels f = Shot("overlay_offline_ar.png");
    Reachability::ForceOffline(false);
    EXPECT_GT(Count(f, 370, 430, Red), 150);  // the apology, in the warning colour
    EXPECT_GT(Count(f, 455, 500, Ink), 150);  // the no-connection line
}

TEST_F(OverlayPictureTest, GamePicturesSheet) {
    // A sheet of every game's icon and two banners, to look at.
    Canvas* sheet = ui::CreateCanvas("Sheet", 2000);
    Image* bg = ui::CreateImage(sheet->transform(), "SheetBg", {0.2f, 0.2f, 0.22f, 1});
    ui::Stretch(bg->rectTransform());
    const std::vector<GameData> games = AllGameDatas();
    for (size_t i = 0; i < games.size(); ++i) {
        const float x = -405.0f + float(i % 6) * 162.0f, y = 840.0f - float(i / 6) * 170.0f;
        ui::CreateImage(sheet->transform(), "Icon" + games[i].game_id, Color::white(), {150, 150},
                        {x, y}, games[i].miniIcon);
    }
    ui::CreateImage(sheet->transform(), "Banner1", Color::white(), {1000, 390}, {0, -20},
                    games[0].fullBanner);
    ui::CreateImage(sheet->transform(), "Banner2", Color::white(), {480, 480}, {-260, -500},
                    games[18].squareBanner);
    ui::CreateImage(sheet->transform(), "Banner3", Color::white(), {480, 300}, {260, -500},
                    games[22].mainGameBanner);
    const FramePixels f = Shot("game_pictures.png");
    EXPECT_GT(Count(f, 40, 400, [](Color c) { return c.r + c.g + c.b > 1.2f; }), 10000);
}

}  // namespace
}  // namespace kq::test
