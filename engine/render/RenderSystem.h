// RenderSystem: the SDL renderer of the app, into a window or (headless) an offscreen surface. It
// draws one frame per engine frame (a Render hook) and saves screenshots as PNG.
//
// A frame: clear with the main camera's background, then every DrawItem sorted by pass (World,
// then Overlay), sorting layer, order, depth (far first) and collection order. Renderer components
// are collected by the system itself; other modules (the UI's canvases) add a collector.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawContext.h"

struct SDL_Window;
struct SDL_Renderer;

namespace kq {

struct RenderSettings {
    int width = 540;
    int height = 960;
    bool headless = true;  // an offscreen surface; no video driver is needed
    std::string title = "Kivoquest";
    bool resizable = true;
    bool vsync = false;
};

enum class DrawPass { World = 0, Overlay = 1 };

struct DrawItem {
    DrawPass pass = DrawPass::World;
    int layer = 0;    // sorting layer rank
    int order = 0;    // sorting order within the layer
    float depth = 0;  // larger is farther: drawn first
    // The World pass draws with the main camera's view, the Overlay pass in screen pixels; an item
    // may set another view itself.
    std::function<void(DrawContext&)> draw;
};

struct FramePixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // rows from top to bottom
    Color At(int x, int yFromTop) const;
};

class RenderSystem {
  public:
    // Opens the window (SDL video must be available) or the offscreen target. False with a reason.
    static bool Init(const RenderSettings& settings, std::string* error = nullptr);
    static void Shutdown();
    // Gives the target another size: the window is resized (as a user or the system would), the
    // offscreen surface made anew at that size. Screen::width/height follow at once.
    static bool Resize(int width, int height, std::string* error = nullptr);
    static bool ready();
    static bool headless();
    static SDL_Window* window();
    static SDL_Renderer* sdlRenderer();
    static DrawContext* context();

    // Draws the current state; shows it in the window when `present`.
    static void RenderFrame(bool present = true);
    // Draws the current state and reads it back (the window's pixels in window mode).
    static bool Capture(FramePixels& out);
    static bool SaveScreenshot(const std::string& pngPath, std::string* error = nullptr);

    using Collector = std::function<void(std::vector<DrawItem>&)>;
    static int AddCollector(Collector collector);
    static void RemoveCollector(int id);

    // Drawn when no camera clears the frame.
    static inline Color clearColor = Color::black();
    static int lastDrawCalls();
    // Updates Screen::width/height from the target.
    static void RefreshScreenSize();
};

}  // namespace kq
