// Render benchmarks: one offscreen portrait frame of a busy screen.
#include "bench_report.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UIFactory.h"

namespace {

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
    const char* shapes[] = {"circle", "rounded", "star", "diamond"};
    for (int i = 0; i < 200; ++i) {
        std::string name = std::string(shapes[i % 4]) + ":#" + (i % 3 ? "3366CC" : "CC6633") + ":" +
                           std::string(1, char('A' + i % 26));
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

}  // namespace

KQ_BENCH_MAIN()
