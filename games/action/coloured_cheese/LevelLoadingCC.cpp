// The coloured cheese level splash.
#include "games/action/coloured_cheese/LevelLoadingCC.h"

#include "engine/ui/Text.h"
#include "games/action/coloured_cheese/ColoredCheeseManager.h"
#include "services/GamesTranslationManager.h"

namespace kq {

namespace splash {
const SplashVariant& ColouredCheese() {
    static const SplashVariant v = [] {
        SplashVariant s;
        s.textKey = "level_16";
        s.fallbackWord = "Level";
        s.format = "{0} {1}";
        s.pulseAtShowing = true;
        s.endOrder = SplashEndOrder::CallThenHide;
        return s;
    }();
    return v;
}
}  // namespace splash

LevelLoadingCC::LevelLoadingCC() {
    variant = splash::ColouredCheese();
}

void LevelLoadingCC::OnEnable() {
    LevelLoadingHandler::OnEnable();
    // Without the game's texts a bonus level says so; with them every level shows its number.
    if (GamesTranslationManager::game_Translation.has_value()) return;
    ColoredCheeseManager* m = ColoredCheeseManager::Instance();
    if (m && m->bonusLevel)
        if (Text* label = levelNumText.get())
            label->set_text(splash::FormatLine("{0}", "Bonus Level", LevelNum));
}

}  // namespace kq
