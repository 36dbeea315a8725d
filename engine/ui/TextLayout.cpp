// Rich-text parsing, greedy word wrap in reading order, lines put in visual order, and alignment.
#include "engine/ui/TextLayout.h"

#include <cmath>
#include <cstdlib>

#include "engine/text/Bidi.h"
#include "engine/text/Utf8.h"

namespace kq {
namespace {
// Turns tagged text into positioned lines of styled runs. LayoutText has ParseRichText split the
// string into runs, then LayoutAt joins their characters, wraps each paragraph in reading order,
// puts the lines in visual order and aligns them in the rectangle. With best fit, LayoutText
// repeats parsing and layout at trial sizes before the final pass. The functions pass their
// results on by value and share no changing state.
bool NamedColor(const std::string& name, Color& out) {
    // As in HTML, "green" is the half-bright green and "lime" the full one.
    static const std::pair<const char*, Color> names[] = {
        {"black", Color::black()},     {"white", Color::white()},
        {"red", Color::red()},         {"green", Color(0, 0.5f, 0, 1)},
        {"lime", Color::green()},      {"blue", Color::blue()},
        {"yellow", Color(1, 1, 0, 1)}, {"orange", Color(1, 0.65f, 0, 1)},
        {"grey", Color::gray()},       {"gray", Color::gray()},
        {"cyan", Color(0, 1, 1, 1)},   {"magenta", Color(1, 0, 1, 1)}};
    for (auto& [n, c] : names)
        if (name == n) {
            out = c;
            return true;
        }
    return false;
}
}  // namespace

std::vector<StyledRun> ParseRichText(const std::string& text, bool rich, int baseSize,
                                     bool baseBold, bool baseItalic) {
    std::vector<StyledRun> runs;
    StyledRun cur;
    cur.size = baseSize;
    cur.bold = baseBold;
    cur.italic = baseItalic;
    // Each opening tag saves the value it replaces and its closing tag restores it, so tags nest:
    // in "<size=20>a<size=30>b</size>c" the c is back at 20. Separate stacks let tags of different
    // kinds overlap.
    std::vector<int> boldStack, italicStack, sizeStack;
    std::vector<std::pair<bool, Color>> colorStack;
    auto flush = [&] {
        if (!cur.text.empty()) runs.push_back(cur);
        cur.text.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (rich && text[i] == '<') {
            size_t close = text.find('>', i);
            // Without a closing bracket the "<" is ordinary text.
            if (close != std::string::npos) {
                std::string tag = text.substr(i + 1, close - i - 1);
                bool handled = true;
                // The new style is built in a copy, because cur must still be flushed with the old
                // style, and stays untouched if the tag is rejected.
                StyledRun next = cur;
                next.text.clear();
                if (tag == "b")
                    boldStack.push_back(cur.bold), next.bold = true;
                else if (tag == "/b" && !boldStack.empty())
                    next.bold = boldStack.back(), boldStack.pop_back();
                else if (tag == "i")
                    italicStack.push_back(cur.italic), next.italic = true;
                else if (tag == "/i" && !italicStack.empty())
                    next.italic = italicStack.back(), italicStack.pop_back();
                else if (tag.rfind("size=", 0) == 0) {
                    char* end = nullptr;
                    long v = std::strtol(tag.c_str() + 5, &end, 10);
                    // The whole value must be a number from 1 to 999, so "size=20px" and an empty
                    // size remain literal text.
                    if (end && *end == 0 && v > 0 && v < 1000)
                        sizeStack.push_back(cur.size), next.size = int(v);
                    else
                        handled = false;
                } else if (tag == "/size" && !sizeStack.empty())
                    next.size = sizeStack.back(), sizeStack.pop_back();
                else if (tag.rfind("color=", 0) == 0) {
                    std::string v = tag.substr(6);
                    if (v.size() >= 2 && v.front() == '"' && v.back() == '"')
                        v = v.substr(1, v.size() - 2);
                    Color c;
                    if ((v.size() > 1 && v[0] == '#' && Color::TryParseHtml(v.c_str(), c)) ||
                        NamedColor(v, c)) {
                        colorStack.push_back({cur.hasColor, cur.color});
                        next.hasColor = true;
                        next.color = c;
                    } else {
                        handled = false;
                    }
                } else if (tag == "/color" && !colorStack.empty()) {
                    next.hasColor = colorStack.back().first;
                    next.color = colorStack.back().second;
                    colorStack.pop_back();
                } else {
                    // Closing tags with nothing to close also end up here and stay visible.
                    handled = false;
                }
                if (handled) {
                    flush();
                    cur = next;
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only one character is consumed, so a valid tag right after a stray bracket still counts:
        // "<<b>" gives a literal "<" and then bold.
        cur.text += text[i++];
    }
    flush();
    return runs;
}

std::string StripRichText(const std::string& text) {
    std::string out;
    // The size passed here has no effect on the characters returned.
    for (auto& r : ParseRichText(text, true, 14, false)) out += r.text;
    return out;
}

namespace {
// One paragraph's lines as ranges of its characters, in reading order.
struct LineRange {
    std::size_t begin = 0, end = 0;
};

// Lays out runs at one size. Fonts are measured at the rounded pixel size and divided by scale,
// which keeps the results in label units.
TextLayoutResult LayoutAt(const std::vector<StyledRun>& runs, const TextSettings& s, int size,
                          float scale) {
    TextLayoutResult res;
    res.fontSize = size;
    const Font& font = *s.font;
    auto px = [&](int runSize) { return std::max(1, int(std::lround(runSize * scale))); };

    // The whole text in reading order, each character tied to its run.
    std::u32string all;
    // Runs parallel to all, so direction and shaping can be resolved across tag borders while each
    // character still finds its style.
    std::vector<int> runOf;
    for (size_t r = 0; r < runs.size(); ++r) {
        for (char32_t c : text::Utf8ToUtf32(runs[r].text)) {
            all.push_back(c);
            runOf.push_back(int(r));
        }
    }
    // Empty text gives no lines and zero width and height.
    if (all.empty()) return res;

    const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap && s.width > 0;
    auto lineMetrics = [&](LaidLine& l, int fallbackRun) {
        float h = 0, a = 0;
        // An empty line has no run to measure, so it takes its height from the fallback run or the
        // base size.
        if (l.runs.empty()) {
            h = font.LineSkip(px(fallbackRun >= 0 ? runs[fallbackRun].size : size)) / scale;
            a = font.Ascent(px(fallbackRun >= 0 ? runs[fallbackRun].size : size)) / scale;
        }
        for (auto& run : l.runs) {
            h = std::max(h, font.LineSkip(px(run.size), run.bold) / scale);
            a = std::max(a, font.Ascent(px(run.size), run.bold) / scale);
        }
        // Spacing stretches the advance only; the ascent stays true so that baselines still line
        // up.
        l.height = h * s.lineSpacing;
        l.ascent = a;
    };

    std::size_t start = 0;  // of the paragraph in `all`
    // The "<=" gives text ending in a newline its last empty line: for "a\n" start becomes 2,
    // equal to the size, and one more empty paragraph is laid out.
    while (start <= all.size()) {
        std::size_t stop = all.find(U'\n', start);
        if (stop == std::u32string::npos) stop = all.size();
        const std::u32string_view para(all.data() + start, stop - start);
        const text::BidiParagraph bp =
            text::AnalyzeParagraph(para, text::ParagraphIsRightToLeft(para, s.languageRightToLeft));
        auto runAt = [&](std::size_t i) { return runOf[start + i]; };
        // Width of characters [b, e) of the paragraph, shaped, as one run of run r.
        auto measure = [&](std::size_t b, std::size_t e, int r) {
            std::string shown;
            // Measures the shaped forms without hidden characters, so wrapping sees the widths of
            // what is drawn.
            for (std::size_t i = b; i < e; ++i)
                if (!bp.hidden[i]) text::AppendUtf8(shown, bp.shaped[i]);
            return font.Width(shown, px(runs[r].size), runs[r].bold) / scale;
        };

        // Greedy wrap over words and blanks of one run each, in reading order.
        std::vector<LineRange> lines;
        LineRange line{0, 0};
        float lineWidth = 0;
        bool lineEmpty = true;
        for (std::size_t i = 0; i < para.size();) {
            const bool space = para[i] == U' ';
            // A piece ends where blanks begin or end, or where the run changes, so a line may also
            // break at a style change inside a word.
            std::size_t j = i;
            while (j < para.size() && (para[j] == U' ') == space && runAt(j) == runAt(i)) ++j;
            const float w = measure(i, j, runAt(i));
            if (space) {
                // Blanks that open the very first paragraph are kept as an indent, since no line
                // exists yet.
                if (lineEmpty && wrap && (!lines.empty() || !res.lines.empty())) {
                    line = {j, j};  // no leading blank after a wrap
                } else {
                    line.end = j;
                    lineWidth += w;
                    lineEmpty = false;
                }
            } else {
                // With a width of 100, a line at 75 and a word of 30 make 105, so the word moves
                // down. The check on lineWidth lets a word wider than the rectangle stand on a
                // line of its own instead of leaving an empty line before it. The small margin
                // absorbs rounding.
                if (wrap && lineWidth > 0 && lineWidth + w > s.width + 0.01f) {
                    lines.push_back(line);
                    line = {i, i};
                    lineWidth = 0;
                }
                line.end = j;
                lineWidth += w;
                lineEmpty = false;
            }
            i = j;
        }
        // Pushed even when empty, so a blank paragraph still takes up a line.
        lines.push_back(line);

        for (LineRange range : lines) {
            // Trailing blanks do not count for alignment.
            while (range.end > range.begin && para[range.end - 1] == U' ') --range.end;
            LaidLine laid;
            const std::vector<std::size_t> order = text::VisualOrder(bp, range.begin, range.end);
            for (std::size_t k = 0; k < order.size();) {
                // Neighbours in visual order that share a run are drawn as one piece.
                const int r = runAt(order[k]);
                std::string piece;
                std::size_t m = k;
                for (; m < order.size() && runAt(order[m]) == r; ++m)
                    text::AppendUtf8(piece, bp.shaped[order[m]]);
                k = m;
                const StyledRun& sr = runs[size_t(r)];
                const float w = font.Width(piece, px(sr.size), sr.bold) / scale;
                if (!laid.runs.empty()) {
                    LaidRun& last = laid.runs.back();
                    // Italic is not compared because a LaidRun does not carry it.
                    if (last.bold == sr.bold && last.size == sr.size &&
                        last.hasColor == sr.hasColor && (!sr.hasColor || last.color == sr.color)) {
                        last.text += piece;
                        // The joined text is measured again because the widths of two pieces need
                        // not add up, for example with kerning. If the last run was 30 wide and
                        // the joined one is 52, the line grows by 22.
                        const float joined = font.Width(last.text, px(sr.size), sr.bold) / scale;
                        laid.width += joined - last.width;
                        last.width = joined;
                        continue;
                    }
                }
                // The line's width so far is the new run's x, so it must be read before w is
                // added.
                laid.runs.push_back(
                    {piece, sr.bold, sr.size, sr.hasColor, sr.color, laid.width, w});
                laid.width += w;
            }
            // Clamped because after a final newline start equals all.size(). For "a\n" index 2
            // becomes 1, and the empty last line takes the style of the newline itself.
            const std::size_t last = std::min(start + range.end, all.size() - 1);
            lineMetrics(laid, runOf[range.end > range.begin ? last : std::min(start, last)]);
            res.lines.push_back(std::move(laid));
        }
        // Steps over the newline; after the last paragraph this passes all.size() and ends the
        // loop.
        start = stop + 1;
    }

    float total = 0;
    for (auto& l : res.lines) {
        res.width = std::max(res.width, l.width);
        total += l.height;
    }
    // Taken before truncation, so width and height describe the whole text, including lines
    // dropped below.
    res.height = total;
    if (s.verticalOverflow == VerticalWrapMode::Truncate && s.height > 0) {
        // Lines that do not fit are dropped; the first line is kept so a tight label still shows.
        float used = 0;
        size_t keep = 0;
        for (; keep < res.lines.size(); ++keep) {
            // With a height of 40 and lines of 16, the third would reach 48, so two are kept.
            if (keep > 0 && used + res.lines[keep].height > s.height + 0.5f) break;
            used += res.lines[keep].height;
        }
        res.lines.resize(keep);
        total = used;
    }
    // Relies on the order of TextAnchor, three columns per row: MiddleRight is 5, which gives h =
    // 2 and v = 1.
    int h = int(s.alignment) % 3, v = int(s.alignment) / 3;
    // Takes none, half or all of the free space: 100 high with 40 of text puts middle alignment at
    // 30. If the text is larger than the rectangle the offset is negative, so centred text sticks
    // out on both sides.
    float top = (s.height - total) * v * 0.5f;
    for (auto& l : res.lines) {
        l.left = (s.width - l.width) * h * 0.5f;
        l.top = top;
        top += l.height;
    }
    return res;
}
}  // namespace

std::string DrawnText(const TextLayoutResult& layout) {
    std::string out;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        if (i) out += '\n';
        for (const LaidRun& run : layout.lines[i].runs) out += run.text;
    }
    return out;
}

TextLayoutResult LayoutText(const std::string& text, const TextSettings& s) {
    TextSettings settings = s;
    if (!settings.font) settings.font = Font::Default().get();
    const bool rich = settings.richText;
    if (!settings.bestFit) {
        auto runs = ParseRichText(text, rich, settings.fontSize, settings.bold, settings.italic);
        return LayoutAt(runs, settings, settings.fontSize, 1.0f);
    }
    // Best fit: the largest size from minSize to maxSize whose text fits the rectangle.
    int lo = std::max(1, settings.minSize), hi = std::max(lo, settings.maxSize);
    TextSettings fit = settings;
    // Trial layouts keep all their lines, so the width check also sees those that truncation would
    // drop.
    fit.verticalOverflow = VerticalWrapMode::Overflow;
    auto fits = [&](int size, TextLayoutResult& out) {
        // Parsed anew for each size, as the base size is stored in the runs; text inside a size
        // tag keeps its own size.
        auto runs = ParseRichText(text, rich, size, settings.bold, settings.italic);
        out = LayoutAt(runs, fit, size, 1.0f);
        bool wide = settings.horizontalOverflow == HorizontalWrapMode::Overflow &&
                    out.width > settings.width + 0.5f;
        bool tooWideWord = false;
        // Catches single words too wide to wrap, which would otherwise pass on height alone.
        for (auto& l : out.lines) tooWideWord |= l.width > settings.width + 0.5f;
        return out.height <= settings.height + 0.5f && !wide && !tooWideWord;
    };
    TextLayoutResult best;
    // When even the smallest size is too big, that size is used with the label's real overflow
    // mode, so truncation can still apply.
    if (!fits(lo, best)) {
        auto runs = ParseRichText(text, rich, lo, settings.bold, settings.italic);
        return LayoutAt(runs, settings, lo, 1.0f);
    }
    int bestSize = lo;
    while (lo < hi) {
        // Rounds up so that mid is above lo; with lo 10 and hi 11, rounding down would try 10
        // forever. From 10 to 40 with 27 the largest that fits, the sizes tried are 25, 33, 29, 27
        // and 28. The search takes it that sizes below a fitting one fit as well.
        int mid = (lo + hi + 1) / 2;
        TextLayoutResult r;
        if (fits(mid, r))
            lo = mid, bestSize = mid;
        else
            hi = mid - 1;
    }
    // Laid out once more because the trials ignored the label's vertical overflow mode.
    auto runs = ParseRichText(text, rich, bestSize, settings.bold, settings.italic);
    return LayoutAt(runs, settings, bestSize, 1.0f);
}

}  // namespace kq
