// Label alignments for the other reading direction: left and right swap, the vertical part stays.
#pragma once

#include "engine/ui/Text.h"

namespace kq {

// The alignment a label takes when its layout is mirrored for right-to-left text (and back).
TextAnchor MirroredAlignment(TextAnchor alignment);

}  // namespace kq
