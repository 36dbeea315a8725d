// The play area's touch surface under the tangram pieces: a touch goes to the topmost shown piece
// whose outline holds the point (not its picture's box, which overlaps its neighbours), and that
// piece follows the drag and is let go on release.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "games/puzzles/tangram/TangramRules.h"

namespace kq {

class RectTransform;
class TrangramPieceController;

class TangramTouchArea : public Behaviour,
                         public IPointerDownHandler,
                         public IDragHandler,
                         public IPointerUpHandler {
  public:
    Ref<RectTransform> board;  // scene: the pieces' parent (board units)
    std::array<Ref<TrangramPieceController>, tangram::kPieces> pieces{};  // scene

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

    // The shown piece whose outline holds a board point, the last drawn first; -1 for none.
    int PieceAt(Vector2 at) const;

  private:
    bool BoardPoint(const PointerEventData& e, Vector2& at) const;
    Ref<TrangramPieceController> held_;
};

}  // namespace kq
