// The splash and registration scene builders.
#include "screens/registration/RegistrationScenes.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "screens/registration/FirstScreensHandler.h"
#include "screens/registration/FormLayoutAids.h"
#include "screens/registration/LanguageFirstHandler.h"
#include "screens/registration/PanelBuilders.h"
#include "screens/registration/RegistrationHandler.h"
#include "screens/registration/SplashFlow.h"
#include "screens/registration/SplashHandler.h"
#include "screens/registration/WalkThroughHandler.h"
#include "services/ApiHandler.h"
#include "services/FirebaseHandler.h"
#include "services/ui/CommanCanvas.h"
#include "services/ui/LegalPages.h"
#include "services/ui/UiKit.h"

namespace kq {

using namespace kit;

namespace {

// The client and the analytics link live across scenes; the first scene makes them when nothing
// made them before. The analytics link fetches the push token that "add-user-device" sends.
void EnsureApiHandler() {
    // Tested separately from the client below, so a client that already exists does not keep the
    // analytics link from being made.
    if (!FirebaseHandler::Instance())
        GameObject::Create("FirebaseHandler")->AddComponent<FirebaseHandler>();
    // An existing client keeps the address it has; serverBase counts only when the client is
    // created here. A test that wants another server must set it before the first scene is built.
    if (ApiHandler::Instance()) return;
    GameObject* object = GameObject::Create("ApiHandler");
    auto* api = object->AddComponent<ApiHandler>();
    api->baseUrl = RegistrationScenes::serverBase;
}

// Each scene builds its own camera; the background colour is the one thing that differs between
// the two.
GameObject* MainCamera(Color background) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->backgroundColor = background;
    return cam;
}

}  // namespace

// The services come first, so they exist before SplashHandler is added at the end.
void RegistrationScenes::BuildSplash() {
    EnsureApiHandler();
    MainCamera(Palette::brand);
    CreateCommanCanvas();
    Canvas* canvas = ui::CreateCanvas("SplashCanvas");
    Transform* c = canvas->transform();
    Panel("SplashBackground", c, Palette::brand);
    // The logo spans y = -50 to 370 around the screen centre and the title -230 to -90, which
    // leaves 40 between them.
    Image* logo =
        Fill("SplashLogo", c, Color::white(), Spot::At({0.5f, 0.5f}, {0, 160}, {420, 420}));
    // The logo is generated, a 256-pixel circle with a letter, so this scene needs no picture file
    // for it.
    logo->sprite =
        Sprites::Generate({SpriteShape::Circle, Palette::accent, "K", Color::white(), 256, 256});
    Text* name = Label("SplashTitle", c, "Kivoquest", 96, Color::white(), TextAnchor::MiddleCenter,
                       Spot::At({0.5f, 0.5f}, {0, -160}, {900, 140}));
    name->fontStyle = FontStyle::Bold;
    GameObject* splash = GameObject::Create("Splash");
    splash->AddComponent<SplashHandler>();
    splash->AddComponent<DemoIF>();
}

void RegistrationScenes::BuildRegistration() {
    EnsureApiHandler();
    MainCamera(Palette::page);
    // Normally the splash made it; a scene opened on its own (log-out, tests) makes it here.
    if (!CommanCanvas::Instance) CreateCommanCanvas();
    Canvas* canvas = ui::CreateCanvas("RegistrationCanvas");
    Transform* c = canvas->transform();
    // Handed to the walkthrough and the hub, which take the canvas rectangle as well as a parent.
    RectTransform* screen = canvas->rectTransform();
    Panel("RegistrationBackground", c, Palette::page);

    // The entry object sits outside the canvas and receives the three panels as they are built;
    // each builder returns the handler to link.
    auto* entry = GameObject::Create("FirstScreens")->AddComponent<FirstScreensHandler>();
    entry->languagePanel = regscene::BuildLanguagePanel(c);
    entry->walkThroughPanel = regscene::BuildWalkThrough(c, screen);
    entry->registrationHandler = regscene::BuildHub(c, screen);
    // The terms and EULA pages live on the overlay, once, so that every scene can open them.
    CommanCanvas* overlay = CommanCanvas::Instance.get();
    // There are three cases. An overlay without terms gets the pages built under its root, an
    // overlay that already has them is left alone, so re-entering the scene makes no second set,
    // and without an overlay the pages go on this scene's canvas.
    if (overlay && overlay->legalPagesRoot && !overlay->termsAndCondition) {
        regscene::BuildLegalPages(overlay->legalPagesRoot.get());
        // The builder returns nothing; the pages are picked up from the LegalPages statics, so
        // these two lines must follow the call.
        overlay->termsAndCondition = LegalPages::terms.get();
        overlay->eulaHandler = LegalPages::eula.get();
    } else if (!overlay) {
        regscene::BuildLegalPages(c);
    }
}

// May be called repeatedly: a name already in the table keeps its entry. The builders are passed
// as functions and do not run here.
void RegistrationScenes::Register() {
    if (!SceneManager::HasScene(kSplashScene)) SceneManager::AddScene(kSplashScene, BuildSplash);
    if (!SceneManager::HasScene(kRegistrationScene))
        SceneManager::AddScene(kRegistrationScene, BuildRegistration);
}

}  // namespace kq
