// The right-to-left line layout component over the pure layout functions.
#include "services/rtl/ArabicLineFixer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "services/GlobalScript.h"
#include "services/rtl/ArabicLineLayout.h"

namespace kq {

ArabicLineFixer* ArabicLineFixer::instance() {
    if (ArabicLineFixer* live = _instance.get()) return live;
    return CreateArabicLineFixer();
}

void ArabicLineFixer::Awake() {
    if (_instance.get() && _instance.get() != this) {
        Destroy(transform()->root()->gameObject());
        return;
    }
    _instance = this;
    DontDestroyOnLoad(transform()->root()->gameObject());
}

void ArabicLineFixer::OnDestroy() {
    if (_instance.get() == this) _instance = nullptr;
}

void ArabicLineFixer::SetArabicText(Text* label, const std::string& arabicText,
                                    int totalwordsInLine) {
    if (!label) return;
    label->set_text("");
    textFixed = false;
    StartCoroutine(FixLineOrder(Ref<Text>(label), arabicText, totalwordsInLine - 1));
}

Routine ArabicLineFixer::FixLineOrder(Ref<Text> label, std::string arabicText,
                                      int totalwordsInLine) {
    if (!GlobalScript::RightToLeft()) co_return;
    // One word a frame, as the layout has always taken; the label stays empty until the end.
    for (size_t words = ArabicWords(arabicText).size(); words > 0; --words) {
        if (!label) co_return;
        co_await WaitForEndOfFrame{};
    }
    Text* l = label.get();
    if (!l) co_return;
    // The lines go to the label in reading order; it lays each one out right to left.
    l->set_text(LayoutArabicText(arabicText, totalwordsInLine + 1));
    textFixed = true;
}

ArabicLineFixer* CreateArabicLineFixer() {
    GameObject* go = GameObject::Create("ArabicLineFixer");
    go->AddComponent<ArabicLineFixer>();
    return ArabicLineFixer::_instance.get();
}

}  // namespace kq
