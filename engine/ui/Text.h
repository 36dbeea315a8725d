// Text: a label drawn with the font (DejaVu Sans by default): size, style, alignment, colour, line
// spacing, wrapping, best fit, rich text and, for right-to-left labels, Arabic shaping.
#pragma once

#include <cstddef>
#include <string>

#include "engine/render/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace kq {

class Text : public Graphic {
  public:
    Text();

    // The most a label keeps and lays out: far more than any screen shows, and a text from outside
    // (a server's message of megabytes) cannot make every frame's layout slow.
    static constexpr std::size_t kMaxTextBytes = 10000;

    const std::string& text() const { return text_; }
    void set_text(const std::string& value);

    FontPtr font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    // Shapes Arabic letters and puts each line in visual order when drawing (rich text is off
    // then). Leave it off for text that was shaped already.
    bool rightToLeft = false;

    // What the label shows: the text without rich-text tags.
    std::string displayedText() const;
    // The size best fit chose at the last layout (fontSize without best fit).
    int fontSizeUsed() const;

    // Size of the text on one line (no wrapping) and its height wrapped at the current width.
    float preferredWidth() const override;
    float preferredHeight() const override;
    // Width of any text set in this label's font and style, on one line (for custom line fitting).
    float PreferredWidthOf(const std::string& text) const;

    const TextLayoutResult& Layout() const;
    void DrawGraphic(DrawContext& dc, float alpha) override;

  private:
    TextSettings Settings(float width, float height) const;
    std::string text_;
    mutable TextLayoutResult cached_;
    mutable std::string cacheKey_;
};

}  // namespace kq
