// PlayerPrefs and the int-array layer against a real SQLite file in a temporary folder.
#include "engine/store/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <filesystem>

#include "engine/files/PersistentData.h"
#include "engine/store/PlayerPrefsX.h"
#include "tests/engine/files/TempFolder.h"

namespace kq {
namespace {

using kq::testing::TempFolder;

// Checks a typed key-value store kept in a SQLite file. The store is one per process, so the
// fixture opens it on a temporary file before each test and closes it afterwards. Tests that close
// and open it again show that values come from disk and not from memory. A second suite lays down
// one unusable file at a time, opens the store on it, and expects the bad file to be kept under
// another name while a new store takes its place.
class StorePlayerPrefs : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(PlayerPrefs::Open(path_)); }
    void TearDown() override { PlayerPrefs::Close(); }
    // A failed ASSERT in here leaves only this helper; the calling test goes on.
    void Reopen() {
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(path_));
    }

    // Must come before path_, which is built from it.
    TempFolder tmp_;
    std::string path_ = tmp_ / "PlayerPrefs.sqlite";
};

TEST_F(StorePlayerPrefs, ValuesSurviveReopening) {
    PlayerPrefs::SetInt("min", INT_MIN);
    PlayerPrefs::SetInt("max", INT_MAX);
    // 0.1 has no exact binary form, so the exact comparison after reopening fails if the value was
    // rounded on its way to disk and back.
    PlayerPrefs::SetFloat("ratio", 0.1f);
    PlayerPrefs::SetString("languageDir", "rtl");
    // The length of 3 is needed: built from the literal alone, the string would end at the zero
    // byte and hold just "a".
    PlayerPrefs::SetString("binary", std::string("a\0b", 3));
    PlayerPrefs::SetString("", "empty key");
    PlayerPrefs::SetInt("overwritten", 1);
    PlayerPrefs::SetInt("overwritten", 2);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("min"), INT_MIN);
    EXPECT_EQ(PlayerPrefs::GetInt("max"), INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetFloat("ratio"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("languageDir"), "rtl");
    EXPECT_EQ(PlayerPrefs::GetString("binary"), std::string("a\0b", 3));
    EXPECT_EQ(PlayerPrefs::GetString(""), "empty key");
    EXPECT_EQ(PlayerPrefs::GetInt("overwritten"), 2);
}

// A key holds one value of one type; any other getter sees the default.
TEST_F(StorePlayerPrefs, GettersOfAnotherTypeGiveTheDefault) {
    PlayerPrefs::SetInt("int", 7);
    PlayerPrefs::SetFloat("float", 2.5f);
    PlayerPrefs::SetString("text", "123");
    PlayerPrefsX::SetIntArray("array", {1, 2});
    // Each row lists what the three getters return for one key. Only the getter of the stored type
    // sees the value, and the others give the default passed in. The text "123" is not parsed, so
    // it reads as -1 through GetInt, and the array is hidden from all three.
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        const char* asText;
    } cases[] = {
        {"int", 7, -1.0f, "dflt"},    {"float", -1, 2.5f, "dflt"},   {"text", -1, -1.0f, "123"},
        {"array", -1, -1.0f, "dflt"}, {"absent", -1, -1.0f, "dflt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(PlayerPrefs::GetFloat(c.key, -1.0f), c.asFloat) << c.key;
        EXPECT_EQ(PlayerPrefs::GetString(c.key, "dflt"), c.asText) << c.key;
    }
    // Writing another type replaces the value and its type.
    PlayerPrefs::SetString("int", "now text");
    EXPECT_EQ(PlayerPrefs::GetInt("int", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("int"), "now text");
}

TEST_F(StorePlayerPrefs, HasKeyDeleteKeyAndDeleteAll) {
    PlayerPrefs::SetInt("UserLogIn", 1);
    PlayerPrefs::SetString("SSignInType", "google");
    PlayerPrefs::SetInt("DeviceInfo", 1);
    EXPECT_TRUE(PlayerPrefs::HasKey("UserLogIn"));
    EXPECT_FALSE(PlayerPrefs::HasKey("userlogin")) << "keys are case-sensitive";

    PlayerPrefs::DeleteKey("UserLogIn");
    // Deleting a key that was never set must do no harm to the others.
    PlayerPrefs::DeleteKey("never there");
    EXPECT_FALSE(PlayerPrefs::HasKey("UserLogIn"));
    EXPECT_EQ(PlayerPrefs::GetInt("UserLogIn", 5), 5);
    EXPECT_TRUE(PlayerPrefs::HasKey("DeviceInfo"));

    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    // Reopening shows that the deletion reached the file and not just the open store.
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("SSignInType"));
    EXPECT_FALSE(PlayerPrefs::HasKey("DeviceInfo"));
}

// Gives the key for a case by its index, so the loops before and after reopening agree: 0 gives
// "a0".
std::string ArrayKey(size_t i) {
    return std::string("a").append(std::to_string(i));
}

TEST_F(StorePlayerPrefs, IntArraysRoundTrip) {
    // Covers no elements, a lone zero, and both ends of the int range with a negative number
    // between them.
    std::vector<std::vector<int>> cases = {{}, {0}, {0, 3, 6}, {INT_MIN, -1, INT_MAX}};
    for (size_t i = 0; i < cases.size(); ++i)
        ASSERT_TRUE(PlayerPrefsX::SetIntArray(ArrayKey(i), cases[i]));
    Reopen();
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(PlayerPrefsX::GetIntArray(ArrayKey(i)), cases[i]) << i;
    EXPECT_TRUE(PlayerPrefs::HasKey("a0")) << "an empty array is still stored";
    EXPECT_TRUE(PlayerPrefsX::GetIntArray("absent").empty());
    PlayerPrefs::SetString("SelectedDomainsIndex", "1,2");
    // Text is not taken apart into numbers. An absent key, a text and a stored empty array all
    // read as empty here; HasKey tells whether something is stored.
    EXPECT_TRUE(PlayerPrefsX::GetIntArray("SelectedDomainsIndex").empty());
}

