// The fish game's scene components: the manager, the balloon fish, the keypad, the pop animations,
// the released fish and the problem generator.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "framework/Media.h"
#include "games/numbers/fish_arithmetic/FishProblems.h"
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

class FishMovement : public Behaviour {
  public:
    Vector3 iniPos;
    Vector3 forwardVector{2.5f, 0, 0};
    bool move = false;
    static inline int currentFishNum = 0;
    int collisionIndex = 0;
    // The tutorial's fish stops at the guide mark ("MM") while the tutorial runs.
    bool tutorialFishBool = false;
    Ref<Text> tutorialGuideText;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;

  private:
    int Slot() const;
};

// The keypad: digits, back-space, erase and Enter.
class FishUIController : public Behaviour {
  public:
    Ref<Text> inputText;  // scene
    bool enterBool = false;
    int textLength = 0;
    Ref<FishGameManager> fishGameManager;  // scene
    AudioClipPtr buttonPressClip;          // scene

    void Awake() override;
    void OnEnable() override;
    void Update() override;  // keyboard digits, back-space and Enter reach the keypad too

    void Digit(int d);
    void Button0() { Digit(0); }
    void Button1() { Digit(1); }
    void Button2() { Digit(2); }
    void Button3() { Digit(3); }
    void Button4() { Digit(4); }
    void Button5() { Digit(5); }
    void Button6() { Digit(6); }
    void Button7() { Digit(7); }
    void Button8() { Digit(8); }
    void Button9() { Digit(9); }
    void BackSpace();
    void Erase();
    void EnterButton();

  private:
    std::string Entry() const;
    void SetEntry(const std::string& text);
};

class BaloonAnimation : public Behaviour {
  public:
    int baloontotalSprite = 0;
    std::vector<SpritePtr> goldenBaloonExplosionSprite;      // scene
    std::array<Ref<Image>, fish::kSlots> ExplodingBaloon{};  // scene
    std::vector<SpritePtr> orangeBalloonExplosionSprites, pinkBalloonExplosionSprites,
        purpleBalloonExplosionSprites, redBalloonExplosionSprites,
        yellowBalloonExplosionSprites;  // scene

    void Start() override;
    void BaloonExplosion(int slot, Vector3 localPosition);
    void GoldenBaloonExplosionAnimation(int slot, Vector3 localPosition);

  private:
    Routine Frames(Ref<Image> image, std::vector<SpritePtr> frames, float step);
};

class FishAnimation : public Behaviour {
  public:
    Ref<GameObject> fishPos;  // scene: the anchor it starts from
    Ref<Image> waterSplashImage;
    bool animFishBool = false;
    Vector3 movementDir{0, -1, 0};
    std::string swimAnimName = "Swim";
    std::string fishFallAnim = "Fall";
    bool _IsAnimationCompleted = false;
    Ref<FishGameManager> fishGameManager;
    AudioClipPtr waterSplashClip;

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;

  private:
    float sinceFall_ = 0.0f;
};

// The problem generator of the scene: draws a problem onto the balloon of the slot sent out last.
class RandomNumberAssignment : public Behaviour, public fish::ProblemState {
  public:
    std::array<Ref<Text>, fish::kSlots> baloonText{};
    static inline std::array<int, fish::kSlots> fishGameResult{};

    void Awake() override;
    void AthimaticCombinationDisplay();
    void NumberSelection();
};

}  // namespace kq
