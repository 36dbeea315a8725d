// Small direction switches: one of two panels, one of two labels, and a text written as lines of
// reversed characters.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace kq {

// Shows the right-to-left variant of a panel in right-to-left languages, the other otherwise.
class LtrRtlUiSwitch : public Behaviour {
  public:
    Ref<GameObject> rtlUi;
    Ref<GameObject> ltrUi;
    bool isRtl = false;

    void UpdateUI();
    void OnEnable() override;
};

// Two labels for one text: the right-to-left capable one shows in right-to-left languages.
class MultiLangText : public Behaviour {
  public:
    Ref<Text> rtlText;
    Ref<Text> ltrText;
    std::string text;
    bool isRtl = false;

    void SetText(const std::string& value);
    void UpdateUI();
    void OnEnable() override;
};

// Writes `sampleString` into its label as lines of about `numberOfAlphabetsInSingleLine`
// characters, each line's characters reversed.
class flipfont : public Behaviour {
  public:
    Ref<Text> myText;  // the label on the same object, taken in Awake
    std::string individualLine;
    int numberOfAlphabetsInSingleLine = 20;
    std::string sampleString = "This sample shows how a text is written from right to left";

    // The characters (code points) of s in reverse order.
    static std::string Reverse(const std::string& s);

    void Awake() override;
    void Start() override;
};

}  // namespace kq
