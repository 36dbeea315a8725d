// A small scene that tells the user the app's screens are not built yet.
#include "app/Program.h"
#include "app/SceneTable.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIFactory.h"

namespace kq::app {

// Builds a camera and a canvas whose root transform parents three texts. The last one shows the
// server address, read from the program's options when the scene is built.
void BuildPlaceholderScene() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->backgroundColor = Color::FromRGBA(32, 40, 64);
    Canvas* canvas = ui::CreateCanvas("Canvas");
    Transform* root = canvas->transform();
    Text* title =
        ui::CreateText(root, "Title", "Kivoquest", 120, {1000, 200}, {0, 300}, Color::white());
    title->fontStyle = FontStyle::Bold;
    ui::CreateText(root, "Message", "The app's screens are not built yet.", 52, {1000, 300}, {0, 0},
                   Color::FromRGBA(220, 225, 235));
    // RunProgram fills in an empty server before any scene is registered, so this fallback matters
    // only when the scene is built without that step.
    std::string server = CurrentOptions().server.empty() ? kDefaultServer : CurrentOptions().server;
    ui::CreateText(root, "Server", "Server: " + server, 34, {1000, 120}, {0, -250},
                   Color::FromRGBA(160, 170, 190));
}

}  // namespace kq::app
