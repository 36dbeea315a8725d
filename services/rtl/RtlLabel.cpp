// Right-to-left capable labels.
#include "services/rtl/RtlLabel.h"

#include "engine/text/Arabic.h"
#include "services/SuccessAnswer.h"

namespace kq {

void SetRtlText(Text* label, const std::string& text) {
    if (!label) return;
    label->set_text(ShownText(text));
    // Shaping a Latin text with a right-to-left base would move its end punctuation to the front.
    label->rightToLeft = text::ContainsRightToLeft(text);
}

}  // namespace kq
