// Paragraphs of mixed-direction text: FriBidi levels for the whole paragraph, Arabic shaping in
// logical order, and the visual order of any line cut from the paragraph.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kq::text {

struct BidiParagraph {
    // Same length as the text given, still in reading (logical) order: Arabic letters replaced by
    // their presentation forms.
    std::u32string shaped;
    std::vector<std::uint8_t> levels;  // embedding level of each character
    std::vector<bool> hidden;          // not drawn: ligature leftovers and dropped diacritics
    std::vector<bool> blank;           // white space, for the end-of-line rule
    bool rightToLeft = false;          // the paragraph's own direction
};

// The direction a paragraph takes in a language that reads right to left (or not): text without
// any right-to-left letter reads left to right (numbers, times, sums, Latin names); text with
// right-to-left letters and no left-to-right ones reads right to left; text holding both takes the
// language's direction.
bool ParagraphIsRightToLeft(std::u32string_view text, bool languageRightToLeft);

// Resolves a paragraph (a text without line breaks) with the given direction. Digits keep their
// order inside right-to-left text, together with a sign in front ("-5"), the spaced colon of a
// clock ("1 :24"), the spaced slash of a count ("3 /7") and the dash of a range ("0 - 999"). Text
// already shaped to presentation forms was put in visual order by whoever shaped it: it keeps its
// order.
BidiParagraph AnalyzeParagraph(std::u32string_view text, bool rightToLeft,
                               bool keepDiacritics = false);

// The characters [begin, end) of the paragraph as indices in visual order, left to right. White
// space at the end of the line takes the paragraph's direction, so it stays at the line's end.
// Hidden characters are left out.
std::vector<std::size_t> VisualOrder(const BidiParagraph& paragraph, std::size_t begin,
                                     std::size_t end);

// True for Arabic presentation forms (what a shaper writes).
bool IsPresentationForm(char32_t c);

}  // namespace kq::text
