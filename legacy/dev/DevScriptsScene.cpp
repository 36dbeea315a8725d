// The developer scene: its objects, the two pictures drawn in code, and the service addresses.
#include "legacy/dev/DevScriptsScene.h"

#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "legacy/LegacyScene.h"
#include "legacy/dev/DataLoader.h"
#include "legacy/dev/EmptyScripts.h"
#include "legacy/dev/Temp_1.h"
#include "legacy/dev/Test.h"
#include "services/ui/UiKit.h"

namespace kq {

using namespace kit;

// Builds the scene in code: a camera, a canvas with two generated pictures and a country label,
// then one object per developer component. The pictures and the label are created first because
// Test and DataLoader are given pointers to them. Register only stores the builder under the
// scene's name, so serverBase is read when the scene is built and must be set by then.
void DevScriptsScene::Build() {
    const std::string root = ServiceRoot(serverBase);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->backgroundColor = Palette::page;
    Canvas* canvas = ui::CreateCanvas("DevScriptsCanvas");
    Transform* c = canvas->transform();
    Label("DevScriptsHeading", c, "Developer scripts", 64, Palette::brandDark,
          TextAnchor::MiddleCenter, Spot::At({0.5f, 1}, {0, -140}, {1000, 120}));
    // The two pictures the uploads send: a shield for "warrior" and a plain badge.
    Image* first = Fill("imageSprite", c, Color::white(), Spot::Centre({-250, 350}, {400, 400}));
    first->sprite = Sprites::Generate({SpriteShape::RoundedRect, Color{0.75f, 0.2f, 0.2f, 1},
                                       "\u2694", Color::white(), 256, 256});
    Image* second = Fill("imageSprite2", c, Color::white(), Spot::Centre({250, 350}, {400, 400}));
    second->sprite = Sprites::Generate(
        {SpriteShape::Circle, Color{0.2f, 0.5f, 0.8f, 1}, "\u2605", Color::white(), 256, 256});
    // Starts empty; DataLoader fills it once its download has ended, from the answer or from its
    // built-in document.
    Text* country = Label("CountryName", c, "", 56, Palette::ink, TextAnchor::MiddleCenter,
                          Spot::Centre({0, -100}, {1000, 120}));

    auto* test = GameObject::Create("Test")->AddComponent<Test>();
    // Test reads these fields in its Start, so they have to be set before that runs.
    test->imageSprite = first;
    test->imageSprite2 = second;
    // The path is appended without a separator, so root has to end in a slash.
    test->serverUrl = root + "test/upload";
    auto* loader = GameObject::Create("DataLoader")->AddComponent<DataLoader>();
    loader->OriginalJsonSite = root + "geo/json";
    loader->CountryName = country;
    // Starts a background thread in its Start, which is stopped and joined when the component is
    // destroyed.
    GameObject::Create("Temp_1")->AddComponent<Temp_1>();
    // This and the next two components have no behaviour of their own; they only need to exist in
    // the scene.
    GameObject::Create("T_Temp")->AddComponent<T_Temp>();
    GameObject::Create("Test_Folder_Script")->AddComponent<Test_Folder_Script>();
    GameObject::Create("DotTrailGameManager")->AddComponent<DotTrailGameManager>();
}

void DevScriptsScene::Register() {
    SceneManager::AddScene(kDevScriptsScene, [] { Build(); });
}

}  // namespace kq
