// Right-to-left line layout: shaping per word, splitting words wider than the label, grouping.
#include "services/rtl/ArabicLineLayout.h"

#include "engine/text/Arabic.h"
#include "engine/text/Utf8.h"

namespace kq {

std::string ArabicWordEntry(std::string_view word, bool textHasSpace, const TextMeasure& measure,
                            float width) {
    text::ShapeOptions options;
    options.keepDiacritics = false;
    const std::string shaped = text::ShapeArabic(word, options);
    if (!textHasSpace) return shaped;
    std::vector<std::string> parts = text::Split(shaped, ' ');
    std::vector<std::string> lines;
    std::string line;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        const std::string& part = *it;
        const float wide = measure ? measure(part + " " + line) : 0.0f;
        if (wide <= width) {
            line = line.empty() ? part : part + " " + line;
        } else {
            lines.push_back(line);
            line = part;
        }
    }
    if (line.empty()) return "";
    lines.push_back(line);
    std::string entry;
    for (size_t i = 0; i < lines.size(); ++i) entry += (i ? "\n" : "") + lines[i];
    return entry;
}

std::vector<std::string> GroupArabicLines(const std::vector<std::string>& entries, int K) {
    const int n = int(entries.size());
    std::vector<std::string> closed;
    if (n == 0) return closed;
    const int r = K > 0 ? n % K : n;
    std::string acc;
    int i = 0;
    bool firstClosed = false;
    for (int index = n - 1; index >= 0; --index) {
        acc += entries[size_t(index)] + " ";
        bool close = index == 0;
        if (!close) {
            ++i;
            close = i > K || (r >= 1 && !firstClosed && i > r);
        }
        if (close) {
            closed.push_back(acc);
            acc.clear();
            i = 0;
            firstClosed = true;
        }
    }
    return {closed.rbegin(), closed.rend()};
}

std::string LayoutArabicText(std::string_view text, int wordsPerLine, const TextMeasure& measure,
                             float width) {
    const bool hasSpace = text.find(' ') != std::string_view::npos;
    std::vector<std::string> entries;
    for (const std::string& word : text::Split(text, ' ')) {
        std::string entry = ArabicWordEntry(word, hasSpace, measure, width);
        if (!entry.empty() || !hasSpace) entries.push_back(std::move(entry));
    }
    std::string out;
    const std::vector<std::string> lines = GroupArabicLines(entries, wordsPerLine - 1);
    for (size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
    return out;
}

}  // namespace kq
