// The shell's panels as a reusable scene part: every game's scene builder calls BuildGameShell and
// puts its own play into `playArea` (and its tutorial into `tutorialArea`).
//
//   GameShellOptions o;
//   o.gameId = 21;
//   o.tutorialPP = "TutorialODD";
//   o.levelBonusIndex = 4;  // required
//   o.gameTotalLevels = 30;  // required (1 without levels)
//   GameShell shell = BuildGameShell(o);
//   MyGame* game = shell.playArea->gameObject()->AddComponent<MyGame>();
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace kq {

class Canvas;
class Text;
class Image;
class Button;
class RectTransform;
class KivoScoringSystem;
class GamePlayUIController;
class mainMenuScript;
class Timer;
class GameScoreBoardHandler;
class AccessGameTranslation;
class CountDownScript;

struct GameShellOptions {
    int gameId = 0;
    std::string tutorialPP;         // stored tutorial flag
    std::string highestScorePP;     // stored best score
    std::string correctAnswersPP;   // stored total of correct answers
    std::string gameTranslationPP;  // stored game-text flag
    int basicScoreIncrement = 10;
    // Required: the bonus streak length (0: every correct answer earns the bonus). Left unset, the
    // shell logs an error and the play earns no streak bonus.
    std::optional<int> levelBonusIndex;
    int levelBonusPoints = 1000;  // points of one bonus
    int lives = 0;                // life icons in the bar (0: none)
    bool healthAnimIndex = false;
    int clockMinutes = -1;  // -1: no clock
    float clockSeconds = 0;
    // Without a clock: keep the time caption and its value label (`GameShell::timeText`) for a
    // counter the game writes; the game texts still write the caption.
    bool timeCaptionWithoutClock = false;
    float scoreboardDelay = 0;  // scaled seconds before the board opens; 0: the scorer's 0.583

    // ---- levels ----
    // Required: the game's number of levels (1 for a game without levels). The end of a play
    // caps the uploaded level and unlocked level at it. Left unset, the shell logs an error and
    // nothing is capped.
    std::optional<int> gameTotalLevels;
    bool saveLevels = false;       // LevelControl stores the unlocked levels and uploads
    std::string gameLevels;        // stored unlocked level count
    std::string trainingLevelPP;   // stored levels completed in daily training
    bool hasRating = false;        // uploaded as hasRating
    bool levelsPanelBool = false;  // after a saved level, back to the level-selection panel
    // A level-selection panel (`GameShell::levelSelectionPanel`, hidden; the game fills
    // `levelSelectionArea`), linked to the shell and the scorer.
    bool levelSelectionPanel = false;
    // The game starts at its level-selection panel and keeps levelReplayBool on replays.
    bool multilevelReplayBool = false;

    // ---- start ----
    // A game that puts a demo in `GameShell::startArea`, `demoArea` or `demoWorld` opens on its
    // start panel: once the server's replies are in, the panel stays until its play button is
    // pressed, also before a first tutorial. Replays, help and daily training start at once.
    //
    // Runs once per scene load when the gameplay panel first shows after the count-down (never
    // for the tutorial, never again after a pause's count-down): where a game starts its play.
    std::function<void()> onPlayStart;
    // The start panel's colour; a game with a world demo behind it lightens it.
    std::optional<Color> startPanelColor;

    Color background{0.55f, 0.8f, 0.95f, 1};
};

struct GameShell {
    Canvas* canvas = nullptr;
    RectTransform* playArea = nullptr;      // inside the gameplay panel, under the HUD
    RectTransform* tutorialArea = nullptr;  // inside the tutorial panel
    RectTransform* startArea = nullptr;     // on the start panel, between the scores and play
    RectTransform* demoArea = nullptr;      // the start panel's backdrop, behind its labels
    // World roots (no canvas): the play world is active while the gameplay or the tutorial panel
    // shows, the demo world while the start panel shows. World games put their bodies there.
    GameObject* playWorld = nullptr;
    GameObject* demoWorld = nullptr;
    GameObject* startPanel = nullptr;
    GameObject* gamePlayPanel = nullptr;
    GameObject* tutorialPanel = nullptr;
    GameObject* tutorialEndPanel = nullptr;
    GameObject* pausePanel = nullptr;
    GameObject* countDownPanel = nullptr;
    GameObject* scoreBoardPanel = nullptr;
    GameObject* levelSelectionPanel = nullptr;    // with the option only
    RectTransform* levelSelectionArea = nullptr;  // inside it
    Text* guideText = nullptr;                    // tutorial guide line
    Text* timeCaption = nullptr;                  // the HUD's time caption
    Text* timeText = nullptr;                     // the clock's label, or the game's counter
    Image* responseImage = nullptr;  // the shared right/wrong picture, over the play area
    std::vector<Image*> lifeIcons;
    KivoScoringSystem* scorer = nullptr;
    GamePlayUIController* controller = nullptr;
    mainMenuScript* menu = nullptr;
    Timer* timer = nullptr;
    GameScoreBoardHandler* board = nullptr;
    AccessGameTranslation* texts = nullptr;
};

GameShell BuildGameShell(const GameShellOptions& options);

}  // namespace kq
