// Window/offscreen set-up, the frame's draw list and read-back.
#include "engine/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"

namespace kq {
namespace {
// Keeps one process-wide render target, either a window or an offscreen surface, with the SDL
// renderer and DrawContext that draw into it. Init builds these and registers a Render hook that
// calls RenderFrame, which gathers draw items from the renderers and collectors, sorts them and
// draws them through the context. Capture runs the same path without presenting, then reads the
// pixels back for SaveScreenshot. Resize and Shutdown replace or release the target, so pointers
// from context() or sdlRenderer() must not be held across them.
struct State {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<DrawContext> context;
    bool headless = true;
    bool videoStarted = false;
    int hook = 0;
    int lastDrawCalls = 0;
    struct Entry {
        int id;
        RenderSystem::Collector fn;
    };
    std::vector<Entry> collectors;
    int nextId = 1;
};
State& S() {
    static State s;
    return s;
}

// The texts drawn in a scene go with it, as its pictures do.
const int kReleaseRunsOnSceneUnload = SceneManager::AddSceneUnloadedListener([](const Scene&) {
    // The context is null before Init and after Shutdown, while scenes can still unload.
    if (S().context) S().context->ReleaseRuns();
});
// Clamping comes first because a value above 1 would wrap in eight bits. 0.5 becomes 127.5 and
// rounds to 128.
uint8_t Byte(float v) {
    return uint8_t(std::lround(Mathf::Clamp01(v) * 255.0f));
}
}  // namespace

// Coordinates outside the frame give the clear colour instead of reading past the buffer. In a
// frame 540 wide, (2, 1) starts at byte (540 + 2) * 4 = 2168.
Color FramePixels::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
    const uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
    return Color::FromRGBA(p[0], p[1], p[2], p[3]);
}

bool RenderSystem::Init(const RenderSettings& settings, std::string* error) {
    State& s = S();
    if (s.renderer) Shutdown();
    // Shutdown copes with a partly built state, so each failing step can leave through here and
    // release what came before it. The reason is already a finished string, so SDL calls made
    // during the clean-up cannot change it.
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        Shutdown();
        return false;
    };
    int w = std::max(16, settings.width), h = std::max(16, settings.height);
    s.headless = settings.headless;
    if (settings.headless) {
        s.surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!s.surface)
            return fail(std::string("cannot make the offscreen surface: ") + SDL_GetError());
        s.renderer = SDL_CreateSoftwareRenderer(s.surface);
        if (!s.renderer)
            return fail(std::string("cannot make the software renderer: ") + SDL_GetError());
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            return fail(std::string("no display available: ") + SDL_GetError());
        // Set only after the subsystem has started, so that Shutdown pairs one quit with this one
        // start.
        s.videoStarted = true;
        // Without a display SDL falls back to drivers that show nothing; a window there is no
        // window.
        std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        // These drivers are accepted when the environment names them explicitly, since the caller
        // then chose to run without a visible window.
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked))
            return fail("no display available (SDL found only its \"" + driver +
                        "\" video driver)");
        Uint32 flags = SDL_WINDOW_SHOWN | (settings.resizable ? SDL_WINDOW_RESIZABLE : 0);
        s.window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, w, h, flags);
        if (!s.window) return fail(std::string("cannot open a window: ") + SDL_GetError());
        Uint32 rflags = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
        s.renderer = SDL_CreateRenderer(s.window, -1, rflags);
        // The second attempt asks for SDL's software renderer and leaves out the vsync flag.
        if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
        if (!s.renderer) return fail(std::string("cannot make a renderer: ") + SDL_GetError());
    }
    // SDL reads this hint when a texture is created, so it affects textures made from here on. It
    // is global to the process, which is why Resize need not set it again.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_BLEND);
    // In window mode the surface is null, so the context has no target to blend into directly.
    s.context = std::make_unique<DrawContext>(s.renderer, s.surface);
    RefreshScreenSize();
    if (!s.hook) s.hook = Engine::AddHook(FramePhase::Render, [] { RenderFrame(true); });
    return true;
}

// Releases users before what they use: the context, then the renderer, then the surface or window
// under it. Handles are cleared as they go, so a second call finds nothing to release. Collectors
// stay registered and take part again after the next Init.
void RenderSystem::Shutdown() {
    State& s = S();
    if (s.hook) Engine::RemoveHook(s.hook);
    s.hook = 0;
    s.context.reset();
    if (s.renderer) {
        Texture2D::ForgetRenderer(s.renderer);
        SDL_DestroyRenderer(s.renderer);
    }
    s.renderer = nullptr;
    if (s.surface) SDL_FreeSurface(s.surface);
    s.surface = nullptr;
    if (s.window) SDL_DestroyWindow(s.window);
    s.window = nullptr;
    if (s.videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    s.videoStarted = false;
}

// Offscreen, the new surface and renderer are both made before the old ones are dropped, so a
// failure leaves the current target working. Sizes below 16 are raised to 16, as in Init.
bool RenderSystem::Resize(int width, int height, std::string* error) {
    State& s = S();
    if (!s.renderer) {
        if (error) *error = "no renderer to resize";
        return false;
    }
    const int w = std::max(16, width), h = std::max(16, height);
    if (s.window) {
        SDL_SetWindowSize(s.window, w, h);
    } else {
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (!renderer) {
            if (error) *error = std::string("cannot make the offscreen surface: ") + SDL_GetError();
            if (surface) SDL_FreeSurface(surface);
            return false;
        }
        // Textures made for the old renderer are made again for the new one when next drawn.
        s.context.reset();
        Texture2D::ForgetRenderer(s.renderer);
        SDL_DestroyRenderer(s.renderer);
        SDL_FreeSurface(s.surface);
        s.surface = surface;
        s.renderer = renderer;
        SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_BLEND);
        // The new context starts with no clips, no cached text runs and a default view.
        s.context = std::make_unique<DrawContext>(s.renderer, s.surface);
    }
    RefreshScreenSize();
    return true;
}

