// The messy artist's tutorial: the same questions on one shelf of three jars, nothing scored. Until
// the first right answer a frame shows the right jar and its label pulses; praise or a comment
// follows each answer, and the third right answer opens the tutorial's end panel.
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
class Image;
class Text;
class Transform;

class TutorialTheMessyArtist : public Behaviour, public artist::JarQuestion {
  public:
    // --- Fields ("scene" marks what the scene builder sets), with those of the question ---
    Ref<Text> textColorText, meaningText;  // scene
    std::vector<Ref<Animation>> optionTextAnim;
    Ref<Image> coloredBottle;
    int totalCombinations = artist::kFirstShelf;
    Ref<GameObject> infoObject;   // scene
    Ref<GameObject> shelfObject;  // scene: the shelf whose children are the jars
    Vector3 responseImageMargin{67, 20, 0};
    Ref<Transform> queryObject, mainColorObject;  // scene
    Ref<Transform> responseImage;                 // scene
    std::vector<Ref<Transform>> pos;              // scene
    bool questionBool = false;
    Ref<Animation> propAnim;                      // scene
    std::string propsComingAnim, propsGoingAnim;  // scene
    std::array<int, 3> answerPos{};
    Ref<GameObject> rectangleBox;  // scene: the frame around the right jar
    Ref<Text> guideText;           // scene
    // scene: the tutorial's panel (hidden when no tutorial is due), its end panel, the game's
    Ref<GameObject> tutorialPlayPanel, tutorialEndPanel, gameplayPanel;
    int currentAns = -1;
    AudioClipPtr buttonAudioSource;  // scene
    Ref<GameObject> answerBlocker;   // scene

    void Awake() override;
    void Start() override;

    void Answer(Text* optionText);
    void Text_Color_Assigning();

    DrawInt draw = ProcessDrawInt();  // tests may seed it
    int deals = 0;                    // diagnostics and tests
    int framed = 0;                   // deals whose right jar was framed

  private:
    Routine TutorialRectangle();
    Routine NextQuestionDelay();
    void StopFramedLabel();
    // The tutorial's own answer picture (the shell's is on the hidden gameplay panel).
    Image* ResponsePicture() const;
    bool answering_ = true;
};

}  // namespace kq
