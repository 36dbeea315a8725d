// The fixture of flows that run the app's scenes end to end: the real local service on a free
// port, the headless renderer at 540 x 960, a data folder the app opens and closes as the program
// does (what it stored stays between a stop and the next start), and frames whose requests in
// flight get real time to finish before each step, as the program's scripted frames do, so that a
// flow sees the same order of events on a busy machine as on an idle one. Every log line is kept;
// none may hold one of `secrets`.
//
//   class SignInFlows : public kq::testing::FlowTest {
//     protected:
//       SignInFlows() : FlowTest("registration", "tests/e2e/registration_flows") {}
//   };
//   TEST_F(SignInFlows, ...) { OpenData(); ...load a scene...; RunScript("first_start.script"); }
//
// Link the target kq_flow_fixture.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/DataFolder.h"
#include "tests/support/LocalService.h"

namespace kq::testing {

class FlowTest : public ::testing::Test {
  protected:
    // `name` names the data folder ("kq-NAME-...") and the screenshots' folder
    // (build/screenshots/NAME); scripts are read from `scriptFolder` below the source tree.
    FlowTest(std::string name, std::string scriptFolder);
    void SetUp() override;
    void TearDown() override;
    // Options of the service (for example {"--training-games", "1,4,10"}), read by SetUp.
    virtual std::vector<std::string> ServiceArgs() { return {}; }

    // The app starting on the test's data folder: the folder made at the first start (the same
    // one again after StopApp), the input and the UI's events, the HTTP queue and the kits polled
    // each frame. A test stores its fixture in the folder before it loads a scene.
    void OpenData();
    // The app stopping: the world, the settings, the credentials and the kits closed. Does
    // nothing when it is not open.
    void StopApp();

    // Runs a script of the script folder, or lines, frame by frame (see Frame).
    void RunScript(const std::string& name);
    bool RunLines(const std::vector<std::string>& lines);
    // One frame of `dt`, the requests in flight given real time to finish first (bounded).
    void Frame(double dt = 1.0 / 60.0);
    void Frames(int n);
    // Frames until `done` holds; false after `limit` frames.
    bool FramesUntil(const std::function<bool()>& done, int limit = 900);

    // Requests the service answered on "api/auth/PATH" (from its request log).
    int ServiceRequests(const std::string& path) const;
    bool LogContains(const std::string& text) const;
    // Where screenshots go (build/screenshots/NAME).
    std::string ScreenshotDir() const;

    // Hooks of a derived fixture: after the folder opened, and before it closes.
    virtual void AppOpened() {}
    virtual void AppStopping() {}

    std::unique_ptr<LocalService> service;
    std::unique_ptr<DataFolder> data;
    std::string dir;  // the data folder's path
    std::vector<std::string> log;
    std::vector<std::string> secrets;

  private:
    std::string name_;
    std::string scriptFolder_;
    int listener_ = 0;
    int hook_ = 0;
    bool open_ = false;
};

}  // namespace kq::testing
