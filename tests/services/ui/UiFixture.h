// The fixture of the shared-UI tests: a fresh world, data folder and session, frames of 1/60 s.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/DataFolder.h"

namespace kq::test {

class UiTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    void StepFrames(int frames, double dt = 1.0 / 60.0);
    // The screen texts with these loading statements (and the other texts the overlay reads).
    static void LoadScreenTexts(const std::string& statementPrefix);
    // A language list of English (1) and Arabic (2).
    static void LoadLanguages();

    std::unique_ptr<kq::testing::DataFolder> data;
    std::string dir;
};

}  // namespace kq::test
