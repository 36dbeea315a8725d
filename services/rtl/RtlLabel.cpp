// Null-safe label setter.
#include "services/rtl/RtlLabel.h"

#include "services/SuccessAnswer.h"

namespace kq {

void SetRtlText(Text* label, const std::string& text) {
    if (label) label->set_text(ShownText(text));
}

}  // namespace kq
