// The older share screen.
#include "legacy/ShareScreenScript.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/kits/Kits.h"
#include "legacy/FacebookManager.h"

namespace kq {

// Sends the app's link and message out by two routes: a coroutine that hands them to the share kit
// for one target package, or a direct call to FacebookManager. OnApplicationFocus keeps isFocus
// current, and the coroutine polls that flag to decide when to clear isProcessing.
void ShareScreenScript::Awake() {
    if (!instance) instance = this;
    isFocus = Application::isFocused();
}

void ShareScreenScript::OnApplicationFocus(bool focus) {
    isFocus = focus;
}

void ShareScreenScript::WhatsAppShare() {
    StartCoroutine(ShareTextInAnroid("com.whatsapp"));
}

void ShareScreenScript::FacebookShare() {
    FacebookManager::Instance()->Share("Kivoquest", appURL, message);
}

Routine ShareScreenScript::ShareTextInAnroid(std::string _packageName) {
    kits::ShareRequest request;
    request.subject = "Kivoquest";
    request.text = appURL + "\n" + message;
    request.title = "Share your high score";
    request.targetPackage = _packageName;
    isProcessing = true;
    kits::Kits::Share().Share(request, [](kits::ShareResult, const std::string& target) {
        Debug::Log("shared to " + target);
    });
    // A share sheet takes the focus; the screen is done once the app has it again.
    WaitUntil focused{[self = Ref<ShareScreenScript>(this)] {
        ShareScreenScript* s = self.get();
        // A null Ref counts as done, so the wait ends instead of reading isFocus through it.
        return !s || s->isFocus;
    }};
    co_await focused;
    isProcessing = false;
}

}  // namespace kq
