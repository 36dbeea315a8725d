// Asset lookup under the assets folder.
#include "engine/core/Resources.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "BuildPaths.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace kq {
namespace {
// Turns relative resource paths into files under one root folder and reads them whole. Both
// lookups, by single path and by folder, first check that the path stays under the root, then
// match against a list of extensions; the text loaders build on them and name each asset after its
// file's stem. The root is shared state, taken from the environment or the build default on first
// use and replaced by SetRoot.
std::string& RootRef() {
    static std::string root = [] {
        const char* env = std::getenv("KQ_ASSETS");
        return std::string(env && *env ? env : KQ_ASSETS_DIR);
    }();
    return root;
}

// Order matters to Resolve, which takes the first match: with both 3.txt and 3.json present, "3"
// gives 3.txt. The empty entry matches files without an extension, and lets Resolve accept a path
// that already carries one.
const std::vector<std::string> kTextExtensions = {".txt", ".json", ".bytes", ".csv", ".xml", ""};

// A resource path is relative and never climbs out of the assets folder.
bool SafeRelative(const std::string& path) {
    // An empty path means the root folder itself, so ListFolder("") lists the root.
    if (path.empty()) return true;
    if (path[0] == '/') return false;
    // Whole path components are compared, so a name such as "a..b" passes while "a/../b" is
    // refused.
    for (auto& part : fs::path(path))
        if (part == "..") return false;
    return true;
}

std::optional<std::string> ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    // An empty file gives an empty string; nullopt is kept for a file that could not be opened.
    out << in.rdbuf();
    return out.str();
}
}  // namespace

bool NaturalLess(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit((unsigned char)a[i]) && std::isdigit((unsigned char)b[j])) {
            size_t ie = i, je = j;
            while (ie < a.size() && std::isdigit((unsigned char)a[ie])) ++ie;
            while (je < b.size() && std::isdigit((unsigned char)b[je])) ++je;
            std::string na = a.substr(i, ie - i), nb = b.substr(j, je - j);
            // Leading zeros go so that length can stand for magnitude: "007" becomes "7", shorter
            // than "12" and so smaller. An all-zero run becomes empty, as find_first_not_of
            // returns npos and min caps it at the size. Keeping the digits as text means long runs
            // cannot overflow.
            na.erase(0, std::min(na.find_first_not_of('0'), na.size()));
            nb.erase(0, std::min(nb.find_first_not_of('0'), nb.size()));
            if (na.size() != nb.size()) return na.size() < nb.size();
            if (na != nb) return na < nb;
            i = ie;
            j = je;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // One string has run out, so the one with less left sorts first. "a02" and "a2" both end here
    // with nothing left and count as equal.
    return a.size() - i < b.size() - j;
}

void Resources::SetRoot(const std::string& folder) {
    RootRef() = folder;
}
const std::string& Resources::Root() {
    return RootRef();
}

std::optional<std::string> Resources::Resolve(const std::string& path,
                                              const std::vector<std::string>& extensions) {
    if (!SafeRelative(path)) {
        Debug::LogError("Resources: refused path outside the assets folder: " + path);
        return std::nullopt;
    }
    for (const std::string& ext : extensions) {
        fs::path file = fs::path(Root()) / (path + ext);
        std::error_code ec;
        if (fs::is_regular_file(file, ec)) return file.string();
    }
    return std::nullopt;
}

std::optional<TextAsset> Resources::LoadText(const std::string& path) {
    auto file = Resolve(path, kTextExtensions);
    if (!file) return std::nullopt;
    auto text = ReadAll(*file);
    if (!text) return std::nullopt;
    return TextAsset{fs::path(*file).stem().string(), *text};
}

std::vector<std::string> Resources::ListFolder(const std::string& folder,
                                               const std::vector<std::string>& extensions) {
    std::vector<std::string> out;
    if (!SafeRelative(folder)) return out;
    fs::path dir = fs::path(Root()) / folder;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    for (auto& entry : fs::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file()) continue;
        std::string ext = entry.path().extension().string();
        if (std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) continue;
        out.push_back(entry.path().string());
    }
    // Directory iteration has no defined order, so sorting makes the result repeatable. Only file
    // names are compared, since all entries share the folder.
    std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
        return NaturalLess(fs::path(a).filename().string(), fs::path(b).filename().string());
    });
    return out;
}

std::vector<TextAsset> Resources::LoadAllText(const std::string& folder) {
    std::vector<TextAsset> out;
    for (const std::string& file : ListFolder(folder, kTextExtensions)) {
        // A file that cannot be opened is left out, and the rest keep ListFolder's order.
        if (auto text = ReadAll(file)) out.push_back({fs::path(file).stem().string(), *text});
    }
    return out;
}

}  // namespace kq
