// The horizontal shake of a message under a form field.
#pragma once

#include <string>

#include "engine/ui/Text.h"

namespace kq {

// Shows `message` in `label` and shakes it: local x to 10 in 0.1 s, linear, three loops back and
// forth, then back at x 0. A shake still running on the label is stopped first.
void ShowingError(Text* label, const std::string& message);
// Stops a running shake and puts the label back at local x 0.
void ResetShake(Text* label);

}  // namespace kq
