// The shell's panels as a reusable scene part: every game's scene builder calls BuildGameShell and
// puts its own play into `playArea` (and its tutorial into `tutorialArea`).
//
//   GameShell shell = BuildGameShell({.gameId = 1, .tutorialPP = "TutorialFish", ...});
//   MyGame* game = shell.playArea->gameObject()->AddComponent<MyGame>();
#pragma once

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
    int levelBonusIndex = 0;  // bonus streak length (0: every correct answer earns it)
    int lives = 0;            // life icons in the bar (0: none)
    bool healthAnimIndex = false;
    int clockMinutes = -1;  // -1: no clock
    float clockSeconds = 0;
    Color background{0.55f, 0.8f, 0.95f, 1};
};

struct GameShell {
    Canvas* canvas = nullptr;
    RectTransform* playArea = nullptr;      // inside the gameplay panel, under the HUD
    RectTransform* tutorialArea = nullptr;  // inside the tutorial panel
    GameObject* gamePlayPanel = nullptr;
    GameObject* tutorialPanel = nullptr;
    GameObject* tutorialEndPanel = nullptr;
    GameObject* pausePanel = nullptr;
    GameObject* countDownPanel = nullptr;
    GameObject* scoreBoardPanel = nullptr;
    Text* guideText = nullptr;  // tutorial guide line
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
