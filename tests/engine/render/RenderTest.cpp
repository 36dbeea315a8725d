// Offscreen frames: sorting of drawing components, the drawable registry, sprites drawn in code,
// camera conversions and PNG screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace kq {
namespace {

// A drawable kind as another module adds one: a thick line.
struct TestLine : Renderer {
    // The end points are given to the draw call as they are, without the object's transform, so a
    // test sets them directly in world coordinates.
    Vector3 a, b;
    Color color = Color::white();
    void Draw(DrawContext& dc) override { dc.DrawLine(a, b, 0.5f, color, true); }
};

// Gives each test an empty engine, a small offscreen frame and one camera. Square puts a sprite
// into the scene and Pixel reads back the colour that ends up at a world point.
class RenderTest : public ::testing::Test {
  protected:
    // If Init fails, the ASSERT leaves SetUp at once with camera still null; gtest then skips the
    // test body but still runs TearDown.
    void SetUp() override {
        Engine::Reset();
        RenderSettings rs;
        // At 100 pixels a unit the 200 x 400 frame shows 2 units across and 4 up: with the camera
        // at the origin, x runs from -1 to 1 and y from -2 to 2, and the centre is at pixel (100,
        // 200).
        rs.width = 200;
        rs.height = 400;
        ASSERT_TRUE(RenderSystem::Init(rs));
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        camera = cam->AddComponent<Camera>();
        camera->orthographicSize = 2;  // 4 units tall: 100 pixels a unit
        camera->backgroundColor = Color::black();
    }
    // Objects go before the renderer that draws them. Clearing the sprites keeps a picture cached
    // by one test from being handed to the next.
    void TearDown() override {
        Engine::Reset();
        RenderSystem::Shutdown();
        Sprites::Clear();
    }
    // Captures the scene as it stands at the call, so a test can change a property and look again
    // without stepping the engine. The helper returns a value, so it has to use EXPECT; ASSERT
    // works only in void functions.
    Color Pixel(Vector3 world) {
        FramePixels px;
        EXPECT_TRUE(RenderSystem::Capture(px));
        Vector3 s = camera->WorldToScreenPoint(world);
        // Screen y counts up from the bottom and pixel rows count down from the top, hence the
        // flip. With the camera at the origin, world (0, 1, 0) is screen (100, 300), which is row
        // 400 - 1 - 300 = 99. The point must lie inside the view: y = 2 would give row -1.
        return px.At(int(s.x), px.height - 1 - int(s.y));
    }
    // The square is 1.28 units wide, so two of them at the same x and y overlap fully and the
    // centre pixel shows whichever was drawn last.
    SpriteRenderer* Square(const std::string& name, Color c, int order, Vector3 pos = {}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->set_position(pos);
        auto* r = go->AddComponent<SpriteRenderer>();
        SpriteRecipe recipe;
        recipe.shape = SpriteShape::Rect;
        recipe.color = c;
        r->sprite = Sprites::Generate(recipe);  // 128 px at 100 px a unit
        r->sortingOrder = order;
        return r;
    }
    Camera* camera = nullptr;
};

// Both squares cover the centre, and each step changes what decides between them, from the
// strongest key to the weakest.
TEST_F(RenderTest, SortingLayerThenOrderThenDepthDecideWhatIsOnTop) {
    EXPECT_EQ(Pixel({0, 0, 0}), Color::black());
    SpriteRenderer* red = Square("Red", Color::red(), 5);
    SpriteRenderer* blue = Square("Blue", Color::blue(), 1);
    EXPECT_EQ(Pixel({0, 0, 0}), Color::red());
    blue->sortingOrder = 9;
    EXPECT_EQ(Pixel({0, 0, 0}), Color::blue());
    // Layers are listed from back to front, so Front covers Default whatever the orders inside
    // them are.
    SortingLayer::Define({"Back", "Default", "Front"});
    // Red has order 5 and blue has order 9, yet red wins: the layer is compared before the order.
    red->sortingLayerName = "Front";
    EXPECT_EQ(Pixel({0, 0, 0}), Color::red());
    // With layer and order equal on both, depth is the only key left to decide.
    red->sortingLayerName = blue->sortingLayerName = "Default";
    red->sortingOrder = blue->sortingOrder = 0;
    blue->transform()->set_position({0, 0, 1});  // farther: drawn first
    EXPECT_EQ(Pixel({0, 0, 0}), Color::red());
    red->gameObject()->SetActive(false);
    EXPECT_EQ(Pixel({0, 0, 0}), Color::blue());
    // The tint is white, which would leave the sprite blue; only its alpha of 0 makes the square
    // vanish and the background show.
    blue->color = {1, 1, 1, 0};
    EXPECT_EQ(Pixel({0, 0, 0}), Color::black());
}

// Nothing here registers TestLine by hand: adding the component is enough to get it drawn.
TEST_F(RenderTest, RegisteredDrawablesAreDrawnWithTheCameraView) {
    auto* line = GameObject::Create("Line")->AddComponent<TestLine>();
    line->a = {-0.5f, 1, 0};
    line->b = {0.5f, 1, 0};
    line->color = Color::green();
    EXPECT_EQ(Pixel({0, 1, 0}), Color::green());
    EXPECT_EQ(Pixel({0, 0, 0}), Color::black());
    camera->transform()->set_position({0, 1, -10});  // the view follows the camera
    EXPECT_EQ(Pixel({0, 1, 0}), Color::green());
    FramePixels px;
    RenderSystem::Capture(px);
    // With the camera raised to y = 1, the line at y = 1 sits in the middle of the frame. This
    // reads the raw pixel, so a mistake shared by the view and WorldToScreenPoint could not cancel
    // out as it might in Pixel.
    EXPECT_EQ(px.At(100, 200), Color::green());
    line->set_enabled(false);
    EXPECT_EQ(Pixel({0, 1, 0}), Color::black());
}

TEST_F(RenderTest, CameraConvertsBetweenScreenAndWorld) {
    camera->transform()->set_position({3, -2, -10});
    // The view is 2 x 4 units around (3, -2), so it spans x from 2 to 4 and y from -4 to 0. The
    // rows are the centre, the bottom left corner and the top right corner.
    struct Case {
        Vector3 screen, world;
    } cases[] = {
        {{100, 200, 0}, {3, -2, -10}},
        {{0, 0, 0}, {2, -4, -10}},
        {{200, 400, 0}, {4, 0, -10}},
    };
    for (const Case& c : cases) {
        Vector3 w = camera->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4);
        EXPECT_NEAR(w.y, c.world.y, 1e-4);
        // Feeds the result back in, so the two conversions must undo each other. Only x and y are
        // compared; the z column is not checked.
        Vector3 s = camera->WorldToScreenPoint(w);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3);
    }
    // Viewport coordinates run from 0 to 1, so 1 is the right edge: 3 + 1 = 4.
    EXPECT_NEAR(camera->ViewportToWorldPoint({1, 1, 0}).x, 4, 1e-4);
}

