// Writes the scene's texts when the game texts have arrived.
#include "games/numbers/treasure_islands/TreasureTexts.h"

#include "engine/text/Arabic.h"
#include "engine/ui/Text.h"
#include "games/numbers/treasure_islands/TreasureIslandLevels.h"
#include "games/numbers/treasure_islands/TreasureIslandsController.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"

namespace kq {

void TreasureTexts::Start() {
    // The name is known before the texts: the games list gave it when the game was opened.
    const std::string name = GlobalScript::gameListData.name.empty()
                                 ? std::string("Treasure Islands")
                                 : GlobalScript::gameListData.name;
    for (Text* t : {gameNameText.get(), mapTitle.get()})
        if (t) t->set_text(name);
}

void TreasureTexts::Update() {
    if (!applied && GamesTranslationManager::game_Translation) Apply();
}

void TreasureTexts::Apply() {
    applied = true;
    const GameInfo& info = GamesTranslationManager::game_Translation->games.gameInfo;
    if (Text* t = tutorialEndStatement.get())
        if (!info.gamePlayTutorialEndText_9.empty()) t->set_text(info.gamePlayTutorialEndText_9);
    if (TreasureIslandsController* p = play.get()) p->WriteTexts();
    if (TreasureIslandLevels* m = map.get()) m->WriteLabels();
}

}  // namespace kq
