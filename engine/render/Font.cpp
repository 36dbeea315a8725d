// Font faces opened on demand and kept by file and size.
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <map>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace kq {
namespace {
// Opens TrueType faces through SDL_ttf when a size is first asked for and shares them between all
// Font objects in one process-wide map keyed by file path and pixel size. A Font holds little more
// than two paths; the measuring methods go through Face, which starts the library, limits the size
// and consults the map. When no face can be had, they return estimates made from the pixel size.
// Each scene unload closes the faces, so a TTF_Font pointer must not be kept across one.
constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The opened faces, closed at each scene load and when the process ends (before SDL_ttf itself).
struct FaceCache {
    std::map<std::pair<std::string, int>, TTF_Font*> faces;
    size_t Close() {
        const size_t count = faces.size();
        for (auto& [key, face] : faces)
            if (face) TTF_CloseFont(face);
        faces.clear();
        return count;
    }
    ~FaceCache() {
        Close();
        if (TTF_WasInit()) TTF_Quit();
    }
};

// Built on first use, so it is ready even when code running during static initialisation asks for
// a face.
FaceCache& Cache() {
    static FaceCache cache;
    return cache;
}

std::map<std::pair<std::string, int>, TTF_Font*>& Faces() {
    return Cache().faces;
}

// Every size a scene's labels and pictures asked for stays open otherwise: a scene's faces go
// with it, between the old scene's end and the new one's start.
const int kCloseOnSceneUnload =
    SceneManager::AddSceneUnloadedListener([](const Scene&) { Font::CloseFaces(); });
}  // namespace

// The result of the first call is kept: after a failed start, later calls return false without
// another attempt or log entry.
bool EnsureFontLibrary() {
    static bool ok = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        Debug::LogError(std::string("Font: SDL_ttf does not start: ") + TTF_GetError());
        return false;
    }();
    return ok;
}

std::shared_ptr<Font> Font::Default() {
    static std::shared_ptr<Font> font = [] {
        auto f = Load(kRegular, kBold);
        f->name = "DejaVuSans";
        return f;
    }();
    return font;
}

std::shared_ptr<Font> Font::Load(const std::string& regularPath, const std::string& boldPath) {
    auto f = std::make_shared<Font>();
    f->regular_ = regularPath;
    f->bold_ = boldPath;
    // "/a/b/Foo.ttf" gives the name "Foo.ttf"; a path without a slash is taken whole.
    auto slash = regularPath.find_last_of('/');
    f->name = regularPath.substr(slash == std::string::npos ? 0 : slash + 1);
    return f;
}

TTF_Font* Font::Face(int pixelSize, bool bold) const {
    if (!EnsureFontLibrary()) return nullptr;
    // Limiting the size before the key is built lets out-of-range requests share an entry: 0 and
    // -5 both use size 1.
    if (pixelSize < 1) pixelSize = 1;
    if (pixelSize > 1000) pixelSize = 1000;
    const std::string& path = bold ? boldPath() : regular_;
    auto key = std::make_pair(path, pixelSize);
    auto it = Faces().find(key);
    if (it != Faces().end()) return it->second;
    TTF_Font* face = TTF_OpenFont(path.c_str(), pixelSize);
    if (!face) Debug::LogError("Font: cannot open \"" + path + "\": " + TTF_GetError());
    // A null face is stored too, so a file that cannot be opened is tried and logged once per size
    // until CloseFaces empties the map.
    Faces()[key] = face;
    return face;
}

size_t Font::CloseFaces() {
    return Cache().Close();
}

size_t Font::OpenFaceCount() {
    return Faces().size();
}

int Font::Width(std::string_view utf8, int pixelSize, bool bold) const {
    if (utf8.empty()) return 0;
    TTF_Font* face = Face(pixelSize, bold);
    // Half the pixel size per byte: 10 bytes at size 20 give 100. Multi-byte characters count once
    // for each byte.
    if (!face) return int(utf8.size()) * pixelSize / 2;
    // A string_view need not end in a null character, which SDL_ttf relies on, hence the copy.
    std::string s(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(face, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

int Font::LineSkip(int pixelSize, bool bold) const {
    TTF_Font* face = Face(pixelSize, bold);
    return face ? TTF_FontLineSkip(face) : pixelSize;
}

int Font::Ascent(int pixelSize, bool bold) const {
    TTF_Font* face = Face(pixelSize, bold);
    return face ? TTF_FontAscent(face) : pixelSize * 4 / 5;
}

int Font::Height(int pixelSize, bool bold) const {
    TTF_Font* face = Face(pixelSize, bold);
    return face ? TTF_FontHeight(face) : pixelSize;
}

}  // namespace kq
