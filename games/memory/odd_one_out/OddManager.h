// The odd-one-out game: levels of attempts on a board of picture pieces where one picture is shown
// once; a right tap counts toward the level, a wrong one costs one of the play's lives. The level
// is stored and raised to the server's.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "framework/ScoreRules.h"

namespace kq {

class Image;
class Transform;
class Timer;
class LevelLoadingODD;
struct GamePlayData;

enum class GameStateODD { None = 0, Tutorial = 1, Real = 2 };

class OddManager : public Behaviour {
  public:
    static OddManager* Instance() { return instance_.get(); }

    // --- Fields ("scene" marks what the scene builder sets) ---
    std::vector<SpritePtr> blueSprites, yellowSprites, greenSprites;  // scene
    int totalAttempts = 0;
    Ref<LevelLoadingODD> levelLoadingODD;  // scene
    Prefab rightWrongTemplate;             // scene
    SpritePtr correctImg, wrongImg;        // scene
    Ref<GameObject> GameOverScreen;        // scene, not used
    Ref<Transform> lifeParent;             // scene: one child per life
    int maxLife = 5;
    int life = 5;
    Ref<Image> lifeDestoryPS;                    // scene: the burst played where a life icon goes
    Ref<Timer> timer;                            // scene
    std::vector<Ref<Transform>> elementsPlaces;  // scene: child 0 of each is its piece
    Ref<Transform> GamePlayPanel;                // scene: parent of the answer marks
    GameStateODD gameStateODD = GameStateODD::None;
    std::vector<Ref<Transform>> _elementsPlaces;
    int countsElements = 0;
    int maxElements = 0;
    std::vector<Ref<Transform>> elementsUsed;
    std::string levelKey = "currentLevelODD";

    int currentLevel() const;
    void set_currentLevel(int level);

    void Awake() override;
    void OnDestroy() override;

    void SetDataFromServer(const GamePlayData& data);
    void StartGame();
    void StartTutorial();
    void Restart();
    void SelectPiece(Transform* piece);

    void EnableLoading();
    void LevelGenerate();
    void ActiveLives();
    void SetAttempt(bool increase);
    void SetElement(const SpritePtr& picture, bool single);
    void SetLife();
    void NextLevel();

    DrawInt draw = ProcessDrawInt();  // tests may seed it
    // Tests and diagnostics: attempts laid out, and the pieces of the last one.
    int attemptsLaidOut = 0;
    int lastPieces = 0;

  private:
    void AfterAnswer(bool right);
    bool PlayOver() const;
    const std::vector<SpritePtr>& Family(int f) const;
    bool answering_ = false;
    static inline Ref<OddManager> instance_;
};

// Lays `picture` on a random place of `free` (taken from it) at width 140 with its aspect, marks
// its piece `single` and appends the place to `used`. Shared by the game and its tutorial.
void PlaceOddPiece(std::vector<Ref<Transform>>& free, std::vector<Ref<Transform>>& used,
                   const SpritePtr& picture, bool single, const DrawInt& draw);
// Hides the piece of every place and clears its `single`.
void HideOddPieces(const std::vector<Ref<Transform>>& places);
// The answer mark over a tapped piece, under `parent`, right or wrong.
void ShowOddMark(const Prefab& markTemplate, Transform* parent, Transform* piece,
                 const SpritePtr& picture);

}  // namespace kq
