// Right-to-left text for a left-to-right renderer: Arabic letter shaping and visual ordering.
#pragma once

#include <string>
#include <string_view>

namespace kq::text {

enum class BaseDirection { RightToLeft, LeftToRight, Auto };

struct ShapeOptions {
    // The app's labels hide harakat; keep them only where a font places marks well.
    bool keepDiacritics = false;
    // Direction of each paragraph; Auto takes it from the first strong letter.
    BaseDirection direction = BaseDirection::RightToLeft;
};

// Shapes Arabic letters to their presentation forms (contextual forms, lam-alef ligatures
// without leftover placeholders) and puts each line in visual order, so that drawing the
// result from left to right shows it correctly. Digits and Latin runs keep their own order;
// line breaks ("\n") stay where they are, each line ordered on its own.
std::string ShapeArabic(std::string_view utf8, const ShapeOptions& options = {});

// The same shaping with the letters left in reading (logical) order, for a renderer that
// reorders by itself.
std::string ShapeArabicLogical(std::string_view utf8, const ShapeOptions& options = {});

// True when the text holds a letter of a right-to-left script (Arabic, Hebrew, ...).
bool ContainsRightToLeft(std::string_view utf8);

// True for the Arabic combining marks that ShapeArabic drops by default.
bool IsArabicDiacritic(char32_t c);

}  // namespace kq::text