TEST_F(StorePlayerPrefs, OpensAtTheDefaultPlaceOnFirstUse) {
    // The store that SetUp opened has to go first, or the SetInt below would use it and not open
    // the default place.
    PlayerPrefs::Close();
    files::SetPersistentDataPath(tmp_ / "data");
    PlayerPrefs::SetInt("GameFirstStart", 1);
    EXPECT_EQ(PlayerPrefs::Path(), tmp_ / "data/PlayerPrefs.sqlite");
    EXPECT_TRUE(files::Exists(tmp_ / "data/PlayerPrefs.sqlite"));
    files::SetPersistentDataPath("");
}

TEST_F(StorePlayerPrefs, UnusableLocationFallsBackToMemory) {
    PlayerPrefs::Close();
    ASSERT_TRUE(files::WriteFileAtomic(tmp_ / "plain-file", "x"));
    // The parent is a file, so no database can be created there.
    EXPECT_FALSE(PlayerPrefs::Open(tmp_ / "plain-file/PlayerPrefs.sqlite"));
    // Open reported failure, yet values can still be set and read for as long as the store stays
    // open.
    EXPECT_TRUE(PlayerPrefs::SetInt("app_sound", 1));
    EXPECT_EQ(PlayerPrefs::GetInt("app_sound"), 1);
}

// Writes a store that is unusable in one way; the case's name says how.
struct BadStore {
    const char* name;
    // Creates the bad file at the path. The lambdas in the table capture nothing, so they convert
    // to this plain function pointer.
    void (*make)(const std::string& path);
};

// gtest finds this by argument type and prints the case's name where it would otherwise dump the
// struct's bytes.
void PrintTo(const BadStore& store, std::ostream* os) {
    *os << store.name;
}

// Opening creates the file if it is not there, and closing finishes with it before the store under
// test opens it.
void Exec(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The cases go from no database at all, through valid databases with a wrong version or wrong
// columns, to one whose start is intact and whose later pages are damaged.
const BadStore kBadStores[] = {
    {"garbage", [](const std::string& p) { files::WriteFileAtomic(p, std::string(5000, 'x')); }},
    {"newer_schema",
     [](const std::string& p) {
         Exec(p, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value BLOB); PRAGMA user_version=99;");
     }},
    {"foreign_table", [](const std::string& p) { Exec(p, "CREATE TABLE prefs(id INTEGER);"); }},
    {"damaged_pages",
     [](const std::string& p) {
         // The recursive query counts from 1 to 2000 and inserts key1 to key2000 with 40 random
         // bytes each, enough data to fill many pages behind the start of the file.
         Exec(p,
              "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value BLOB) WITHOUT ROWID;"
              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
              "INSERT INTO prefs SELECT 'key' || i, randomblob(40) FROM n;");
         // Keep the header page, scribble over the b-tree pages behind it.
         std::string bytes = files::ReadFile(p).value_or("");
         // The first 8192 bytes stay as they are. The counter has already moved on when the
         // remainder is tested, so the first byte changed is at offset 8196, where i is 8197 = 7 *
         // 1171, and from there on every seventh byte is overwritten.
         size_t i = 0;
         for (char& c : bytes)
             if (i++ >= 4096 * 2 && i % 7 == 0) c = char(i * 31);
         files::WriteFileAtomic(p, bytes);
     }},
};

// Has no setup of its own, because opening the store is the step under test.
class StoreCorruptFile : public ::testing::TestWithParam<BadStore> {};

TEST_P(StoreCorruptFile, IsSetAsideAndAFreshStoreStartsWithDefaults) {
    TempFolder tmp;
    std::string path = tmp / "PlayerPrefs.sqlite";
    GetParam().make(path);
    // Taken before Open, to be compared later with the file set aside.
    std::string original = *files::ReadFile(path);

    ::testing::internal::CaptureStderr();
    bool opened = PlayerPrefs::Open(path);
    std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(opened);
    EXPECT_NE(log.find("PlayerPrefs.sqlite"), std::string::npos) << log;

    // The damaged store did contain key1, so getting the default shows that no old rows are read.
    EXPECT_EQ(PlayerPrefs::GetInt("key1", -1), -1);
    EXPECT_TRUE(PlayerPrefs::SetInt("language", 2));
    PlayerPrefs::Close();
    // The second Open must accept the new file as it is; setting it aside again would lose the
    // value and leave a second copy.
    ASSERT_TRUE(PlayerPrefs::Open(path));
    EXPECT_EQ(PlayerPrefs::GetInt("language"), 2) << "the fresh store is used from now on";
    PlayerPrefs::Close();

    int kept = 0;
    for (auto& entry : std::filesystem::directory_iterator(tmp.path())) {
        std::string name = entry.path().filename().string();
        // An rfind from position 0 is a prefix test. SQLite's companion files, ending in -wal and
        // -shm, may be set aside along with the database and are not counted.
        if (name.rfind("PlayerPrefs.sqlite.corrupt-", 0) == 0 && name.find("-wal") == name.npos &&
            name.find("-shm") == name.npos) {
            ++kept;
            // Compares inside EXPECT_TRUE so that a failure prints the name and not thousands of
            // raw bytes.
            EXPECT_TRUE(files::ReadFile(entry.path().string()) == original) << name;
        }
    }
    EXPECT_EQ(kept, 1);
}

// The case names become part of the test names, where gtest allows only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Store, StoreCorruptFile, ::testing::ValuesIn(kBadStores),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kq
