// The registered overlay.
#include "services/Overlay.h"

#include "engine/core/Log.h"

namespace kq {
namespace {
// Keeps a plain, non-owning pointer to one overlay and forwards the static shortcuts to it, so an
// overlay must unregister before it is destroyed.
Overlay* current = nullptr;
}  // namespace

Overlay* Overlay::Current() {
    return current;
}
void Overlay::Register(Overlay* overlay) {
    current = overlay;
}
void Overlay::Unregister(Overlay* overlay) {
    // When a newer overlay has already registered, the older one's late call must not clear it.
    if (current == overlay) current = nullptr;
}
void Overlay::ShowLoading() {
    if (current) current->OpenLoading();
}
void Overlay::HideLoading() {
    if (current) current->CloseLoading();
}
void Overlay::ShowError(const std::string& title, const std::string& msg) {
    if (current) {
        current->Error(title, msg);
    } else {
        // The message may be a server body: only the title reaches the log.
        Debug::LogWarning("error box without an overlay: " + title);
    }
}

void Overlay::ShowError(const std::string& title, const std::string& msg,
                        std::function<void()> retry) {
    // Without an overlay the plain version logs the title, and retry is dropped unrun.
    if (current)
        current->ErrorWithRetry(title, msg, std::move(retry));
    else
        ShowError(title, msg);
}
bool Overlay::ErrorShowing() {
    return current && current->ErrorOpen();
}

}  // namespace kq
