// Direction switches and reversed-line text.
#include "services/rtl/RtlSwitches.h"

#include "engine/core/GameObject.h"
#include "engine/text/Utf8.h"
#include "services/GlobalScript.h"
#include "services/rtl/RtlLabel.h"

namespace kq {
namespace {
// Chooses what a language's reading direction shows: two of the components read the direction when
// they are enabled, keep it in isRtl and switch one object on and its counterpart off. Later
// updates reuse that stored value, so a language change reaches them at the next enable. The third
// component works apart from the direction and writes its sample once, in Start, as lines of
// reversed characters.
void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* go = object.get()) go->SetActive(shown);
}
}  // namespace

void LtrRtlUiSwitch::OnEnable() {
    isRtl = GlobalScript::RightToLeft();
    UpdateUI();
}

void LtrRtlUiSwitch::UpdateUI() {
    Show(rtlUi, isRtl);
    Show(ltrUi, !isRtl);
}

void MultiLangText::OnEnable() {
    isRtl = GlobalScript::RightToLeft();
    UpdateUI();
}

void MultiLangText::SetText(const std::string& value) {
    text = value;
    // Both labels receive the text, whichever is showing, so a later change of direction only has
    // to switch objects.
    SetRtlText(rtlText.get(), value);
    if (Text* plain = ltrText.get()) plain->set_text(value);
    UpdateUI();
}

void MultiLangText::UpdateUI() {
    if (Text* label = rtlText.get()) label->gameObject()->SetActive(isRtl);
    if (Text* label = ltrText.get()) label->gameObject()->SetActive(!isRtl);
}

std::string flipfont::Reverse(const std::string& s) {
    // Reversal works on code points; turning the UTF-8 bytes around would break every multi-byte
    // character.
    std::u32string chars = text::Utf8ToUtf32(s);
    return text::Utf32ToUtf8(std::u32string(chars.rbegin(), chars.rend()));
}

void flipfont::Awake() {
    myText = GetComponent<Text>();
}

void flipfont::Start() {
    Text* label = myText.get();
    if (!label) return;
    // New lines are added after whatever the label already holds.
    std::string shown = label->text();
    const int limit = numberOfAlphabetsInSingleLine;
    for (const std::string& word : text::Split(sampleString, ' ')) {
        // The length is tested before the word is added, so a line can pass the limit by its last
        // word: with 20, "This sample shows how " reaches 22 and is written out when "a" arrives.
        if (int(text::CodePointCount(individualLine)) >= limit) {
            shown += Reverse(individualLine) + "\n";
            individualLine.clear();
        }
        individualLine += word + " ";
    }
    // The loop only writes a line when another word follows, so the last one is still waiting
    // here.
    if (!individualLine.empty()) {
        shown += Reverse(individualLine) + "\n";
        individualLine.clear();
    }
    label->set_text(shown);
}

}  // namespace kq
