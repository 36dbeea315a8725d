// The walkthrough's page scroller: sizes its pages to the screen, settles on a page after each drag
// and reports the page. WelcomeTrainingPanel is a three-page scroller with a page dot.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace kq {

class TransitionPoints : public Behaviour, public IBeginDragHandler, public IEndDragHandler {
  public:
    Ref<ScrollRect> scroll;
    float scrollStartPos = 0;
    std::vector<float> points;
    int screens = 1;
    float stepSize = 1;
    bool LerpH = false;
    float targetH = 0;
    float PrevPoint = 0;
    bool snapInH = true;
    Ref<Transform> content;
    Ref<RectTransform> canvas;
    int output = 0;
    std::function<void(int)> ScrollStop;
    // Pages laid out from the right: the first page sits at position 1, and reports count from
    // it.
    bool rightToLeft = false;
    // Places the pages and the view on the first page for the direction.
    void LayOutForDirection(bool rtl);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    int FindNearest(float position, const std::vector<float>& pagePoints);
    // Glides to a page as a settled drag would, and reports it (buttons and keys use it).
    void GoToPage(int page);
    void QuitApp();

  private:
    // The page a point index shows (they run backwards right to left).
    int PageOf(int index) const;
    // Sizes and places the pages to the canvas, once for each size it takes.
    void FitPagesToScreen();
    float fittedWidth_ = 0, fittedHeight_ = 0;
    Routine SettleAfterDrag();
    float Position() const;
};

class WelcomeTrainingPanel : public Behaviour, public IEndDragHandler {
  public:
    Ref<ScrollRect> scroll;
    float desiredPosition = 0;
    float scrollCurrentPos = 0;
    bool dragged = false;
    bool moveSlowly = false;
    std::vector<Ref<Transform>> dotPos;
    Ref<Transform> currentDot;
    int dotNumber = 0;

    void OnEndDrag(PointerEventData& e) override;
    void Update() override;
};

}  // namespace kq
