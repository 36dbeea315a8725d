// The right-to-left line layout component over the pure layout functions.
#include "services/rtl/ArabicLineFixer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Utf8.h"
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
    // The lines come out shaped and in visual order: the label must not reorder them again.
    label->rightToLeft = false;
    textFixed = false;
    StartCoroutine(FixLineOrder(Ref<Text>(label), arabicText, totalwordsInLine - 1));
}

Routine ArabicLineFixer::FixLineOrder(Ref<Text> label, std::string arabicText,
                                      int totalwordsInLine) {
    if (!GlobalScript::RightToLeft()) co_return;
    const bool hasSpace = arabicText.find(' ') != std::string::npos;
    std::vector<std::string> entries;
    for (const std::string& word : text::Split(arabicText, ' ')) {
        Text* l = label.get();
        if (!l) co_return;
        const float width = l->rectTransform() ? l->rectTransform()->rect().width : 0.0f;
        TextMeasure measure = [l](const std::string& s) { return l->PreferredWidthOf(s); };
        std::string entry = ArabicWordEntry(word, hasSpace, measure, width);
        if (!entry.empty() || !hasSpace) entries.push_back(std::move(entry));
        co_await WaitForEndOfFrame{};
    }
    Text* l = label.get();
    if (!l) co_return;
    std::string joined;
    const std::vector<std::string> lines = GroupArabicLines(entries, totalwordsInLine);
    for (size_t i = 0; i < lines.size(); ++i) joined += (i ? "\n" : "") + lines[i];
    l->set_text(joined);
    textFixed = true;
}

ArabicLineFixer* CreateArabicLineFixer() {
    GameObject* go = GameObject::Create("ArabicLineFixer");
    go->AddComponent<ArabicLineFixer>();
    return ArabicLineFixer::_instance.get();
}

}  // namespace kq
