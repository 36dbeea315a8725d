// Routines co_await requests and picture downloads while the frame loop polls the client.
#include <gtest/gtest.h>

#include "LoopbackServer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/net/PictureDownload.h"

namespace kq {
namespace {

// Checks that a routine waiting on a network operation is resumed by the frame loop, and that
// destroying its owner drops it. The fixture installs an Input-phase hook that polls the HTTP
// client, so each Engine::Step moves the requests along. Routines write their progress through a
// pointer into an Outcome held by the test, which must outlive them. Host only gives a routine a
// component to run on.
struct Host : Behaviour {};

struct Outcome {
    bool sent = false;
    bool resumed = false;
    long status = 0;
    std::string body;
    int pictureWidth = 0;
};

// The URLs are taken by value so that they live in the coroutine frame; references to the caller's
// temporaries would dangle after the first wait.
Routine FetchThenPicture(HttpClient* client, std::string url, std::string pictureUrl,
                         Outcome* out) {
    auto op = client->Send(HttpRequest::Get(url));
    // Set before the first co_await, so the test can see that StartCoroutine runs the routine up
    // to its first wait.
    out->sent = true;
    co_await op;
    out->status = op->response().status;
    out->body = op->response().body;
    auto picture = PictureDownload::Start(*client, pictureUrl);
    co_await picture;
    // -1 marks a failed download, apart from the initial 0 of a routine that never got here.
    out->pictureWidth = picture->ok() ? picture->image().width : -1;
    out->resumed = true;
}

// Hands the operation out before waiting, so the test shares ownership and can follow the request
// after the routine is gone.
Routine WaitForHold(HttpClient* client, std::string url, std::shared_ptr<HttpOperation>* op,
                    Outcome* out) {
    *op = client->Send(HttpRequest::Get(url));
    co_await *op;
    out->resumed = true;
}

class RoutineAwaitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        hook = Engine::AddHook(FramePhase::Input, [this] { client.Poll(); });
        Engine::BeginBuild();
        host = GameObject::Create("Host")->AddComponent<Host>();
        Engine::EndBuild();
    }
    void TearDown() override {
        // The hook captures this fixture, so it must go before the client it polls is destroyed.
        Engine::RemoveHook(hook);
        Engine::Reset();
    }
    template <class Pred>
    bool FramesUntil(Pred pred) {
        // The limit makes a lost answer fail the test instead of hanging it.
        for (int i = 0; i < 3000 && !pred(); ++i) {
            client.WaitForActivity(5);
            Engine::Step(1.0 / 60.0);
        }
        return pred();
    }

    test::LoopbackServer server;
    HttpClient client;
    Host* host = nullptr;
    int hook = 0;
};

TEST_F(RoutineAwaitTest, RoutineResumesWithTheAnswer) {
    RgbaImage image{5, 4, std::vector<std::uint8_t>(5 * 4 * 4, 200)};
    auto png = EncodePng(image);
    server.Serve("/files/p.png", "image/png", std::string(png.begin(), png.end()));

    Outcome out;
    host->StartCoroutine(
        FetchThenPicture(&client, server.Url("/echo"), server.Url("/files/p.png"), &out));
    EXPECT_TRUE(out.sent);
    EXPECT_FALSE(out.resumed);
    ASSERT_TRUE(FramesUntil([&] { return out.resumed; }));
    EXPECT_EQ(out.status, 200);
    EXPECT_EQ(out.body, "GET /echo");
    EXPECT_EQ(out.pictureWidth, 5);
}

TEST_F(RoutineAwaitTest, DestroyedOwnerEndsTheRoutineButNotTheRequest) {
    Outcome out;
    std::shared_ptr<HttpOperation> op;
    host->StartCoroutine(WaitForHold(&client, server.Url("/hold"), &op, &out));
    ASSERT_TRUE(op);
    // Waits until the request has reached the server, so the owner is destroyed while it is in
    // flight.
    ASSERT_TRUE(FramesUntil([&] { return !server.Seen().empty(); }));
    Object::Destroy(host->gameObject());
    Engine::Step(1.0 / 60.0);

    server.Release();
    ASSERT_TRUE(FramesUntil([&] { return op->isDone(); }));
    // One more frame gives a surviving routine its chance to resume; otherwise the last check
    // would prove little.
    Engine::Step(1.0 / 60.0);
    EXPECT_EQ(op->response().body, "held");
    EXPECT_FALSE(out.resumed);
}

}  // namespace
}  // namespace kq
