// Sprite frames at a set rate, particle bursts, line geometry, and a screenshot of lines and
// particles.
#include <gtest/gtest.h>

#include <filesystem>

#include "AnimFixture.h"
#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SpriteFrameAnimator.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace kq::test {
namespace {

TEST_F(AnimTest, SpriteFramesChangeAtTheSetRate) {
    GameObject* go = GameObject::Create("Life");
    auto* r = go->AddComponent<SpriteRenderer>();
    std::vector<SpritePtr> frames;
    // Empty sprites are enough, since the checks compare pointers and nothing is drawn.
    for (int i = 0; i < 4; ++i) {
        frames.push_back(std::make_shared<Sprite>());
        frames.back()->name = "f" + std::to_string(i);
    }
    // The frames, rate and callback are all set inside the build block, so the animator wakes
    // fully configured and the callback also sees frame 0.
    Engine::BeginBuild();
    auto* anim = go->AddComponent<SpriteFrameAnimator>();
    anim->frames = frames;
    anim->framesPerSecond = 10;
    anim->loop = false;
    std::vector<std::pair<int, float>> shown;
    anim->onFrame = [&](int i) { shown.push_back({i, Time::time}); };
    Engine::EndBuild();
    ASSERT_EQ(r->sprite, frames[0]);  // the first frame at once
    // The last frame appears at 0.3 s. Running on to 1 s would reveal extra entries if the
    // animator looped.
    Seconds(1);
    ASSERT_EQ(shown.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(shown[size_t(i)].first, i);
        EXPECT_NEAR(shown[size_t(i)].second, 0.1f * float(i), 1.0f / 60 + 1e-4f) << "frame " << i;
    }
    EXPECT_EQ(r->sprite, frames[3]);
    EXPECT_FALSE(anim->isPlaying());
}

// Adds nothing to Behaviour; it only gives the coroutine an object to run on.
class FrameOwner : public Behaviour {};

TEST_F(AnimTest, FrameSequenceWaitsGrowByTheIncrement) {
    GameObject* go = GameObject::Create("Chest");
    auto* owner = go->AddComponent<FrameOwner>();
    std::vector<std::pair<int, float>> shown;
    float doneAt = -1;
    float start = Time::time;
    // Three frames, a first wait of 0.1 s and 0.05 s more for each following wait. The done
    // callback comes after the last frame's own wait, at 0.1 + 0.15 + 0.2 = 0.45 s.
    owner->StartCoroutine(FrameSequence(
        [&](int i) {
            shown.push_back({i, Time::time - start});
        },
        3, 0.1f, 0.05f, [&] { doneAt = Time::time - start; }));
    ASSERT_EQ(shown.size(), 1u);  // frame 0 at once
    Seconds(1);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NEAR(shown[1].second, 0.1f, 0.02f);
    // 0.1 then 0.15, then a last wait of 0.2; each wait may end up to a frame late.
    EXPECT_NEAR(shown[2].second, 0.25f + 1.0f / 60, 1.0f / 60 + 1e-3f);
    // Three waits, each up to a frame late, put the end between 0.45 s and 0.45 s plus 3/60. The
    // expected value is the middle of that range and the tolerance is half its width.
    EXPECT_NEAR(doneAt, 0.45f + 1.5f / 60, 1.5f / 60 + 1e-3f);
}

TEST_F(AnimTest, ParticleBurstFliesFallsFadesAndDies) {
    // A fixed seed keeps the spread of directions the same on every run, which the mean velocity
    // check below depends on.
    Random::InitState(7);
    GameObject* go = GameObject::Create("Crumbs");
    go->transform()->set_position({1, 2, 0});
    Engine::BeginBuild();
    auto* ps = go->AddComponent<ParticleSystem>();
    // Each entry is a time and a count. The second burst at 0.2 s falls inside the 0.3 s duration,
    // so 30 particles are emitted in all.
    ps->bursts = {{0, 25}, {0.2f, 5}};
    ps->duration = 0.3f;
    ps->startLifetime = 0.5f;
    ps->startSpeed = 4;
    ps->gravityModifier = 1;
    ps->startColor = Color::red();
    ps->endColor = Color(1, 0, 0, 0);
    Engine::EndBuild();
    // No frame has been stepped: the burst at time zero is emitted as the build ends, with its
    // particles still at the emitter.
    EXPECT_EQ(ps->particleCount(), 25);
    for (auto& p : ps->particles()) EXPECT_NEAR(Vector3::Distance(p.position, {1, 2, 0}), 0, 1e-4f);
    // Both bursts are out and the first is only halfway through its 0.5 s life, so all 30 are
    // alive.
    Seconds(0.25);
    EXPECT_EQ(ps->particleCount(), 30);
    float meanY = 0;
    for (auto& p : ps->particles()) meanY += p.velocity.y / 30;
    EXPECT_LT(meanY, 0);  // gravity wins over the spread
    // At half its life a first-burst particle has faded to an alpha of about 0.5. One from the
    // second burst would still be near 0.9.
    EXPECT_LT(ps->particles().front().color.a, 0.6f);
    // The second burst dies at 0.2 + 0.5 = 0.7 s, and this step reaches 0.75 s.
    Seconds(0.5);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());

