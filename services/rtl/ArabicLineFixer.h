// Multi-line right-to-left text: fills a label with lines of at most a given number of words, first
// words on top, after one frame a word; the label lays each line out right to left.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace kq {

class ArabicLineFixer : public Behaviour {
  public:
    // The live fixer; made (persistent, "ArabicLineFixer") when there is none yet.
    static ArabicLineFixer* instance();
    // Cleared by every SetArabicText, set when any layout finishes (one flag for all of them).
    static inline bool textFixed = false;

    // Empties the label now and starts the layout on the fixer; the label is filled when it
    // ends, about one frame per word later. In a left-to-right language it stays empty.
    void SetArabicText(Text* label, const std::string& arabicText, int totalwordsInLine);
    // The layout routine; receives the caller's words per line minus one.
    Routine FixLineOrder(Ref<Text> label, std::string arabicText, int totalwordsInLine);

    void Awake() override;
    void OnDestroy() override;

    // The backing field of `instance()`: the live fixer or null, without making one.
    static inline Ref<ArabicLineFixer> _instance;
};

// The fixer as the first scene places it; returns the live one.
ArabicLineFixer* CreateArabicLineFixer();

}  // namespace kq
