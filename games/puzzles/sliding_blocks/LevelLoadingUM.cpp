// The sliding-blocks level splash.
#include "games/puzzles/sliding_blocks/LevelLoadingUM.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/text/Arabic.h"
#include "engine/ui/Text.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"

namespace kq {

// The text is built only here, so LevelNum has to be set before the object is activated. Without a
// loaded translation the line is the plain English word and number, for example "Level 7".
void LevelLoadingUM::OnEnable() {
    std::string word = "Level";
    const bool texts = GamesTranslationManager::game_Translation.has_value();
    if (texts) {
        word = GamesTranslationManager::game_Translation->games.gameInfo.level_18;
        Debug::Log("=========== lvlStr >" + word);
    }
    const std::string line = word + " " + std::to_string(LevelNum);
    if (Text* t = levelNumText.get())
        t->set_text(texts && GlobalScript::RightToLeft() ? text::ShapeArabic(line) : line);
    // Restarting the count gives a later activation its full LoadingTimer again.
    timer = 0;
}

void LevelLoadingUM::Update() {
    timer += Time::deltaTime;
    if (timer < LoadingTimer) return;
    // The callback runs while the splash is still active, and hiding comes after it. With no
    // callback set the splash just hides.
    if (CompleteAction) CompleteAction();
    gameObject()->SetActive(false);
}

}  // namespace kq
