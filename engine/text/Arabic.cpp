// FriBidi drives the bidi algorithm, joining and shaping; this file only strings it together.
#include "engine/text/Arabic.h"

#include <fribidi.h>

#include <vector>

#include "engine/text/Utf8.h"

namespace kq::text {
namespace {

FriBidiParType ToFriBidi(BaseDirection direction) {
    switch (direction) {
        case BaseDirection::RightToLeft:
            return FRIBIDI_PAR_RTL;
        case BaseDirection::LeftToRight:
            return FRIBIDI_PAR_LTR;
        case BaseDirection::Auto:
            break;
    }
    return FRIBIDI_PAR_ON;
}

std::u32string ShapeLine(std::u32string line, const ShapeOptions& options, bool reorder) {
    if (!options.keepDiacritics) std::erase_if(line, IsArabicDiacritic);
    if (line.empty()) return line;

    const auto length = static_cast<FriBidiStrIndex>(line.size());
    std::vector<FriBidiChar> str(line.begin(), line.end());
    std::vector<FriBidiCharType> types(line.size());
    std::vector<FriBidiBracketType> brackets(line.size());
    std::vector<FriBidiLevel> levels(line.size());
    std::vector<FriBidiArabicProp> props(line.size());
    std::vector<FriBidiStrIndex> map(line.size());

    fribidi_get_bidi_types(str.data(), length, types.data());
    fribidi_get_bracket_types(str.data(), length, types.data(), brackets.data());
    FriBidiParType base = ToFriBidi(options.direction);
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &base,
                                             levels.data())) {
        return line;  // allocation failure inside FriBidi: show the text unshaped
    }
    fribidi_get_joining_types(str.data(), length, props.data());
    fribidi_join_arabic(types.data(), length, levels.data(), props.data());
    const FriBidiFlags flags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;
    fribidi_shape(flags, levels.data(), length, props.data(), str.data());

    // A ligature takes the place of its first letter and leaves a fill character behind.
    std::vector<bool> dropped(line.size(), false);
    for (std::size_t i = 0; i < line.size(); ++i) {
        dropped[i] = str[i] == FRIBIDI_CHAR_FILL && line[i] != FRIBIDI_CHAR_FILL;
    }

    for (FriBidiStrIndex i = 0; i < length; ++i) map[i] = i;
    if (reorder && !fribidi_reorder_line(flags, types.data(), length, 0, base, levels.data(),
                                         str.data(), map.data())) {
        return line;
    }
    std::u32string visual;
    visual.reserve(line.size());
    for (FriBidiStrIndex i = 0; i < length; ++i) {
        if (!dropped[map[i]]) visual.push_back(str[i]);
    }
    return visual;
}

std::string ShapeLines(std::string_view utf8, const ShapeOptions& options, bool reorder) {
    std::u32string result;
    std::u32string all = Utf8ToUtf32(utf8);
    std::size_t start = 0;
    while (true) {
        const std::size_t end = all.find(U'\n', start);
        const std::size_t stop = end == std::u32string::npos ? all.size() : end;
        result += ShapeLine(all.substr(start, stop - start), options, reorder);
        if (end == std::u32string::npos) break;
        result.push_back(U'\n');
        start = end + 1;
    }
    return Utf32ToUtf8(result);
}

}  // namespace

bool IsArabicDiacritic(char32_t c) {
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670 || (c >= 0x06D6 && c <= 0x06DC) ||
           (c >= 0x06DF && c <= 0x06E4) || c == 0x06E7 || c == 0x06E8 ||
           (c >= 0x06EA && c <= 0x06ED) || (c >= 0x08D3 && c <= 0x08FF && c != 0x08E2);
}

std::string ShapeArabic(std::string_view utf8, const ShapeOptions& options) {
    return ShapeLines(utf8, options, true);
}

std::string ShapeArabicLogical(std::string_view utf8, const ShapeOptions& options) {
    return ShapeLines(utf8, options, false);
}

bool ContainsRightToLeft(std::string_view utf8) {
    for (char32_t c : Utf8ToUtf32(utf8)) {
        const FriBidiCharType type = fribidi_get_bidi_type(c);
        if (type == FRIBIDI_TYPE_RTL || type == FRIBIDI_TYPE_AL) return true;
    }
    return false;
}

}  // namespace kq::text
