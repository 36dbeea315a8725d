// Fonts: TrueType faces by size and weight (DejaVu Sans by default) and text measurement.
#pragma once

#include <memory>
#include <string>
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace kq {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Font {
  public:
    // DejaVu Sans, with DejaVu Sans Bold for bold runs (it covers Arabic presentation forms).
    static std::shared_ptr<Font> Default();
    // A face from a TrueType file; `boldPath` may be empty (bold runs then use the regular face).
    static std::shared_ptr<Font> Load(const std::string& regularPath,
                                      const std::string& boldPath = {});

    std::string name;
    const std::string& regularPath() const { return regular_; }
    const std::string& boldPath() const { return bold_.empty() ? regular_ : bold_; }

    // The opened face at a pixel size (cached; null when the file cannot be opened).
    TTF_Font* Face(int pixelSize, bool bold) const;
    // Width in pixels of one line of UTF-8 text at that size.
    int Width(std::string_view utf8, int pixelSize, bool bold) const;
    // Distance between baselines and height above the baseline, in pixels.
    int LineSkip(int pixelSize, bool bold = false) const;
    int Ascent(int pixelSize, bool bold = false) const;
    int Height(int pixelSize, bool bold = false) const;

    // Closes every opened face (done at each scene load: a face is held only within one call) and
    // returns how many there were. Faces open again on demand.
    static size_t CloseFaces();
    static size_t OpenFaceCount();

  private:
    std::string regular_, bold_;
};

using FontPtr = std::shared_ptr<Font>;

// Opens SDL_ttf once; false when the library cannot start.
bool EnsureFontLibrary();

}  // namespace kq
