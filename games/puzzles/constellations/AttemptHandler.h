// One constellation attempt: its stars, the demonstration of its lines, the finger's strokes from
// star to star, the judgement of the drawing and the two halves of an undo.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "games/puzzles/constellations/ConstellationRules.h"

namespace kq {

class LineRenderer;
class Transform;

class AttemptHandler : public Behaviour {
  public:
    std::vector<Ref<GameObject>> selectedNum;  // stars of the current stroke, in order
    std::vector<std::string> linesPair;        // the player's lines, in drawing order
    std::vector<std::string> solution;         // scene
    std::vector<Ref<GameObject>> numList;      // scene: every star, in hit-test order
    Color lColor{1.0f, 0.86f, 0.45f, 1};       // scene: the demonstration's lines
    float lineWidth = 0.07f;                   // scene
    Ref<Transform> correctStars, otherStars;   // scene
    constellations::AttemptType attemptType = constellations::AttemptType::Easy;  // scene
    std::string constellationName, constellationDetails;
    std::string constellationNameKey, constellationDetailsKey;  // scene
    Vector3 mousePos;
    bool searching = false, pressed = false;
    int indCorrectS = 1;
    Ref<LineRenderer> line;
    bool correct = false;
    std::vector<Ref<GameObject>> lines;  // the demonstration's lines
    bool withColor = false;              // scene
    int easyMidHard = 0;                 // scene: 0 easy, 1 mid, 2 hard
    std::string _lastLinePair;

    void SetSetails();
    void SetData();
    void Resetdata();
    void UndoStart();
    void UndoEnd();
    void CheckResult();

    void Update() override;

    // The star of that name, or null.
    GameObject* FindStar(const std::string& name) const;

  private:
    void DrawDemoLine();
    void DemoLineArrived(Ref<GameObject> star);
    void SelectNum(GameObject* star);
    void StarRule(const std::string& name);
    void Release();
};

}  // namespace kq
