// The leaves-cards game: a stack of leaf cards over two or four option buttons; the player sorts
// the front card by tapping the option of its kind, the leaves coming in runs of one kind. A level
// is a number of cards against a clock of its own; a wrong answer costs one of five lives, which
// carry over between levels; the level number is kept on the device. The play ends when the clock
// runs out or the last life goes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "framework/ScoreRules.h"
#include "games/memory/leaves_cards/LeavesCard.h"
#include "games/memory/leaves_cards/LeavesRules.h"

namespace kq {

class Button;
class Image;
class LevelLoadingLC;
class RectTransform;
class Timer;
class Transform;

class LeavesCardsManager : public Behaviour {
  public:
    struct LeavesData {
        LeavesCardType leavesCardType = LeavesCardType::GreenLeave;
        SpritePtr _sprite;
    };

    // --- Fields ("scene" marks what the scene builder sets) ---
    std::vector<LeavesData> leaves;       // scene: the first two are the two-option kinds
    std::vector<LeavesData> finalLeaves;  // the kinds of the current level
    std::vector<Ref<Image>> OptionImgs;   // scene
    std::vector<Ref<Button>> allButtons;  // scene: 0, 1 for two options; 2 on for four
    Ref<Transform> leavesTran;            // scene: the stack, the front card last
    Ref<LevelLoadingLC> levelLoadingLC;   // scene
    Prefab rightWrongTemplate;            // scene
    SpritePtr wrongImg;                   // scene
    Ref<Transform> GamePlayPanel;         // scene: parent of the marks
    int optionNo = 2;
    int totalLeaves = 0;
    Prefab leaveTemplate;  // scene: an image with a LeavesCard
    int maxLeaves = 6;     // scene
    int maxLife = 5;
    int life = 5;
    Ref<Image> lifeDestoryPS;        // scene: the burst where a life icon goes
    Ref<Transform> lifeParent;       // scene: one child per life
    Ref<GameObject> GameOverScreen;  // scene: the shell's score board
    Ref<Timer> timer;                // scene
    std::optional<LeavesData> leavesData;
    int sameLeaveCount = 0;
    std::vector<int> easyRandom = {3, 4, 5}, hardRandom = {1, 2, 3};
    std::vector<int> _easyRandom, _hardRandom;
    std::vector<Ref<Transform>> otherChilds;

    // The level number, stored on the device ("curruntLevel_LC").
    int currentLevel() const;
    void set_currentLevel(int level);

    void Update() override;

    // Bound in the scene.
    void StartGame();
    void ClickToResult(GameObject* option);
    void Restart();
    void JumpLevels();

    void EnableLoading();
    void LevelGenerate();
    void GenerateLeaves();
    void SetDataFirstTime();
    LeavesData GetLeavesData();
    void SetLeaves(bool correct, GameObject* optionSelected);
    void SetLife();
    void NextLevel();

    DrawInt draw = ProcessDrawInt();  // tests may seed it
    int levelsBuilt = 0;              // diagnostics and tests

  private:
    bool PlayOver() const;
    void SetButtonsInteractable(bool on);
    void PlaceOptionImages();
    std::optional<int> runKind_;  // the current run's entry of finalLeaves
};

}  // namespace kq
