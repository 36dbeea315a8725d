// kivoquest-pictures: writes every generated picture into assets/ (or the folder given), so that
// what is committed is what the generators make.
#include <cstdio>
#include <exception>
#include <string>

#include "BuildPaths.h"
#include "tools/pictures/PictureSet.h"

// Writes each set from GenerateAll through WriteSet under one of two roots and totals the pictures
// and changed files for the last line. It returns 2 for bad arguments and 1 when an exception
// stops the run; sets written before that stay written.
int main(int argc, char** argv) {
    // A leading dash is refused, so "--help" prints the usage instead of becoming a folder name.
    if (argc > 3 || (argc >= 2 && argv[1][0] == '-') || (argc == 3 && argv[2][0] == '-')) {
        std::fprintf(stderr,
                     "usage: kivoquest-pictures [ASSETS_FOLDER [SERVICE_CONTENT_FOLDER]]\n");
        return 2;
    }
    const char* root = argc >= 2 ? argv[1] : KQ_ASSETS_DIR;
    const std::string serviceRoot = argc == 3 ? argv[2] : KQ_SOURCE_DIR "/testservice/content";
    try {
        int pictures = 0, changed = 0;
        for (const auto& set : kq::pictures::GenerateAll()) {
            // The set itself chooses its root; the second argument matters only to service
            // content.
            const bool served = set.root() == kq::pictures::PictureRoot::ServiceContent;
            changed += kq::pictures::WriteSet(set, served ? serviceRoot.c_str() : root);
            pictures += int(set.pictures().size());
            std::printf("%s: %zu pictures\n", set.folder().c_str(), set.pictures().size());
        }
        std::printf("kivoquest-pictures: %d pictures in %s and %s, %d files changed\n", pictures,
                    root, serviceRoot.c_str(), changed);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kivoquest-pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
