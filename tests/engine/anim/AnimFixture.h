// A fresh world per animation test, stepped at 60 frames per second.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace kq::test {

class AnimTest : public ::testing::Test {
  protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Step(1.0 / 60);
    }
    static void Seconds(double s) { Frames(int(std::lround(s * 60))); }
};

}  // namespace kq::test
