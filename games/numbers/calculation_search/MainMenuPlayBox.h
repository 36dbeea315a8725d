// The start panel's demo of calculation search: coloured segments drawn one after another
// between fixed cells of a small pictured board, in the game's line colours, again and again.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/Media.h"

namespace kq {

class LineRenderer;
class Transform;

class MainMenuPlayBox : public Behaviour {
  public:
    struct Lines {
        Ref<LineRenderer> lineRenderer;
        std::vector<Ref<Transform>> posObj;  // start and end
    };

    AudioClipPtr audioClipHighlight;  // scene
    std::vector<Lines> LineSList;     // scene
    std::vector<Color> lineColors;
    Color material = Color::white();  // scene
    int ind = 0;

    void Start() override;
    void DrawLine();

    // Tests: segments completed and passes begun.
    int segmentsDrawn = 0;
    int passes = 0;

  private:
    Routine NextPass();
    void SegmentDone();
};

}  // namespace kq
