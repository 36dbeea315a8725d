// The space gun's game texts and text setters.
#include "games/action/space_gun/SpaceGunTexts.h"

#include "engine/text/Case.h"
#include "engine/ui/Text.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"
#include "services/rtl/ArabicLineFixer.h"
#include "services/rtl/RtlLabel.h"

namespace kq::spacegun {

// Looks up game texts in the loaded translation and writes values into labels, taking the
// right-to-left route when that setting is on. Without a translation the text is empty, and a null
// label is skipped.
std::string GameText(const std::string& key) {
    if (!GamesTranslationManager::game_Translation) return "";
    return GamesTranslationManager::game_Translation->games.gameInfo.Get(key);
}

std::string Upper(const std::string& value) {
    return text::ToUpper(value);
}

void SetText(Text* text, const std::string& value) {
    if (!text) return;
    if (GlobalScript::RightToLeft())
        SetRtlText(text, value);
    else
        text->set_text(value);
}

void SetMultiLineText(Text* text, const std::string& value, int totalWordInLine) {
    if (!text) return;
    if (GlobalScript::RightToLeft()) {
        // The words-per-line limit takes effect only through the fixer. Without one, right-to-left
        // text is still set, but as a single value.
        if (ArabicLineFixer* fixer = ArabicLineFixer::instance()) {
            fixer->SetArabicText(text, value, totalWordInLine);
            return;
        }
        SetRtlText(text, value);
        return;
    }
    text->set_text(value);
}

}  // namespace kq::spacegun
