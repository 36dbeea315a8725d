// The developer scripts against a loopback server: the uploads' forms, the blocking request, the
// JSON loader and the background filler, on scenes stepped frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Texture2D.h"
#include "legacy/dev/DataLoader.h"
#include "legacy/dev/ImageUploader.h"
#include "legacy/dev/MyWebRequest.h"
#include "legacy/dev/Temp_1.h"
#include "legacy/dev/Test.h"
#include "tests/engine/net/LoopbackServer.h"

namespace kq {
namespace {

// Fixture that drives the developer components against a loopback server inside the test process.
// A test builds objects, then StepUntil alternates waiting for network activity with engine
// frames, and the hook set in SetUp polls the main HttpClient during each frame's input phase.
// Results are checked from both ends: the requests the server recorded, and the log lines,
// callbacks or labels on the client side. The blocking request and the filler do their work
// without those frames.
class DevScriptsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        hook = Engine::AddHook(FramePhase::Input, [] { HttpClient::Main().Poll(); });
        listener =
            Debug::AddListener([this](LogLevel, const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        // The listener captures this and appends to log, so it has to be unregistered before the
        // fixture is destroyed.
        Debug::RemoveListener(listener);
        Engine::RemoveHook(hook);
        Engine::Reset();
    }
    // The condition is tested before each frame and once more after the last, so a result that
    // arrives in the final frame still counts and one already met costs no frame. The default 1200
    // frames of 1/60 s make 20 s of engine time.
    bool StepUntil(const std::function<bool()>& done, int frames = 1200) {
        for (int i = 0; i < frames && !done(); ++i) {
            HttpClient::Main().WaitForActivity(5);
            Engine::Step(1.0 / 60.0);
        }
        return done();
    }
    static Texture2DPtr Picture(int w, int h) {
        auto t = std::make_shared<Texture2D>(w, h);
        t->Fill(Color{0.8f, 0.3f, 0.2f, 1});
        t->Apply();
        return t;
    }
    static int Uploaders() {
        int n = 0;
        // The true argument includes inactive objects, so a count of 0 means the uploaders are
        // gone and not merely switched off.
        for (ImageUploader* u : GameObject::FindObjectsOfType<ImageUploader>(true))
            n += u != nullptr;
        return n;
    }
    bool Logged(const std::string& text) const {
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    std::vector<test::SeenRequest> Seen() { return server.Seen(); }
    test::LoopbackServer server;
    std::vector<std::string> log;
    int hook = 0, listener = 0;
};

TEST_F(DevScriptsTest, TheTwoTestUploadsSendTheirFieldFileAndTypeAndTheirObjectsGo) {
    GameObject* pictures = GameObject::Create("Pictures");
    auto* first = GameObject::Create("First", pictures->transform())->AddComponent<Image>();
    first->sprite = Sprite::Create(Picture(24, 16));
    auto* second = GameObject::Create("Second", pictures->transform())->AddComponent<Image>();
    second->sprite = Sprite::Create(Picture(8, 8));
    auto* test = GameObject::Create("Test")->AddComponent<kq::Test>();
    // The fields are filled before the first Step because Start runs in that frame and begins the
    // uploads from them.
    test->imageSprite = first;
    test->imageSprite2 = second;
    test->serverUrl = server.Url("/raw");
    Engine::Step(1.0 / 60.0);  // Start: both uploaders set off in the same frame
    EXPECT_EQ(Uploaders(), 2);
    ASSERT_TRUE(StepUntil([&] { return Seen().size() == 2 && Uploaders() == 0; }));
    struct Want {
        const char* file;
        const char* type;
        // The opening bytes prove the real encoding, whatever the file name and type claim: FF D8
        // FF starts a JPEG and 89 followed by PNG starts a PNG.
        std::string magic;
    } wants[] = {{"warrior.jpg", "image/jpg", "\xFF\xD8\xFF"},
                 {"defaultImageName.png", "image/png", "\x89PNG"}};
    for (const Want& want : wants) {
        const auto seen = Seen();
        // Both uploads run at once and may arrive in either order, so each is looked up by file
        // name, not by position.
        const auto it = std::find_if(seen.begin(), seen.end(), [&](const test::SeenRequest& r) {
            return r.parts.size() == 1 && r.parts[0].fileName == want.file;
        });
        ASSERT_NE(it, seen.end()) << want.file;
        EXPECT_EQ(it->parts[0].name, "myimage") << want.file;
        EXPECT_EQ(it->parts[0].contentType, want.type) << want.file;
        EXPECT_EQ(it->parts[0].content.substr(0, want.magic.size()), want.magic) << want.file;
    }
    // Only the first has callbacks: the completion text reaches the log.
    EXPECT_TRUE(Logged("upload done: POST /raw"));
}

TEST_F(DevScriptsTest, FailedUploadsReachOnlyTheErrorActionAndTheObjectGoesAllTheSame) {
    struct Case {
        const char* what;
        std::string url;
        const char* errorHolds;
    } cases[] = {{"no address", "", ""}, {"a refused path", server.Url("/nowhere"), "HTTP 404"}};
    for (const Case& c : cases) {
        // The callbacks hold references to these locals of one loop pass, which is why the wait
        // below also requires that no uploader is left before the pass ends.
        std::string error, done = "untouched";
        bool failed = false;
        ImageUploader::Initialize()
            ->SetUrl(c.url)
            ->SetTexture(Picture(4, 4))
            ->SetFieldName("myimage")
            ->OnError([&](const std::string& e) {
                failed = true;
                error = e;
            })
            ->OnComplete([&](const std::string& body) { done = body; })
            ->Upload();
        ASSERT_TRUE(StepUntil([&] { return failed && Uploaders() == 0; })) << c.what;
        // An empty errorHolds is found in any string, so for the missing address the check that
        // the error is not empty is the one that counts.
        EXPECT_NE(error.find(c.errorHolds), std::string::npos) << c.what << ": " << error;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_EQ(done, "untouched") << c.what;
    }
    EXPECT_TRUE(Logged("Url is not assigned, use SetUrl( url ) to set it. "));
    // The readable copy is a picture of its own.
    Texture2DPtr source = Picture(3, 2);
    Texture2DPtr copy = ImageUploader::GetTextureCopy(source);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->width(), 3);
    EXPECT_EQ(copy->ReadPixels(), source->ReadPixels());
    // Painting one pixel of the copy white must leave the source alone, which shows that the two
    // do not share pixels.
    copy->SetPixel(0, 0, Color::white());
    EXPECT_NE(copy->ReadPixels(), source->ReadPixels());
}

TEST_F(DevScriptsTest, TheBlockingRequestChecksItsMethodAndSendsItsFormBody) {
    try {
        MyWebRequest wrong(server.Url("/echo"), "PUT");
        ADD_FAILURE() << "PUT was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Invalid Method Type");
    }
    // Off the main thread, as any caller must use it.
    std::string body, status;
    std::thread worker([&] {
        MyWebRequest post(server.Url("/echo"), "POST", "abc");
        body = post.GetResponse();
        status = post.Status();
    });
    // The worker writes body and status by reference, so they may be read only after the join.
    worker.join();
    EXPECT_EQ(body, "POST /echo");
    EXPECT_EQ(status, "OK");
    const auto seen = Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].header("content-length"), "3");
    EXPECT_EQ(seen[0].header("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(seen[0].body, "abc");
    // A peer that is not there: the status says why, and nothing hangs.
    MyWebRequest get("http://127.0.0.1:1/none");
    EXPECT_EQ(get.GetResponse(), "");
    EXPECT_FALSE(get.Status().empty());
}

TEST_F(DevScriptsTest, TheLoaderShowsTheDownloadedCountryOrKeepsItsOwnDocument) {
    server.Serve("/files/geo.json", "application/json",
                 R"({"status":"success","country":"Qatar","countryCode":"QA"})");
    struct Case {
        std::string url;
        // The label keeps the JSON quotes and shows the name in capitals: Qatar in the served
        // document becomes "QATAR", quotes included. The second path is not served, so the
        // loader's built-in country appears.
        const char* shown;
    } cases[] = {{server.Url("/files/geo.json"), "\"QATAR\""},
                 {server.Url("/files/missing.json"), "\"UNITED ARAB EMIRATES\""}};
    for (const Case& c : cases) {
        auto* label = GameObject::Create("CountryName")->AddComponent<Text>();
        auto* loader = GameObject::Create("DataLoader")->AddComponent<DataLoader>();
        loader->OriginalJsonSite = c.url;
        loader->CountryName = label;
        ASSERT_TRUE(StepUntil([&] { return !label->text().empty(); })) << c.url;
        EXPECT_EQ(label->text(), c.shown);
    }
}

TEST_F(DevScriptsTest, TheFillerRefillsItsArrayAndIsJoinedWhenDestroyed) {
    GameObject* holder = GameObject::Create("Temp_1");
    auto* filler = holder->AddComponent<Temp_1>();
    Engine::Step(1.0 / 60.0);
    ASSERT_EQ(filler->randomList.size(), 1000000u);
    // No frames are stepped here, since the passes advance on the filler's own thread. Waiting for
    // two shows that the array is refilled and not just filled once, and the 30 s limit turns a
    // stuck thread into a failure instead of a hang.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (filler->Passes() < 2 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_GE(filler->Passes(), 2);
    Object::Destroy(holder);
    Engine::Step(1.0 / 60.0);  // freed at the end of the frame, after the thread was joined
    EXPECT_EQ(GameObject::FindObjectOfType<Temp_1>(), nullptr);
}

}  // namespace
}  // namespace kq