    ps->rateOverTime = 100;
    ps->bursts.clear();
    // The duration is only 0.3 s, so steady emission over the next second needs looping.
    ps->loop = true;
    ps->Play();
    Seconds(1);
    EXPECT_NEAR(ps->particleCount(), 50, 3);  // half a second of life at 100 a second
    ps->Stop();
    // Twice the particle lifetime, so whatever was alive at Stop has run out.
    Seconds(1);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(AnimTest, LineGeometryHasWidthsCapsAndLocalSpace) {
    GameObject* go = GameObject::Create("Line1");
    auto* line = go->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {4, 0, 0}});
    line->startWidth = 1;
    line->endWidth = 0.5f;
    auto tris = line->BuildTriangles();
    ASSERT_EQ(tris.size(), 6u);  // one quad
    float top0 = -1, top1 = -1;
    for (auto& v : tris) {
        // Exact comparison works because the line is axis-aligned and its ends lie at exactly 0
        // and 4. The highest vertex at each end is half the width there: 0.5 and 0.25.
        if (v.position.x == 0) top0 = std::max(top0, v.position.y);
        if (v.position.x == 4) top1 = std::max(top1, v.position.y);
    }
    EXPECT_FLOAT_EQ(top0, 0.5f);
    EXPECT_FLOAT_EQ(top1, 0.25f);

    line->numCapVertices = 50;
    // Each cap is a fan of 50 triangles with 3 vertices each, so two caps add 300 to the quad's 6.
    EXPECT_EQ(line->BuildTriangles().size(), 6u + 2 * 50 * 3);
    float reach = 0;
    for (auto& v : line->BuildTriangles()) reach = std::max(reach, v.position.x);
    EXPECT_NEAR(reach, 4.25f, 1e-3f);  // the round end sticks out by half the end width

    // A zero-length line with round caps is a dot.
    line->SetPositions({{1, 1, 0}, {1, 1, 0}});
    // The farthest vertex of the dot should lie at half the width, 0.17.
    line->set_widths(0.34f);
    float r = 0;
    for (auto& v : line->BuildTriangles())
        r = std::max(r, Vector3::Distance(v.position, {1, 1, 0}));
    EXPECT_NEAR(r, 0.17f, 1e-3f);

    line->useWorldSpace = false;
    line->SetPositions({{0, 0, 0}, {1, 0, 0}});
    line->numCapVertices = 0;
    // The points stay at 0 and 1 in local space, so moving the object has to shift every vertex to
    // x = 10 or beyond.
    go->transform()->set_position({10, 0, 0});
    for (auto& v : line->BuildTriangles()) EXPECT_GE(v.position.x, 10 - 1e-4f);

    line->startColor = Color::white();
    line->endColor = Color::white();
    // Both line colours are white, so the material colour should come through unchanged, including
    // its half alpha.
    line->materialColor = Color(0, 0, 1, 0.5f);
    EXPECT_EQ(line->BuildTriangles().front().color, Color(0, 0, 1, 0.5f));
}

TEST_F(AnimTest, ScreenshotShowsALineAndAParticleBurst) {
    std::string error;
    ASSERT_TRUE(RenderSystem::Init({200, 200, true}, &error)) << error;
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 5;  // 20 pixels a unit
    camera->backgroundColor = Color::black();

    GameObject* lineGo = GameObject::Create("Line");
    auto* line = lineGo->AddComponent<LineRenderer>();
    line->SetPositions({{-4, -3, 0}, {4, -3, 0}});
    // The line covers y from -3.25 to -2.75 and its round caps reach x = -4.25. The pixel checks
    // below use these edges: -4.1 is inside the cap, and y = -4 is well below the line.
    line->set_widths(0.5f);
    line->numCapVertices = 8;
    line->set_colors(Color::green());

    Random::InitState(3);
    GameObject* fx = GameObject::Create("Burst");
    fx->transform()->set_position({0, 2, 0});
    Engine::BeginBuild();
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->bursts = {{0, 40}};
    ps->startSpeed = 4;
    ps->startSize = 0.5f;
    ps->startLifetime = 2;
    ps->startColor = Color::red();
    // The same as the start colour, so ageing does not push particles below the red threshold used
    // in the count.
    ps->endColor = Color::red();
    Engine::EndBuild();
    // 0.2 s at speed 4 spreads the burst by roughly 0.8 units, which keeps it in view and away
    // from the line. With a life of 2 s, none has died.
    Frames(12);

    FramePixels px;
    ASSERT_TRUE(RenderSystem::Capture(px));
    // Maps a world point to a pixel using the size of the captured image, so the points passed in
    // must lie within the camera's view.
    auto pixelAt = [&](Vector3 world) {
        Vector2 p = camera->MakeView(px.width, px.height).ToPixel(world);
        return px.At(int(p.x), int(p.y));
    };
    EXPECT_GT(pixelAt({0, -3, 0}).g, 0.9f);      // the line's middle
    EXPECT_GT(pixelAt({-4.1f, -3, 0}).g, 0.9f);  // its round cap
    EXPECT_LT(pixelAt({0, -4, 0}).g, 0.1f);      // beside it: background
    // Requiring low green as well as high red keeps the line out of the count.
    int red = 0;
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x) red += px.At(x, y).r > 0.8f && px.At(x, y).g < 0.2f;
    // A particle of 0.5 units is 10 pixels across and covers about 100 pixels at most, so passing
    // this takes more than one of them.
    EXPECT_GT(red, 100);  // the particles, spread around their emitter
    auto dir = std::filesystem::temp_directory_path() / "kq_anim_test";
    std::filesystem::create_directories(dir);
    std::string file = (dir / "line_and_burst.png").string();
    ASSERT_TRUE(RenderSystem::SaveScreenshot(file, &error)) << error;
    EXPECT_GT(std::filesystem::file_size(file), 100u);
    RenderSystem::Shutdown();
}

}  // namespace
}  // namespace kq::test
