// The fixture of the service tests: a fresh world and data folder, a recording server, the HTTP
// and kit queues polled each frame, and a log capture that must never hold a secret.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RecordingServer.h"
#include "services/ApiHandler.h"
#include "services/Overlay.h"
#include "tests/support/DataFolder.h"

namespace kq::test {

inline constexpr const char* kToken = "tok-SECRET-7731";
inline constexpr const char* kPassword = "pw-SECRET-4410";

// An overlay that remembers what it was asked.
class RecordingOverlay : public Overlay {
  public:
    void OpenLoading() override { loading = true; }
    void CloseLoading() override { loading = false; }
    void Error(const std::string& title, const std::string& msg) override {
        errors.push_back({title, msg});
    }
    bool loading = false;
    std::vector<std::pair<std::string, std::string>> errors;
};

class ServicesTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A persistent object with ApiHandler talking to the recording server.
    ApiHandler* MakeApi();
    // Steps frames of 1/60 s until the predicate holds; false after `seconds` of wall time.
    bool StepUntil(const std::function<bool()>& done, double seconds = 5.0);
    void StepFrames(int frames);
    bool LogContains(const std::string& text) const;

    std::unique_ptr<testing::DataFolder> data;
    RecordingServer server;
    RecordingOverlay overlay;
    std::vector<std::string> log;
    std::string dir;
    // Extra texts that must not reach the log (the push token, ...).
    std::vector<std::string> secrets;

  private:
    int hook_ = 0;
    int listener_ = 0;
};

}  // namespace kq::test