TEST_F(RenderTest, SpritesComeFromAssetsOrAreDrawnRecognisably) {
    // The process id in the name keeps test runs at the same time out of each other's folder.
    auto dir =
        std::filesystem::temp_directory_path() / ("kq_sprites_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Pics");
    auto tex = std::make_shared<Texture2D>(8, 4);
    tex->Fill(Color::FromRGBA(10, 20, 30));
    tex->SetPixel(0, 0, Color::white());
    // Saved through a screenshot-free path: the PNG encoder of SDL_image via a one-sprite frame.
    auto* r = GameObject::Create("Pic")->AddComponent<SpriteRenderer>();
    r->sprite = Sprite::Create(tex);
    // The file goes below the folder that becomes the resource root, where the name "Pics/shot",
    // without its extension, finds it.
    std::string png = (dir / "Pics" / "shot.png").string();
    ASSERT_TRUE(RenderSystem::SaveScreenshot(png));
    Resources::SetRoot(dir.string());
    auto loaded = Sprites::Load("Pics/shot");
    ASSERT_TRUE(loaded);
    // The file holds the whole frame, so its size is that of the frame and not of the 8 x 4
    // texture.
    EXPECT_EQ(loaded->rect.size(), (Vector2{200, 400}));
    // The saved frame shows the sprite's colour at the centre.
    EXPECT_EQ(loaded->texture->GetPixel(100, 200), Color::FromRGBA(10, 20, 30));
    EXPECT_EQ(Sprites::Load("Pics/shot"), loaded);  // cached
    auto missing = Sprites::Load("Pics/none");
    ASSERT_TRUE(missing);  // a placeholder, not a crash
    // TryLoad gives null where Load gives a placeholder, even after Load has already made one for
    // the same name.
    EXPECT_FALSE(Sprites::TryLoad("Pics/none"));
    EXPECT_NE(ColorFromName("apple"), ColorFromName("apples"));
    // The name spells out a drawing: shape, colour and glyph, separated by colons.
    auto circle = Sprites::Named("circle:#FF0000:A");
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->texture->GetPixel(2, 2).a, 0);  // outside the circle
    Color mid = circle->texture->GetPixel(20, 64);    // inside, left of the glyph
    EXPECT_EQ(mid, Color::red());
    bool glyph = false;
    // Red has no green in it and the white glyph has full green, so a value above 0.5 in the
    // middle of row 64 can only come from the letter.
    for (int x = 50; x < 78; ++x) glyph |= circle->texture->GetPixel(x, 64).g > 0.5f;
    EXPECT_TRUE(glyph) << "the letter is not drawn";
    // A wide glyph is drawn smaller: every pixel of it stays inside the circle.
    auto wide = Sprites::Generate(
        {SpriteShape::Circle, Color::red(), "A \u0639 B", Color::white(), 128, 128});
    ASSERT_TRUE(wide);
    int inked = 0, outside = 0;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const Color c = wide->texture->GetPixel(x, y);
            // The same green test separates glyph from disc here, and the alpha test drops what
            // lies outside the disc.
            if (c.a < 0.5f || c.g < 0.5f) continue;  // not the white glyph
            ++inked;
            // Measures from the centre of the pixel to the middle of the picture at 64.
            const float dx = float(x) + 0.5f - 64, dy = float(y) + 0.5f - 64;
            // The limit of 60 keeps 4 pixels clear of the half width of 64. Pixel (123, 64) is
            // 59.5 to the right and passes; pixel (124, 64) is 60.5 away and counts as outside.
            if (dx * dx + dy * dy > 60.0f * 60.0f) ++outside;
        }
    // Without this check a glyph that was not drawn at all would pass the next one.
    EXPECT_GT(inked, 50) << "the glyph is drawn";
    EXPECT_EQ(outside, 0) << "no part of it at the circle's edge";
    EXPECT_EQ(Sprites::Named("blob:#FF0000")->texture->GetPixel(64, 64).a,
              1.0f);  // unknown shape: placeholder
    // The root is shared by the whole process, so it is moved off the folder before the folder is
    // deleted.
    Resources::SetRoot("");
    std::filesystem::remove_all(dir);
}

