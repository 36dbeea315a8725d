// The settings area's timing, paragraph, header and reason rules.
#include "screens/menu/SettingsRules.h"

namespace kq::menu {

float LanguageButtonDelay(int index) {
    // Buttons 0, 1 and 2 appear after 1.0, 1.3 and 1.6 seconds.
    return 1.0f + 0.3f * float(index);
}

bool ProceedEnabled(int chosenIndex, int currentLanguageInd) {
    // Index 0 means nothing is chosen yet.
    return chosenIndex >= 1 && chosenIndex != currentLanguageInd;
}

// Works on its own copy, so the caller's text stays unchanged.
std::string NormaliseParagraph(std::string text) {
    for (char& c : text) {
        if (c == '\r') c = '\n';
        if (c == '\t') c = ' ';
    }
    return text;
}

float FaqHeaderHeight(int lineCount) {
    // A count of 0 also gets the taller header.
    return lineCount == 1 ? kFaqOneLineHeader : kFaqLongHeader;
}

std::optional<std::string> LeavingFeedback(const std::vector<LeavingReason>& activeToggles,
                                           const std::string& freeText) {
    if (activeToggles.empty()) return std::nullopt;
    // If several toggles are on, the first in the list wins.
    const LeavingReason& chosen = activeToggles.front();
    return chosen.name == "Option E" ? freeText : chosen.label;
}

}  // namespace kq::menu
