// Snapping scroll pickers of the older language and country lists: after a drag the list glides
// to the snap point the drag was heading for.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"

namespace kq {

// What both pickers share: the points, the drag notifications and the approach.
class SnapPickerBase : public Behaviour, public IBeginDragHandler, public IEndDragHandler {
  public:
    Ref<ScrollRect> scroll;
    float scrollStartPos = 0;
    std::vector<float> points;
    int screens = 3;
    float stepSize = 0;
    bool LerpH = false;
    float targetH = 0;
    float PrevPoint = 0;
    bool snapInH = true;
    bool LerpV = false;
    float targetV = 0;
    bool snapInV = true;
    float step = 0;
    int output = 0;

    void OnBeginDrag(PointerEventData&) override;
    void OnEndDrag(PointerEventData&) override;
    Routine DragDelay();
    // The snap choice on this picker's points and step; also kept in `output`.
    int FindNearest(float scrollPos, const std::vector<float>& snapPoints);
    // Points from `count`: with fewer than two the step is 0 (one point snaps to 0, none do not).
    void ComputePoints(int count);

  protected:
    // One frame of the approach with the factor k.
    void Approach(float k);
    virtual bool Gate() const = 0;
};

class StepScrollPanel : public SnapPickerBase {
  public:
    Ref<GameObject> languagePanel, countryPanel;
    float speed = 100;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    Routine ScrollStepsStart();

  protected:
    bool Gate() const override;
};

// The twin whose snap count is the number of offered languages.
class CountrySelectiomScrollPanel : public SnapPickerBase {
  public:
    CountrySelectiomScrollPanel() { screens = 2; }
    void Start() override;
    void OnEnable() override;
    void Update() override;
    Routine ScrollStepsStart();

  protected:
    bool Gate() const override;
};

}  // namespace kq
