// The tutorial's guide box follows its line.
#include "framework/GuideBox.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kq {

void GuideBox::Follow() {
    Image* b = box.get();
    Text* t = line.get();
    if (!b || !t) return;
    const bool shown = !t->text().empty();
    if (b->enabled() != shown) b->set_enabled(shown);
}

}  // namespace kq
