// FriBidi resolves the levels and the Arabic joining; the number rules and the per-line reordering
// are ours, so that any line cut from a paragraph is ordered with the paragraph's levels.
#include "engine/text/Bidi.h"

#include <fribidi.h>

#include <algorithm>

#include "engine/text/Arabic.h"

namespace kq::text {
namespace {

bool IsDigitType(FriBidiCharType t) {
    return t == FRIBIDI_TYPE_EN || t == FRIBIDI_TYPE_AN;
}

bool IsBidiControl(char32_t c) {
    return c == 0x200E || c == 0x200F || c == 0x061C || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// The bidi algorithm lets a sign in front of a number, and the blanks around the colon of a clock,
// the slash of a count or the dash of a range, take the direction of the text around them ("5-",
// "24: 1", "7/ 3", "999 - 0" in Arabic); they belong to the numbers.
void KeepNumbersTogether(std::u32string_view text, std::vector<FriBidiCharType>& types) {
    const std::size_t n = text.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const char32_t c = text[i];
        if ((c == U'-' || c == U'+' || c == 0x2212) && IsDigitType(types[i + 1])) {
            types[i] = types[i + 1];
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        const char32_t c = text[i];
        if (c != U':' && c != U'/' && c != U'-' && c != 0x2013) continue;
        std::size_t before = i, after = i + 1;
        while (before > 0 && text[before - 1] == U' ') --before;
        while (after < n && text[after] == U' ') ++after;
        if (before == 0 || after >= n) continue;
        if (!IsDigitType(types[before - 1]) || !IsDigitType(types[after])) continue;
        for (std::size_t k = before; k < after; ++k) types[k] = types[before - 1];
    }
}

}  // namespace

bool IsPresentationForm(char32_t c) {
    return (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC);
}

bool ParagraphIsRightToLeft(std::u32string_view text, bool languageRightToLeft) {
    bool rtl = false, ltr = false;
    for (char32_t c : text) {
        const FriBidiCharType t = fribidi_get_bidi_type(c);
        rtl |= t == FRIBIDI_TYPE_RTL || t == FRIBIDI_TYPE_AL;
        ltr |= t == FRIBIDI_TYPE_LTR;
    }
    return rtl && (languageRightToLeft || !ltr);
}

BidiParagraph AnalyzeParagraph(std::u32string_view text, bool rightToLeft, bool keepDiacritics) {
    BidiParagraph p;
    const std::size_t n = text.size();
    p.shaped.assign(text);
    p.levels.assign(n, 0);
    p.hidden.assign(n, false);
    p.blank.assign(n, false);
    p.rightToLeft = rightToLeft;
    for (std::size_t i = 0; i < n; ++i) {
        p.blank[i] = fribidi_get_bidi_type(text[i]) == FRIBIDI_TYPE_WS;
        p.hidden[i] = IsBidiControl(text[i]) || (!keepDiacritics && IsArabicDiacritic(text[i]));
    }
    if (n == 0) return p;
    if (std::any_of(text.begin(), text.end(), IsPresentationForm)) {
        p.rightToLeft = false;  // visual order already: drawn as it stands
        return p;
    }

    const auto length = static_cast<FriBidiStrIndex>(n);
    std::vector<FriBidiChar> str(text.begin(), text.end());
    std::vector<FriBidiCharType> types(n);
    std::vector<FriBidiBracketType> brackets(n);
    std::vector<FriBidiLevel> levels(n, 0);
    std::vector<FriBidiArabicProp> props(n);
    fribidi_get_bidi_types(str.data(), length, types.data());
    KeepNumbersTogether(text, types);
    fribidi_get_bracket_types(str.data(), length, types.data(), brackets.data());
    FriBidiParType base = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &base,
                                             levels.data())) {
        return p;  // FriBidi could not allocate: the text is drawn as it stands
    }
    fribidi_get_joining_types(str.data(), length, props.data());
    fribidi_join_arabic(types.data(), length, levels.data(), props.data());
    const FriBidiFlags flags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;
    fribidi_shape(flags, levels.data(), length, props.data(), str.data());
    for (std::size_t i = 0; i < n; ++i) {
        p.shaped[i] = str[i];
        p.levels[i] = static_cast<std::uint8_t>(levels[i]);
        // A ligature takes the place of its first letter and leaves a fill character behind.
        if (str[i] == FRIBIDI_CHAR_FILL && text[i] != FRIBIDI_CHAR_FILL) p.hidden[i] = true;
    }
    return p;
}

std::vector<std::size_t> VisualOrder(const BidiParagraph& p, std::size_t begin, std::size_t end) {
    end = std::min(end, p.shaped.size());
    begin = std::min(begin, end);
    std::vector<std::size_t> order;
    std::vector<std::uint8_t> levels;
    for (std::size_t i = begin; i < end; ++i) {
        order.push_back(i);
        levels.push_back(p.levels[i]);
    }
    const std::uint8_t base = p.rightToLeft ? 1 : 0;
    for (std::size_t k = levels.size(); k > 0 && p.blank[order[k - 1]]; --k) levels[k - 1] = base;
    std::uint8_t highest = 0, lowestOdd = 255;
    for (std::uint8_t l : levels) {
        highest = std::max(highest, l);
        if (l % 2) lowestOdd = std::min(lowestOdd, l);
    }
    for (int level = highest; level >= int(lowestOdd) && level > 0; --level) {
        for (std::size_t i = 0; i < levels.size();) {
            if (levels[i] < level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < levels.size() && levels[j] >= level) ++j;
            std::reverse(order.begin() + std::ptrdiff_t(i), order.begin() + std::ptrdiff_t(j));
            std::reverse(levels.begin() + std::ptrdiff_t(i), levels.begin() + std::ptrdiff_t(j));
            i = j;
        }
    }
    std::erase_if(order, [&](std::size_t i) { return p.hidden[i]; });
    return order;
}

}  // namespace kq::text
