// The game-text record of one game and language ("get-game-translate"), with the flat GameInfo.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Record.h"
#include "services/records/GameInfoKeys.h"

namespace kq {

// One text field per key of every game; a game reads only the keys ending in its id.
struct GameInfo {
#define KQ_GAME_INFO_FIELD(gameId, key, defaultText) std::string key = defaultText;
    KQ_GAME_INFO_KEYS(KQ_GAME_INFO_FIELD)
#undef KQ_GAME_INFO_FIELD

    // The field of that key, or null for a key the record does not have.
    const std::string* Find(std::string_view key) const;
    std::string* Find(std::string_view key);
    // The text of that key; "" for a key the record does not have.
    std::string Get(std::string_view key) const;
};

#define KQ_GAME_INFO_VISIT(gameId, key, defaultText) visit(#key, record.key);
template <class Visit>
inline void KqVisitFields(GameInfo& record, Visit&& visit) {
    KQ_GAME_INFO_KEYS(KQ_GAME_INFO_VISIT)
}
template <class Visit>
inline void KqVisitFields(const GameInfo& record, Visit&& visit) {
    KQ_GAME_INFO_KEYS(KQ_GAME_INFO_VISIT)
}
#undef KQ_GAME_INFO_VISIT

// A key of the table with the game that owns it.
struct GameInfoKey {
    int gameId;
    std::string_view name;
    std::string_view defaultText;
    std::string GameInfo::*field;
};

#define KQ_GAME_INFO_ENTRY(gameId, key, defaultText) {gameId, #key, defaultText, &GameInfo::key},
inline constexpr GameInfoKey kGameInfoKeys[] = {KQ_GAME_INFO_KEYS(KQ_GAME_INFO_ENTRY)};
#undef KQ_GAME_INFO_ENTRY

// The keys owned by one game, in declared order (empty for an id without texts).
std::vector<GameInfoKey> GameInfoKeysOf(int gameId);

struct Games {
    GameInfo gameInfo;
};
KQ_RECORD(Games, gameInfo)

struct GameMainPanel {
    std::string bestScoreText, totalScoreText, saved_list, unlockedLevelText, playButtonText,
        changeGameText, goBackText;
};
KQ_RECORD(GameMainPanel, bestScoreText, totalScoreText, saved_list, unlockedLevelText,
          playButtonText, changeGameText, goBackText)

struct PausePanel {
    std::string resumeButtonText, replayButtonText, tutorialButtonText, quitButtonText,
        gamePlayResumeButtonText, gamePlayReplayButtonText, gamePlayTutorialButtonText,
        gamePlayQuitButtonText;
};
KQ_RECORD(PausePanel, resumeButtonText, replayButtonText, tutorialButtonText, quitButtonText,
          gamePlayResumeButtonText, gamePlayReplayButtonText, gamePlayTutorialButtonText,
          gamePlayQuitButtonText)

struct ScoreBoardPanel {
    std::string boardbestScoreText, currentScoreText, gamePlayCurrentStatText, gamePlayReplayText,
        gamePlayNextText, gamePlayDoneText, changeGameText;
    std::string legend_Text = "Backend Empty";
    std::string newTopScore_Text = "Backend Empty";
    std::string continueLegend_Text = "Backend Empty";
    std::string earnedPoints_Text = "Backend Empty";
};
KQ_RECORD(ScoreBoardPanel, boardbestScoreText, currentScoreText, gamePlayCurrentStatText,
          gamePlayReplayText, gamePlayNextText, gamePlayDoneText, changeGameText, legend_Text,
          newTopScore_Text, continueLegend_Text, earnedPoints_Text)

struct OtherGameInformation {
    std::string gamePlayTutorialEndStatment, gamePlaySkipTutorialText, gamePlayScoreText,
        gamePlayEasyLevelButtonText, gamePlayInterLevelButtonText,
        gamePlayChallengingLevelButtonText, time, of, bonusText, tutorialEndButtonText,
        gamePlayTutorialEndText;
};
KQ_RECORD(OtherGameInformation, gamePlayTutorialEndStatment, gamePlaySkipTutorialText,
          gamePlayScoreText, gamePlayEasyLevelButtonText, gamePlayInterLevelButtonText,
          gamePlayChallengingLevelButtonText, time, of, bonusText, tutorialEndButtonText,
          gamePlayTutorialEndText)

// Texts shared by all game scenes.
struct GamePanelsData {
    kq::GameMainPanel gameMainPanel;
    kq::PausePanel PausePanel;
    kq::ScoreBoardPanel scoreBoardPanel;
    kq::OtherGameInformation OtherGameInformation;
};
KQ_RECORD(GamePanelsData, gameMainPanel, PausePanel, scoreBoardPanel, OtherGameInformation)

struct GameTexts {
    std::string pauseText, resumeText, tutorialText, quitText, timeText;
};
KQ_RECORD(GameTexts, pauseText, resumeText, tutorialText, quitText, timeText)

// Tutorial lines and the praise and wrong-answer comments.
struct TutorialData {
    std::string stipTutorialText;
    std::string getStartedText;
    std::vector<std::string> correctAnsComment = std::vector<std::string>(5);
    std::vector<std::string> wrongAnsComment = std::vector<std::string>(5);
    kq::GameTexts gameTexts;
};
KQ_RECORD(TutorialData, stipTutorialText, getStartedText, correctAnsComment, wrongAnsComment,
          gameTexts)

// The game texts of one game in one language.
struct GamesTransData {
    std::string status;
    int version = 0;
    Games games;
    GamePanelsData gamePlayData;
    kq::TutorialData tutorialData;
};
KQ_RECORD(GamesTransData, status, version, games, gamePlayData, tutorialData)

}  // namespace kq
