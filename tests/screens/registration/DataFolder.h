// A fresh persistent data folder for each test: stored settings, credentials and kits inside it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/files/PersistentData.h"
#include "engine/kits/Kits.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/PlayerPrefs.h"
#include "services/GlobalScript.h"

namespace kq {

class DataFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/kq-registration-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        files::SetPersistentDataPath(dir);
        PlayerPrefs::Open(dir + "/PlayerPrefs.sqlite");
        CredentialStore::SetFolder(dir + "/credentials");
        kits::Kits::Start(dir);
        kits::Kits::Log().SetSink(nullptr);
        GlobalScript::ResetSession();
    }
    void TearDown() override {
        kits::Kits::Stop();
        PlayerPrefs::Close();
        CredentialStore::SetFolder("");
        files::SetPersistentDataPath("");
        GlobalScript::ResetSession();
        std::filesystem::remove_all(dir);
    }
    std::string dir;
};

}  // namespace kq
