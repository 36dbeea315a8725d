// Writes the game texts into the shell's labels, shaped and right-aligned for right-to-left text.
#include "framework/AccessGameTranslation.h"

#include "engine/core/GameObject.h"
#include "engine/text/Arabic.h"
#include "engine/text/Case.h"
#include "engine/ui/Text.h"
#include "services/ApiHandler.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"
#include "services/rtl/ArabicLineLayout.h"

namespace kq {

namespace {

// Fills the shell's labels with the current game's texts. OnEnable notes the game number and
// starts two manager routines that share one callback; the callback starts GameTranslation, which
// waits a frame and calls Apply. Apply reads the manager's shared translation data, writes the
// captions common to all games, then the texts looked up by game number, some of which replace a
// common caption. The reading direction decides alignment, upper case and whether long texts are
// broken into lines, for which the word limits here apply.
int WordsPerLine(int id) {
    if (id == 9) return 10;
    if (id == 16 || id == 17) return 7;
    if (id == 18 || id == 19 || id == 20 || id == 21 || id == 22) return 4;
    return 5;
}

// Scenes carry different sets of labels, so a missing one is skipped; callers need no check of
// their own.
void Put(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.get()) t->set_text(text);
}
void Align(const Ref<Text>& label, TextAnchor anchor) {
    if (Text* t = label.get()) t->alignment = anchor;
}
std::string Wrapped(const std::string& text, int words) {
    return LayoutArabicText(text, words);
}

}  // namespace

void AccessGameTranslation::OnEnable() {
    currentSceneNumber = GlobalScript::gameData.GameId(0);
    GamesTranslationManager* manager = GamesTranslationManager::instance();
    // Without a manager the labels keep the texts they have in the scene.
    if (!manager) return;
    // The apply routine runs on this component: a scene reload ends it with the labels it writes.
    Ref<AccessGameTranslation> self(this);
    GamesTranslationManager::GamesDataFetching apply = [self]() {
        if (self) self->StartCoroutine(self->GameTranslation());
    };
    // Both routines get the same callback. Apply only overwrites labels, so running it again with
    // the same data changes nothing.
    StartCoroutine(manager->GameVersionCheck(gameTranslationPP, currentSceneNumber, apply));
    StartCoroutine(manager->GameTranslation(gameTranslationPP, currentSceneNumber, apply));
}

Routine AccessGameTranslation::GameTranslation() {
    co_await nullptr;
    Apply();
}

void AccessGameTranslation::Apply() {
    // The data is shared and may not be there yet; the reference below needs it.
    if (!GamesTranslationManager::game_Translation) return;
    const GamesTransData& t = *GamesTranslationManager::game_Translation;
    const bool rtl = GlobalScript::RightToLeft();
    const GameMainPanel& main = t.gamePlayData.gameMainPanel;
    const PausePanel& pause = t.gamePlayData.PausePanel;
    const OtherGameInformation& other = t.gamePlayData.OtherGameInformation;
    const GameInfo& info = t.games.gameInfo;

    Align(gameNameText, rtl ? TextAnchor::UpperRight : TextAnchor::UpperLeft);
    Align(gameTypText, rtl ? TextAnchor::UpperRight : TextAnchor::UpperLeft);
    Put(main_bestScoreText, main.bestScoreText);
    Put(main_bestStatText, main.saved_list);
    Put(main_playButtonText, main.playButtonText);
    ApiHandler* api = ApiHandler::Instance();
    // In a training plan this button reads as going back, otherwise as changing the game. Without
    // an ApiHandler the second wording is used.
    Put(main_changeGameBtnText, api && api->trainingBool ? main.goBackText : main.changeGameText);
    Put(resumeText, pause.resumeButtonText);
    Put(replayText, pause.replayButtonText);
    Put(tutorialText, pause.tutorialButtonText);
    Put(quitText, pause.gamePlayQuitButtonText);
    // Caption and number are aligned to opposite sides: left to right puts the caption at the left
    // and the number at the right, right to left swaps them.
    if (gamePlayscoreWritingText) {
        Put(gamePlayscoreWritingText, other.gamePlayScoreText);
        Align(gamePlayscoreWritingText, rtl ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft);
        Align(gamePlayScoreText, rtl ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight);
    }
    // The number's label decides here, not the caption's: a scene without it gets no common time
    // caption.
    if (gamePlayTimeText) {
        Put(gamePlayTimeWritingText, other.time);
        Align(gamePlayTimeWritingText, rtl ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft);
        Align(gamePlayTimeText, rtl ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight);
    }
    // Right-to-left texts go in as delivered; the others are shown in capitals.
    Put(skipTutorialText,
        rtl ? other.gamePlaySkipTutorialText : text::ToUpper(other.gamePlaySkipTutorialText));
    Put(tutorialEndBtnText,
        rtl ? other.tutorialEndButtonText : text::ToUpper(other.tutorialEndButtonText));

    const int n = currentSceneNumber;
    // Only games 1 to 22 have texts by number. Any other number stops here, with the common
    // captions already written.
    if (n < 1 || n > 22) return;
    // The number completes the keys: game 7 reads gameName_7, gameType_7 and
    // gamePlayTutorialEndText_7.
    const std::string id = std::to_string(n);
    const std::string name = info.Get("gameName_" + id);
    const std::string type = info.Get("gameType_" + id);
    const std::string end = info.Get("gamePlayTutorialEndText_" + id);
    if (rtl) {
        // Game 10's name is the only one broken into lines, at 8 words.
        Put(gameNameText, n == 10 ? Wrapped(name, 8) : name);
        Put(gameTypText, type);
        // The limit depends on the game: 10 words a line for game 9, 4 for game 18, 5 where no
        // special case applies.
        Put(gamePlayTutorialEndStatment, Wrapped(end, WordsPerLine(n)));
    } else {
        Put(gameNameText, text::ToUpper(name));
        Put(gameTypText, type);
        Put(gamePlayTutorialEndStatment, end);
    }
    // Has to come after the common captions: games 13, 16 and 20 reuse the score or time caption
    // for a text of their own, which would otherwise be overwritten.
    switch (n) {
        case 1:
            Put(submitButtonText1, info.Get("enterButtonText_1"));
            Put(submitButtonText2, info.Get("enterButtonText_1"));
            break;
        case 4:
            Put(equalButtonText1, info.Get("equalButtonText"));
            Put(equalButtonText2, info.Get("equalButtonText"));
            break;
        case 13:
            Put(gamePlayscoreWritingText, info.Get("correctText_13"));
            break;
        case 16:
            Put(gamePlayTimeWritingText, info.Get("level_16"));
            break;
        case 20:
            Put(gamePlayTimeWritingText, info.Get("correct_20"));
            break;
        default:
            break;
    }
}

}  // namespace kq
