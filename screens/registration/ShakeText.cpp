// Field message shake.
#include "screens/registration/ShakeText.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "services/ui/UiKit.h"

namespace kq {

namespace {

// Where a shaken label belongs: noted before its first shake, so that a shake stopped half-way
// and every shake after it return the label there, wherever its page placed it.
class ShakeHome : public Component {
  public:
    Vector3 home;
};

}  // namespace

void ResetShake(Text* label) {
    if (!label) return;
    Transform* t = label->transform();
    Tweens::Kill(t);
    if (ShakeHome* home = label->gameObject()->GetComponent<ShakeHome>())
        t->set_localPosition(home->home);
}

void ShowingError(Text* label, const std::string& message) {
    if (!label) return;
    ResetShake(label);
    Transform* t = label->transform();
    ShakeHome* home = label->gameObject()->GetComponent<ShakeHome>();
    if (!home) {
        home = label->gameObject()->AddComponent<ShakeHome>();
        home->home = t->localPosition();
    }
    const Vector3 rest = home->home;
    kit::SetText(label, message);
    Ref<Transform> ref(t);
    Tweens::LocalMoveX(t, rest.x + 10.0f, 0.1f)
        ->SetEase(Ease::Linear)
        ->SetLoops(3, LoopType::Yoyo)
        ->OnComplete([ref, rest] {
            if (Transform* tr = ref.get()) tr->set_localPosition(rest);
        });
}

}  // namespace kq
