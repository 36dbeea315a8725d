// Shared fixture of the core tests: a fresh world, a call log and frame stepping at 60 fps.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace kq::testing {

// Gives core tests a recording component and a fixture that share one call list, kept in a
// function-local static so every including file sees the same one. Components append to it as the
// engine runs their callbacks, and tests read it back in order after stepping frames.
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Records every lifecycle callback as "<object>.<callback>".
class Recorder : public Behaviour {
  public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        // Keeps the value as Start saw it, so a test can tell whether an assignment came before
        // Start; -1 means Start hasn't run.
        startValue = value;
    }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const std::string& what) { Calls().push_back(gameObject()->name + "." + what); }
    int value = 0;
    int startValue = -1;
};

class CoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        SceneManager::ClearScenes();
        // Cleared after the reset, so callbacks set off by clearing the old world don't count.
        Calls().clear();
        Debug::SetPrintLevel(LogLevel::Error);
        logId_ = Debug::AddListener([this](LogLevel level, const std::string& m) {
            if (level == LogLevel::Error) errors.push_back(m);
        });
    }
    void TearDown() override {
        // The listener captures this fixture, so it must go before the fixture does.
        Debug::RemoveListener(logId_);
        Engine::Reset();
        SceneManager::ClearScenes();
    }
    static void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) Engine::Step(dt);
    }
    // Calls that match a prefix ("A." gives every callback of A).
    static std::vector<std::string> CallsOf(const std::string& prefix) {
        std::vector<std::string> out;
        for (auto& c : Calls())
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }
    std::vector<std::string> errors;

  private:
    int logId_ = 0;
};

}  // namespace kq::testing
