// Shared fixture of the tween tests: a fresh world, logged errors, and frames at 60 per second.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace kq::testing {

// Gives each tween test an empty engine and tween list, and gathers error messages in errors while
// the test runs. Frames steps the engine n times, so 30 default frames advance it by 0.5 s.
class TweenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        Tweens::Clear();
        Debug::SetPrintLevel(LogLevel::Error);
        logId_ = Debug::AddListener([this](LogLevel level, const std::string& m) {
            if (level == LogLevel::Error) errors.push_back(m);
        });
    }
    void TearDown() override {
        // The listener captures this, so it must be removed before the fixture is destroyed, or a
        // later message would reach a dead object.
        Debug::RemoveListener(logId_);
        Tweens::Clear();
        Engine::Reset();
    }
    static void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) Engine::Step(dt);
    }
    static Transform* NewTransform(const std::string& name = "T", Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->transform();
    }
    std::vector<std::string> errors;

  private:
    int logId_ = 0;
};

}  // namespace kq::testing
