// The constellation game's one line drawer: the player's lines from star to star, the line that
// follows the finger, removing lines and the undo's shrinking line.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace kq {

class LineRenderer;

class AstronomyLineScript : public Behaviour {
  public:
    float lineWidth = 0.07f;
    Ref<LineRenderer> line;  // the line following the finger, or none
    Vector3 mousePos;
    int currLines = 0;  // always 0: part of each line object's name
    std::vector<Ref<GameObject>> lines;
    std::vector<Ref<GameObject>> Completedlines;
    Color lColor{0.62f, 0.85f, 1.0f, 1};
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;

    // Ends the line following the finger at `pos` and starts a new one there.
    void lineCreate(int index, Vector3 pos);
    // Removes the last line (`index` only feeds the log).
    void DestroySingleLine(int index);
    void DestroyAllLine();
    // Shrinks the last line to its start over 0.5 s, removes it, then calls `callback`.
    void UndoLine(std::function<void()> callback);
    void ChangeLastLineWidth(int count);
    void SetAreaObj(Transform* fObj, Transform* lObj);
    void DestroyCompletedLine();

    void Update() override;

    // A line object: a two-point line renderer named `name`, both points at `at`.
    static LineRenderer* MakeLine(const std::string& name, Vector3 at, Color colour, float width);
};

}  // namespace kq
