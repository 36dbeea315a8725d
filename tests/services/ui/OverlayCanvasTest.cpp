// The overlay canvas on a headless scene: offline time stop, loading screen, error box, restart,
// splash, canvas scaling and the avatar crop.
#include <gtest/gtest.h>

#include <set>

#include "UiFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/net/Reachability.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIFactory.h"
#include "services/GlobalScript.h"
#include "services/Overlay.h"
#include "services/OverlayLogic.h"
#include "services/ui/CommanCanvas.h"
#include "tests/support/Headless.h"

namespace kq::test {
namespace {

class OverlayTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        overlay = CreateCommanCanvas();
        ASSERT_NE(overlay, nullptr);
        StepFrames(1);
    }
    bool Active(const Ref<GameObject>& o) const { return o.get() && o->activeInHierarchy(); }
    CommanCanvas* overlay = nullptr;
};

TEST_F(OverlayTest, OfflineStopsTimeAndRestoresTheScaleItFound) {
    for (float found : {1.0f, 0.01f}) {
        SCOPED_TRACE(found);
        Time::timeScale = found;
        Reachability::ForceOffline(true);
        StepFrames(1);
        EXPECT_TRUE(GlobalScript::interNetConnBool);
        EXPECT_EQ(Time::timeScale, 0.0f);
        EXPECT_TRUE(Active(overlay->internetConnectionPanel));
        // Many frames offline save the scale once: a later scale of 0 is not taken for it.
        StepFrames(30);
        EXPECT_EQ(overlay->currentTimescale, found);
        Reachability::ForceOffline(false);
        StepFrames(1);
        EXPECT_FALSE(GlobalScript::interNetConnBool);
        EXPECT_EQ(Time::timeScale, found);
        EXPECT_FALSE(Active(overlay->internetConnectionPanel));
    }
}

TEST_F(OverlayTest, ALaterCopyChecksOnceForTheLiveOverlayAndGoes) {
    Time::timeScale = 0.01f;
    Reachability::ForceOffline(true);
    // The copy wakes before the live overlay's next frame: it sees the change first.
    EXPECT_EQ(CreateCommanCanvas(), overlay);
    EXPECT_TRUE(GlobalScript::interNetConnBool);
    StepFrames(2);
    EXPECT_EQ(GameObject::FindObjectsOfType<CommanCanvas>(true).size(), 1u);
    EXPECT_EQ(CommanCanvas::Instance.get(), overlay);
    EXPECT_TRUE(Active(overlay->internetConnectionPanel));
    Reachability::ForceOffline(false);
    StepFrames(1);
    EXPECT_EQ(Time::timeScale, 0.01f);
    EXPECT_FALSE(Active(overlay->internetConnectionPanel));
}

TEST_F(OverlayTest, ErrorBoxShowsTitleAndMessage) {
    struct Case {
        std::string title, msg, shown;
    };
    const Case cases[] = {
        {"ERROR", R"({"status":"error","message":"The e-mail is taken"})", "The e-mail is taken"},
        {"OOPS!", R"({"status":"error"})", ServerErrorText()},
        {"ERROR", R"({"status":false,"message":"Unauthenticated."})", "Unauthenticated."},
        {"ERROR", "Something wrong. Please try again later",
         "Something wrong. Please try again later"},
        // A server's body that is no readable refusal (JSON of another shape, cut short, a page)
        // never reaches a person as it is.
        {"ERROR", "[\"not\", \"an object\"]", ServerErrorText()},
        {"ERROR", "{broken", ServerErrorText()},
        {"ERROR", "<html><body>Internal Server Error</body></html>", ServerErrorText()},
        {"ERROR", "", ServerErrorText()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.msg);
        Overlay::ShowError(c.title, c.msg);  // the services' way in
        EXPECT_TRUE(Active(overlay->ErroeMsg));
        EXPECT_EQ(overlay->title->text(), c.title);
        EXPECT_EQ(overlay->msgText->text(), c.shown);
        GameObject::Find("CloseErrorBtn")->GetComponent<Button>()->Press();
        EXPECT_FALSE(Active(overlay->ErroeMsg));
    }
}

