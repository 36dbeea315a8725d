// The horizontal shake of a message under a form field.
#pragma once

#include <string>

#include "engine/ui/Text.h"

namespace kq {

// Shows `message` in `label` and shakes it about its own place: local x 10 further in 0.1 s,
// linear, three loops back and forth, then back where it started. A shake still running on the
// label is stopped first.
void ShowingError(Text* label, const std::string& message);
// Stops a running shake and puts the label back where it was before its first shake (a label
// never shaken stays where it is).
void ResetShake(Text* label);

}  // namespace kq
