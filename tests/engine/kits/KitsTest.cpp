// The process-wide kit set the app reaches through Kits::.
#include "tests/engine/kits/KitFixture.h"

namespace kq::kits {
namespace {

// Checks the process-wide kit set behind the static Kits functions: starting, polling, replacing
// one kit and stopping. A test calls Kits::Start with the fixture's folder and then works through
// the static accessors, not through the fixture's own set. Results still queued are lost when the
// set is stopped or started again.
class KitsRegistryTest : public KitTest {
  protected:
    // The process-wide set outlives the fixture object, so it is stopped here, before the base
    // class removes its folder.
    void TearDown() override {
        Kits::Stop();
        KitTest::TearDown();
    }
};

// Answers inside Share() itself instead of queueing, which is why the test below sees the target
// without a poll.
class FixedShare : public ShareKit {
  public:
    void Share(ShareRequest request,
               std::function<void(ShareResult, const std::string&)> done) override {
        requests_.push_back(std::move(request));
        done(ShareResult::NotShared, "replaced");
    }
    const std::vector<ShareRequest>& Requests() const override { return requests_; }

  private:
    std::vector<ShareRequest> requests_;
};

TEST_F(KitsRegistryTest, ResultsWaitForPollAndDieWithStop) {
    Kits::Start(dir);
    Kits::Log().SetSink(nullptr);
    Kits::Config().Set("gallery", "pick", "cancel");
    int answers = 0;
    Kits::Gallery().PickImage("Select an image", "image/*", [&](std::optional<std::string> p) {
        EXPECT_FALSE(p);
        ++answers;
    });
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(Kits::Poll(), 1);
    EXPECT_EQ(answers, 1);

    Kits::Gallery().PickImage("again", "image/*", [&](std::optional<std::string>) { ++answers; });
    Kits::Start(dir);  // a restart drops what the old kits still owed
    EXPECT_EQ(Kits::Poll(), 0);
    Kits::Stop();
    EXPECT_FALSE(Kits::Started());
    EXPECT_EQ(Kits::Poll(), 0);
    EXPECT_EQ(answers, 1);
}

TEST_F(KitsRegistryTest, UseReplacesOneKitAndKeepsTheOthers) {
    Kits::Start(dir);
    Kits::Log().SetSink(nullptr);
    const std::string id = Kits::Device().Info().uniqueId;
    Kits::Use(std::make_unique<FixedShare>());
    std::string target;
    Kits::Share().Share({}, [&](ShareResult, const std::string& t) { target = t; });
    EXPECT_EQ(target, "replaced");
    EXPECT_EQ(Kits::Device().Info().uniqueId, id);
}

}  // namespace
}  // namespace kq::kits
