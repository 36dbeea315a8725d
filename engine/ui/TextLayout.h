// Text layout: rich-text runs (<b>, <i>, <size=N>, <color=#..>), both reading directions, word
// wrapping, alignment and best fit, measured with the font. Units are font pixels at the label's
// own size (canvas units).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Font.h"

namespace kq {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct StyledRun {
    std::string text;
    bool bold = false;
    bool italic = false;
    int size = 14;
    bool hasColor = false;
    Color color;
};

// Splits rich text into runs; unknown or broken tags stay as literal text.
std::vector<StyledRun> ParseRichText(const std::string& text, bool rich, int baseSize,
                                     bool baseBold, bool baseItalic = false);
// The text without rich-text tags.
std::string StripRichText(const std::string& text);

struct TextSettings {
    const Font* font = nullptr;
    int fontSize = 14;
    bool bold = false;
    bool italic = false;
    bool richText = true;
    float lineSpacing = 1.0f;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float width = 0, height = 0;  // the label's rectangle
    bool bestFit = false;
    int minSize = 10, maxSize = 40;
    // The app's language reads right to left: a paragraph holding letters of both directions
    // takes that direction (see text::ParagraphIsRightToLeft).
    bool languageRightToLeft = false;
};

struct LaidRun {
    std::string text;
    bool bold = false;
    int size = 14;
    bool hasColor = false;
    Color color;
    float x = 0;  // from the line's left edge
    float width = 0;
};

struct LaidLine {
    std::vector<LaidRun> runs;
    float width = 0;
    float height = 0;  // line advance
    float ascent = 0;
    float top = 0;   // from the top of the rectangle, after alignment
    float left = 0;  // from the left of the rectangle, after alignment
};

struct TextLayoutResult {
    std::vector<LaidLine> lines;
    float width = 0;    // widest line
    float height = 0;   // all lines
    int fontSize = 14;  // the size used (best fit may lower it)
};

// Lays out text given in reading order: each paragraph (up to a "\n") is shaped and resolved as a
// whole, wrapped in reading order, and every line is then put in visual order, so the lines keep
// their order whatever the direction. Runs come out left to right as they are drawn.
TextLayoutResult LayoutText(const std::string& text, const TextSettings& settings);

// The characters of the laid-out lines in visual order, lines joined by "\n".
std::string DrawnText(const TextLayoutResult& layout);

}  // namespace kq
