// The settings area's decisions as plain functions: the language buttons' timing and the
// proceed button, the about and FAQ paragraphs, the FAQ header height, the reason for leaving.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kq::menu {

inline constexpr float kResultBarSeconds = 2.0f;
inline constexpr float kFaqRowSeconds = 0.2f;
inline constexpr float kFaqOneLineHeader = 50.0f;
inline constexpr float kFaqLongHeader = 80.0f;

// Seconds after the language page opens at which button `index` (0-based) appears.
float LanguageButtonDelay(int index);
// The proceed button works only for a chosen language (1-based) other than the current one.
bool ProceedEnabled(int chosenIndex, int currentLanguageInd);
// The list entry of a 1-based language index; nothing when the list lacks it.
template <typename T>
const T* LanguageAt(const std::vector<T>& languages, int languageInd) {
    if (languageInd < 1 || size_t(languageInd) > languages.size()) return nullptr;
    return &languages[size_t(languageInd - 1)];
}
// About paragraphs and FAQ answers as the service writes them: every "\r" a line break, every
// tab a blank ("\r\n" gives two line breaks).
std::string NormaliseParagraph(std::string text);
// A question header: one line 50, more lines 80.
float FaqHeaderHeight(int lineCount);

// The chosen reason for leaving: the toggle's label, or the free text for "Option E" (even
// when empty); nothing when no toggle is on, and then nothing is sent.
struct LeavingReason {
    std::string name, label;
};
std::optional<std::string> LeavingFeedback(const std::vector<LeavingReason>& activeToggles,
                                           const std::string& freeText);

}  // namespace kq::menu
