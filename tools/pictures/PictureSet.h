// PictureSet: the pictures one generator makes for one folder under assets/, and the table of
// every generator linked into the picture tool (see games/README.md, "Pictures").
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/pictures/Svg.h"

namespace kq::pictures {

struct Picture {
    std::string file;  // file name in the set's folder ("fish_red.svg")
    std::string content;
};

// Where a set's folder lies: under assets/ (what ships with the app) or under the local
// service's seed content (testservice/content/, pictures the service serves).
enum class PictureRoot { Assets, ServiceContent };

class PictureSet {
  public:
    explicit PictureSet(std::string folder, PictureRoot root = PictureRoot::Assets)
        : folder_(std::move(folder)), root_(root) {}

    // A picture named without extension; loaded as Sprites::Load("<folder>/<name>").
    void Add(const std::string& name, const Svg& svg);
    // These pictures must look apart from one another at a glance (the picture test checks it).
    void Distinct(std::vector<std::string> names);

    const std::string& folder() const { return folder_; }
    PictureRoot root() const { return root_; }
    const std::vector<Picture>& pictures() const { return pictures_; }
    const std::vector<std::vector<std::string>>& distinct() const { return distinct_; }

  private:
    std::string folder_;
    PictureRoot root_;
    std::vector<Picture> pictures_;
    std::vector<std::vector<std::string>> distinct_;
};

using Generator = void (*)(PictureSet&);

// Registers a generator at start-up; KQ_PICTURE_SET makes one.
struct Registration {
    Registration(const char* folder, Generator generator, PictureRoot root = PictureRoot::Assets);
};

// Every registered generator run, in root and folder order. A folder belongs to one generator.
std::vector<PictureSet> GenerateAll();

// Writes a set into root/<folder>/; the folder then holds exactly the set's pictures (others
// there are removed). Returns the number of files written or removed because they changed.
int WriteSet(const PictureSet& set, const std::filesystem::path& root);

}  // namespace kq::pictures

// KQ_PICTURE_SET(FishPictures, "fish_arithmetic") { set.Add("fish_red", ...); }
#define KQ_PICTURE_SET(function, folder)                                              \
    static void function(kq::pictures::PictureSet& set);                              \
    static const kq::pictures::Registration function##Registration{folder, function}; \
    static void function(kq::pictures::PictureSet& set)

// The same for a folder of the local service's seed content (testservice/content/<folder>/).
#define KQ_SERVICE_PICTURE_SET(function, folder)                      \
    static void function(kq::pictures::PictureSet& set);              \
    static const kq::pictures::Registration function##Registration{   \
        folder, function, kq::pictures::PictureRoot::ServiceContent}; \
    static void function(kq::pictures::PictureSet& set)
