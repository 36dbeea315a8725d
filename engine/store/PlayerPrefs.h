// Stored settings: named ints, floats and texts kept in a SQLite file in the persistent data
// folder.
#pragma once

#include <optional>
#include <string>

namespace kq {

// Every set is committed before it returns, so a value survives the process being killed right
// after. A key holds one value of one type: reading it as another type gives the default.
// A store file that is corrupt or from a newer version is logged and kept aside under
// "<file>.corrupt-<time>", and a fresh store is used in its place.
class PlayerPrefs {
  public:
    static bool SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static bool SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static bool SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Sets are already durable; this folds the write-ahead log into the main file.
    static void Save();

    // Uses the store file at `path` from now on, closing the one in use. Without a call, the first
    // access opens "PlayerPrefs.sqlite" in the persistent data folder. False when the file could
    // not be used and the settings live in memory only.
    static bool Open(const std::string& path);
    static void Close();
    // The file in use (empty while closed).
    static std::string Path();
    // Grows with every set, delete and change of file, so a reader may keep a value it read
    // until the revision moves.
    static unsigned long Revision();

  private:
    friend class PlayerPrefsX;
    // Raw values for the array layer; a key holding bytes reads as absent for the typed getters.
    static bool SetBytes(const std::string& key, const std::string& bytes);
    static std::optional<std::string> GetBytes(const std::string& key);
};

}  // namespace kq
