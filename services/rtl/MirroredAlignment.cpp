// Mirrored label alignments.
#include "services/rtl/MirroredAlignment.h"

namespace kq {

// Swaps left and right within the upper, middle and lower rows, so applying it twice gives the
// first alignment back; a value with no left or right side falls to the default and returns
// unchanged.
TextAnchor MirroredAlignment(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
            return TextAnchor::UpperRight;
        case TextAnchor::UpperRight:
            return TextAnchor::UpperLeft;
        case TextAnchor::MiddleLeft:
            return TextAnchor::MiddleRight;
        case TextAnchor::MiddleRight:
            return TextAnchor::MiddleLeft;
        case TextAnchor::LowerLeft:
            return TextAnchor::LowerRight;
        case TextAnchor::LowerRight:
            return TextAnchor::LowerLeft;
        default:
            return a;
    }
}

}  // namespace kq
