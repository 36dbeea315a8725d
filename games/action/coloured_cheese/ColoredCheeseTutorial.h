// The coloured cheese tutorial: stop marks on a hand-laid track step it through two swipe lessons
// and the lessons of the wrong cheese, the hole, the pepper, the colour portion and the mousetrap,
// then a congratulation and the tutorial's end panel.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace kq {

class RectTransform;
class Text;

enum class TutorialStateCC {
    DrawPath_0 = 0,
    DrawPath_1 = 1,
    DrawPath_2 = 2,
    WronCheese = 3,
    Hole = 4,
    Pepper = 5,
    ColorPortion = 6,
    MouseTrap = 7,
    Congratulation = 8
};

class ColoredCheeseTutorial : public Behaviour {
  public:
    static ColoredCheeseTutorial* Instance() { return instance_.get(); }

    // --- scene ---
    Ref<GameObject> tutorialPlayObj, tutorialEndObj;
    Ref<Text> instructionMessage;
    Ref<RectTransform> hand;
    Ref<GameObject> path1, path2;
    Ref<GameObject> arrow;  // world object; its first child bobs
    Ref<Transform> hole, pepper, mouseTrap;
    AudioClipPtr eatSound;

    // --- state ---
    TutorialStateCC tutorialStateCC = TutorialStateCC::DrawPath_0;
    Vector3 startPosition, endPosition;
    bool touchDown = false;
    bool endShown = false;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

    void CheckTutorial();
    void TakeChees();

  private:
    void SwipeLessonWait(const std::string& key);
    void Resume();
    Routine InstructionPause(std::string key, float seconds);
    Routine EndPanel();
    void ShowInstruction(const std::string& key, bool singleLine, float scaleIn);
    void PointArrow(Transform* at);
    void HandLoop(float to);
    static inline Ref<ColoredCheeseTutorial> instance_;
};

}  // namespace kq
