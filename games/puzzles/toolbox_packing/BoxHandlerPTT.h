// One toolbox layout on screen: its packs and cells, the taps that move the helmet or close the
// box, the fold pack after pack and the verdict (right when no cell index is taken in two packs).
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventSystem.h"

namespace kq {

class ElementHandlerPTT;

class BoxHandlerPTT : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
  public:
    // One pack, in fold order.
    struct BoxData {
        Ref<Transform> pack;      // turns about its hinge
        Ref<Transform> elements;  // its "Elements": the cells in index order
        bool needRotate = false;
        bool lastPack = false;
        Vector3 rotateEndValue{0, 180, 0};
        Vector3 originalEulerVal{0, 0, 0};
        Ref<Transform> helmetFixedPlace;  // last pack only: where the helmet always starts
        float rotateValue = 0;
    };
    struct RotationAndScale {
        Vector3 rotation;
    };

    Ref<Transform> helmet;
    std::vector<BoxData> boxDatas;  // scene
    int count = 0;
    float scaleVal = 1.0f;                            // scene
    std::vector<RotationAndScale> rotationAndScales;  // scene
    int indexOfRotationScale = 0;
    Ref<GameObject> rightWrongTemplate;  // the verdict mark on the box, while it shows
    int layoutIndex = 0;                 // scene: the content layout the box is built from

    // Tests and diagnostics.
    int verdicts = 0;
    std::optional<bool> lastVerdict;

    void ResetData();
    void SetRotation();
    void OnPointerDown(PointerEventData&) override {}
    void OnPointerUp(PointerEventData& data) override;
    // A released tap at this world point (the box's canvas space).
    void TapAt(Vector2 world);
    Routine Wait();
    void CheckResult();

    // The cells of pack `pack` (null where a child has no handler).
    std::vector<ElementHandlerPTT*> CellsOf(int pack) const;
    ElementHandlerPTT* CellAt(int pack, int index) const;
    int LastPackIndex() const;
    // The cell the helmet lies in (null when none has the flag).
    ElementHandlerPTT* HelmetCell() const;
    // Every cell collider of the box off.
    void DisableTaps();

  private:
    void MoveHelmetTo(ElementHandlerPTT* target);
};

}  // namespace kq
