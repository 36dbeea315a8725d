// Rich-text parsing, greedy word wrap and alignment.
#include "engine/ui/TextLayout.h"

#include <cmath>
#include <cstdlib>

#include "engine/text/Arabic.h"

namespace kq {
namespace {
bool NamedColor(const std::string& name, Color& out) {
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

struct Token {
    std::string text;
    int run;
    enum class Kind { Word, Space, Break } kind;
};
}  // namespace

std::vector<StyledRun> ParseRichText(const std::string& text, bool rich, int baseSize,
                                     bool baseBold, bool baseItalic) {
    std::vector<StyledRun> runs;
    StyledRun cur;
    cur.size = baseSize;
    cur.bold = baseBold;
    cur.italic = baseItalic;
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
            if (close != std::string::npos) {
                std::string tag = text.substr(i + 1, close - i - 1);
                bool handled = true;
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
        cur.text += text[i++];
    }
    flush();
    return runs;
}

std::string StripRichText(const std::string& text) {
    std::string out;
    for (auto& r : ParseRichText(text, true, 14, false)) out += r.text;
    return out;
}

namespace {
TextLayoutResult LayoutAt(const std::vector<StyledRun>& runs, const TextSettings& s, int size,
                          float scale) {
    TextLayoutResult res;
    res.fontSize = size;
    const Font& font = *s.font;
    auto px = [&](int runSize) { return std::max(1, int(std::lround(runSize * scale))); };
    // Tokens: words, blanks and line breaks, each tied to its run.
    std::vector<Token> tokens;
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& t = runs[r].text;
        size_t i = 0;
        while (i < t.size()) {
            if (t[i] == '\n') {
                tokens.push_back({"\n", int(r), Token::Kind::Break});
                ++i;
            } else if (t[i] == ' ') {
                size_t j = i;
                while (j < t.size() && t[j] == ' ') ++j;
                tokens.push_back({t.substr(i, j - i), int(r), Token::Kind::Space});
                i = j;
            } else {
                size_t j = i;
                while (j < t.size() && t[j] != ' ' && t[j] != '\n') ++j;
                tokens.push_back({t.substr(i, j - i), int(r), Token::Kind::Word});
                i = j;
            }
        }
    }
    bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap && s.width > 0;
    LaidLine line;
    // Right-to-left text is measured shaped (joined forms are narrower than the letters alone).
    auto measure = [&](const std::string& text, int size, bool bold) {
        std::string shown = s.rightToLeft ? text::ShapeArabicLogical(text) : text;
        return font.Width(shown, px(size), bold) / scale;
    };
    auto width = [&](const std::string& text, int r) {
        return measure(text, runs[r].size, runs[r].bold);
    };
    auto lineMetrics = [&](LaidLine& l, int fallbackRun) {
        float h = 0, a = 0;
        if (l.runs.empty()) {
            h = font.LineSkip(px(fallbackRun >= 0 ? runs[fallbackRun].size : size)) / scale;
            a = font.Ascent(px(fallbackRun >= 0 ? runs[fallbackRun].size : size)) / scale;
        }
        for (auto& run : l.runs) {
            h = std::max(h, font.LineSkip(px(run.size), run.bold) / scale);
            a = std::max(a, font.Ascent(px(run.size), run.bold) / scale);
        }
        l.height = h * s.lineSpacing;
        l.ascent = a;
    };
    auto append = [&](const std::string& text, int r, float w) {
        const StyledRun& sr = runs[r];
        if (!line.runs.empty()) {
            LaidRun& last = line.runs.back();
            if (last.bold == sr.bold && last.size == sr.size && last.hasColor == sr.hasColor &&
                (!sr.hasColor || last.color == sr.color)) {
                last.text += text;
                last.width += w;
                line.width += w;
                return;
            }
        }
        line.runs.push_back({text, sr.bold, sr.size, sr.hasColor, sr.color, line.width, w});
        line.width += w;
    };
    int lastRun = runs.empty() ? -1 : 0;
    auto endLine = [&] {
        // Trailing blanks do not count for alignment.
        while (!line.runs.empty()) {
            LaidRun& last = line.runs.back();
            size_t n = last.text.find_last_not_of(' ');
            if (n == last.text.size() - 1) break;
            std::string kept = n == std::string::npos ? "" : last.text.substr(0, n + 1);
            float w = kept.empty() ? 0 : measure(kept, last.size, last.bold);
            line.width -= last.width - w;
            last.width = w;
            last.text = kept;
            if (!kept.empty()) break;
            line.runs.pop_back();
        }
        lineMetrics(line, lastRun);
        res.lines.push_back(std::move(line));
        line = LaidLine{};
    };
    for (const Token& t : tokens) {
        lastRun = t.run;
        if (t.kind == Token::Kind::Break) {
            endLine();
            continue;
        }
        float w = width(t.text, t.run);
        if (t.kind == Token::Kind::Space) {
            if (line.runs.empty() && !res.lines.empty() && wrap)
                continue;  // no leading blank after a wrap
            append(t.text, t.run, w);
            continue;
        }
        if (wrap && line.width > 0 && line.width + w > s.width + 0.01f) endLine();
        append(t.text, t.run, w);
    }
    if (!line.runs.empty() || res.lines.empty() ||
        (!tokens.empty() && tokens.back().kind == Token::Kind::Break))
        endLine();
    if (tokens.empty()) res.lines.clear();

