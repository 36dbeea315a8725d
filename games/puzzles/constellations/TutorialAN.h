// The constellation tutorial: the demonstration of one constellation, the instruction to draw
// it, a hand travelling along its lines until the player touches a star, and the end panel after
// a correct drawing (a wrong one starts over).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace kq {

class AttemptHandler;
class Text;
class Transform;

enum class TutorialStatAN { draw_The_Same, drag_Your_Finger };

class TutorialAN : public Behaviour {
  public:
    static TutorialAN* Instance() { return instance_.get(); }

    Ref<AttemptHandler> attemptHandler;  // scene
    Ref<GameObject> tutorialPlayObj;     // scene
    Ref<GameObject> tutorialEndObj;      // scene
    Ref<Text> InstructionText;           // scene
    Ref<Transform> handTrans;            // scene
    TutorialStatAN tutorialStatAN = TutorialStatAN::draw_The_Same;
    int indCorrectS = 0;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    void StartDrawing();
    void CompleteStep();
    void SetHandActive(bool _val);
    void TutorialAttemptCorrect(bool correct);
    void ClickToGetStarted();

  private:
    void MoveHand();
    void SetInstruction(const std::string& key);
    static inline Ref<TutorialAN> instance_;
};

}  // namespace kq
