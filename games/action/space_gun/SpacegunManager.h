// The space gun's game manager: the play state, the stored level and coin bank, level start and
// end, the level bar and its panel, the background, boss levels, game over and the scorer's report.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace kq {

class Collider2D;
class Image;
class RectTransform;
class SpriteRenderer;
class Text;
class Transform;
class TutorialSpacegun;

enum class SpacegunGameState {
    None = 0,
    Running = 1,
    Tutorial = 2,
    LevelCompleted = 3,
    GameOver = 4
};

class SpacegunManager : public Behaviour {
  public:
    static SpacegunManager* Instance() { return instance_.get(); }

    // --- scene ---
    Prefab MissileBlastPrefab;
    Prefab coinPrefab;
    Ref<Transform> gamePlaybg;            // the play background (a world picture)
    Ref<SpriteRenderer> gamePlaybgImage;  // its picture
    int coinValue = 5;
    Ref<Image> levelBar;
    Ref<Text> curruntLevelText, nextLevelText;
    Ref<GameObject> FLYING_SCOOPE;
    Ref<GameObject> upgradePanel;  // child "message"
    Ref<RectTransform> levelBarParent;
    Ref<Text> description;  // the level-bar panel's caption
    Ref<TutorialSpacegun> tutorialHandler;
    float screenWidth = 2.8125f;
    AudioClipPtr flyingscoopDestroyClip, flyingscoopDestroyCoinsClip, coinGenClip;
    Ref<GameObject> nextLevelBtn;  // child "TouchTonext"
    Ref<Text> touchToNextText;
    Ref<GameObject> completeForScoopBtn;  // a developer control
    std::vector<SpritePtr> backgroundSprites;
    float backgroundPixelsPerUnit = 192.0f;  // reference canvas pixels per world unit (shakes)

    // --- state ---
    int _scoreLevel = 0;
    SpacegunGameState gameState = SpacegunGameState::None;
    bool scoopLevel = false;
    int destroyBalls = 0;
    int levelEnds = 0;  // level ends of this scene (tests and diagnostics)

    // Stored settings, read and written at every access.
    static int curruntLevel();
    static void set_curruntLevel(int value);
    int scoreLevel() const;
    void set_scoreLevel(int value);
    static int scoreForBallValue();
    static void set_scoreForBallValue(int value);

    // The one "in the tutorial" flag: set for the whole tutorial run, whatever the play state.
    bool InTutorial() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Bound in the scene.
    void StartGame();
    void NewLevel();
    void ClickToRestart();
    void CompleteForScoop();
    void SetDataAfterExplosionBall(int _totalBalls);

    // Called by the game's other parts.
    void StartTutorial();
    void CheckTutorialCompleted();
    void CollectCoin();
    void DestroyBall();
    void PlayCoinSound();
    void Explosion();
    void LevelComleted();
    void ScoopLevelCompleted();
    void GameOver(Collider2D* other);
    void LevelBarFill(float value);
    void ShakeBgOnBall(int size);
    void ShakeBG(float _strength);
    void ClickToUpgrade();
    void SetDataFromServer(int _cl);

    void SetText(Text* text, const std::string& value);
    void SetMultiLineText(Text* text, const std::string& value, int totalWordInLine);

  private:
    void CheckScoopLevel();
    void SetLevelBar();
    void SetLevelData();
    void SetBackGround();
    void CheckLevelComplete();
    void LevelBarMoveToDown(std::function<void()> callback);
    Routine GameOverContinuation();
    std::string GameText(const std::string& key) const;

    static inline Ref<SpacegunManager> instance_;
};

}  // namespace kq
