// Text: a label drawn with the font (DejaVu Sans by default): size, style, alignment, colour, line
// spacing, wrapping, best fit, rich text, and text of either reading direction.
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
    // Set by whoever mirrored this label's alignment for a right-to-left language, so that it is
    // mirrored once. The text itself needs no flag: every label lays out its text, given in
    // reading order, in the direction of the app's language.
    bool alignmentMirrored = false;

    // What the label shows: the text without rich-text tags, in reading order.
    std::string displayedText() const;
    // The characters as drawn at the label's current size: shaped, in visual order (left to right
    // as on screen), wrapped, lines joined by "\n".
    std::string drawnText() const;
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
