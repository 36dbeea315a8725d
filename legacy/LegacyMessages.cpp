// The older shell's messages for failed requests.
#include "legacy/LegacyMessages.h"

#include "engine/store/PlayerPrefs.h"
#include "legacy/LegacyRequest.h"
#include "services/OverlayLogic.h"

namespace kq {

namespace {

// Before a language is chosen the stored direction is empty and the shared texts are English;
// these are their Arabic twins.
constexpr const char* kNoConnectionArabic =
    "\u062A\u0639\u0630\u0631 \u0627\u0644\u0627\u062A\u0635\u0627\u0644 "
    "\u0628\u0627\u0644\u062E\u0627\u062F\u0645. \u062A\u062D\u0642\u0642 \u0645\u0646 "
    "\u0627\u062A\u0635\u0627\u0644\u0643 \u0648\u062D\u0627\u0648\u0644 \u0645\u0631\u0629 "
    "\u0623\u062E\u0631\u0649.";
constexpr const char* kServerErrorArabic =
    "\u062D\u062F\u062B \u062E\u0637\u0623 \u0641\u064A \u0627\u0644\u062E\u0627\u062F\u0645. "
    "\u064A\u0631\u062C\u0649 \u0627\u0644\u0645\u062D\u0627\u0648\u0644\u0629 "
    "\u0644\u0627\u062D\u0642\u064B\u0627.";

}  // namespace

std::string LegacyFailureText(const LegacyReply& reply, const std::string& serverText) {
    if (!reply.op || reply.connectionFailed()) return NoConnectionText();
    return ServerSentence(serverText, ServerErrorText());
}

std::string ListFailureText(ListFailure failure) {
    if (failure == ListFailure::None) return "";
    return failure == ListFailure::NoConnection ? NoConnectionText() : ServerErrorText();
}

std::string ListFailureTwinText(ListFailure failure) {
    if (failure == ListFailure::None || PlayerPrefs::GetInt("language") != 0) return "";
    return failure == ListFailure::NoConnection ? kNoConnectionArabic : kServerErrorArabic;
}

}  // namespace kq
