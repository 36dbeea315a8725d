// Resources: what ships with the app under assets/, read by path without extension.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kq {

struct TextAsset {
    std::string name;  // file name without extension
    std::string text;
};

class Resources {
  public:
    // The assets folder (default: the build's assets/, or KQ_ASSETS when set).
    static void SetRoot(const std::string& folder);
    static const std::string& Root();

    // "DoduzuvMe/Levels/3" finds DoduzuvMe/Levels/3.txt (or .json, .bytes, .csv, no extension).
    static std::optional<TextAsset> LoadText(const std::string& path);
    static std::vector<TextAsset> LoadAllText(const std::string& folder);
    // Full file paths of a folder's entries with one of the extensions, in name order with numbers
    // compared as numbers ("2" before "10"). Paths must stay inside the assets folder.
    static std::vector<std::string> ListFolder(const std::string& folder,
                                               const std::vector<std::string>& extensions);
    // The file for a resource path with one of the extensions, if any.
    static std::optional<std::string> Resolve(const std::string& path,
                                              const std::vector<std::string>& extensions);
};

// "a2" < "a10": digit runs compare by value.
bool NaturalLess(const std::string& a, const std::string& b);

}  // namespace kq
