// The overlay canvas: its operations, its per-frame connectivity check and the built overlay.
#include "services/ui/CommanCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIFactory.h"
#include "services/GlobalScript.h"
#include "services/OverlayLogic.h"
#include "services/SceneNames.h"
#include "services/rtl/RtlLabel.h"
#include "services/ui/NoConnectionHandler.h"
#include "services/ui/RotateObj.h"

namespace kq {

// --- Loading screen ---

void CommanCanvas::OpenLoading() {
    // The language index counts from 1, so index 1 reads data[0]; an index of 0 or past the end of
    // the list leaves the loading word as it was.
    const int index = GlobalScript::LanguageInd();
    const auto& languages = GlobalScript::languages;
    if (languages && index >= 1 && size_t(index) <= languages->data.size())
        SetRtlText(loadingText.get(), languages->data[size_t(index - 1)].languageLoadingText);
    if (GlobalScript::app_Translation) SetRandomLoadingText();
    // Shown last, so the screen appears with its new texts already in place.
    if (GameObject* screen = loadingScreen.get()) screen->SetActive(true);
}

void CommanCanvas::CloseLoading() {
    if (GameObject* screen = loadingScreen.get()) screen->SetActive(false);
}

bool CommanCanvas::loadingShown() const {
    // Reports the screen's own switch, the one OpenLoading and CloseLoading set, whatever the
    // state of its parents.
    const GameObject* screen = loadingScreen.get();
    return screen && screen->activeSelf();
}

void CommanCanvas::SetRandomLoadingText() {
    if (!GlobalScript::app_Translation) return;
    const LoadingStatments& s = GlobalScript::app_Translation->RegisterationPanels.Statements;
    // Pointers into the loaded translation avoid copying four strings to use one.
    const std::string* texts[] = {&s.text1, &s.text2, &s.text3, &s.text4};
    // The index has to stay within 0 to 3, the slots of the array above.
    SetRtlText(loadingStatmentText.get(), *texts[Random::Range(0, 4)]);
}

void CommanCanvas::LangugesetAppLoading() {
    // Uses the same 1-based index as OpenLoading but fills the statement label, leaving the
    // loading word alone.
    const int index = GlobalScript::LanguageInd();
    const auto& languages = GlobalScript::languages;
    if (languages && index >= 1 && size_t(index) <= languages->data.size())
        SetRtlText(loadingStatmentText.get(),
                   languages->data[size_t(index - 1)].languageLoadingStatment);
}

void CommanCanvas::LogOutLoading() {
    // Only the texts change here; showing the screen is left to OpenLoading.
    SetRtlText(loadingText.get(), "");
    if (GlobalScript::app_Translation)
        SetRtlText(loadingStatmentText.get(),
                   GlobalScript::app_Translation->RegisterationPanels.ExitPanels.leavingStatment);
}

void CommanCanvas::ResetAppLoading() {
    SetRtlText(loadingText.get(), "");
    if (GlobalScript::app_Translation)
        SetRtlText(restartAppBtnText.get(),
                   GlobalScript::app_Translation->mainMenuPanels.Settings.restartAppBtn_Text);
    // Runs with or without a translation, so a missing one costs the button its text but not the
    // restart.
    ClickToRestart();
}

void CommanCanvas::ClickToRestart() {
    // The overlay itself outlives the scene change, because Awake marks it as persistent.
    SceneManager::LoadSceneAsync(kSplashScene);
}

// --- Error box ---

void CommanCanvas::Error(const std::string& titleText, const std::string& msg) {
    SetRtlText(title.get(), titleText);
    // ErrorBoxMessage decides the wording first, so the long runs are broken in the text that is
    // really shown.
    SetRtlText(msgText.get(), BreakLongRuns(ErrorBoxMessage(msg)));
    if (GameObject* box = ErroeMsg.get()) box->SetActive(true);
}

void CommanCanvas::ErrorWithRetry(const std::string& titleText, const std::string& msg,
                                  std::function<void()> retry) {
    Error(titleText, msg);
    // Error does not touch the stored retry, so one that is still pending stays through a plain
    // Error and is offered when that box closes.
    retry_ = std::move(retry);
}

bool CommanCanvas::ErrorOpen() const {
    GameObject* box = ErroeMsg.get();
    // Asks about the whole hierarchy, unlike loadingShown: a box under an inactive parent does not
    // count as open.
    return box && box->activeInHierarchy();
}

void CommanCanvas::CloseError() {
    if (GameObject* box = ErroeMsg.get()) box->SetActive(false);
    // Without a retry, closing only hides the box. With one, the button appears and the retry
    // stays stored until it is pressed.
    if (!retry_) return;
    if (GameObject* again = tryAgainBtn.get()) {
        // The button is usually still inactive here, so the search has to include inactive
        // children. The text is set at each showing to follow the current direction.
        if (Text* label = again->GetComponentInChildren<Text>(true))
            SetRtlText(label, GlobalScript::RightToLeft() ? "حاول مرة أخرى" : "Try again");
        again->SetActive(true);
    }
}

void CommanCanvas::ClickToTryAgain() {
    if (GameObject* again = tryAgainBtn.get()) again->SetActive(false);
    // The retry is moved out and the field cleared before the call, because the retry may fail at
    // once and store a new one through ErrorWithRetry; clearing afterwards would erase it.
    std::function<void()> retry = std::move(retry_);
    retry_ = nullptr;
    if (retry) retry();
}

// --- Splash and camera ---

void CommanCanvas::CloseSplash() {
    GameObject* splash = SplashScreen.get();
    if (!splash) return;
    // The tween callbacks run in later frames and hold checked references, so a splash destroyed
    // in the meantime is skipped rather than touched.
    Ref<GameObject> target(splash);
    kq::Sequence* sequence = Tweens::Sequence(this);
    // The fade needs a CanvasGroup; without one the splash stays as it is for the interval and is
    // then switched off.
    if (CanvasGroup* group = splash->GetComponent<CanvasGroup>()) {
        group->blocksRaycasts = false;  // a fading cover no longer takes the screen's taps
        Ref<CanvasGroup> g(group);
        Tween* fade = Tweens::To<float>([g] { return g.get() ? g->alpha : 0.0f; },
                                        [g](float a) {
                                            if (CanvasGroup* cg = g.get()) cg->alpha = a;
                                        },
                                        0.0f, 0.3f, group)
                          ->SetEase(Ease::Linear);
        sequence->Insert(0, fade);
    }
    sequence->AppendInterval(0.3f);
    // Appended last, so the object goes inactive after the fade and the pause, not in the middle
    // of them.
    sequence->AppendCallback([target] {
        if (GameObject* s = target.get()) s->SetActive(false);
    });
}

void CommanCanvas::SetCamera(Camera* cam) {
    // The overlay stays drawn over every scene; the camera serves its screen conversions.
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->worldCamera = cam;
}

// --- Avatar crop ---

Texture2DPtr CommanCanvas::ScaleTexture(const Texture2D& source, int targetWidth,
                                        int targetHeight) {
    // A size of zero or less gives null, which also keeps the divisions below away from zero.
    if (targetWidth <= 0 || targetHeight <= 0) return nullptr;
    auto result = std::make_shared<Texture2D>(targetWidth, targetHeight);
    const int count = targetWidth * targetHeight;
    for (int i = 0; i < count; ++i) {
        // One counter walks the rows: at a width of 256, i = 300 is x = 44, y = 1.
        const int x = i % targetWidth, y = i / targetWidth;
        // Coordinates are fractions of the target size: in a 256 x 256 result, pixel (128, 64)
        // samples (0.5, 0.25). The two axes scale separately, so a source that is not square comes
        // out stretched; the fallback crops run CentredSquare first for that reason.
        result->SetPixel(
            x, y,
            source.GetPixelBilinear(float(x) / float(targetWidth), float(y) / float(targetHeight)));
    }
    result->Apply();
    return result;
}

Texture2DPtr CommanCanvas::CentredSquare(const Texture2D& source) {
    // The shorter side sets the square, so it fits inside the picture and no pixel is read from
    // outside.
    const int side = std::min(source.width(), source.height());
    if (side <= 0) return nullptr;
    // The surplus is split evenly: 1920 x 1080 gives a side of 1080 with x0 = 420 and y0 = 0. An
    // odd surplus rounds down, leaving the extra pixel on the far side.
    const int x0 = (source.width() - side) / 2, y0 = (source.height() - side) / 2;
    auto square = std::make_shared<Texture2D>(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) square->SetPixel(x, y, source.GetPixel(x0 + x, y0 + y));
    square->Apply();
    return square;
}

void CommanCanvas::CropImage(Texture2DPtr texture, std::function<void(bool, SpritePtr)> callback) {
    // Every outcome passes through this one report: a usable crop is scaled to 256 x 256 and
    // handed over as a sprite, anything else becomes false with a null sprite. It owns a copy of
    // the callback, so a crop view can keep it and answer after this function has returned.
    CropReport report = [callback](bool ok, Texture2DPtr cropped) {
        if (ok && cropped && cropped->width() > 0 && cropped->height() > 0) {
            Texture2DPtr scaled = ScaleTexture(*cropped, 256, 256);
            SpritePtr sprite =
                Sprite::Create(scaled, Rect{0, 0, float(scaled->width()), float(scaled->height())},
                               {0.5f, 0.5f}, 100.0f);
            if (callback) callback(true, sprite);
        } else if (callback) {
            callback(false, nullptr);
        }
    };
    if (!texture || texture->width() <= 0 || texture->height() <= 0) {
        Debug::LogWarning("CropImage: no picture to crop");
        // The caller is told of the failure too, so it is not left waiting for an answer.
        report(false, nullptr);
        return;
    }
    // An installed crop view decides when to report. Without one the centred square is taken at
    // once, and a null square is reported as a failure.
    if (cropView) {
        cropView(texture, report);
    } else {
        Texture2DPtr square = CentredSquare(*texture);
        report(square != nullptr, square);
    }
}

// --- Engine callbacks ---

void CommanCanvas::Awake() {
    CommanCanvas* live = Instance.get();
    if (live && live != this) {
        // A later scene's copy checks once on behalf of the live overlay (so the time scale
        // saved on going offline is the live one's), then removes itself.
        live->InternetCheck();
        Destroy(gameObject());
        return;
    }
    InternetCheck();
    // Set during Awake because later copies and CreateCommanCanvas both find the live overlay
    // through it.
    Instance = this;
    DontDestroyOnLoad(gameObject());
    Overlay::Register(this);
}

void CommanCanvas::Start() {
    SetCanvas();
}

void CommanCanvas::Update() {
    InternetCheck();
    // SetCanvas records the size it fitted, so the canvas is fitted again only after the screen
    // changes, for example when it is rotated.
    if (Screen::width != fittedWidth_ || Screen::height != fittedHeight_) SetCanvas();
}

void CommanCanvas::OnDestroy() {
    // By now the live overlay's own Instance reads as null (it is being destroyed): a copy is
    // told apart by a live Instance that is not this one. Unregistering is a no-op for a copy.
    if (Instance.get() && Instance.get() != this) return;
    // Only the live overlay gets this far, so the instance and its registration end together and a
    // new overlay can take the place.
    Instance = nullptr;
    Overlay::Unregister(this);
}

void CommanCanvas::InternetCheck() {
    // Runs before the panel is looked up, so connectivity is still followed when there is no
    // panel. The panel is touched only on a change of state, not in every frame that stays online
    // or offline.
    const ConnectivityChange change = InternetAvailabilityCheck(currentTimescale);
    GameObject* panel = internetConnectionPanel.get();
    if (!panel) return;
    if (change == ConnectivityChange::WentOffline) panel->SetActive(true);
    if (change == ConnectivityChange::CameBack) panel->SetActive(false);
}

void CommanCanvas::SetCanvas() {
    // Recorded first, so the comparison in Update holds from the next frame on.
    fittedWidth_ = Screen::width;
    fittedHeight_ = Screen::height;
    // A width of 0 counts as 1, which keeps the ratio finite.
    const int w = std::max(1, Screen::width), h = Screen::height;
    // Height over width, so a portrait 1080 x 1920 screen gives about 1.78. The ratio only feeds
    // the log line; the match mode is chosen from the two sizes.
    const float ratio = float(h) / float(w);
    if (auto* scaler = GetComponent<CanvasScaler>()) {
        scaler->screenMatchMode = CanvasShouldShrink(w, h) ? CanvasScaler::ScreenMatchMode::Shrink
                                                           : CanvasScaler::ScreenMatchMode::Expand;
    }
    // Comes after the match mode is set, so the root rect is worked out with the new mode.
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->UpdateRootRect();
    Debug::Log("Aspect Ratio:" + std::to_string(ratio) + " " + AspectRatioClass(ratio));
}

// --- The built overlay ---

namespace {

SpritePtr Panel(int w, int h, SpriteShape shape = SpriteShape::RoundedRect) {
    // The recipe keeps its default colour; callers put the colour on the image or the button
    // instead.
    SpriteRecipe recipe;
    recipe.shape = shape;
    recipe.width = w;
    recipe.height = h;
    return Sprites::Generate(recipe);
}

Text* Label(Transform* parent, const std::string& name, const std::string& text, int size,
            Vector2 box, Vector2 pos, Color color, bool bold = false) {
    Text* label = ui::CreateText(parent, name, text, size, box, pos, color);
    label->fontStyle = bold ? FontStyle::Bold : FontStyle::Normal;
    // Labels ignore taps, so a caption lying over a button does not take the press from it.
    label->raycastTarget = false;
    label->resizeTextForBestFit = true;
    // Long text may shrink to half its size, but not below 12: a size of 46 can go down to 23, and
    // the floor matters only for sizes under 24.
    label->resizeTextMinSize = std::max(12, size / 2);
    label->resizeTextMaxSize = size;
    return label;
}

Image* FullScreen(Transform* parent, const std::string& name, Color color) {
    Image* image = ui::CreateImage(parent, name, color);
    ui::Stretch(image->rectTransform());
    return image;
}

}  // namespace

CommanCanvas* CreateCommanCanvas() {
    const Color ink{0.13f, 0.12f, 0.2f, 1};
    const Color accent{0.36f, 0.27f, 0.85f, 1};
    // Paired with EndBuild below: the tree is built, its fields are wired and its hidden parts are
    // switched off between the two.
    Engine::BeginBuild();
    Canvas* canvas = ui::CreateCanvas("CommanCanvas", 1000);
    // Later children of the root are drawn over earlier ones, so the order of creation below is
    // the stacking order, from the splash at the bottom to the error box on top.
    Transform* root = canvas->transform();
    auto* overlay = canvas->gameObject()->AddComponent<CommanCanvas>();

    // The splash picture, over the first scene until CloseSplash.
    Image* splash = FullScreen(root, "SplashScreen", {0.16f, 0.13f, 0.42f, 1});
    // CloseSplash fades this group; without it the picture would vanish in one step.
    splash->gameObject()->AddComponent<CanvasGroup>();
    Image* logo = ui::CreateImage(splash->transform(), "Logo", {1.0f, 0.78f, 0.2f, 1}, {360, 360},
                                  {0, 220}, Panel(360, 360, SpriteShape::Star));
    logo->raycastTarget = false;
    Label(splash->transform(), "AppName", "Kivoquest", 110, {900, 160}, {0, -80}, Color::white(),
          true);
    overlay->SplashScreen = splash->gameObject();

    // An empty full-screen holder, stacked above the splash and below the loading screen.
    RectTransform* legal = ui::CreateRect("LegalPages", root);
    ui::Stretch(legal);
    overlay->legalPagesRoot = legal;

    // Loading screen: a spinner, the loading word and a statement.
    Image* loading = FullScreen(root, "LoadingScreen", {0.1f, 0.09f, 0.25f, 0.94f});
    Image* spinner = ui::CreateImage(loading->transform(), "LoadingSpinner", {1.0f, 0.78f, 0.2f, 1},
                                     {200, 200}, {0, 220}, Panel(200, 200, SpriteShape::Ring));
    spinner->raycastTarget = false;
    // A dot on the ring shows it turning.
    ui::CreateImage(spinner->transform(), "SpinnerDot", {1.0f, 0.45f, 0.3f, 1}, {56, 56}, {0, 72},
                    Panel(56, 56, SpriteShape::Circle))
        ->raycastTarget = false;
    auto* spin = spinner->gameObject()->AddComponent<RotateObj>();
    spin->speed = -6.0f;
    overlay->loadingText = Label(loading->transform(), "LoadingText", "Loading", 72, {960, 130},
                                 {0, 10}, Color::white(), true);
    overlay->loadingStatmentText = Label(loading->transform(), "LoadingStatmentText", "", 44,
                                         {920, 330}, {0, -230}, {0.85f, 0.85f, 0.95f, 1});
    overlay->loadingScreen = loading->gameObject();

    // No-connection panel with its texts and the restart button.
    Image* offline = FullScreen(root, "InternetConnectionPanel", {0.97f, 0.96f, 1.0f, 1});
    SpriteRecipe warn;
    warn.shape = SpriteShape::Circle;
    warn.color = {0.92f, 0.3f, 0.3f, 1};
    warn.glyph = "!";
    warn.width = warn.height = 260;
    ui::CreateImage(offline->transform(), "NoInternetIcon", Color::white(), {260, 260}, {0, 420},
                    Sprites::Generate(warn))
        ->raycastTarget = false;
    auto* texts = offline->gameObject()->AddComponent<NoConnectionHandler>();
    texts->oppsText = Label(offline->transform(), "OppsText", "OOPS!", 96, {900, 140}, {0, 170},
                            {0.92f, 0.3f, 0.3f, 1}, true);
    texts->noInternetText = Label(offline->transform(), "NoInternetText", "No internet connection",
                                  56, {940, 110}, {0, 20}, ink, true);
    texts->noInternetText2 = Label(offline->transform(), "NoInternetText2",
                                   "Please check your connection. The app goes on when it is back.",
                                   40, {900, 200}, {0, -140}, {0.35f, 0.34f, 0.45f, 1});
    Button* restart = ui::CreateButton(offline->transform(), "RestartAppBtn", "Restart", {520, 140},
                                       {0, -420}, accent);
    restart->targetGraphic->color = accent;
    // The cast is unchecked, so it relies on CreateButton giving the button an Image as its target
    // graphic; the other buttons below rely on the same.
    static_cast<Image*>(restart->targetGraphic.get())->sprite = Panel(520, 140);
    // The click listeners share this checked reference, so a press does nothing once the overlay
    // is gone.
    Ref<CommanCanvas> self(overlay);
    restart->onClick.AddListener([self] {
        if (CommanCanvas* c = self.get()) c->ClickToRestart();
    });
    overlay->RestartAppBtn = restart->gameObject();
    // Kept so that ResetAppLoading can put the translated text on the button.
    overlay->restartAppBtnText = restart->GetComponentInChildren<Text>();
    overlay->internetConnectionPanel = offline->gameObject();

    // "Try again" after a failed start, over the splash picture and under the error box.
    Button* again =
        ui::CreateButton(root, "TryAgainBtn", "Try again", {520, 140}, {0, -560}, accent);
    static_cast<Image*>(again->targetGraphic.get())->sprite = Panel(520, 140);
    again->onClick.AddListener([self] {
        if (CommanCanvas* c = self.get()) c->ClickToTryAgain();
    });
    // Hidden at the end of the build; CloseError shows it when a retry is stored, and a press
    // hides it again.
    overlay->tryAgainBtn = again->gameObject();

    // Error box over everything: title, message, close button.
    Image* error = FullScreen(root, "ErroeMsg", {0, 0, 0, 0.55f});
    Image* box = ui::CreateImage(error->transform(), "ErrorBox", Color::white(), {920, 760}, {},
                                 Panel(920, 760));
    overlay->title = Label(box->transform(), "Title", "ERROR", 80, {820, 130}, {0, 270},
                           {0.88f, 0.25f, 0.28f, 1}, true);
    overlay->msgText = Label(box->transform(), "MsgText", "", 46, {820, 360}, {0, 20}, ink);
    Button* close =
        ui::CreateButton(box->transform(), "CloseErrorBtn", "OK", {420, 130}, {0, -270}, accent);
    static_cast<Image*>(close->targetGraphic.get())->sprite = Panel(420, 130);
    close->onClick.AddListener([self] {
        if (CommanCanvas* c = self.get()) c->CloseError();
    });
    // The field holds the full-screen cover, not the inner box, so one switch shows or hides the
    // dimming and the box together.
    overlay->ErroeMsg = error->gameObject();

    // These four start hidden and are shown on demand; the splash stays active to cover the first
    // scene.
    loading->gameObject()->SetActive(false);
    offline->gameObject()->SetActive(false);
    error->gameObject()->SetActive(false);
    again->gameObject()->SetActive(false);
    Engine::EndBuild();
    // Returns the registered instance rather than the object just built: if an overlay was already
    // live, the new one removes itself in Awake and the caller gets the older one.
    return CommanCanvas::Instance.get();
}

}  // namespace kq
