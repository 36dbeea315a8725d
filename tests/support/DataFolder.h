// A fresh persistent data folder for one test: stored settings, credentials and the kits inside
// it, the session and the per-run service state reset; all of it undone and removed at the end.
//
//   kq::testing::DataFolder data("kq-menu");
//   PlayerPrefs::SetInt(...);                    // lands in data.path() + "/PlayerPrefs.sqlite"
//
// Link the target kq_test_support.
#pragma once

#include <string>

namespace kq::testing {

class DataFolder {
  public:
    // `prefix` names the folder below the temp folder (a random suffix keeps parallel cases apart).
    explicit DataFolder(const std::string& prefix = "kq-test");
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::string& path() const { return path_; }
    // The app stopping and starting again on the same folder (what it stored stays): Close()
    // shuts the world, the settings, the credentials and the kits; Open() boots them again, as
    // the constructor did. Each does nothing when already done.
    void Close();
    void Open();
    bool IsOpen() const { return open_; }
    std::string PrefsPath() const { return path_ + "/PlayerPrefs.sqlite"; }

  private:
    std::string path_;
    bool open_ = false;
};

}  // namespace kq::testing
