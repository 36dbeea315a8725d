// The calculation-search tutorial: a fixed board played with "+", a hand that shows the three
// cells of an equation to trace (the first until it is found, then the second), and the
// scorer's tutorial end panel once enough equations are found.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/Media.h"

namespace kq {

class LineRenderer;
class NumController;
class Text;
class Transform;

class TutorialCalculationSearch : public Behaviour {
  public:
    struct TutoCombi {
        std::vector<Ref<Transform>> posObjs;  // the three board cells in tracing order
    };
    struct Lines {
        Ref<LineRenderer> lineRenderer;
        std::vector<Ref<Transform>> posObj;
        Color color = Color::white();
    };

    Ref<Transform> hand;                      // scene
    std::vector<Ref<NumController>> numList;  // scene: the tutorial board, row-major
    int needTotalCombination = 2;             // scene
    Ref<GameObject> tutorialPlayObj;          // scene
    Ref<GameObject> tutorialEndObj;           // scene
    AudioClipPtr audioClipHighlight;          // scene (not played)
    std::vector<TutoCombi> handCombiList;     // scene
    std::vector<Lines> LineSList;             // scene: the self-drawing demonstration
    std::vector<Color> lineColors;
    Color material = Color::white();  // scene
    Ref<Text> InstructionText;        // scene
    Ref<Transform> linesParent;       // scene: where the traced segments go
    Coroutine handAnimCou;
    std::string _1stCombi;
    bool comleted = false;
    bool rtl = false;
    int ind = 0;

    void Start() override;

    void CombinationDone(int counter);
    void TouchOnBoard(int downOrUp);
    void TutorialCompleted();
    // The self-drawing demonstration (no part of the game starts it).
    void LineDraw();

    // The instruction line in the current direction.
    static std::string InstructionLine(bool rtl);

  private:
    void StartHand(int entry);
    void StopHand();
    Routine HandAnimation(int entry);
    Routine Ending(float wait);
};

}  // namespace kq
