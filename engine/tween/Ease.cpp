// Penner easing curves and their lookup by name.
#include "engine/tween/Ease.h"

#include <cctype>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace kq {
namespace {

// Turns a progress t into an eased value and finds curves by name. Evaluate fixes both ends and
// then picks the formula; an Out curve is its In curve turned around, 1 - in(1 - t), and an InOut
// curve runs the two at half size, meeting at 0.5. Between the ends the Back and Elastic curves
// leave the range 0 to 1. The name table is indexed by the enum's value, which TryParse and Name
// use in opposite directions, and Parse adds a default for unknown names.
constexpr float kPi = 3.14159265358979f;
// Sets how far the Back curves overshoot: with this value InBack dips to about -0.1 near t = 0.42.
constexpr float kBack = 1.70158f;

// The order must be that of the Ease enum, since a position here is cast to an Ease and back.
constexpr const char* kNames[] = {
    "Linear",      "InSine",    "OutSine",    "InOutSine",    "InQuad",   "OutQuad",
    "InOutQuad",   "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",  "OutQuart",
    "InOutQuart",  "InQuint",   "OutQuint",   "InOutQuint",   "InExpo",   "OutExpo",
    "InOutExpo",   "InCirc",    "OutCirc",    "InOutCirc",    "InBack",   "OutBack",
    "InOutBack",   "InElastic", "OutElastic", "InOutElastic", "InBounce", "OutBounce",
    "InOutBounce",
};
constexpr int kCount = int(sizeof(kNames) / sizeof(kNames[0]));
// Compares the count only; two names in swapped places would still build.
static_assert(kCount == int(Ease::InOutBounce) + 1, "every ease has a name");

// Four parabolas of the same steepness, each moved to its own lowest point. They meet at 1: at t =
// 1/d the first gives 7.5625 / 2.75^2 = 1, and the second starts at 0.25 + 0.75 = 1.
float OutBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In, out and in-out of the power curves t^n.
float InPow(float t, int n) {
    return std::pow(t, float(n));
}
float OutPow(float t, int n) {
    return 1 - std::pow(1 - t, float(n));
}
float InOutPow(float t, int n) {
    // The factor 2^(n-1) brings the first half to 0.5 at the middle: for n = 3, 4 * 0.125 = 0.5.
    // The second half starts there with 1 - 1/2.
    return t < 0.5f ? std::pow(2.0f, float(n - 1)) * std::pow(t, float(n))
                    : 1 - std::pow(-2 * t + 2, float(n)) / 2;
}

// Lower case, without separators and without a leading "ease".
std::string Normalize(std::string_view name) {
    std::string s;
    for (char c : name)
        if (c != ' ' && c != '_' && c != '-' && c != '.')
            s += char(std::tolower(static_cast<unsigned char>(c)));
    // Runs after the separators are gone and the case is lowered, so "Ease.InQuad", "ease_in_quad"
    // and "InQuad" all become "inquad".
    if (s.rfind("ease", 0) == 0) s.erase(0, 4);
    return s;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    if (!(t > 0)) return 0;  // NaN reads as the start
    // Fixing the ends makes a tween land exactly: the InExpo formula gives 2^-10 at 0, and OutExpo
    // stops short of 1 by as much. It also keeps the square roots of the Circ curves from going
    // negative.
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return InPow(t, 2);
        case Ease::OutQuad:
            return OutPow(t, 2);
        case Ease::InOutQuad:
            return InOutPow(t, 2);
        case Ease::InCubic:
            return InPow(t, 3);
        case Ease::OutCubic:
            return OutPow(t, 3);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return InPow(t, 4);
        case Ease::OutQuart:
            return OutPow(t, 4);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InQuint:
            return InPow(t, 5);
        case Ease::OutQuint:
            return OutPow(t, 5);
        case Ease::InOutQuint:
            return InOutPow(t, 5);
        case Ease::InExpo:
            return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2
                            : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InBack:
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            // u runs from -1 to 0, so this is InBack mirrored, and it rises to about 1.1 before
            // settling.
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, so the larger constant keeps the overshoot at
            // about 0.1.
            const float c = kBack * 1.525f;
            return t < 0.5f ? (4 * t * t * ((c + 1) * 2 * t - c)) / 2
                            : ((2 * t - 2) * (2 * t - 2) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
        }
        case Ease::InElastic:
            // One swing takes 0.3 of t. The shift of 10.75 puts the sine at -1 for t = 1, so the
            // curve arrives at 1.
            return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
        case Ease::OutElastic:
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
        case Ease::InOutElastic: {
            // One swing takes 0.225 of t. At t = 0.5 the sine is -1 in both branches, so they join
            // at 0.5.
            const float c = 2 * kPi / 4.5f;
            return t < 0.5f
                       ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                       : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enum, which then eases linearly, in line with what Name
    // returns for it.
    return t;
}

bool Easing::TryParse(std::string_view name, Ease& out) {
    std::string key = Normalize(name);
    // Blank names and a bare "ease" end up empty here.
    if (key.empty()) return false;
    for (int i = 0; i < kCount; ++i) {
        // Both sides are normalized, so the table can keep its display spelling.
        if (Normalize(kNames[i]) == key) {
            out = Ease(i);
            return true;
        }
    }
    return false;
}

Ease Easing::Parse(std::string_view name) {
    Ease ease = Default;
    // TryParse leaves ease alone when it fails, so the default set above is what gets returned.
    if (!TryParse(name, ease))
        Debug::LogWarning("unknown ease \"" + std::string(name) + "\"; using " + Name(Default));
    return ease;
}

const char* Easing::Name(Ease ease) {
    int i = int(ease);
    return i >= 0 && i < kCount ? kNames[i] : "Linear";
}

}  // namespace kq
