// kivoquest-pictures: writes every generated picture into assets/ (or the folder given), so that
// what is committed is what the generators make.
#include <cstdio>
#include <exception>

#include "BuildPaths.h"
#include "tools/pictures/PictureSet.h"

int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        std::fprintf(stderr, "usage: kivoquest-pictures [ASSETS_FOLDER]\n");
        return 2;
    }
    const char* root = argc == 2 ? argv[1] : KQ_ASSETS_DIR;
    try {
        int pictures = 0, changed = 0;
        for (const auto& set : kq::pictures::GenerateAll()) {
            changed += kq::pictures::WriteSet(set, root);
            pictures += int(set.pictures().size());
            std::printf("%s: %zu pictures\n", set.folder().c_str(), set.pictures().size());
        }
        std::printf("kivoquest-pictures: %d pictures in %s, %d files changed\n", pictures, root,
                    changed);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kivoquest-pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
