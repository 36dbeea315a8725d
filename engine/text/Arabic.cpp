// Whole-text shaping over the paragraph layout of Bidi.h, one line at a time.
#include "engine/text/Arabic.h"

#include <fribidi.h>

#include "engine/text/Bidi.h"
#include "engine/text/Utf8.h"

namespace kq::text {
namespace {

// Decodes UTF-8 to code points, cuts them at line feeds and has AnalyzeParagraph shape each line
// as a paragraph of its own, then encodes the result again. The two public shaping calls share
// this path and differ only in the flag that picks visual or reading order. Either way hidden
// characters are dropped, so the result can hold fewer characters than the input.
std::u32string ShapeLine(const std::u32string& line, const ShapeOptions& options, bool reorder) {
    bool rtl = options.direction == BaseDirection::RightToLeft;
    // Passing false as the language direction means that a line holding both Arabic and Latin
    // letters is laid out left to right, whichever comes first.
    if (options.direction == BaseDirection::Auto) rtl = ParagraphIsRightToLeft(line, false);
    const BidiParagraph p = AnalyzeParagraph(line, rtl, options.keepDiacritics);
    std::u32string out;
    out.reserve(line.size());
    if (reorder) {
        for (std::size_t i : VisualOrder(p, 0, line.size())) out.push_back(p.shaped[i]);
    } else {
        for (std::size_t i = 0; i < line.size(); ++i)
            if (!p.hidden[i]) out.push_back(p.shaped[i]);
    }
    return out;
}

std::string ShapeLines(std::string_view utf8, const ShapeOptions& options, bool reorder) {
    std::u32string result;
    std::u32string all = Utf8ToUtf32(utf8);
    std::size_t start = 0;
    while (true) {
        const std::size_t end = all.find(U'\n', start);
        const std::size_t stop = end == std::u32string::npos ? all.size() : end;
        result += ShapeLine(all.substr(start, stop - start), options, reorder);
        // Testing for the end after shaping lets a final line feed bring one more, empty line, so
        // "a\n" keeps its break.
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
        // Arabic letters have a type of their own (AL) beside the RTL of Hebrew. Arabic digits
        // have neither, so a text of digits alone gives false.
        const FriBidiCharType type = fribidi_get_bidi_type(c);
        if (type == FRIBIDI_TYPE_RTL || type == FRIBIDI_TYPE_AL) return true;
    }
    return false;
}

}  // namespace kq::text
