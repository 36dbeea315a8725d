// Lines of a fixed number of words, in reading order.
#include "services/rtl/ArabicLineLayout.h"

#include "engine/text/Utf8.h"

namespace kq {

// Splits on the space character and drops the empty pieces, so leading, trailing and doubled
// spaces never count as words; the layout then joins the remaining words with one space or one
// line break.
std::vector<std::string> ArabicWords(std::string_view text) {
    std::vector<std::string> words = text::Split(text, ' ');
    std::erase_if(words, [](const std::string& w) { return w.empty(); });
    return words;
}

std::string LayoutArabicText(std::string_view text, int wordsPerLine) {
    const std::vector<std::string> words = ArabicWords(text);
    std::string out;
    for (size_t i = 0; i < words.size(); ++i) {
        // The separator goes before a word, so none trails the text: with 3 words per line, the
        // words at index 3 and 6 get a break.
        if (i > 0) out += wordsPerLine > 0 && i % size_t(wordsPerLine) == 0 ? "\n" : " ";
        out += words[i];
    }
    return out;
}

}  // namespace kq
