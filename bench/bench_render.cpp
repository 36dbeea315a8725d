// Render benchmarks: one offscreen portrait frame of a busy screen; beside it, bare SDL blits of
// the same sprites and text lines on the same kind of offscreen target.
#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "bench_report.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UIFactory.h"

namespace {

const char* const kShapes[] = {"circle", "rounded", "star", "diamond"};

std::string SpriteName(int i) {
    return std::string(kShapes[i % 4]) + ":#" + (i % 3 ? "3366CC" : "CC6633") + ":" +
           std::string(1, char('A' + i % 26));
}

// 200 images (sprites drawn in code, some tinted and translucent) and 50 labels on a 1080 x 1920
// offscreen target, as a crowded menu page.
void BM_Frame1080x1920(benchmark::State& state) {
    using namespace kq;
    Engine::Reset();
    RenderSettings rs;
    rs.width = 1080;
    rs.height = 1920;
    RenderSystem::Init(rs);
    GameObject::Create("Main Camera")->AddComponent<Camera>();
    Canvas* canvas = ui::CreateCanvas("Canvas");
    for (int i = 0; i < 200; ++i) {
        std::string name = SpriteName(i);
        Image* img = ui::CreateImage(
            canvas->transform(), "Image" + std::to_string(i), Color::white(), {120, 120},
            {float(i % 10) * 100 - 450, float(i / 10) * 90 - 860}, Sprites::Named(name));
        if (i % 5 == 0) img->color = {1, 1, 1, 0.6f};
    }
    for (int i = 0; i < 50; ++i)
        ui::CreateText(canvas->transform(), "Label" + std::to_string(i),
                       "Label number " + std::to_string(i), 36, {400, 60},
                       {float(i % 2) * 500 - 250, float(i / 2) * 70 - 860});
    RenderSystem::RenderFrame(false);  // warm the glyph and texture caches
    kq::bench::Measure(state, "ms", [] { RenderSystem::RenderFrame(false); });
    Engine::Reset();
    RenderSystem::Shutdown();
}
BENCHMARK(BM_Frame1080x1920)->Name("render.frame_1080x1920");

// SDL alone: the same 200 sprite pictures and 50 text lines made into textures once, then per
// frame a clear and one copy each (tinted, translucent ones too) on a 1080 x 1920 software target.
void BM_Frame1080x1920Sdl(benchmark::State& state) {
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (!renderer || TTF_Init() != 0) {
        state.SkipWithError("SDL does not start");
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    struct Blit {
        SDL_Texture* texture;
        SDL_Rect dst;
        Uint8 alpha;
    };
    std::vector<Blit> blits;
    for (int i = 0; i < 200; ++i) {
        kq::SpritePtr sprite = kq::Sprites::Named(SpriteName(i));
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, sprite->texture->surface());
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        blits.push_back({t,
                         {480 + (i % 10) * 100 - 450, 900 - ((i / 10) * 90 - 860), 120, 120},
                         Uint8(i % 5 == 0 ? 153 : 255)});
    }
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 36);
    for (int i = 0; font && i < 50; ++i) {
        std::string text = "Label number " + std::to_string(i);
        SDL_Surface* line = TTF_RenderUTF8_Blended(font, text.c_str(), {50, 50, 50, 255});
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, line);
        blits.push_back(
            {t, {340 + (i % 2) * 500 - 250, 930 - ((i / 2) * 70 - 860), line->w, line->h}, 255});
        SDL_FreeSurface(line);
    }
    kq::bench::Measure(state, "ms", [&] {
        SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
        SDL_RenderClear(renderer);
        for (const Blit& b : blits) {
            SDL_SetTextureAlphaMod(b.texture, b.alpha);
            SDL_RenderCopy(renderer, b.texture, nullptr, &b.dst);
        }
        SDL_RenderPresent(renderer);
    });
    for (const Blit& b : blits) SDL_DestroyTexture(b.texture);
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
BENCHMARK(BM_Frame1080x1920Sdl)->Name("render.frame_1080x1920.reference");

}  // namespace

KQ_BENCH_MAIN()
