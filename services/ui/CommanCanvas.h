// The app's persistent overlay: loading screen, error box, no-connection panel (and the offline
// time stop), splash picture, restart, the legal-page presenters' place and the avatar crop.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "services/Overlay.h"

namespace kq {

class CommanCanvas : public Behaviour, public Overlay {
  public:
    // The live overlay: set by the first one created; null before and after it.
    static inline Ref<CommanCanvas> Instance;

    // Legal-page presenters placed on the overlay by the registration scene (their classes
    // live with the screens); `legalPagesRoot` is where they put their pages.
    Ref<Behaviour> termsAndCondition;
    Ref<Behaviour> eulaHandler;
    Ref<RectTransform> legalPagesRoot;

    Ref<GameObject> ErroeMsg;
    Ref<Text> title;
    Ref<Text> msgText;
    Ref<GameObject> loadingScreen;
    Ref<GameObject> internetConnectionPanel;
    Ref<Text> loadingText;
    Ref<Text> loadingStatmentText;
    Ref<Text> restartAppBtnText;
    Ref<GameObject> SplashScreen;  // carries a CanvasGroup
    Ref<GameObject> RestartAppBtn;
    float currentTimescale = 1.0f;

    // The image-cropping view: given the picture, it reports (ok, cropped picture). The default
    // takes the largest centred square at once (a fixed 1:1 selection, zoomed to fit); tests and
    // a platform cropper may replace it.
    using CropReport = std::function<void(bool ok, Texture2DPtr cropped)>;
    using CropView = std::function<void(Texture2DPtr picture, CropReport report)>;
    static inline CropView cropView;

    // --- Loading screen ---
    void OpenLoading() override;
    void CloseLoading() override;
    void SetRandomLoadingText();
    void LangugesetAppLoading();
    void LogOutLoading();
    void ResetAppLoading();
    bool loadingShown() const;
    // --- Restart: loads "0-Splash" ---
    void ClickToRestart();
    // --- Error box: title and the JSON body's "message", or the text itself ---
    void Error(const std::string& title, const std::string& msg) override;
    void ErrorWithRetry(const std::string& title, const std::string& msg,
                        std::function<void()> retry) override;
    bool ErrorOpen() const override;
    void CloseError();
    // The "Try again" button offered after an error box with a retry; it runs the retry once.
    Ref<GameObject> tryAgainBtn;
    void ClickToTryAgain();
    // --- Splash and camera ---
    void CloseSplash();
    void SetCamera(Camera* cam);
    // --- Avatar crop: a 256 x 256 sprite (pivot at the centre, 100 pixels per unit), or
    // (false, null) when the crop is cancelled or fails ---
    void CropImage(Texture2DPtr texture, std::function<void(bool, SpritePtr)> callback);
    // Bilinear resample to the given size, sampling at pixel corners (x / width, y / height).
    static Texture2DPtr ScaleTexture(const Texture2D& source, int targetWidth, int targetHeight);

    // The largest centred square of a picture (null for an empty one).
    static Texture2DPtr CentredSquare(const Texture2D& source);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    std::function<void()> retry_;
    void InternetCheck();
    void SetCanvas();
    // The screen size SetCanvas last fitted the canvas to: a change sets it again.
    int fittedWidth_ = 0, fittedHeight_ = 0;
};

// Builds the overlay as the first scene holds it: a persistent canvas "CommanCanvas" drawn over
// every scene, with "SplashScreen", "LegalPages", "LoadingScreen", "InternetConnectionPanel" and
// "ErroeMsg" (with "Title", "MsgText", "CloseErrorBtn"); the splash shows, the rest is hidden.
// A second call while an overlay lives makes a copy that checks the connection once and removes
// itself. Returns the live overlay.
CommanCanvas* CreateCommanCanvas();

}  // namespace kq
