// Page row sliding and sizing.
#include "screens/registration/PageSlide.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace kq {

// Sizes a row of pages to the screen and slides the row sideways. LayOutPages returns the page
// width, which is the distance the content moves per page. The tween holds a Ref to the content
// and rereads y at each step, so it changes x alone and does nothing harmful once the content is
// gone.
void SlideContentTo(RectTransform* content, float toX, float seconds, Object* owner,
                    std::function<void()> done) {
    Ref<RectTransform> ref(content);
    Tweens::To<float>([ref] { return ref ? ref->anchoredPosition().x : 0.0f; },
                      [ref](float x) {
                          if (ref) ref->set_anchoredPosition({x, ref->anchoredPosition().y});
                      },
                      toX, seconds, owner)
        ->SetEase(Ease::Linear)
        ->OnComplete(std::move(done));
}

float LayOutPages(RectTransform* content, RectTransform* canvas, bool rightToLeft) {
    Rect screen = canvas->rect();
    float width = screen.width, height = screen.height;
    int i = 0;
    for (Transform* child : content->children()) {
        auto* page = dynamic_cast<RectTransform*>(child);
        // A child that isn't a RectTransform is skipped and takes no place in the row, since i
        // counts laid-out pages.
        if (!page) continue;
        page->set_anchorMin({0, 0.5f});
        page->set_anchorMax({0, 0.5f});
        page->set_pivot({0, 0.5f});
        page->set_sizeDelta({width, height});
        // With anchors and pivot at the left middle, x is the page's left edge. At a width of 1080
        // the pages start at 0, 1080 and 2160, or at 0, -1080 and -2160 from right to left.
        page->set_anchoredPosition({(rightToLeft ? -1.0f : 1.0f) * float(i) * width, 0});
        ++i;
    }
    return width;
}

}  // namespace kq
