// Every clip name a scene can ask for has its sound in the clip table: the names given to
// AudioClips::Get, and the purposes of the sounds played without a clip of their own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "BuildPaths.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundTable.h"

namespace kq::test {
namespace fs = std::filesystem;
namespace {

std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The text of the call whose opening parenthesis is at `open`, up to its closing one.
std::string CallText(const std::string& src, size_t open) {
    int depth = 0;
    for (size_t i = open; i < src.size(); ++i) {
        if (src[i] == '(') ++depth;
        if (src[i] == ')' && --depth == 0) return src.substr(open, i - open + 1);
    }
    return src.substr(open);
}

// clip name -> the first place that asks for it
std::map<std::string, std::string> ClipNamesInSources() {
    std::map<std::string, std::string> names;
    const std::regex get(R"re(AudioClips::Get\("([^"]*)"\))re");
    const std::regex literal(R"re("([^"]*)")re");
    for (const char* area : {"games", "framework", "screens", "legacy", "app"}) {
        for (const auto& e : fs::recursive_directory_iterator(fs::path(KQ_SOURCE_DIR) / area)) {
            const auto ext = e.path().extension();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            const std::string src = Read(e.path());
            const std::string where = fs::relative(e.path(), KQ_SOURCE_DIR).string();
            for (std::sregex_iterator m(src.begin(), src.end(), get), end; m != end; ++m)
                names.emplace((*m)[1].str(), where);
            // A sound played without a clip (or with one that may be missing) is the purpose's.
            for (size_t at = src.find("PlaySound("); at != std::string::npos;
                 at = src.find("PlaySound(", at + 1)) {
                const std::string call = CallText(src, at + 9);
                if (call.find("nullptr") == std::string::npos) continue;
                std::string purpose;
                for (std::sregex_iterator m(call.begin(), call.end(), literal), end; m != end; ++m)
                    purpose = (*m)[1].str();
                if (!purpose.empty()) names.emplace(AudioClips::ForPurpose(purpose), where);
            }
        }
    }
    return names;
}

TEST(ClipNames, EveryNameTheScenesAskForHasItsSoundInTheTable) {
    const SoundTable table = LoadSoundTable(std::string(KQ_ASSETS_DIR) + "/sounds/clips.txt");
    ASSERT_TRUE(table.error.empty()) << table.error;
    const auto names = ClipNamesInSources();
    // The scan itself works: names given directly and purposes played without a clip are found.
    for (const char* known : {"correct", "flip3", "balanceTune", "countdown2", "jet", "star"})
        EXPECT_TRUE(names.count(known)) << known << " not found in the sources";
    ASSERT_GE(names.size(), 30u);
    for (const auto& [name, where] : names)
        EXPECT_NE(table.Find(name), nullptr)
            << "\"" << name << "\" (" << where << ") has no sound in assets/sounds/clips.txt";

    // And the table holds no sound that nothing plays, but for the decorations' repeating sound,
    // which scenes set up with it.
    std::set<std::string> unused;
    for (const SoundSpec& s : table.sounds)
        if (!names.count(s.name) && s.name != "spray") unused.insert(s.name);
    EXPECT_TRUE(unused.empty()) << *unused.begin() << " is played by nothing";
}

}  // namespace
}  // namespace kq::test
