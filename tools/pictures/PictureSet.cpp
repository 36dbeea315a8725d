// The table of picture generators and the writing of their folders.
#include "tools/pictures/PictureSet.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace kq::pictures {
namespace {
// Keeps the registered generators in one table, runs them into PictureSets and brings a folder on
// disk into line with its set. Registration objects fill the table during static initialisation,
// in whatever order the source files come; as a function's static it exists by the first use.
// GenerateAll walks it in key order, root before folder.
std::map<std::pair<PictureRoot, std::string>, Generator>& Table() {
    static std::map<std::pair<PictureRoot, std::string>, Generator> table;
    return table;
}

// A slash inside the name is allowed, so a folder may be nested; Add refuses it for pictures.
bool SafeName(const std::string& name) {
    if (name.empty() || name.front() == '.' || name.front() == '/') return false;
    return name.find("..") == std::string::npos && name.find('\\') == std::string::npos;
}
}  // namespace

void PictureSet::Add(const std::string& name, const Svg& svg) {
    if (!SafeName(name) || name.find('/') != std::string::npos)
        throw std::invalid_argument("pictures: bad picture name \"" + name + "\"");
    std::string file = name + ".svg";
    for (const Picture& p : pictures_)
        if (p.file == file)
            throw std::invalid_argument("pictures: " + folder_ + "/" + file + " made twice");
    pictures_.push_back({file, svg.Text()});
}

void PictureSet::Distinct(std::vector<std::string> names) {
    distinct_.push_back(std::move(names));
}

Registration::Registration(const char* folder, Generator generator, PictureRoot root) {
    // A bad name stops before the insertion. The key holds the root too, so both roots may have a
    // folder of the same name.
    if (!SafeName(folder) || !Table().emplace(std::pair{root, folder}, generator).second)
        throw std::logic_error(std::string("pictures: folder \"") + folder +
                               "\" is bad or has two generators");
}

std::vector<PictureSet> GenerateAll() {
    std::vector<PictureSet> sets;
    for (const auto& [where, generator] : Table()) {
        sets.emplace_back(where.second, where.first);
        // The reference is used only during this call, because the next emplace_back may move the
        // sets.
        generator(sets.back());
    }
    return sets;
}

int WriteSet(const PictureSet& set, const fs::path& root) {
    fs::path dir = root / set.folder();
    fs::create_directories(dir);
    int changed = 0;
    for (const Picture& p : set.pictures()) {
        std::ifstream in(dir / p.file, std::ios::binary);
        std::ostringstream old;
        old << in.rdbuf();
        // An unchanged file keeps its timestamp and is not counted; a missing one leaves `in`
        // failed and is written.
        if (in && old.str() == p.content) continue;
        std::ofstream out(dir / p.file, std::ios::binary | std::ios::trunc);
        out << p.content;
        if (!out) throw std::runtime_error("pictures: cannot write " + (dir / p.file).string());
        ++changed;
    }
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        bool ours = std::any_of(set.pictures().begin(), set.pictures().end(),
                                [&](const Picture& p) { return p.file == name; });
        // Subfolders stay, so a nested set's folder survives.
        if (!ours && entry.is_regular_file()) {
            fs::remove(entry.path());
            ++changed;
        }
    }
    return changed;
}

}  // namespace kq::pictures
