// `kivoquest --scene 0-DevScripts` against the local service: the scene's two uploads and its
// country download arrive, and the program ends cleanly (its filler thread joined).
#include <gtest/gtest.h>

#include <fstream>

#include "BuildPaths.h"

#include "tests/support/GameFixture.h"

namespace kq {
namespace {

class DevScriptsProgram : public testing::GameTest {
  protected:
    int Logged(const std::string& line) const {
        std::ifstream in(service->LogPath());
        std::string l;
        int n = 0;
        while (std::getline(in, l)) n += l.rfind(line, 0) == 0;
        return n;
    }
};

TEST_F(DevScriptsProgram, TheSceneUploadsTwoPicturesAndReadsTheCountry) {
    const std::string script = std::string(KQ_SOURCE_DIR) + "/tests/legacy/dev_scripts.script";
    const int rc = RunProgram({"--data-dir", ProgramDataFolder(), "--scene", "0-DevScripts",
                               "--script", script, "--screenshot-dir", ScreenshotDir()},
                              60.0);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(Logged("POST /test/upload 200"), 2);
    EXPECT_EQ(Logged("GET /geo/json 200"), 1);
}

}  // namespace
}  // namespace kq
