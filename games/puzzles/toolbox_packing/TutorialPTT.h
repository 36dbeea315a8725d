// The toolbox tutorial: prepared boxes in turn; a hand shows where the helmet goes, a pulsing ring
// then shows the helmet to tap, the box folds and a sound tells right or wrong; after the last
// box the shell's tutorial end panel opens. Nothing is scored.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace kq {

class Text;

enum class TutorialStatusPTT { ChangePlace = 0, BoxCloses = 1, HandDisAppear = 2 };

class TutorialPTT : public Behaviour {
  public:
    struct BoxData {
        Ref<GameObject> box;
        Ref<Transform> handPos;  // the cell the hand points to
        Ref<Transform> helmet;
    };

    static TutorialPTT* Instance() { return instance_.get(); }

    std::vector<BoxData> boxes;  // scene
    int nextIndex = -1;
    TutorialStatusPTT tutorialStatusPTT = TutorialStatusPTT::ChangePlace;
    Ref<Text> instructionText;                        // scene
    Ref<Transform> handParent;                        // scene: the pointer
    Ref<Transform> hand, circle;                      // scene: its two pictures
    Ref<GameObject> tutorialPlayObj, tutorialEndObj;  // scene
    std::vector<AudioClipPtr> correctClips;           // scene
    AudioClipPtr wrongClip;                           // scene

    // Tests and diagnostics.
    int correctSounds = 0, wrongSounds = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ChangeBox(bool wrongRight);
    void CheckTutorialStatus();
    void PlayCorrectSound();
    void PlayWrongSound();

  private:
    Routine WaitForTutorial();
    Routine WaitForMoveHand();
    void CircleAnim();
    void StopPointer();
    void SetInstruction(const std::string& text);
    static inline Ref<TutorialPTT> instance_;
};

}  // namespace kq
