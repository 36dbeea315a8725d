// The start panel's self-playing toolbox: a box slides in, its helmet glides to the right cell,
// the packs fold one by one, a right mark pops up with a praise sound, and the next box comes.
// It never scores; it borrows the level manager's mark template and right picture.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace kq {

class MainMenuHandlerPTT : public Behaviour {
  public:
    struct BoxData {
        Ref<Transform> box;
        Ref<Transform> helmet;           // a child of its start cell
        Ref<Transform> helmetTargetPos;  // the cell it goes to
        // The packs to fold in order, then the transform the right mark shows under.
        std::vector<Ref<Transform>> packTransform;
        std::vector<Vector3> packRotateVal, packOriginalRotateVal;
    };

    std::vector<BoxData> boxDatas;  // scene
    int curruntInd = 0;
    std::vector<AudioClipPtr> correctAudioClip;  // scene
    int count = 0;

    // Tests: boxes shown and marks made.
    int boxesShown = 0, marksShown = 0;

    void Start() override;

  private:
    void ResetBox();
    Routine WaitForMoveHelmet();
    void MoveHelmet();
    Routine RotatePack(float time);
    Routine WaitForNewBox();
};

}  // namespace kq
