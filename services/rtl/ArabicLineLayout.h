// Right-to-left text in lines of a given number of words: the lines are cut in reading order and
// handed to the label, which lays each of them out right to left.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kq {

// The words of a text split at single spaces, empty ones (two spaces in a row) left out.
std::vector<std::string> ArabicWords(std::string_view text);

// The text in lines of at most `wordsPerLine` words (all on one line when it is below 1), in
// reading order: the first words on the top line, the last line holding what is left. Lines are
// joined by "\n"; a label wider lines do not fit in wraps them further.
std::string LayoutArabicText(std::string_view text, int wordsPerLine);

}  // namespace kq
