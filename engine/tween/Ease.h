// Easing curves: the standard Penner set on [0, 1], looked up by the names scenes use.
#pragma once

#include <string_view>

namespace kq {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

struct Easing {
    // The ease a tween gets when none is set: OutQuad, as in the tween library scenes were made
    // with.
    static constexpr Ease Default = Ease::OutQuad;

    // f(t) for t clamped to [0, 1]; f(0) = 0 and f(1) = 1 for every curve (back and elastic
    // overshoot in between).
    static float Evaluate(Ease ease, float t);

    // Accepts "OutBack", "outBack", "easeOutBack", "ease_out_back", "linear" (case, "ease" prefix,
    // spaces, '_' and '-' ignored). False for an unknown name; `out` is then untouched.
    static bool TryParse(std::string_view name, Ease& out);
    // The ease of that name, or Default (with a warning in the log) when the name is unknown.
    static Ease Parse(std::string_view name);

    static const char* Name(Ease ease);  // "OutBack"
};

}  // namespace kq
