// The level map: 14 chests on a scrolling sea, the unlocked ones free of their locks. Picking a
// chest opens it and leads to the count-down (or the tutorial); in training the map picks the
// level itself. The chosen level is the static gameLevelNumber the play reads at each round.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "framework/Media.h"

namespace kq {

class Image;
class Text;
class Transform;
class Animation;
class ScrollRect;
class GameObject;

class TreasureIslandLevels : public Behaviour {
  public:
    static inline int gameLevelNumber = 1;

    // --- scene ---
    Ref<GameObject> mainMenuPanel, countDownPanel, tutorialPanel;
    Ref<Transform> levelImageParent;  // chest i: child i
    Ref<Transform> locksParent;       // lock i: child i; its child count is the levels shown
    std::string treasureIslandLevels = "treasureIslandLevels";
    std::string trainingLevelKey = "training_treasure_level";
    SpritePtr normalBoxSprite;
    Ref<GameObject> buttonAudioSource;
    Ref<Transform> goldShine;  // the shine under the newest unlocked chest
    Ref<ScrollRect> gameScrollRect;
    Ref<GameObject> combinationShowPanel;
    AudioClipPtr buttonSound;

    // --- Looked up when the map is created ---
    std::vector<Ref<Image>> levelImage;
    std::vector<Ref<Text>> levelText;
    std::vector<Ref<Transform>> levelLocks;
    std::vector<Ref<Text>> lockedLevelText;
    std::vector<SpritePtr> boxOpeningSprites;
    int boxOpeningSpritesIndex = 0;
    int unlockedLevels = 0;
    // The chest that pulses: the highest unlocked one (-1 none).
    int currentLevelAnimator = -1;

    void Awake() override;
    void OnEnable() override;

    // A chest's button (level 1 … 14); a locked or a second pick while one opens does nothing.
    void TreasureIslandLevel(int levelNumber);
    void Back();
    // "Level k" on each chest and lock, from the game texts when they are in.
    void WriteLabels();
    bool opening() const { return opening_; }

  private:
    Routine OpenChest(int levelNumber);
    void StopAnimator(int chest);
    void Show(const Ref<GameObject>& panel, bool shown);

    bool opening_ = false;
};

}  // namespace kq
