// The choose-once tutorial: a short meal of the blue set on its own board, a guide line that
// follows the answers, a sound for each, and the tutorial's end panel after the last attempt.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "framework/Media.h"
#include "framework/ScoreRules.h"
#include "games/memory/choose_once/ChooseOnceRules.h"

namespace kq {

class Text;
class Transform;

class TutorialCO : public Behaviour {
  public:
    static TutorialCO* Instance() { return instance_.get(); }

    // --- Fields ("scene" marks what the scene builder sets) ---
    std::vector<std::string> selectedElements;
    Prefab rightWrongTemplate;                        // scene
    SpritePtr correctImg, wrongImg;                   // scene
    Ref<Text> InstructionText;                        // scene
    Ref<GameObject> tutorialPlayObj, tutorialEndObj;  // scene
    Ref<Transform> elementsTransform;                 // scene, not used
    Ref<Transform> hand;                              // scene, not used
    std::vector<Ref<Transform>> elementsPlaces;       // scene
    std::vector<Prefab> blueElements;                 // scene
    int tutorialAttempt = 2;
    AudioClipPtr correctClip, wrongClip;  // scene
    std::vector<Prefab> _elementsClone;
    std::vector<Ref<Transform>> elementsUsed;
    choose_once::Meal meal;  // countsElements, maxElements and what is on show
    int correctCount = 0;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;

    void SetAttempt();
    void SelectElement(Transform* element);
    void SetText(bool sameElement);
    void SetMultiLineText(Text* _text, const std::string& _val, int totalWordInLine);
    void PlaySound(const AudioClipPtr& clip);
    void SetHand() {}

    DrawInt draw = ProcessDrawInt();
    int attemptsLaidOut = 0;  // tests and diagnostics

  private:
    void Write(const std::string& key, const std::string& fallback);
    bool answering_ = false;
    static inline Ref<TutorialCO> instance_;
};

}  // namespace kq
