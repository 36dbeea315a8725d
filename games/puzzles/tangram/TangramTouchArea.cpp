/*
 * Sends each touch to one tangram piece. A press is turned into a point in the board's own units,
 * tested against the outlines of the shown pieces, and the piece found is held. The drag and
 * release events go to that held piece, wherever the pointer is by then, so a press has to come
 * first.
 */
#include "games/puzzles/tangram/TangramTouchArea.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "games/puzzles/tangram/TrangramPieceController.h"

namespace kq {

bool TangramTouchArea::BoardPoint(const PointerEventData& e, Vector2& at) const {
    RectTransform* b = board.get();
    return b && RectTransformUtility::ScreenPointToLocalPointInRectangle(b, e.position, at);
}

int TangramTouchArea::PieceAt(Vector2 at) const {
    RectTransform* b = board.get();
    if (!b) return -1;
    // Each piece may be moved and turned, so the point goes through world space into the piece's
    // own space, where the outline is fixed.
    const Vector3 world = b->TransformPoint({at.x, at.y, 0});
    int found = -1, foundOrder = -1;
    for (int i = 0; i < tangram::kPieces; ++i) {
        TrangramPieceController* p = pieces[std::size_t(i)].get();
        if (!p || !p->gameObject()->activeInHierarchy()) continue;
        const Vector3 local = p->transform()->InverseTransformPoint(world);
        // The piece's outline in its own units (half a unit per lattice step).
        const auto& poly = tangram::Pieces()[std::size_t(p->thisPieceIndex)].poly;
        bool inside = false;
        for (std::size_t k = 0, j = poly.size() - 1; k < poly.size(); j = k++) {
            const float xk = 0.5f * float(poly[k].first), yk = 0.5f * float(poly[k].second);
            const float xj = 0.5f * float(poly[j].first), yj = 0.5f * float(poly[j].second);
            // Even-odd rule: each edge crossed to the right of the point flips inside. A level
            // edge fails the first test, so the division never sees yj equal to yk.
            if ((yk > local.y) != (yj > local.y) &&
                local.x < (xj - xk) * (local.y - yk) / (yj - yk) + xk)
                inside = !inside;
        }
        const int order = p->transform()->GetSiblingIndex();
        if (inside && order > foundOrder) found = i, foundOrder = order;
    }
    return found;
}

void TangramTouchArea::OnPointerDown(PointerEventData& e) {
    held_ = nullptr;
    Vector2 at;
    if (!BoardPoint(e, at)) return;
    const int i = PieceAt(at);
    if (i < 0) return;
    held_ = pieces[std::size_t(i)];
    // The touched piece is drawn over the others.
    held_->transform()->SetAsLastSibling();
    held_->TouchDown(at);
}

void TangramTouchArea::OnDrag(PointerEventData& e) {
    Vector2 at;
    if (TrangramPieceController* p = held_.get(); p && BoardPoint(e, at)) p->Drag(at);
}

void TangramTouchArea::OnPointerUp(PointerEventData& e) {
    Vector2 at;
    TrangramPieceController* p = held_.get();
    // Let go before the point is converted, so the hold ends even when the conversion fails.
    held_ = nullptr;
    if (p && BoardPoint(e, at)) p->Release(at);
}

}  // namespace kq
