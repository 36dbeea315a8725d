// A fresh persistent data folder for each test: stored settings, credentials and kits inside it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/kits/Kits.h"
#include "engine/store/PlayerPrefs.h"
#include "services/GlobalScript.h"
#include "tests/support/DataFolder.h"

namespace kq {

class DataFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        data = std::make_unique<testing::DataFolder>("kq-registration");
        dir = data->path();
        kits::Kits::Log().SetSink(nullptr);
    }
    void TearDown() override { data.reset(); }
    std::unique_ptr<testing::DataFolder> data;
    std::string dir;
};

}  // namespace kq
