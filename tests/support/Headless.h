// Starts the headless renderer for a test: an offscreen surface of `width` x `height` that frames
// draw into and screenshots are taken of. False, with a failed check giving the reason, when it
// cannot start; RenderSystem::Shutdown() stops it.
//
//   ASSERT_TRUE(kq::testing::StartHeadless(540, 960));
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/render/RenderSystem.h"

namespace kq::testing {

inline bool StartHeadless(int width, int height) {
    RenderSettings settings;
    settings.width = width;
    settings.height = height;
    settings.headless = true;
    std::string error;
    const bool started = RenderSystem::Init(settings, &error);
    EXPECT_TRUE(started) << "the headless renderer did not start: " << error;
    return started;
}

}  // namespace kq::testing
