// The application as a whole: quitting and the input focus.
#pragma once

namespace kq {

class Application {
  public:
    // Asks the program to end after the current frame.
    static void Quit();
    static bool quitRequested();
    static void ClearQuit();

    // Whether the app has the input focus; a change tells every live component
    // (OnApplicationFocus), on active objects only.
    static bool isFocused();
    static void SetFocus(bool focused);

    // Developer-only controls of the scenes (level skips and the like) show only when the program
    // runs with --dev-controls; otherwise they exist but stay hidden.
    static bool developerControls();
    static void SetDeveloperControls(bool shown);
};

}  // namespace kq
