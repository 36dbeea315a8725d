// Field message shake.
#include "screens/registration/ShakeText.h"

#include "engine/tween/Tweens.h"
#include "services/ui/UiKit.h"

namespace kq {

void ResetShake(Text* label) {
    if (!label) return;
    Transform* t = label->transform();
    Tweens::Kill(t);
    Vector3 p = t->localPosition();
    t->set_localPosition({0, p.y, p.z});
}

void ShowingError(Text* label, const std::string& message) {
    if (!label) return;
    ResetShake(label);
    Transform* t = label->transform();
    Vector3 rest = t->localPosition();
    kit::SetText(label, message);
    Ref<Transform> ref(t);
    Tweens::LocalMoveX(t, 10.0f, 0.1f)
        ->SetEase(Ease::Linear)
        ->SetLoops(3, LoopType::Yoyo)
        ->OnComplete([ref, rest] {
            if (Transform* tr = ref.get()) tr->set_localPosition({0, rest.y, rest.z});
        });
}

}  // namespace kq
