// A number cell.
#include "games/numbers/calculation_search/NumController.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kq {

namespace {
// Keeps a cell's number in step with its label, and its traced flag in step with the tile's tint;
// a missing label or tile is skipped.
const Color kTraced{1.0f, 0.93f, 0.62f, 1};
}

void NumController::set_Num(int value) {
    _num = value;
    if (Text* t = numText.get()) t->set_text(value < 0 ? "" : std::to_string(value));
}

void NumController::click() {
    clicked = true;
    if (Image* f = face.get()) f->color = kTraced;
}

void NumController::unclick() {
    clicked = false;
    if (Image* f = face.get()) f->color = Color::white();
}

}  // namespace kq
