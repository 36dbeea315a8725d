// The traced segments of calculation search: the one under the finger follows the pointer
// (clamped into the board), each cell taken fixes it and starts the next; an equation found
// keeps its two segments in one colour until the level ends.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace kq {

class LineRenderer;
class Transform;

class LineScript : public Behaviour {
  public:
    float lineWidth = 0.16f;  // scene: world units
    Ref<LineRenderer> line;   // the segment whose end follows the finger
    Vector3 mousePos;
    Color material = Color::white();  // scene: the template's tint
    int currLines = 0;                // scene
    std::vector<Ref<GameObject>> lines;
    std::vector<Ref<GameObject>> Completedlines;
    std::vector<Color> lineColors;
    Color lColor = Color::white();
    int lineSortingOrder = 3;
    float xMin = -100, xMax = 100, yMin = -100, yMax = 100;
    Ref<Transform> linesParent;  // scene: where segments are made (over the board)

    void Start() override;
    void Update() override;

    void lineCreate(int index, Vector3 position);
    void DestroySingleLine(int index);
    void DestroyAllLine();
    void DestroyCompletedLine();

  private:
    void NewSegment(Vector3 position);
};

}  // namespace kq
