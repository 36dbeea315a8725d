// Right-to-left line layout for a left-to-right label: words shaped one by one, lines built from
// the end of the text so that the label shows them in reading order. Pure: the label's width and
// its text measure are passed in.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kq {

// Width of a text as the label would draw it.
using TextMeasure = std::function<float(const std::string& text)>;

// The entry of one word: the shaped word, split into lines when it is wider than the label (such
// an entry starts with an empty line); "" for an empty word, which adds no entry.
// `textHasSpace`: whether the whole text holds a space; without one the shaped word is taken
// as it is, unmeasured.
std::string ArabicWordEntry(std::string_view word, bool textHasSpace, const TextMeasure& measure,
                            float width);

// Groups the entries into lines from the last entry back (K = words per line − 1) and returns
// the lines top to bottom, each entry followed by a blank.
std::vector<std::string> GroupArabicLines(const std::vector<std::string>& entries, int K);

// The whole layout of a text in lines of `wordsPerLine` words, joined by "\n".
std::string LayoutArabicText(std::string_view text, int wordsPerLine, const TextMeasure& measure,
                             float width);

}  // namespace kq
