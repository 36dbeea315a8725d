// The level splash of level games: a panel over the board with the level word and number, three
// dots pulsing in turn and a transition, shown for LoadingTimer scaled seconds before it hides
// itself and calls the game back. One component; the games' splashes differ only in data (a
// SplashVariant), and each game uses the thin named type of its own.
//
//   LevelLoadingODD* splash = BuildLevelSplash<LevelLoadingODD>(shell.playArea);
//   splash->CompleteAction = [ref] { if (ref) ref->LevelGenerate(); };  // once per play
//   splash->LevelNum = level;                                          // before each showing
//   splash->gameObject()->SetActive(true);                             // shows it
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace kq {

class Text;
class Animator;
class Transform;

enum class SplashEndOrder {
    CallThenHide,  // CompleteAction runs while the splash is still shown, then it hides
    HideThenCall,  // the splash hides, then CompleteAction runs
};

// What one game's splash is: all the ways the seven splashes differ.
struct SplashVariant {
    std::string textKey;             // the game-text key of the word ("level_21")
    std::string fallbackWord;        // without game texts ("" : the label keeps what it showed)
    std::string format = "{0} {1}";  // {0} the word, {1} the number in decimal
    std::string animatorBool;        // the transition's bool parameter ("" : no animator)
    bool pulseAtShowing = false;     // showing starts the dot cycle itself
    SplashEndOrder endOrder = SplashEndOrder::CallThenHide;
    bool debugLine = false;       // logs "=========== lvlStr >" and the word at each showing
    bool swapDotSprites = false;  // a dot shows redSprite while it grows, brownSprite after
    int wordsPerLine = 10;        // right-to-left layout
    // With an animator: the transition's first frame starts the dot cycle (an animation event).
    bool transitionStartsPulse = true;
};

namespace splash {
// The variants of the level games.
const SplashVariant& CalculationSearch();  // game 15
const SplashVariant& ToolboxPacking();     // game 17: LevelLoadingPTT
const SplashVariant& SlidingBlocks();      // game 18: LevelLoadingUM
const SplashVariant& Constellations();     // game 19: LevelLoadingAN
const SplashVariant& ChooseOnce();         // game 20: LevelLoadingCO
const SplashVariant& OddOneOut();          // game 21: LevelLoadingODD
const SplashVariant& PickTheLetters();     // game 22: LevelLoadingPickLetters
const SplashVariant& LeavesCards();        // LevelLoadingLC
// The line a showing writes in a left-to-right language (or without texts): the format with the
// word and the number.
std::string FormatLine(const std::string& format, const std::string& word, int number);
}  // namespace splash

class LevelLoadingHandler : public Behaviour {
  public:
    static constexpr float kHalfPulse = 0.3f;  // seconds a dot takes to grow, and to shrink
    static constexpr float kPulseScale = 1.7f;

    LevelLoadingHandler();

    SplashVariant variant;                 // scene (set by the named types)
    std::vector<Ref<Transform>> dots;      // scene: three dots, resting at scale 1
    Ref<GameObject> LevelLoadingScreen;    // scene: the splash's root (not used by the logic)
    float LoadingTimer = 2.0f;             // scene: seconds the splash stays up (scaled time)
    Ref<Text> levelNumText;                // scene: the level line
    std::function<void()> CompleteAction;  // set by the game; called once at each showing's end
    Ref<Animator> levelLoadingAnimator;    // scene: the transition, when the variant has one
    SpritePtr redSprite, brownSprite;      // scene: the dots' pictures (swapping variants)
    float timer = 0.0f;                    // scaled seconds since the splash was shown
    int LevelNum = 1;                      // set by the game: the number shown
    // Where the number comes from when it is not LevelNum: read into LevelNum at each showing
    // (the calculation search reads its manager's level).
    std::function<int()> levelNumberSource;

    // Starts one pulse cycle of the dots; it starts the next by itself while the time is not up.
    void LoadLevel();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // Diagnostics and tests.
    int cyclesStarted = 0;
    int showings = 0;

  private:
    void Show();
    void End();
    void Grow(size_t dot, std::function<void()> then);
    void Shrink(size_t dot);
    Transform* Dot(size_t i) const;
    bool ended_ = false;  // this showing has ended
};

// The named splashes: the variant of each game, and the name its scene gives the animator.
class LevelLoadingPTT : public LevelLoadingHandler {
  public:
    LevelLoadingPTT();
};
class LevelLoadingUM : public LevelLoadingHandler {
  public:
    LevelLoadingUM();
    Ref<Animator>& levelTransitionAnimator = levelLoadingAnimator;
};
class LevelLoadingAN : public LevelLoadingHandler {
  public:
    LevelLoadingAN();
    Ref<Animator>& telescopeTransitionAnimator = levelLoadingAnimator;
};
class LevelLoadingCO : public LevelLoadingHandler {
  public:
    LevelLoadingCO();
    Ref<Animator>& levelTransitionAnimator = levelLoadingAnimator;
};
class LevelLoadingODD : public LevelLoadingHandler {
  public:
    LevelLoadingODD();
    Ref<Animator>& StartLevelTransitionAnimator = levelLoadingAnimator;
};
class LevelLoadingPickLetters : public LevelLoadingHandler {
  public:
    LevelLoadingPickLetters();
    Ref<Animator>& StartLevelTransitionAnimator = levelLoadingAnimator;
};
class LevelLoadingLC : public LevelLoadingHandler {
  public:
    LevelLoadingLC();
};

// Builds a splash under `parent` as a scene would: a full-screen panel (hidden) with the level
// line, three dots (pictures under assets/framework/splash), and, for variants with an animator
// bool, the transition ("StartLevelTransition": the panel fades in and its card pops;
// "ZoomInOut": the telescope zooms out) whose first frame starts the dot cycle. Returns the
// component on the panel; the game sets CompleteAction and LevelNum and activates the panel.
GameObject* MakeLevelSplashPanel(Transform* parent, const std::string& name);
void WireLevelSplash(LevelLoadingHandler* handler);
template <class T = LevelLoadingHandler>
T* BuildLevelSplash(Transform* parent, const std::string& name = "LevelLoadingScreen") {
    GameObject* panel = MakeLevelSplashPanel(parent, name);
    T* handler = panel->AddComponent<T>();
    WireLevelSplash(handler);
    return handler;
}

}  // namespace kq
