// Labels that show right-to-left text: set a text and let the label shape and order it when it
// holds Arabic (or another right-to-left script), and leave left-to-right text as it is.
#pragma once

#include <string>

#include "engine/ui/Text.h"

namespace kq {

// label := text, drawn right to left (shaped, in visual order) when the text has right-to-left
// letters. Does nothing for a null label.
void SetRtlText(Text* label, const std::string& text);

}  // namespace kq
