// What the services ask of the persistent overlay (loading screen, error box). The overlay canvas
// registers itself here; without one the requests still work and only log.
#pragma once

#include <functional>
#include <string>

namespace kq {

class Overlay {
  public:
    virtual ~Overlay() = default;
    virtual void OpenLoading() = 0;
    virtual void CloseLoading() = 0;
    // title "ERROR" or "OOPS!"; msg a JSON body (its "message" is shown) or a plain text.
    virtual void Error(const std::string& title, const std::string& msg) = 0;
    // The error box, and once it is closed a "Try again" button that runs `retry` (once).
    virtual void ErrorWithRetry(const std::string& title, const std::string& msg,
                                std::function<void()> retry) {
        (void)retry;
        Error(title, msg);
    }
    // Whether the error box is on screen.
    virtual bool ErrorOpen() const { return false; }

    // The registered overlay, null when there is none.
    static Overlay* Current();
    // The overlay registers itself when it becomes the single instance and unregisters when it
    // goes; unregistering an overlay that is not current does nothing.
    static void Register(Overlay* overlay);
    static void Unregister(Overlay* overlay);

    // Shortcuts that do nothing without an overlay (besides logging the error).
    static void ShowLoading();
    static void HideLoading();
    static void ShowError(const std::string& title, const std::string& msg);
    static void ShowError(const std::string& title, const std::string& msg,
                          std::function<void()> retry);
    static bool ErrorShowing();
};

}  // namespace kq