TEST_F(OverlayTest, LoadingScreenTakesTheLanguagesWordsAndStatements) {
    overlay->loadingStatmentText->set_text("previous statement");
    // Without a language list or texts the screen still shows, labels unchanged.
    Overlay::ShowLoading();
    EXPECT_TRUE(overlay->loadingShown());
    EXPECT_EQ(overlay->loadingText->text(), "Loading");
    EXPECT_EQ(overlay->loadingStatmentText->text(), "previous statement");
    Overlay::HideLoading();
    EXPECT_FALSE(overlay->loadingShown());

    LoadLanguages();
    GlobalScript::SetLanguageInd(2);
    overlay->OpenLoading();
    EXPECT_EQ(overlay->loadingText->text(), "جار التحميل");
    EXPECT_TRUE(overlay->loadingText->rightToLeft);
    EXPECT_EQ(overlay->loadingStatmentText->text(), "previous statement");
    overlay->LangugesetAppLoading();
    EXPECT_EQ(overlay->loadingStatmentText->text(), "نحضر النصوص العربية");

    GlobalScript::SetLanguageInd(1);
    LoadScreenTexts("Statement");
    std::set<std::string> seen;
    for (int i = 0; i < 80; ++i) {
        overlay->OpenLoading();
        seen.insert(overlay->loadingStatmentText->text());
    }
    EXPECT_EQ(overlay->loadingText->text(), "Loading");
    EXPECT_FALSE(overlay->loadingText->rightToLeft);
    EXPECT_EQ(seen,
              (std::set<std::string>{"Statement 1", "Statement 2", "Statement 3", "Statement 4"}));

    // A language number beyond the list leaves the loading word as it is.
    GlobalScript::SetLanguageInd(7);
    overlay->loadingText->set_text("kept");
    overlay->OpenLoading();
    EXPECT_EQ(overlay->loadingText->text(), "kept");

    overlay->LogOutLoading();
    EXPECT_EQ(overlay->loadingText->text(), "");
    EXPECT_EQ(overlay->loadingStatmentText->text(), "See you soon");
}

TEST_F(OverlayTest, RestartLoadsTheSplashSceneAndTheOverlayStays) {
    SceneManager::AddScene("0-Splash", [] { GameObject::Create("SplashMarker"); });
    SceneManager::AddScene("0-GamesMenu", [] { GameObject::Create("MenuMarker"); });
    SceneManager::LoadScene("0-GamesMenu");
    StepFrames(2);
    ASSERT_NE(GameObject::Find("MenuMarker"), nullptr);

    LoadScreenTexts("Statement");
    overlay->ResetAppLoading();
    EXPECT_EQ(overlay->restartAppBtnText->text(), "Start again");
    EXPECT_EQ(overlay->loadingText->text(), "");
    StepFrames(3);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "0-Splash");
    EXPECT_NE(GameObject::Find("SplashMarker"), nullptr);
    EXPECT_EQ(GameObject::Find("MenuMarker"), nullptr);
    EXPECT_EQ(CommanCanvas::Instance.get(), overlay);

    // The restart button (on the no-connection panel) does the same.
    SceneManager::LoadScene("0-GamesMenu");
    StepFrames(2);
    overlay->internetConnectionPanel->SetActive(true);
    overlay->RestartAppBtn->GetComponent<Button>()->Press();
    StepFrames(3);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "0-Splash");
}

TEST_F(OverlayTest, SplashFadesOutThenHides) {
    auto* group = overlay->SplashScreen->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(Active(overlay->SplashScreen));
    overlay->CloseSplash();
    StepFrames(9);  // 0.15 s
    EXPECT_NEAR(group->alpha, 0.5f, 0.08f);
    StepFrames(12);  // 0.35 s
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_TRUE(Active(overlay->SplashScreen));
    StepFrames(20);  // 0.68 s
    EXPECT_FALSE(Active(overlay->SplashScreen));
}

