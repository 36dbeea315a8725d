// Null-safe label setter.
#include "services/rtl/RtlLabel.h"

namespace kq {

void SetRtlText(Text* label, const std::string& text) {
    if (label) label->set_text(text);
}

}  // namespace kq
