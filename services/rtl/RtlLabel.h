// Labels set from code that may run before they exist: a null-safe setter. The label lays the
// text (in reading order) out in either direction by itself.
#pragma once

#include <string>

#include "engine/ui/Text.h"

namespace kq {

// label := text. Does nothing for a null label.
void SetRtlText(Text* label, const std::string& text);

}  // namespace kq
