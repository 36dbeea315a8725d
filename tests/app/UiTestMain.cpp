// The kivoquest program with the widget test scene first, for script runs in tests (headless and
// in a real X window).
#include "TestScene.h"
#include "app/Program.h"
#include "app/SceneTable.h"
#include "engine/core/SceneManager.h"

int main(int argc, char** argv) {
    return kq::app::RunProgram(argc, argv, [] {
        kq::SceneManager::AddScene(kq::test::kWidgetScene, kq::test::BuildWidgetScene);
        kq::app::RegisterScenes();
    });
}
