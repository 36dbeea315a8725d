// Label layout (cached until something changes) and drawing in pixels of the target.
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/text/Utf8.h"
#include "engine/ui/ReadingDirection.h"

namespace kq {

// Holds a label's text, lays it out on demand and draws the result. Settings gathers the public
// fields into one struct, Layout passes it to LayoutText and keeps the result under a key, and
// DrawGraphic places the cached runs in target pixels. The preferred-size queries call LayoutText
// with altered settings and leave the cache alone. Text longer than kMaxTextBytes is shortened on
// entry.
void Text::set_text(const std::string& value) {
    text_ = value.size() > kMaxTextBytes ? text::Shorten(value, kMaxTextBytes) : value;
}

Text::Text() : font(Font::Default()) {}

// A width of 0 turns wrapping off and a height of 0 turns truncation off in the layout, which the
// preferred-size queries rely on.
TextSettings Text::Settings(float width, float height) const {
    TextSettings s;
    s.font = font ? font.get() : Font::Default().get();
    s.fontSize = fontSize;
    s.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    s.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    s.richText = supportRichText;
    s.lineSpacing = lineSpacing;
    s.horizontalOverflow = horizontalOverflow;
    s.verticalOverflow = verticalOverflow;
    s.alignment = alignment;
    s.width = width;
    s.height = height;
    s.bestFit = resizeTextForBestFit;
    s.minSize = resizeTextMinSize;
    s.maxSize = resizeTextMaxSize;
    s.languageRightToLeft = LanguageReadsRightToLeft();
    return s;
}

const TextLayoutResult& Text::Layout() const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    TextSettings s = Settings(r.width, r.height);
    char buf[200];
    // The fields are public and have no setters to clear the cache, so the key is rebuilt and
    // compared on every call. A new setting that affects layout must be added here. The two
    // overflow modes share one number: Wrap with Overflow gives 1, Overflow with Truncate gives 2.
    std::snprintf(buf, sizeof buf, "%p|%d|%d|%d|%.3f|%d|%d|%d|%.2f|%.2f|%d|%d|%d|%d|",
                  (const void*)s.font, s.fontSize, int(s.bold), int(s.italic), s.lineSpacing,
                  int(s.richText), int(s.horizontalOverflow) * 2 + int(s.verticalOverflow),
                  int(s.alignment), s.width, s.height, int(s.bestFit), s.minSize, s.maxSize,
                  int(s.languageRightToLeft));
    // The text is appended outside the buffer, whose fixed size would cut it off.
    std::string key = buf + text_;
    if (key != cacheKey_) {
        cached_ = LayoutText(text_, s);
        cacheKey_ = std::move(key);
    }
    return cached_;
}

std::string Text::displayedText() const {
    return supportRichText ? StripRichText(text_) : text_;
}

std::string Text::drawnText() const {
    return DrawnText(Layout());
}

int Text::fontSizeUsed() const {
    return Layout().fontSize;
}

float Text::preferredWidth() const {
    TextSettings s = Settings(0, 0);
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    // Measures at fontSize itself, not at a fitted size.
    s.bestFit = false;
    return LayoutText(text_, s).width;
}

float Text::preferredHeight() const {
    RectTransform* rt = rectTransform();
    // Keeps the current width so that lines wrap as they do in the label.
    TextSettings s = Settings(rt ? rt->rect().width : 0, 0);
    s.verticalOverflow = VerticalWrapMode::Overflow;
    s.bestFit = false;
    return LayoutText(text_, s).height;
}

float Text::PreferredWidthOf(const std::string& value) const {
    TextSettings s = Settings(0, 0);
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    s.bestFit = false;
    return LayoutText(value, s).width;
}

void Text::DrawGraphic(DrawContext& dc, float alpha) {
    RectTransform* rt = rectTransform();
    if (!rt || text_.empty()) return;
    Color base = DrawColor(alpha);
    if (base.a <= 0) return;
    const TextLayoutResult& layout = Layout();
    Rect r = rt->rect();
    Matrix4x4 m = rt->localToWorldMatrix();
    // Pixels per local unit; the absolute value keeps a vertically flipped label at a positive
    // size.
    float scale = dc.view().pixelsPerUnit * std::fabs(rt->lossyScale().y);
    if (scale <= 0) return;
    const Font& f = font ? *font : *Font::Default();
    for (const LaidLine& line : layout.lines) {
        for (const LaidRun& run : line.runs) {
            if (run.text.empty()) continue;
            // Glyphs are rasterised at whole pixel sizes: size 14 at scale 1.5 gives 21.
            int px = std::max(1, int(std::lround(run.size * scale)));
            float runAscent = f.Ascent(px, run.bold) / scale;
            float localX = r.x + line.left + run.x;
            // Lowers smaller runs so that baselines meet: with a line ascent of 20 and a run
            // ascent of 12, the run starts 8 units further down.
            float localTop = r.yMax() - line.top - (line.ascent - runAscent);
            Vector2 p = dc.view().ToPixel(m.MultiplyPoint({localX, localTop, 0}));
            // A colour tag replaces the label's RGB but still fades with its alpha.
            Color c = run.hasColor
                          ? Color{run.color.r, run.color.g, run.color.b, run.color.a * base.a}
                          : base;
            if (run.hasColor) c = c * Color{tint().r, tint().g, tint().b, 1};
            dc.DrawTextRun(f, px, run.bold, run.text, p.x, p.y, c);
        }
    }
}

}  // namespace kq