// The size of a scene's canvas in reference units, as laid out for the present screen.
Vector2 CanvasArea(Canvas* canvas) {
    return canvas->rectTransform()->rect().size();
}

TEST_F(OverlayTest, OverlayShrinksOnTallScreensAndScenesKeepTheWholeReferenceOnScreen) {
    using Mode = CanvasScaler::ScreenMatchMode;
    struct Case {
        int w, h;
        Mode mode;
    };
    // The overlay shrinks on tall phones and expands on tablets, near-square and landscape
    // windows; a scene's canvas shows the whole 1080 x 1920 reference area on every shape.
    const Case cases[] = {{1080, 2340, Mode::Shrink}, {1080, 1920, Mode::Shrink},
                          {540, 960, Mode::Shrink},   {1200, 1920, Mode::Expand},
                          {1536, 2048, Mode::Expand}, {768, 1024, Mode::Expand},
                          {900, 700, Mode::Expand},   {960, 540, Mode::Expand}};
    const int savedW = Screen::width, savedH = Screen::height;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Engine::Reset();
        Screen::width = c.w;
        Screen::height = c.h;
        CommanCanvas* fresh = CreateCommanCanvas();
        Canvas* scene = ui::CreateCanvas("SceneCanvas", 0);
        StepFrames(1);
        EXPECT_EQ(fresh->GetComponent<CanvasScaler>()->screenMatchMode, c.mode);
        const Vector2 overlay = CanvasArea(fresh->GetComponent<Canvas>());
        const Vector2 area = CanvasArea(scene);
        for (const Vector2& a : {overlay, area}) {
            // One side matches the reference exactly; the screen is covered either way.
            EXPECT_NEAR(std::min(std::abs(a.x - 1080), std::abs(a.y - 1920)), 0, 0.5f);
            EXPECT_NEAR(a.x / a.y, float(c.w) / float(c.h), 0.01f);
        }
        if (c.mode == Mode::Expand) {
            EXPECT_GE(overlay.y, 1920 - 0.5f);
            EXPECT_GE(overlay.x, 1080 - 0.5f);
        } else {
            EXPECT_LE(overlay.y, 1920 + 0.5f);
            EXPECT_LE(overlay.x, 1080 + 0.5f);
        }
        EXPECT_GE(area.y, 1920 - 0.5f);
        EXPECT_GE(area.x, 1080 - 0.5f);
    }
    Screen::width = savedW;
    Screen::height = savedH;
}

