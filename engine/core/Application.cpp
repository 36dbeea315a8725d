// The application's quit request and focus.
#include "engine/core/Application.h"

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace kq {

namespace {
// Keeps the quit request, the focus and the developer switch as state shared by the whole program.
// Quitting only raises a flag, which stays up until it is cleared.
bool quit = false;
bool focused = true;
bool developer = false;
}  // namespace

bool Application::developerControls() {
    return developer;
}
void Application::SetDeveloperControls(bool shown) {
    developer = shown;
}

void Application::Quit() {
    quit = true;
}

bool Application::quitRequested() {
    return quit;
}

void Application::ClearQuit() {
    quit = false;
}

bool Application::isFocused() {
    return focused;
}

void Application::SetFocus(bool value) {
    if (focused == value) return;
    // Stored before the calls, so a handler that asks isFocused sees the new value.
    focused = value;
    std::vector<Ref<Component>> targets;
    for (Component* c : GameObject::FindObjectsOfType<Component>()) targets.emplace_back(c);
    // Each reference is looked up again just before its call, and a null one is skipped.
    for (const Ref<Component>& ref : targets)
        if (Component* c = ref.get())
            Engine::Guarded("OnApplicationFocus", c, [&] { c->OnApplicationFocus(value); });
}

}  // namespace kq
