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

class PictureSet {
  public:
    explicit PictureSet(std::string folder) : folder_(std::move(folder)) {}

    // A picture named without extension; loaded as Sprites::Load("<folder>/<name>").
    void Add(const std::string& name, const Svg& svg);
    // These pictures must look apart from one another at a glance (the picture test checks it).
    void Distinct(std::vector<std::string> names);

    const std::string& folder() const { return folder_; }
    const std::vector<Picture>& pictures() const { return pictures_; }
    const std::vector<std::vector<std::string>>& distinct() const { return distinct_; }

  private:
    std::string folder_;
    std::vector<Picture> pictures_;
    std::vector<std::vector<std::string>> distinct_;
};

using Generator = void (*)(PictureSet&);

// Registers a generator at start-up; KQ_PICTURE_SET makes one.
struct Registration {
    Registration(const char* folder, Generator generator);
};

// Every registered generator run, in folder order. A folder belongs to one generator.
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