bool RenderSystem::ready() {
    return S().renderer != nullptr;
}
bool RenderSystem::headless() {
    return S().headless;
}
SDL_Window* RenderSystem::window() {
    return S().window;
}
SDL_Renderer* RenderSystem::sdlRenderer() {
    return S().renderer;
}
DrawContext* RenderSystem::context() {
    return S().context.get();
}
int RenderSystem::lastDrawCalls() {
    return S().lastDrawCalls;
}

// Called every frame, so a window resized by the user is noticed. A failed query or an empty size
// leaves the previous Screen values in place.
void RenderSystem::RefreshScreenSize() {
    State& s = S();
    if (!s.renderer) return;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(s.renderer, &w, &h) == 0 && w > 0 && h > 0) {
        Screen::width = w;
        Screen::height = h;
    }
}

int RenderSystem::AddCollector(Collector collector) {
    State& s = S();
    s.collectors.push_back({s.nextId, std::move(collector)});
    // Ids start at 1 and are not reused, so removing with an old id cannot hit a later collector.
    return s.nextId++;
}

void RenderSystem::RemoveCollector(int id) {
    auto& c = S().collectors;
    c.erase(std::remove_if(c.begin(), c.end(), [id](const State::Entry& e) { return e.id == id; }),
            c.end());
}

void RenderSystem::RenderFrame(bool present) {
    State& s = S();
    if (!s.renderer) return;
    RefreshScreenSize();
    int w = Screen::width, h = Screen::height;
    DrawContext& dc = *s.context;
    dc.BeginFrame();
    Camera* cam = Camera::main();
    // The fallback colour serves both when there is no main camera and when that camera's clear
    // flags are not SolidColor.
    Color bg =
        cam && cam->clearFlags == CameraClearFlags::SolidColor ? cam->backgroundColor : clearColor;
    SDL_SetRenderDrawColor(s.renderer, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
    SDL_RenderClear(s.renderer);

    std::vector<DrawItem> items;
    for (Renderer* r : Renderer::all()) {
        if (!r->IsAlive() || !r->isActiveAndEnabled()) continue;
        items.push_back({DrawPass::World, SortingLayer::Rank(r->sortingLayerName), r->sortingOrder,
                         r->transform()->position().z, [r](DrawContext& c) { r->Draw(c); }});
    }
    // Iterating over the copy keeps the loop valid if the list changes. A collector added during
    // this pass first runs next frame, and one removed still runs in this one.
    auto collectors = s.collectors;  // a collector may add or remove others
    for (auto& c : collectors) c.fn(items);
    // Depth decides only between items of equal pass, layer and order: order 1 at depth 9 still
    // covers order 0 at depth 1. Stability keeps full ties in collection order, with renderers
    // ahead of collector items.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.pass != b.pass) return a.pass < b.pass;
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.depth > b.depth;
    });
    // Without a camera the world origin sits mid-target at 100 pixels per unit: at 540 by 960,
    // world (1, 1) lands on pixel (370, 380).
    View worldView = cam ? cam->MakeView(w, h) : View{100.0f, {0, 0}, w, h};
    View pixelView = View::Pixels(w, h);
    for (auto& item : items) {
        // Set again for each item, because the previous one may have switched the view while
        // drawing.
        dc.SetView(item.pass == DrawPass::World ? worldView : pixelView);
        Engine::Guarded("Draw", nullptr, [&] { item.draw(dc); });
    }
    s.lastDrawCalls = dc.drawCalls();
    dc.BeginFrame();  // drops clips
    if (present && s.window) SDL_RenderPresent(s.renderer);
}

// Reads the pixels before presenting, since a renderer's back buffer is not dependable afterwards.
// The frame is then shown in window mode, unless the read failed.
bool RenderSystem::Capture(FramePixels& out) {
    State& s = S();
    if (!s.renderer) return false;
    RenderFrame(false);
    int w = Screen::width, h = Screen::height;
    out.width = w;
    out.height = h;
    out.rgba.assign(size_t(w) * h * 4, 0);
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine, which is the order
    // FramePixels::At expects.
    if (SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) !=
        0) {
        Debug::LogError(std::string("RenderSystem: cannot read the frame back: ") + SDL_GetError());
        return false;
    }
    if (s.window) SDL_RenderPresent(s.renderer);
    return true;
}

bool RenderSystem::SaveScreenshot(const std::string& path, std::string* error) {
    FramePixels px;
    if (!Capture(px)) {
        if (error) *error = ready() ? "the frame could not be read back" : "no renderer is running";
        return false;
    }
    // The surface borrows the vector's memory instead of copying it. The alpha change below
    // therefore reaches the PNG, px must outlive the surface, and SDL_FreeSurface leaves the
    // buffer alone.
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom(px.rgba.data(), px.width, px.height, 32,
                                                           px.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surf) {
        if (error) *error = SDL_GetError();
        return false;
    }
    // The frame is opaque; drop alpha so viewers do not show holes where the clear colour is.
    for (size_t i = 3; i < px.rgba.size(); i += 4) px.rgba[i] = 255;
    int rc = IMG_SavePNG(surf, path.c_str());
    // Freed before the result is checked, so success and failure both release it.
    SDL_FreeSurface(surf);
    if (rc != 0) {
        if (error) *error = std::string("cannot write \"") + path + "\": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace kq
