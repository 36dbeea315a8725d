// The answer mark: made from a template, popped in and out by a tween sequence bound to it.
#include "framework/AnswerMark.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"

namespace kq {

// Shows a short-lived picture by copying a template, placing it at scale 0 and handing the rest to
// one tween sequence. This overload fills in the default options; the full one places the copy and
// schedules growth, shrinking and removal. Template supplies a plain image for scenes without
// their own. Callers get null when there is no template or no copy was made.
GameObject* AnswerMark::Show(const Prefab& markTemplate, Transform* parent, Vector3 position,
                             const SpritePtr& picture) {
    return Show(markTemplate, parent, position, picture, Options{});
}

GameObject* AnswerMark::Show(const Prefab& markTemplate, Transform* parent, Vector3 position,
                             const SpritePtr& picture, const Options& o) {
    if (!markTemplate) return nullptr;
    GameObject* mark = Object::Instantiate(markTemplate, parent);
    if (!mark) return nullptr;
    Transform* t = mark->transform();
    switch (o.space) {
        case Space::World:
            t->set_position(position);
            break;
        case Space::Local:
            t->set_localPosition(position);
            break;
        case Space::Anchored:
            // An anchored position needs a RectTransform and drops z; a plain transform takes the
            // whole vector as its local position.
            if (auto* rt = dynamic_cast<RectTransform*>(t))
                rt->set_anchoredPosition({position.x, position.y});
            else
                t->set_localPosition(position);
            break;
    }
    t->set_localScale({0, 0, 0});
    Image* image = mark->GetComponent<Image>();
    if (!image) image = mark->GetComponentInChildren<Image>(true);
    // Without a picture the template's own sprite stays.
    if (image && picture) image->sprite = picture;

    Sequence* s = Tweens::Sequence(mark);
    // Insert times count from the sequence's start, not from the end of the growth. By default the
    // mark grows from 0 to 0.2 s and shrinks from 1.0 to 1.2 s.
    s->Append(Tweens::Scale(t, o.growTo, o.growSeconds)->SetEase(o.growEase));
    if (o.shrinkAt >= 0)
        s->Insert(o.shrinkAt, Tweens::Scale(t, 0.0f, o.shrinkSeconds)->SetEase(o.shrinkEase));
    // An explicit time wins, then the end of the shrink: 1.0 + 0.2 = 1.2 s by default. With both
    // times negative the result is -1 and the mark stays.
    const float end = o.destroyAt >= 0  ? o.destroyAt
                      : o.shrinkAt >= 0 ? o.shrinkAt + o.shrinkSeconds
                                        : -1.0f;
    if (end >= 0) {
        Ref<GameObject> ref(mark);
        s->InsertCallback(end, [ref] {
            if (ref) Object::Destroy(ref.get());
        });
    }
    return mark;
}

Prefab AnswerMark::Template(Vector2 size) {
    // The size is captured by value because the template runs later, possibly many times.
    return [size]() -> GameObject* {
        Image* image = ui::CreateImage(nullptr, "AnswerMark", Color::white(), size);
        image->raycastTarget = false;
        return image->gameObject();
    };
}

}  // namespace kq
