// The scorer of a game scene: points, multiplier, bonus, lives, levels, play time; at the end of a
// play the stored settings, the result upload and the score board. One per game scene.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "framework/Media.h"
#include "framework/ScoreRules.h"

namespace kq {

class Text;
class Image;
class Animation;

class KivoScoringSystem : public Behaviour, public ScoreCounters {
  public:
    using AfterAnimMethod = std::function<void()>;

    // The scene's scorer: the most recently created one.
    static KivoScoringSystem* instance() { return instance_.get(); }

    // --- Fields (those of ScoreCounters too); "scene" marks what the scene builder sets ---
    float gameTimeSec = 0.0f;
    float gameTimeMin = 0.0f, gameTimeHr = 0.0f;
    int gameTimeHrINT = 0, gameTimeMinINT = 0, gameTimeSecINT = 0;
    std::string gameTimeHrStrg, gameTimeMinStrg, gameTimeSecStrg, gameTimeString;
    Ref<Text> scoreText;              // found by tag "ST"
    Ref<Text> scoreMultiplierText;    // scene, or found by tag "SMT"
    Ref<Text> bonusText;              // scene, or found by tag "BT"
    Ref<GameObject> scoreBoardPanel;  // scene: carries the GameScoreBoardHandler
    Ref<GameObject> highestScoreObject, bestStatObject;
    std::string highestScorePP, correctAnswersPP;  // scene
    std::vector<Ref<GameObject>> healthBar;        // scene: the life icons
    float scoreboardDelay = 0.0f;                  // scene; 0.583 when left 0
    float bonusDisplayTimer = 1.0f;
    bool responseAnimBool = false;  // scene
    Ref<Image> responseImage;       // scene
    SpritePtr correctSprite, wrongSprite;
    std::string generaicAnimClip;  // scene: the answer clip played on labels and response images
    float generaicAnimLength = 0.0f;
    std::string generaicAnimClipName;
    bool saveLevels = false, hasRating = false;  // scene
    std::string gameLevels, trainingLevelPP;     // scene
    int game_id = 0;
    Ref<GameObject> gameplayPanel;  // scene, or found by tag "GPP"
    Ref<GameObject> levelSelectionPanel;
    std::string gameplay_stat_1, gameplay_stat_2;
    int tutorialGuideIndex = 0;
    std::array<std::string, 5> compliment{};
    std::array<std::string, 5> tutorialWrongComment{};
    float audioVolume = 0.0f;  // scene; 0.15 when left 0
    std::vector<AudioClipPtr> correctAnswerSound;
    int totalCorrectAnswerSound = 0;
    AudioClipPtr wrongAnswerSound, powerSound, buttonSound, gameEndSound;
    bool powerSoundBool = false;
    bool levelsPanelBool = false;  // scene
    bool replayCountBool = false;

    static Color visibleColor() { return {1, 1, 1, 1}; }
    static Color invisibleColor() { return {1, 1, 1, 0}; }
    // The scorer's own audio source is the one on its object.
    GameObject* KivoAudioSounce() const { return gameObject(); }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // --- Answers, lives, levels ---
    void CorrectAnswer();
    void WrongAnswer();
    void ScoreDecrement();
    void SetScore(int Val);  // a penalty: subtracts Val
    void HealthBar();
    // True when the call completed a level (the game may raise its difficulty on it).
    bool LevelControl();
    void SaveDataOnLevelCompleted();

    // --- End of play. Each play is reported and its board opened once, whichever way it ends:
    // later calls of ScoreBoard and ScoreBoardDisplay in the same play do nothing, and both stop
    // the clock. EndPlay is the pair that every ending uses. ---
    void EndPlay();
    void ScoreBoard();
    Routine ScoreBoardDisplay();
    bool playEnded() const { return endReported_ || boardOpening_; }

    // --- Shared services ---
    void PlaySound(const AudioClipPtr& currentClip, float volume,
                   const std::string& purpose = "sound");
    void CorrectAnswerResponseImage(float _time);
    void WrongeAnswerResponseImage(float _time);
    void CorrectAnswerResponseImage1(Image* resImage, float _time);
    void WrongeAnswerResponseImage1(Image* resImage, float _time);
    Routine SpriteAnimation(Ref<Image> displayImage, std::vector<SpritePtr> sprite, float delaytime,
                            float animTimerIncrement, AfterAnimMethod afterAnimMethod);
    Routine RepeatedSpriteAnim(Ref<Image> displayImage, std::vector<SpritePtr> sprite, float time,
                               float animTimerIncrement, Ref<GameObject> animObject);
    // Plays the clip named `animClip` of `anim` (or a frame clip of that name on its object),
    // waits the length it plays for, then runs the callback.
    Routine AnimPlay(Ref<Animation> anim, std::string animClip, AfterAnimMethod afterAnimMethod);
    Routine TutorialGuideTextOff(Ref<Text> guideText, float delay);
    void CommentDisplay(bool correctCommentBool, Text* guideText);
    Routine TutorialEndPanelShow(Ref<GameObject> tutorialEndPanel,
                                 Ref<GameObject> tutorialPlayPanel);
    void ArrayElementNumberShuffling(std::vector<int>& array, int arrayLenght);
    void NonRepetativeRandomNumbers_INT(std::vector<int>& array, int arrayLength);
    void NonRepetativeRandomNumbers_FLT(std::vector<float>& array, int arrayLength);

    // Reloads the comments from the game texts.
    void SetComlementsAndWrongCommets();
    // The play time so far as HH:MM:SS (fills the gameTime fields).
    std::string CurrentGameTimeFeed();

    // Tests and diagnostics: uploads started by this scorer, boards opened.
    int uploadsStarted = 0;
    int boardsOpened = 0;

  private:
    // Stored totals, clamp, statistics and the upload; `endOfPlay` adds the clamp.
    void Report(bool endOfPlay);
    void RefreshScore();
    void ShowResponse(Image* image, const SpritePtr& sprite, float time, bool restartClip);

    bool endReported_ = false;
    bool boardOpening_ = false;
    static inline Ref<KivoScoringSystem> instance_;
};

}  // namespace kq
