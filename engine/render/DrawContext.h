// DrawContext: the drawing API of a frame. Components that draw (sprites, lines, particles, the UI)
// call it with world points; the current View maps them to pixels of the target.
#pragma once

#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace kq {

// World (y up) to target pixels (y down): the world point `center` lands in the middle of the
// target.
struct View {
    float pixelsPerUnit = 1.0f;
    Vector2 center;
    int width = 0, height = 0;
    Vector2 ToPixel(Vector3 w) const {
        return {(w.x - center.x) * pixelsPerUnit + width * 0.5f,
                height * 0.5f - (w.y - center.y) * pixelsPerUnit};
    }
    // World units are screen pixels with the origin at the bottom-left (screen-space UI).
    static View Pixels(int width, int height) {
        return {1.0f, {width * 0.5f, height * 0.5f}, width, height};
    }
};

class DrawContext {
  public:
    // `target`: the surface a software renderer draws into, when the caller owns it (offscreen);
    // upright copies then blend straight into it, with the same pixels as the renderer's.
    explicit DrawContext(SDL_Renderer* renderer, SDL_Surface* target = nullptr);
    ~DrawContext();
    DrawContext(const DrawContext&) = delete;
    DrawContext& operator=(const DrawContext&) = delete;

    SDL_Renderer* sdl() const { return renderer_; }
    int width() const { return view_.width; }
    int height() const { return view_.height; }
    void SetView(const View& view) { view_ = view; }
    const View& view() const { return view_; }

    struct Vertex {
        Vector3 position;  // world
        Color color = Color::white();
        Vector2 uv;  // 0..1 from the bottom-left of the texture
    };

    // Corners in the order bottom-left, top-left, top-right, bottom-right (world points).
    void DrawQuad(const Vector3 corners[4], Color color);
    void DrawTexture(Texture2D& texture, Rect uv, const Vector3 corners[4], Color color);
    void DrawSprite(const Sprite& sprite, const Vector3 corners[4], Color color, bool flipX = false,
                    bool flipY = false);
    // The sprite at its own size and pivot, placed by a transform matrix.
    void DrawSprite(const Sprite& sprite, const Matrix4x4& localToWorld, Color color,
                    bool flipX = false, bool flipY = false);
    // A thick segment (`width` in world units), optionally with round caps.
    void DrawLine(Vector3 a, Vector3 b, float width, Color color, bool roundCaps = false);
    void DrawCircle(Vector3 center, float radius, Color color, int segments = 0);
    // A list of triangles (three vertices each), textured when `texture` is given.
    void DrawTriangles(const std::vector<Vertex>& vertices, Texture2D* texture = nullptr);
    // One line of text whose em height is `height` world units; `anchor` (0..1) picks the point of
    // the text's box placed at `position` (0.5, 0.5: centred).
    void DrawText(const std::string& utf8, Vector3 position, float height, Color color,
                  const Font* font = nullptr, bool bold = false, Vector2 anchor = {0.5f, 0.5f});

    // Text in target pixels: the run's top-left corner at (x, y), y growing downwards.
    void DrawTextRun(const Font& font, int pixelSize, bool bold, const std::string& utf8, float x,
                     float y, Color color);
    // The size in pixels DrawTextRun gives a run.
    Vector2 TextRunSize(const Font& font, int pixelSize, bool bold, const std::string& utf8);

    // Clipping in target pixels (x, y from the top-left); nested clips intersect.
    void PushClip(Rect pixels);
    void PopClip();

    void BeginFrame();
    int drawCalls() const { return drawCalls_; }
    size_t cachedRuns() const { return runs_.size(); }
    // Forgets the drawn text runs (each scene load does: the next scene draws texts of its own).
    void ReleaseRuns();

  private:
    struct Run {
        SDL_Texture* texture = nullptr;
        SDL_Surface* pixels = nullptr;  // instead of the texture when drawing into the target
        int w = 0, h = 0;
        std::list<std::string>::iterator age;
    };
    Run* GetRun(const Font& font, int pixelSize, bool bold, const std::string& utf8,
                uint32_t rgb = 0xffffff);
    void Geometry(const std::vector<Vertex>& vertices, SDL_Texture* texture);
    void ApplyClip();
    // An upright copy of `pixels` (ARGB8888) blended into the target at (x, y), as the renderer
    // would draw it; `textureOrder` picks the rounding of a Texture2D's (RGBA) texture.
    void BlendIntoTarget(SDL_Surface* pixels, int srcX, int srcY, int w, int h, int x, int y,
                         Color color, bool textureOrder);

    SDL_Renderer* renderer_;
    SDL_Surface* target_ = nullptr;
    bool direct_ = false;  // target_ is drawn into directly this frame
    struct PixelRect {
        int x = 0, y = 0, w = 0, h = 0;
    } clip_;  // the renderer's clip in target pixels
    View view_;
    std::vector<Rect> clips_;
    std::unordered_map<std::string, Run> runs_;
    std::list<std::string> runAges_;  // most recent first
    int drawCalls_ = 0;
    bool software_ = false;
};

}  // namespace kq
