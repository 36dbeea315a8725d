/*
 * Reads a game's own words from the shared translation data and writes text to labels. Both
 * functions look at global state on each call, so a label filled earlier keeps its old words until
 * its caller writes it again.
 */
#include "framework/GameTexts.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"
#include "services/rtl/ArabicLineFixer.h"

namespace kq {

std::string GameText(const std::string& key, const std::string& fallback) {
    if (!GamesTranslationManager::game_Translation) return fallback;
    std::string value = GamesTranslationManager::game_Translation->games.gameInfo.Get(key);
    return value.empty() ? fallback : value;
}

void SetMultiLineText(Text* label, const std::string& text, int wordsPerLine) {
    if (!label) return;
    // Without a line fixer, right-to-left text takes the plain path too.
    if (GlobalScript::RightToLeft() && ArabicLineFixer::instance()) {
        ArabicLineFixer::instance()->SetArabicText(label, text, wordsPerLine);
        return;
    }
    std::string flat = text;
    std::replace(flat.begin(), flat.end(), '\n', ' ');
    label->set_text(flat);
}

}  // namespace kq
