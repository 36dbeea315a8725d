// The kivoquest program as a process: options, exit codes, script failures, and the widget script
// run headless and in a real X window with its screenshot checked.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/Texture2D.h"

namespace fs = std::filesystem;

namespace {
// Each test starts a built program through the shell and judges it by its exit code, by the text
// it printed and by the files it left behind. The fixture gives every test its own temporary
// folder, which takes the script and screenshots and, where a run names it, the program's data. A
// test writes its script there, composes a command line and hands it to RunCommand, whose result
// carries code and output back together. The two widget runs, headless and under X, end in the
// same picture and tree checks, so both ways of drawing must meet one standard.
struct Result {
    int code = -1;
    std::string output;
};

// The shell runs the command, with stderr folded into stdout so that error messages can be
// searched too. The pipe is read to its end before pclose, because a child with much output would
// otherwise block on a full pipe or be cut off. A code of -1 means the pipe could not be opened or
// the shell did not exit normally, so it never equals an expected code.
Result RunCommand(const std::string& command) {
    Result r;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    int status = pclose(p);
    // The wait status packs more than the exit code: on Linux an exit with 2 arrives as 512, and
    // WEXITSTATUS turns it back into 2.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

class ProgramTest : public ::testing::Test {
  protected:
    // The process id and the test name keep tests that run at the same time out of each other's
    // folder. An id can come round again, so leftovers under the same name are removed first;
    // removing a folder that does not exist is no error.
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("kq_app_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // The stream is a temporary that is flushed and closed at the end of its statement, so the
    // program finds the whole script. Every call overwrites the same file: run one script before
    // writing the next.
    std::string Script(const std::string& text) {
        fs::path p = dir / "test.script";
        std::ofstream(p) << text;
        return p.string();
    }
    // The arguments go to the shell as they are, so anything with spaces or special characters
    // must come already quoted. The data folder lies inside the test's folder and goes away with
    // it.
    std::string App(const std::string& args) {
        return std::string(KQ_APP_EXE) + " --data-dir " + (dir / "data").string() + " " + args;
    }
    fs::path dir;
};

TEST_F(ProgramTest, RunsHeadlessUnderAScriptWithScreenshotsAndDumps) {
    std::string script = Script(
        "frames 3\n"
        "screenshot shots/start.png\n"
        "dump tree.json\n");
    // The script names its files by relative paths. Both the screenshot and the dump are then
    // looked for under the folder given as the screenshot folder, including the subfolder "shots",
    // which the test does not create itself.
    Result r = RunCommand(
        App("--headless --size 360x640 --script " + script + " --screenshot-dir " + dir.string()));
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("screenshot: " + (dir / "shots/start.png").string()), std::string::npos)
        << r.output;
    auto shot = kq::Texture2D::LoadFile((dir / "shots/start.png").string());
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 360);
    EXPECT_EQ(shot->height(), 640);
    auto tree = nlohmann::json::parse(std::ifstream(dir / "tree.json"));
    EXPECT_FALSE(tree["scene"].get<std::string>().empty());
    EXPECT_FALSE(tree["objects"].empty());
    EXPECT_EQ(tree["screen"][0], 360);
}

TEST_F(ProgramTest, FailedChecksNameTheLineAndWhatWasFound) {
    struct Case {
        std::string script, expected;
    } cases[] = {
        {"frames 1\n\nexpect-text Status \"Hello\"\n",
         "line 3: `expect-text Status \"Hello\"`: the text is \"Ready\""},
        {"tap Statsu\n", "no object \"Statsu\"; nearest names: \"Status\""},
        {"expect-scene Elsewhere\n", "the scene is \"UITest\""},
        {"tap NameDone\ntap-text \"Nope\"\n",
         "line 2: `tap-text \"Nope\"`: no visible label shows \"Nope\"; labels: \"Ready\""},
        {"wait-until-active Nothing 0.1\n", "no object \"Nothing\""},
        {"frames 1\nfly away\n", "line 2: `fly away`: unknown command \"fly\""},
        {"tap\n", "tap takes 1 argument, found 0"},
        {"wait soon\n", "\"soon\" is not a number"},
    };
    for (const Case& c : cases) {
        Result r =
            RunCommand(std::string(KQ_UITEST_EXE) + " --headless --script " + Script(c.script));
        EXPECT_EQ(r.code, 1) << c.script;
        EXPECT_NE(r.output.find(c.expected), std::string::npos) << c.script << "\n" << r.output;
    }
}

TEST_F(ProgramTest, BadOptionsAndMissingDisplayExitWithTwo) {
    struct Case {
        std::string args, expected;
    } cases[] = {
        {"--size 10", "--size takes WIDTHxHEIGHT"},
        {"--bogus", "unknown option \"--bogus\""},
        {"--script", "--script needs a value"},
        {"--server ftp://x", "--server takes an http:// or https:// address"},
        {"--seed -4", "--seed takes a whole number"},
        {"--seed 12x", "--seed takes a whole number"},
        {"--seed 99999999999", "--seed takes a whole number"},
    };
    // The seed cases cover a sign, trailing letters and a number too large for 32 bits:
    // 99999999999 is above 4294967295. Parsing that stopped at the first odd character would let
    // "12x" through as 12.
    for (const Case& c : cases) {
        Result r = RunCommand(App(c.args));
        EXPECT_EQ(r.code, 2) << c.args;
        EXPECT_NE(r.output.find(c.expected), std::string::npos) << c.args << "\n" << r.output;
    }
    // The variables are removed so that the desktop session running the tests cannot lend the
    // program a display. The message must also point to the option that works without one.
    Result r = RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + App(""));
    EXPECT_EQ(r.code, 2) << r.output;
    EXPECT_NE(r.output.find("no display available"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
}

// The widget script, then checks on its screenshots: the button's rectangle has its colour, the
// status label's area is not blank.
void CheckWidgetRun(const fs::path& dir, const Result& r) {
    // A failed ASSERT leaves only this function, not the test that called it, so callers should
    // have nothing after the call that depends on it.
    ASSERT_EQ(r.code, 0) << r.output;
    auto tree = nlohmann::json::parse(std::ifstream(dir / "ui.json"));
    // Searches depth first and returns the first node of that name, or null. An array is walked as
    // it is, an object through "objects" if it has them and otherwise through "children", so every
    // object reached needs one of the two keys. The result points into the tree, which must
    // outlive it.
    std::function<const nlohmann::json*(const nlohmann::json&, const std::string&)> find =
        [&](const nlohmann::json& node, const std::string& name) -> const nlohmann::json* {
        if (node.is_object() && node.value("name", "") == name) return &node;
        const nlohmann::json& kids =
            node.is_object() ? (node.contains("objects") ? node["objects"] : node["children"])
                             : node;
        for (auto& k : kids)
            if (auto* f = find(k, name)) return f;
        return nullptr;
    };
    const nlohmann::json* button = find(tree, "PlayButton");
    const nlohmann::json* status = find(tree, "Status");
    ASSERT_TRUE(button && status);
    auto shot = kq::Texture2D::LoadFile((dir / "ui_start.png").string());
    ASSERT_TRUE(shot);
    auto rect = (*button)["screenRect"];
    float x = rect[0], y = rect[1], w = rect[2], h = rect[3];
    // Corners of the button, inside its edge and away from its label: the button's colour.
    for (auto [fx, fy] : {std::pair{0.05f, 0.1f}, {0.95f, 0.9f}, {0.05f, 0.9f}}) {
        // The fractions scale with the rectangle: on one 500 by 140 pixels, 0.05 and 0.1 land 25
        // pixels in from the side and 14 from the edge.
        kq::Color c = shot->GetPixel(int(x + w * fx), int(y + h * fy));
        // These are the 40, 160, 80 that BuildWidgetScene gives PlayButton, so change both
        // together. The margin of 3 allows for rounding in drawing and in the picture file.
        EXPECT_NEAR(c.r * 255, 40, 3);
        EXPECT_NEAR(c.g * 255, 160, 3);
        EXPECT_NEAR(c.b * 255, 80, 3);
    }
    auto srect = (*status)["screenRect"];
    // The scene's background has a red value of 240 / 255, about 0.94, so only the drawn text
    // falls below one half.
    int dark = 0;
    for (int py = int(srect[1]); py < int(float(srect[1]) + float(srect[3])); ++py)
        for (int px = int(srect[0]); px < int(float(srect[0]) + float(srect[2])); ++px)
            if (shot->GetPixel(px, py).r < 0.5f) ++dark;
    EXPECT_GT(dark, 50) << "the status label's area is blank";
    EXPECT_TRUE(fs::exists(dir / "ui.png"));
}

TEST_F(ProgramTest, WidgetScriptPassesHeadless) {
    Result r = RunCommand(std::string(KQ_UITEST_EXE) + " --headless --data-dir " +
                          (dir / "data").string() + " --script " + KQ_UITEST_SCRIPT +
                          " --screenshot-dir " + dir.string());
    CheckWidgetRun(dir, r);
}

TEST_F(ProgramTest, WidgetScriptPassesInARealXWindow) {
    // The lookup's exit code tells whether the tool exists; without it the test is skipped, not
    // failed.
    if (RunCommand("command -v xvfb-run").code != 0)
        GTEST_SKIP() << "xvfb-run is not installed (package xvfb)";
    // Under the address sanitizer the window draws through SDL's software path: the GL stack is
    // unloaded before the leak check runs, so its own leaks could not be told from the app's.
    std::string drawing;
#ifdef __SANITIZE_ADDRESS__
    drawing = "SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 ";
    // SDL's video start-up has libdbus allocate through libc, which keeps no frame pointers: the
    // fast unwinder stops in libc and the leak suppression of libdbus (tests/sanitizers) would not
    // see the library on the stack. Full unwinding, for this short run only.
    const char* asan = std::getenv("ASAN_OPTIONS");
    // The quotes keep options already set together as one argument for env. The extra option is
    // appended to them, so the caller's own settings stay in force, and an unset variable is
    // replaced by an empty string because std::string cannot be built from null.
    drawing += "'ASAN_OPTIONS=" + std::string(asan ? asan : "") + ":fast_unwind_on_malloc=0' ";
#endif
    // env takes its assignments before the command, so the drawing settings must stand here and
    // end in a space. With the Wayland variable gone, SDL is left with the X display that xvfb-run
    // provides; -a picks a free server number, so runs side by side do not clash.
    Result r = RunCommand("env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + drawing +
                          "xvfb-run -a -s '-screen 0 1280x1024x24' " + std::string(KQ_UITEST_EXE) +
                          " --data-dir " + (dir / "data").string() + " --script " +
                          KQ_UITEST_SCRIPT + " --screenshot-dir " + dir.string());
    CheckWidgetRun(dir, r);
}

}  // namespace