    float total = 0;
    for (auto& l : res.lines) {
        res.width = std::max(res.width, l.width);
        total += l.height;
    }
    res.height = total;
    if (s.verticalOverflow == VerticalWrapMode::Truncate && s.height > 0) {
        // Lines that do not fit are dropped; the first line is kept so a tight label still shows.
        float used = 0;
        size_t keep = 0;
        for (; keep < res.lines.size(); ++keep) {
            if (keep > 0 && used + res.lines[keep].height > s.height + 0.5f) break;
            used += res.lines[keep].height;
        }
        res.lines.resize(keep);
        total = used;
    }
    int h = int(s.alignment) % 3, v = int(s.alignment) / 3;
    float top = (s.height - total) * v * 0.5f;
    for (auto& l : res.lines) {
        l.left = (s.width - l.width) * h * 0.5f;
        l.top = top;
        top += l.height;
        if (s.rightToLeft)
            for (auto& run : l.runs) run.text = text::ShapeArabic(run.text);
    }
    return res;
}
}  // namespace

TextLayoutResult LayoutText(const std::string& text, const TextSettings& s) {
    TextSettings settings = s;
    if (!settings.font) settings.font = Font::Default().get();
    bool rich = settings.richText && !settings.rightToLeft;
    if (!settings.bestFit) {
        auto runs = ParseRichText(text, rich, settings.fontSize, settings.bold, settings.italic);
        return LayoutAt(runs, settings, settings.fontSize, 1.0f);
    }
    // Best fit: the largest size from minSize to maxSize whose text fits the rectangle.
    int lo = std::max(1, settings.minSize), hi = std::max(lo, settings.maxSize);
    TextSettings fit = settings;
    fit.verticalOverflow = VerticalWrapMode::Overflow;
    auto fits = [&](int size, TextLayoutResult& out) {
        auto runs = ParseRichText(text, rich, size, settings.bold, settings.italic);
        out = LayoutAt(runs, fit, size, 1.0f);
        bool wide = settings.horizontalOverflow == HorizontalWrapMode::Overflow &&
                    out.width > settings.width + 0.5f;
        bool tooWideWord = false;
        for (auto& l : out.lines) tooWideWord |= l.width > settings.width + 0.5f;
        return out.height <= settings.height + 0.5f && !wide && !tooWideWord;
    };
    TextLayoutResult best;
    if (!fits(lo, best)) {
        auto runs = ParseRichText(text, rich, lo, settings.bold, settings.italic);
        return LayoutAt(runs, settings, lo, 1.0f);
    }
    int bestSize = lo;
    while (lo < hi) {
        int mid = (lo + hi + 1) / 2;
        TextLayoutResult r;
        if (fits(mid, r))
            lo = mid, bestSize = mid;
        else
            hi = mid - 1;
    }
    auto runs = ParseRichText(text, rich, bestSize, settings.bold, settings.italic);
    return LayoutAt(runs, settings, bestSize, 1.0f);
}

}  // namespace kq
