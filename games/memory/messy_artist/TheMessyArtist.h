// The messy artist: a colour word stands on the easel in some ink, jars on a shelf carry colour
// names in other inks, and the player taps the jar named after the word's ink. From the question
// after the 15th right answer a second shelf brings two more jars. No levels and no lives: the
// scene clock ends the play.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/ScoreRules.h"
#include "games/memory/messy_artist/ArtistBoard.h"

namespace kq {

class Animation;
class Animator;
class Image;
class Text;
class Transform;

class TheMessyArtist : public Behaviour, public artist::JarQuestion {
  public:
    // --- Fields ("scene" marks what the scene builder sets), with those of the question ---
    Ref<Image> coloredBottle;              // the jar filled after the last right answer
    Ref<Text> textColorText, meaningText;  // scene: the instruction and the explanation
    int totalCombinations = artist::kFirstShelf;
    Ref<GameObject> infoObject;                  // scene: the hint row, gone with the second shelf
    Ref<GameObject> answerBlocker;               // scene: over the jars while a question changes
    std::array<Ref<GameObject>, 2> shelfObject;  // scene: the shelves whose children are the jars
    std::array<Ref<GameObject>, 2> shelfs;       // scene: the two shelf planks
    Vector3 responseImageMargin{67, 20, 0};
    Ref<Transform> queryObject, mainColorObject;  // scene
    Ref<Transform> responseImage;                 // scene: the shell's right/wrong picture
    std::vector<Ref<Transform>> pos;  // scene: places of the five-jar layout (query, word, shelf 0)
    bool questionBool = false;
    Ref<Animation> propAnim;                               // scene
    std::string propsComingAnim, propsGoingAnim;           // scene: clip names
    AudioClipPtr buttonAudioSource;                        // scene: the jar tap
    Ref<Text> queryText;                                   // scene
    Ref<GameObject> questionColorLabel;                    // scene: the middle word's label
    Ref<Animator> jarsSlideAnimator, jarsSlideAnimator02;  // scene
    int sentenceId = 0;

    void Awake() override;
    void Start() override;

    // Bound to each jar with its own label.
    void Answer(Text* optionText);
    void Text_Color_Assigning();
    void NextShelfDisplay();
    void changeLang();
    void ScaleDownTween();

    DrawInt draw = ProcessDrawInt();  // tests may seed it
    int deals = 0;                    // diagnostics and tests

  private:
    Routine NextQuestionDelay();
    Routine ScaleUpTween();
    bool PlayOver() const;
    bool answering_ = true;
};

}  // namespace kq
