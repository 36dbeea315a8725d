// The data folder choice and the file helpers on a real temporary folder.
#include "engine/files/PersistentData.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "tests/engine/files/TempFolder.h"

namespace kq::files {
namespace {

using kq::testing::TempFolder;

// Sets or clears an environment variable for the life of the object.
class EnvVar {
  public:
    // Only the pointer to the name is stored, so the name must outlive the object; the tests pass
    // string literals. An empty value clears the variable.
    EnvVar(const char* name, const std::string& value) : name_(name) {
        // The old value is copied into a string, because the memory returned by getenv may change
        // once the variable is set again.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value.empty())
            unsetenv(name);
        else
            setenv(name, value.c_str(), 1);
    }
    ~EnvVar() {
        // A variable that did not exist before is removed again, not left behind as an empty one.
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(FilesPersistentData, FolderChoiceFollowsOptionThenXdgThenHome) {
    TempFolder tmp;
    struct Case {
        std::string chosen, xdg, home, expected;
    } cases[] = {
        {tmp / "chosen/", tmp / "xdg", tmp / "home", tmp / "chosen"},
        {"", tmp / "xdg", tmp / "home", tmp / "xdg/kivoquest"},
        // XDG asks relative values to be ignored.
        {"", "relative/dir", tmp / "home", tmp / "home/.local/share/kivoquest"},
        {"", "", tmp / "home", tmp / "home/.local/share/kivoquest"},
    };
    for (const Case& c : cases) {
        // Both guards live for one pass of the loop, so each case starts from the real environment
        // and not from the values of the case before.
        EnvVar xdg("XDG_DATA_HOME", c.xdg);
        EnvVar home("HOME", c.home);
        SetPersistentDataPath(c.chosen);
        EXPECT_EQ(PersistentDataPath(), c.expected) << "chosen=" << c.chosen << " xdg=" << c.xdg;
        // The test creates none of these folders itself, so finding one shows that choosing the
        // path also creates it.
        EXPECT_TRUE(std::filesystem::is_directory(c.expected)) << c.expected;
    }
    // The chosen path is shared by the whole process, so it is cleared for later tests.
    SetPersistentDataPath("");
}

TEST(FilesPersistentData, AtomicWriteReplacesWholeFileAndLeavesNoTemporaries) {
    TempFolder tmp;
    // The folders a and b do not exist yet; the write has to create them.
    std::string path = tmp / "a/b/settings.json";
    ASSERT_TRUE(WriteFileAtomic(path, "first version, rather long"));
    // The second text is shorter than the first, so any left-over tail would show. The explicit
    // length of 3 keeps the zero byte in the middle, where a plain C string would end after x.
    ASSERT_TRUE(WriteFileAtomic(path, std::string("x\0y", 3)));
    EXPECT_EQ(ReadFile(path), std::string("x\0y", 3));
    int entries = 0;
    for (auto& entry : std::filesystem::directory_iterator(tmp / "a/b")) {
        ++entries;
        EXPECT_EQ(entry.path().filename(), "settings.json");
    }
    EXPECT_EQ(entries, 1);
}

TEST(FilesPersistentData, FailedWriteKeepsTheOldFile) {
    TempFolder tmp;
    std::string path = tmp / "keep.txt";
    ASSERT_TRUE(WriteFileAtomic(path, "old"));
    // A folder in place of the target cannot be replaced by a file.
    ASSERT_TRUE(CreateDirectories(tmp / "dir"));
    EXPECT_FALSE(WriteFileAtomic(tmp / "dir", "new"));
    // A parent that is a file cannot hold a folder.
    EXPECT_FALSE(WriteFileAtomic(path + "/child", "new"));
    EXPECT_EQ(ReadFile(path), "old");
}

TEST(FilesPersistentData, WriteHonoursTheRequestedMode) {
    TempFolder tmp;
    std::string path = tmp / "secret";
    ASSERT_TRUE(WriteFileAtomic(path, "s", 0600));
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // The mask keeps the permission bits and drops the file type bits that st_mode also holds.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(FilesPersistentData, ReadEnsureAndDelete) {
    TempFolder tmp;
    std::string path = tmp / "Translation/AppTranslation.json";
    EXPECT_FALSE(Exists(path));
    // A missing file gives nullopt, while an existing empty file gives an empty string, as checked
    // below.
    EXPECT_EQ(ReadFile(path), std::nullopt);
    EXPECT_EQ(ReadFile(tmp.path()), std::nullopt) << "a folder is not a file";

    ASSERT_TRUE(EnsureFile(path));
    EXPECT_EQ(ReadFile(path), "");
    ASSERT_TRUE(WriteFileAtomic(path, "{}"));
    ASSERT_TRUE(EnsureFile(path));
    EXPECT_EQ(ReadFile(path), "{}") << "an existing file is kept";

    EXPECT_TRUE(DeleteFile(path));
    EXPECT_FALSE(Exists(path));
    // Deleting a file that is already gone reports false.
    EXPECT_FALSE(DeleteFile(path));
}

}  // namespace
}  // namespace kq::files
