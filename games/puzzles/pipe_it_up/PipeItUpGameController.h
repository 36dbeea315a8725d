// The pipes' game controller: the drip types and pacing of the level, the pool of ten streams
// released from the tap in turn, the fill of a new stream, and the tutorial's end. The start
// panel's demo runs a controller of its own (`mainMenuAnim`); every drip, stream, valve and jar
// holds the controller it belongs to.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "framework/ScoreRules.h"

namespace kq {

class Image;
class Text;

class PipeItUpGameController : public Behaviour {
  public:
    // The controller created last (the play's; the demo's comes first).
    static PipeItUpGameController* instance() { return instance_.get(); }

    // --- scene ---
    bool mainMenuAnim = false;           // the start panel's self-playing demo
    Ref<GameObject> pipeStreamDrops;     // parent of the ten pooled streams
    Ref<GameObject> sampleStream;        // its height is a stream's length
    Ref<GameObject> TapDrops;            // parent of the two tap drips
    Ref<Transform> layoutsRoot;          // where the places tagged "fl" and "flbg" are looked for
    Ref<Transform> tapPicture;           // turned to face the board from the side it stands on
    float speed = 350;                   // reference units a second
    Color normalColor = Color::white();  // patterned streams
    std::array<Color, 7> colorOption{};  // plain types 0 .. 6
    SpritePtr normalSprite;
    std::vector<SpritePtr> highLevelSprites;  // types 7 .. 13
    Ref<Text> guideText;
    Ref<GameObject> gamePropsTutorial, skipButton, circleObj, tutorialEndPanel;
    DrawInt draw;  // scene or tests; Random by default

    // --- run time ---
    int tapWaterDropIndex = 0;
    int pipeIndex = 0;
    std::vector<Ref<GameObject>> pipeStreamDrop;
    std::vector<Ref<Image>> pipeStreamDropImage;
    float sampleStreamLength = 0;
    std::array<Ref<GameObject>, 2> nextTapDrop;
    float nextDropTime = 0;
    int maxPipeWaterIndex = 10;
    int currentDropIndex = 0;
    int maxDropIndex = 1;
    float fillAmount = 0;
    float imageFillGapDuration = 0.03f;
    int totallevelDrops = 0;
    int released = 0;  // streams released since the level began

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // The level a drip is drawn for: the level screen's, or 0 for the demo.
    int Level() const;
    int DropTypeNumber();
    void NextWaterDrop();
    // The fill of a newly shown stream; run on the stream, so that it stops with it.
    static Routine FillingImage(Ref<Image> image, float length, float speed);
    void FinishTutorial();
    void TutorialPlay();
    void ResetLevelsOnQuit();
    // The look of a drop type on a stream picture.
    void StreamLook(Image* image, int type) const;
    // The guide line, shaped for right-to-left with `words` a line.
    void SetGuide(const std::string& text, int words = 7) const;
    static std::string GameText(const std::string& key, const std::string& fallback);
    bool Tutorial() const;

  private:
    Routine SetUp();
    Routine NextDrip();
    GameObject* Tagged(const std::string& tag) const;

    static inline Ref<PipeItUpGameController> instance_;
};

}  // namespace kq
