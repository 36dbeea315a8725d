// The pipes' level screen: 14 level buttons under their locks (a lock is hidden once its level
// is open), which level starts and how (a button, the tutorial, a replay, daily training), and
// the way back to the games menu.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace kq {

class Image;

class PipeItUpLevelController : public Behaviour {
  public:
    // The level being played (1 .. 14; 0 after quitting), and the index of the button the level
    // was last started from (none in a fresh process).
    static inline int currentLevel = 0;
    static inline std::optional<int> replayLevelButton;

    // --- scene ---
    Ref<GameObject> countDownPanel;
    Ref<Transform> gamePlayLevelParent;  // the 14 layouts
    Ref<Transform> locksParent;          // the 14 locks
    Ref<Transform> levelButtonsParent;   // the 14 buttons
    Color normalColor = Color::white();
    Color pressedColor{0.7f, 0.7f, 0.7f, 1};
    Ref<Transform> responseImageParent;  // the answer marks
    // Makes layout `index`'s pipes, valves and jars under its place, when it has none yet.
    std::function<void(int index, Transform* place)> fillLayout;

    // --- run time ---
    std::vector<Ref<GameObject>> gamePlayLevel, locks;
    std::vector<Ref<Image>> levelButtons, responseImage;
    int totalUnlockedLevels = 0;
    int currentButton = -1;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    // A level button (its index, 0 .. 13; -1: none): starts that level.
    void LevelPlay(int button);
    void Back();
    // True from a start until the level screen is gone (a second press does nothing).
    bool starting() const { return starting_; }

  private:
    Routine StartLevel(int button, bool flash);
    bool starting_ = false;
};

}  // namespace kq
