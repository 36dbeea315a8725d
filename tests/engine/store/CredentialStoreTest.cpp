// The credential store on a real folder: owner-only permissions, refused names, nothing logged.
#include "engine/store/CredentialStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/files/PersistentData.h"
#include "tests/engine/files/TempFolder.h"

namespace kq {
namespace {

using kq::testing::TempFolder;

// Exercises a store that keeps each secret in a file of its own, using real files below a
// temporary folder. The store is shared by the whole process, so the fixture points it at its own
// folder before each test and lets go afterwards. Tests call the store and then look at the folder
// directly, to see which files exist and with what permissions. The mode is read with lstat, so a
// symlink reports itself and not its target, and a path that cannot be read gives 0, which matches
// none of the expected modes.
unsigned ModeOf(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? unsigned(st.st_mode & 0777) : 0u;
}

class StoreCredentials : public ::testing::Test {
  protected:
    void SetUp() override { CredentialStore::SetFolder(folder_); }
    void TearDown() override { CredentialStore::SetFolder(""); }

    // Must be declared before folder_, whose initialiser uses it: members are initialised in order
    // of declaration.
    TempFolder tmp_;
    std::string folder_ = tmp_ / "credentials";
};

TEST_F(StoreCredentials, SecretIsKeptOwnerOnlyAndNeverLogged) {
    const std::string token = "Bearer 1|s3cr3t-t0ken-value";
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(CredentialStore::Set("sessionToken", token));
    // The second write goes over an existing file, which is a different case from creating it.
    ASSERT_TRUE(CredentialStore::Set("sessionToken", token));
    EXPECT_EQ(CredentialStore::Get("sessionToken"), token);
    // A refused name and a missing secret are cases a store may well report, so they run while
    // stderr is captured.
    CredentialStore::Set("../escape", token);
    CredentialStore::Get("missing");
    std::string log = ::testing::internal::GetCapturedStderr();
    // Looks for a piece of the token, so a message that shows only part of it fails too.
    EXPECT_EQ(log.find("s3cr3t"), std::string::npos) << log;

    EXPECT_EQ(ModeOf(folder_), 0700u);
    EXPECT_EQ(ModeOf(folder_ + "/sessionToken"), 0600u);
    int files = 0;
    for (auto& entry : std::filesystem::directory_iterator(folder_)) {
        ++files;
        EXPECT_EQ(entry.path().filename(), "sessionToken");
    }
    EXPECT_EQ(files, 1) << "one file per secret and no temporaries left";
}

TEST_F(StoreCredentials, LooseFolderAndFilePermissionsAreTightened) {
    // Folder and file are made first and then given their loose modes with chmod, because the
    // umask can narrow a mode passed at creation.
    ASSERT_TRUE(files::CreateDirectories(folder_));
    ::chmod(folder_.c_str(), 0755);
    ASSERT_TRUE(files::WriteFileAtomic(folder_ + "/sessionToken", "Bearer old", 0644));
    ::chmod((folder_ + "/sessionToken").c_str(), 0644);

    // Reading alone is enough to tighten: the old secret still comes back, and 0755 becomes 0700
    // and 0644 becomes 0600.
    EXPECT_EQ(CredentialStore::Get("sessionToken"), "Bearer old");
    EXPECT_EQ(ModeOf(folder_), 0700u);
    EXPECT_EQ(ModeOf(folder_ + "/sessionToken"), 0600u);
}

TEST_F(StoreCredentials, HasAndDelete) {
    EXPECT_FALSE(CredentialStore::Has("sessionToken"));
    // A missing secret is nullopt, which keeps it apart from a stored empty string.
    EXPECT_EQ(CredentialStore::Get("sessionToken"), std::nullopt);
    ASSERT_TRUE(CredentialStore::Set("sessionToken", ""));
    EXPECT_TRUE(CredentialStore::Has("sessionToken")) << "an empty secret is still a secret";
    EXPECT_TRUE(CredentialStore::Delete("sessionToken"));
    EXPECT_FALSE(CredentialStore::Has("sessionToken"));
    EXPECT_TRUE(CredentialStore::Delete("sessionToken")) << "already gone counts as deleted";
}

TEST_F(StoreCredentials, NamesThatCouldLeaveTheFolderAreRefused) {
    for (const char* name : {"", "../sessionToken", "a/b", ".hidden", "..", "with space"}) {
        EXPECT_FALSE(CredentialStore::Set(name, "x")) << name;
        EXPECT_EQ(CredentialStore::Get(name), std::nullopt) << name;
        EXPECT_FALSE(CredentialStore::Delete(name)) << name;
    }
    // Seen from the store's folder, "../sessionToken" is this path, so a file here would mean that
    // a name got out.
    EXPECT_FALSE(files::Exists(tmp_ / "sessionToken"));
}

TEST_F(StoreCredentials, SymlinkInPlaceOfASecretIsNotFollowed) {
    ASSERT_TRUE(files::WriteFileAtomic(tmp_ / "elsewhere", "not a secret"));
    ASSERT_TRUE(files::CreateDirectories(folder_));
    // The link sits exactly where the secret's file would be.
    ASSERT_EQ(::symlink((tmp_ / "elsewhere").c_str(), (folder_ + "/sessionToken").c_str()), 0);
    EXPECT_EQ(CredentialStore::Get("sessionToken"), std::nullopt);
    // Writing replaces the link itself and leaves its target alone.
    ASSERT_TRUE(CredentialStore::Set("sessionToken", "Bearer new"));
    // Unchanged text shows that Set did not write through the link.
    EXPECT_EQ(files::ReadFile(tmp_ / "elsewhere"), "not a secret");
    EXPECT_EQ(CredentialStore::Get("sessionToken"), "Bearer new");
}

TEST_F(StoreCredentials, DefaultFolderIsInsideTheDataFolder) {
    // Drops the folder given in SetUp, so that the default is worked out from the data path set
    // next.
    CredentialStore::SetFolder("");
    files::SetPersistentDataPath(tmp_ / "data");
    EXPECT_EQ(CredentialStore::Folder(), tmp_ / "data/credentials");
    ASSERT_TRUE(CredentialStore::Set("sessionToken", "Bearer x"));
    EXPECT_TRUE(files::Exists(tmp_ / "data/credentials/sessionToken"));
    // The data path is shared too and must not go on naming a temporary folder after the test.
    files::SetPersistentDataPath("");
}

}  // namespace
}  // namespace kq
