// What the squirrel tutorial and menu demo share: three puzzles under one parent (children 1 the
// blind image, 2 the peanut, 3 the squirrel, 4 the branches), their exit markers, the prints of
// each puzzle and each peanut's start.
#pragma once

#include <array>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace kq {

class Image;
class Transform;

// Shows or hides the object, when there is one.
void SetShown(const Ref<GameObject>& object, bool on);

class SquirrelGuide : public Behaviour {
  public:
    int currentLevel = 0;
    Ref<GameObject> easyLevelsGrandParent, easyLevelsParent;  // scene
    std::array<Ref<GameObject>, 3> easyLevel{}, easyBranch{}, easySquirrel{}, easyBlindImage{},
        easyPeanut{};
    Ref<Transform> easyMarkersParent;  // scene
    std::vector<Ref<GameObject>> easyMarkers;
    std::vector<Ref<Image>> easyImages;
    std::array<Ref<Transform>, 3> marks{};         // scene: each puzzle's prints
    std::array<Ref<Transform>, 3> peanutIniPos{};  // scene: each peanut's start
    int totalEasyMarkers = 0;
    Ref<GameObject> blockImage;                       // scene
    SpritePtr normalImage, pressedImage;              // scene
    std::array<AudioClipPtr, 2> obstacleShowSound{};  // scene: shown, hidden
    AudioClipPtr obstacleHitSound;                    // scene

    void ObstacleAppearSound();
    void ObstacleDisappearSound();
    void ObstacleHitSound();
    // The index of `exit` among the markers, -1 when it is none of them.
    int MarkerIndex(const GameObject* exit) const;

  protected:
    // The puzzles and the markers, when the object is created.
    void LookUpBoard();
    // Puzzle c's parts.
    void LookUpPuzzle(int c);
    // The first steps of showing puzzle c: markers back to their first picture, the board and
    // the blocker up, the puzzle's parts looked up, its branches on and its blind image off,
    // every puzzle hidden.
    void OpenPuzzle(int c);
    // Shows children 0 to 6 of each branch of puzzle c, each with the appear sound.
    void ShowBranches(int c);
    // Hides child 0 of each branch of puzzle c, with the disappear sound when `sound`.
    void HideBranchPictures(int c, bool sound);
    // After an exit: the puzzle's prints vanish and its peanut goes back to its start.
    void ClearPuzzle(int c);
    void Play(const AudioClipPtr& clip, const char* purpose);
};

}  // namespace kq
