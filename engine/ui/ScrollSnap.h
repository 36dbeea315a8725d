// Snap arithmetic of scroll views that rest on one of evenly spaced points of the normalised
// position 0 (first) .. 1 (last): page scrollers and picker lists; and ScrollSnap, a vertical
// picker of named panels that rests on one of them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIEvent.h"

namespace kq {

// Evenly spaced points from 0 to 1 for `count` panels: one gives {0}, none gives {}.
std::vector<float> SnapPoints(int count);
// 1 / (count - 1), or 0 when there are fewer than two panels.
float SnapStepSize(int count);
// The point a drag settles on. A short drag (less than half a step from where it began) moves
// on to the neighbour in its direction; a longer one settles on the nearest point, the lowest
// index on ties. -1 when there is no point.
int FindNearestSnap(float position, const std::vector<float>& points, float stepSize,
                    float dragStartPosition);

// A vertical picker on the scroll view of its object: the content's children are the panels,
// first at the top. At its start it stacks them `visiblePanels` to the viewport's height with room
// above the first and below the last, so that the selected panel rests in the middle; then it
// reports that its set-up is done. A drag settles on a panel, a tap on a panel or a wheel step
// goes to it, and each change of the selected panel is reported with its index.
class ScrollSnap : public Behaviour,
                   public IBeginDragHandler,
                   public IEndDragHandler,
                   public IPointerClickHandler,
                   public IScrollHandler {
  public:
    Ref<ScrollRect> scrollRect;  // the object's own when null
    int startingPanel = 0;
    int visiblePanels = 3;
    float snapSpeed = 12;  // share of the remaining way covered per second, as a rate
    UIEvent<int> onPanelSelected;
    UIEvent<> onSetupComplete;

    bool setupDone() const { return setupDone_; }
    // The content's panels, top to bottom.
    std::vector<GameObject*> Panels() const;
    int SelectedPanel() const { return selected_; }
    int NumberOfPanels() const { return int(Panels().size()); }
    // Glides to a panel (clamped to the list) and reports it when it is a new selection.
    void GoToPanel(int index);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

  private:
    void Setup();
    // The position along the panels: 0 at the first, 1 at the last.
    float Position() const;
    void SetPosition(float position);
    void Select(int index);

    bool setupDone_ = false;
    int selected_ = -1;
    float target_ = 0, dragStart_ = 0;
    bool gliding_ = false;
};

}  // namespace kq