TEST_F(OverlayTest, AWindowThatChangesShapeGetsTheRuleAgain) {
    using Mode = CanvasScaler::ScreenMatchMode;
    ASSERT_TRUE(testing::StartHeadless(540, 960));
    Engine::Reset();
    CommanCanvas* fresh = CreateCommanCanvas();
    Canvas* scene = ui::CreateCanvas("SceneCanvas", 0);
    RectTransform* title = ui::CreateRect("Title", scene->transform(), {900, 120}, {0, 860});
    StepFrames(1);
    auto* scaler = fresh->GetComponent<CanvasScaler>();
    EXPECT_EQ(scaler->screenMatchMode, Mode::Shrink);
    // Turned to landscape (or maximised): expand, and the title near the top stays on screen.
    struct Step {
        int w, h;
        Mode mode;
    };
    for (const Step& s : {Step{960, 540, Mode::Expand}, Step{1280, 720, Mode::Expand},
                          Step{540, 960, Mode::Shrink}, Step{768, 1024, Mode::Expand}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        ASSERT_TRUE(RenderSystem::Resize(s.w, s.h));
        StepFrames(1);
        EXPECT_EQ(Screen::width, s.w);
        EXPECT_EQ(scaler->screenMatchMode, s.mode);
        const Vector2 area = CanvasArea(scene);
        EXPECT_GE(area.y, 1920 - 0.5f);
        EXPECT_GE(area.x, 1080 - 0.5f);
        // The title's top edge is within the screen.
        const Vector2 top = Vector2(
            scene->WorldToScreen(title->TransformPoint(Vector3(0, title->rect().yMax(), 0))));
        EXPECT_LE(top.y, float(s.h) + 0.5f);
        EXPECT_GE(top.y, 0);
    }
    RenderSystem::Shutdown();
}

Texture2DPtr Halves(int w, int h) {
    // Red on the left half, blue on the right, a green bottom row to tell up from down.
    auto t = std::make_shared<Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->SetPixel(x, y,
                        y == 0      ? Color{0, 1, 0, 1}
                        : x < w / 2 ? Color{1, 0, 0, 1}
                                    : Color{0, 0, 1, 1});
    t->Apply();
    return t;
}

TEST_F(OverlayTest, AvatarCropGivesA256SquareSprite) {
    bool called = false, ok = false;
    SpritePtr avatar;
    overlay->CropImage(Halves(1000, 1000), [&](bool success, SpritePtr sprite) {
        called = true;
        ok = success;
        avatar = sprite;
    });
    ASSERT_TRUE(called);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(avatar && avatar->texture);
    EXPECT_EQ(avatar->texture->width(), 256);
    EXPECT_EQ(avatar->texture->height(), 256);
    EXPECT_EQ(avatar->rect.width, 256.0f);
    EXPECT_EQ(avatar->rect.height, 256.0f);
    EXPECT_EQ(avatar->pivot.x, 0.5f);
    EXPECT_EQ(avatar->pivot.y, 0.5f);
    EXPECT_EQ(avatar->pixelsPerUnit, 100.0f);
    EXPECT_GT(avatar->texture->GetPixel(20, 128).r, 0.9f);
    EXPECT_GT(avatar->texture->GetPixel(236, 128).b, 0.9f);

    // A wide picture is cut to its centred square: the left quarter (red) is gone.
    overlay->CropImage(Halves(1000, 500), [&](bool, SpritePtr sprite) { avatar = sprite; });
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->texture->width(), 256);
    EXPECT_GT(avatar->texture->GetPixel(20, 128).r, 0.9f);   // source x 270: red
    EXPECT_GT(avatar->texture->GetPixel(236, 128).b, 0.9f);  // source x 730: blue
}

TEST_F(OverlayTest, CancelledOrEmptyCropReportsFalse) {
    CommanCanvas::cropView = [](Texture2DPtr, CommanCanvas::CropReport report) {
        report(false, nullptr);
    };
    int calls = 0;
    bool ok = true;
    SpritePtr avatar = Sprites::Placeholder("x");
    overlay->CropImage(Halves(64, 64), [&](bool success, SpritePtr sprite) {
        ++calls;
        ok = success;
        avatar = sprite;
    });
    CommanCanvas::cropView = nullptr;
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ok);
    EXPECT_EQ(avatar, nullptr);
    overlay->CropImage(nullptr, [&](bool success, SpritePtr) {
        ++calls;
        ok = success;
    });
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(ok);
}

TEST(ScaleTexture, SamplesAtPixelCorners) {
    auto source = std::make_shared<Texture2D>(2, 1);
    source->SetPixel(0, 0, Color::black());
    source->SetPixel(1, 0, Color::white());
    Texture2DPtr scaled = CommanCanvas::ScaleTexture(*source, 4, 1);
    ASSERT_TRUE(scaled);
    // Sample points 0, 0.25, 0.5, 0.75 of the width; pixel centres sit at 0.25 and 0.75.
    const float expected[] = {0.0f, 0.0f, 0.5f, 1.0f};
    for (int x = 0; x < 4; ++x) EXPECT_NEAR(scaled->GetPixel(x, 0).r, expected[x], 0.02f) << x;
}

}  // namespace
}  // namespace kq::test