TEST_F(RenderTest, SvgPicturesAreDrawnAtTheSizeAskedAndStaySharpWhenEnlarged) {
    auto dir = std::filesystem::temp_directory_path() / ("kq_svg_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Pics");
    {
        // The braces close both streams, which writes their contents out before anything is
        // loaded.
        std::ofstream svg(dir / "Pics" / "disc.svg");
        svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\" "
               "viewBox=\"0 0 20 10\"><rect width=\"20\" height=\"10\" fill=\"#0000ff\"/>"
               "<circle cx=\"10\" cy=\"5\" r=\"4\" fill=\"#ff0000\"/></svg>";
        std::ofstream broken(dir / "Pics" / "broken.svg");
        broken << "not a drawing";
    }
    Resources::SetRoot(dir.string());
    SpritePtr natural = Sprites::Load("Pics/disc");
    ASSERT_TRUE(natural && natural->texture);
    EXPECT_TRUE(natural->texture->vector());
    EXPECT_EQ(natural->rect.size(), (Vector2{20, 10}));
    SpritePtr big = Sprites::Load("Pics/disc", 200, 100);
    ASSERT_TRUE(big);
    // A sprite asked for at a size is separate from the one at the file's own size.
    EXPECT_NE(big, natural);
    EXPECT_EQ(big->rect.size(), (Vector2{200, 100}));
    // At ten times the size the disc's centre (10, 5) lands on (100, 50). Pixel (5, 50) is x = 0.5
    // in the file, left of the disc, which starts at x = 6.
    EXPECT_EQ(big->texture->GetPixel(100, 50), Color::red());
    EXPECT_EQ(big->texture->GetPixel(5, 50), Color::blue());
    // Another shape than the file's: exactly the size asked, stretched the last pixel or so.
    EXPECT_EQ(Sprites::Load("Pics/disc", 64, 64)->rect.size(), (Vector2{64, 64}));
    // Disc has been loaded at three sizes by now and still counts once.
    EXPECT_EQ(Sprites::LoadAll("Pics").size(), 1u) << "the broken file is skipped";
    {
        std::vector<std::string> warnings;
        // The listener refers to the local vector, so it has to be removed before this block ends.
        // That happens ahead of the ASSERT, which could leave the test early.
        const int id = Debug::AddListener([&](LogLevel level, const std::string& line) {
            if (level == LogLevel::Warning) warnings.push_back(line);
        });
        std::filesystem::create_directories(dir / "Empty");
        EXPECT_TRUE(Sprites::LoadAll("Empty").empty());
        EXPECT_TRUE(Sprites::LoadAll("NoSuchFolder").empty());
        Debug::RemoveListener(id);
        ASSERT_EQ(warnings.size(), 2u);
        EXPECT_NE(warnings[0].find("\"Empty\""), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[1].find("\"NoSuchFolder\""), std::string::npos) << warnings[1];
    }
    EXPECT_FALSE(Sprites::TryLoad("Pics/broken"));

    // The 20 x 10 picture shown ten times as large is drawn afresh at that size: the circle's edge
    // is a pixel or two of blend, where stretching its pixels would smear it over ten.
    auto* r = GameObject::Create("Disc")->AddComponent<SpriteRenderer>();
    r->sprite = natural;
    r->transform()->set_localScale({10, 10, 1});
    RenderSystem::RenderFrame(false);
    FramePixels px;
    ASSERT_TRUE(RenderSystem::Capture(px));
    int blended = 0;
    // Row 200 runs through the disc's centre and crosses its edge twice, near x = 60 and x = 140.
    for (int x = 0; x < px.width; ++x) {
        Color c = px.At(x, 200);
        // Pure means clearly red, clearly blue or neither, as the black background is; the rest is
        // blend. Two sharp edges stay within 6 such pixels, while two smeared over ten would give
        // about 20.
        bool pure = (c.r > 0.98f && c.b < 0.02f) || (c.b > 0.98f && c.r < 0.02f) ||
                    (c.r < 0.02f && c.b < 0.02f);
        blended += pure ? 0 : 1;
    }
    EXPECT_LE(blended, 6);
    EXPECT_EQ(px.At(100, 200), Color::red());
    Resources::SetRoot("");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kq
