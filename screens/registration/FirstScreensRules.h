// Rules of the registration scene's first screens: which one opens, the language buttons'
// entrance, and the walkthrough pages.
#pragma once

#include <string>

namespace kq {

enum class FirstScreen { LanguagePanel, WalkThrough, SignInHub };

// Language panel on the very first start, the walkthrough until it was finished once, else the
// sign-in hub.
FirstScreen ChooseFirstScreen(bool languageStored, int gameFirstStart);

// Seconds after the language panel shows before button `index` appears.
inline float LanguageButtonDelay(int index) {
    return 1.0f + 0.3f * float(index);
}

inline constexpr int kWalkThroughPages = 4;

// The animator state a walkthrough page plays when it is reached.
std::string WalkThroughPageState(int page);
// The skip button shows on every page but the last.
inline bool WalkThroughSkipShown(int page) {
    return page < kWalkThroughPages - 1;
}

}  // namespace kq
