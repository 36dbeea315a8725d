// The fish game's manager: releases the balloon fish, checks answers, pops, misses and the
// tutorial.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "games/numbers/fish_arithmetic/FishRules.h"

namespace kq {

class Text;
class Image;
class RandomNumberAssignment;
class BaloonAnimation;

class FishGameManager : public Behaviour {
  public:
    static FishGameManager* instance() { return _instance.get(); }

    std::array<Vector3, fish::kSlots> iniPos{};        // scene: start of each balloon fish
    std::array<Ref<GameObject>, fish::kSlots> fish{};  // scene: slot 0 on screen at the start
    std::string answerString;
    Ref<Text> inputText;  // scene: the keypad's entry
    int answerInt = 0;
    int currentAnswerIndex = 0;
    int reversegoldIndex = 0;
    int currentAnswer = 0;
    Ref<BaloonAnimation> baloonAnimation;                                // scene
    std::array<Ref<GameObject>, fish::kSlots> swimingFish{};             // scene
    std::array<Ref<GameObject>, fish::kSlots> waterSplashGameObjects{};  // scene
    float fish_x = 0, fish_y = 0;
    std::vector<Ref<Image>> healthbarAnimImage;                // scene
    std::vector<SpritePtr> fishHealthAnimSprite, waterSplash;  // scene
    std::array<Ref<GameObject>, 11> keypadAnim{};              // scene: keys 0..9, 10 = Enter
    Ref<GameObject> levelControlBar;                           // scene
    fish::LevelBar levelBar;
    int levelControlIndex = 0;
    static inline int nextFishMovementIndex = 0;
    Ref<RandomNumberAssignment> randomNumberAssignment;  // scene
    int goldenBaloonIndex = 11;
    bool crowdedFishBool = false;
    bool goldenBaloonbool = false;
    Ref<GameObject> playTutorialPanel, endTutorialPanel;  // scene
    Ref<Text> guideText;                                  // scene
    static inline bool endTutorialBool = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void AnswerChecking();
    void WrongAnswer();
    void FishMovementIndexController();
    void FishRepositioning(int slot);
    Routine TutorialButtonAnim();
    Routine FinishTutorialPanel();

    bool OnScreen(int slot) const;

  private:
    Routine Release();
    void OrdinaryPop(int slot);
    void GoldenPop(int slot);
    void Released(int slot, bool splash);
    void MoveLevelBar();
    static inline Ref<FishGameManager> _instance;
};

}  // namespace kq
