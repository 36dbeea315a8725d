// Toolbox packing's level manager: the stored level, the clock of each level, which layouts a
// level uses and which box comes next, filling each box with tools and the helmet, counting right
// boxes and ending levels.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "games/puzzles/toolbox_packing/BoxBuilder.h"
#include "games/puzzles/toolbox_packing/ToolboxRules.h"

namespace kq {

class BoxHandlerPTT;
class LevelLoadingPTT;
class Timer;
struct GamePlayData;

enum class GameStatePTT { None = 0, Tutorial = 1, Running = 2, GameOver = 3 };

class LevelHandlerPTT : public Behaviour {
  public:
    static LevelHandlerPTT* Instance() { return instance_.get(); }

    std::vector<Ref<BoxHandlerPTT>> boxHandlerPtts;  // scene: one per layout, in content order
    Ref<BoxHandlerPTT> boxHandlerPTT;                // the box on screen
    std::vector<ToolTemplate> elementTemplates;      // scene
    SpritePtr helmetTemplate;                        // scene
    Vector2 helmetSize{60, 60};                      // scene
    Prefab rightWrongTemplate;                       // scene: the verdict mark
    SpritePtr right, wrong;                          // scene
    BoxLook boxLook;                                 // scene: for the copy a lone layout slides out
    toolbox::Content content;                        // scene
    int levelAttempt = 0;
    Ref<LevelLoadingPTT> levelLoadingCC;  // scene
    Ref<GameObject> gameOverScreen;       // scene
    Ref<Timer> timer;                     // scene
    GameStatePTT gameStatePTT = GameStatePTT::None;
    std::vector<int> correctPlaces;
    std::vector<int> _boxHandlerPtts;  // the current level's layouts (indices of boxHandlerPtts)
    int tEE = 1;
    int elementCounter = 0;
    std::string levelKey = "curruntLevel_PTT";

    // Tests and diagnostics: the fill of the box on screen and how many boxes were set up.
    toolbox::BoxFill currentFill;
    int boxesSetUp = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    int curruntLevel() const;
    void set_curruntLevel(int level);

    void SetDataFromServer(const GamePlayData& data);
    void StartGame();
    void StartTutorial();
    void ClickToRestart();
    void JumpToLevel();
    void LevelGenerate();
    void NewBox(bool wrongRight);
    void BoxSetUp();

  private:
    void AssignBoxes();
    void GenerateBox();
    void SlideCopyOut(BoxHandlerPTT* box);
    Routine WaitForNewBox(bool right);
    void LevelCompleted();
    bool PlayOver() const;
    static inline Ref<LevelHandlerPTT> instance_;
};

}  // namespace kq
