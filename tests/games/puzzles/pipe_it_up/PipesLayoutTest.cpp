// The pipes' layouts: the shipped file is the generator's, and played with the runtime's rules
// every type reaches its jar, no valve setting loops or loses a stream, and every route is home
// before its pooled stream comes round again. Broken layouts are told apart.
#include <gtest/gtest.h>

#include <algorithm>

#include "BuildPaths.h"
#include "engine/core/Resources.h"
#include "games/puzzles/pipe_it_up/PipesLayout.h"
#include "games/puzzles/pipe_it_up/PipesRules.h"

namespace kq::pipes {
namespace {

PipesContent Shipped() {
    Resources::SetRoot(KQ_ASSETS_DIR);
    auto text = Resources::LoadText("PipeItUp/levels");
    EXPECT_TRUE(text.has_value());
    std::string error;
    auto content = ParseContent(text ? text->text : "", &error);
    EXPECT_TRUE(content.has_value()) << error;
    return content.value_or(PipesContent{});
}

bool Mentions(const std::vector<std::string>& problems, const std::string& word) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.find(word) != std::string::npos; });
}

TEST(PipesLayout, TheShippedFileIsTheGeneratorsAndEveryRouteIsSound) {
    const PipesContent c = Shipped();
    EXPECT_EQ(ContentToJson(c), ContentToJson(GenerateContent()));
    EXPECT_EQ(ValidateContent(c), std::vector<std::string>{});
    ASSERT_EQ(c.levels.size(), 14u);
    for (const LevelLayout& l : c.levels) {
        SCOPED_TRACE(l.level);
        EXPECT_EQ(int(l.containers.size()), DropTypesOfLevel(l.level));
        // One route a jar: each valve over a jar opened alone takes the stream there.
        const auto routes = TraceRoutes(c, l);
        EXPECT_EQ(routes.size(), l.containers.size());
        for (const Route& r : routes) {
            std::vector<bool> open(l.valves.size(), false);
            for (int v : r.open) open[size_t(v)] = true;
            EXPECT_EQ(TraceWith(c, l, open).container, r.container);
            EXPECT_LE(r.open.size(), 1u) << "the first open valve on the way decides";
        }
    }
}

TEST(PipesLayout, ValvesDecideAndAClosedValveLetsTheStreamPass) {
    const PipesContent c = Shipped();
    const LevelLayout& l = c.levels[0];  // a turn, one valve, a turn into the second jar
    ASSERT_EQ(l.valves.size(), 3u);
    const Route shut = TraceWith(c, l, {false, false, false});
    const Route open = TraceWith(c, l, {false, true, false});
    EXPECT_EQ(shut.container, 1);
    EXPECT_EQ(shut.bends, 2);
    EXPECT_EQ(open.container, 0);
    EXPECT_EQ(open.bends, 2);
    EXPECT_LT(open.distance, shut.distance);
    // Level 14's farthest jar: two rows, four bends, still inside ten releases of 2.6 s.
    const LevelLayout& last = c.levels[13];
    const Route far = TraceWith(c, last, std::vector<bool>(last.valves.size(), false));
    EXPECT_GE(far.container, 0);
    EXPECT_EQ(far.bends, 4);
    EXPECT_LT(RouteSeconds(c, far), 10 * ReleaseInterval(14, false));
}

TEST(PipesLayout, BrokenLayoutsAreTold) {
    struct Case {
        const char* name;
        void (*breakIt)(LevelLayout&);
        const char* problem;
    };
    const Case cases[] = {
        {"a jar's type twice", [](LevelLayout& l) { l.containers[1].type = l.containers[0].type; },
         "jars"},
        {"the last turn points off the board",
         [](LevelLayout& l) {
             ValveSpec& v = l.valves.back();
             v.direction = kRight;
             v.next = {v.at.x + 12, v.at.y};
         },
         "off the board"},
        {"two turns send the stream back and forth",
         [](LevelLayout& l) {
             ValveSpec& v = l.valves.back();
             v.direction = kLeft;
             v.next = {v.at.x - 12, v.at.y};
             l.valves.front().direction = kRight;
         },
         "loop"},
        {"a jar nothing reaches", [](LevelLayout& l) { l.containers[0].at.x += 500; },
         "no setting brings"},
        // The stream still overlaps the turn as it meets the valve: it passes straight on.
        {"a valve too close behind a turn",
         [](LevelLayout& l) { l.valves[1].at.x = l.valves[0].at.x + 40; }, "no setting brings"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        PipesContent c = GenerateContent();
        k.breakIt(c.levels[0]);
        EXPECT_TRUE(Mentions(ValidateContent(c), k.problem));
    }
    PipesContent fewer = GenerateContent();
    fewer.levels.pop_back();
    EXPECT_TRUE(Mentions(ValidateContent(fewer), "13 levels"));
}

TEST(PipesLayout, ContentThatIsNotAContentFileIsRefused) {
    for (const char* text :
         {"", "[1,2]", "{\"levels\": 3}", "{\"levels\": [{\"tap\": [0]}]}",
          "{\"levels\": [], \"demo\": {\"tap\": [0, 0], \"valves\": "
          "[{\"at\": [0, 0], \"kind\": \"tap\", \"direction\": 1, \"next\": "
          "[0, 0]}]}}",
          "{\"speed\": -1, \"levels\": [], \"demo\": {\"tap\": [0, 0]}}",
          "{\"speed\": \"fast\", \"levels\": [], \"demo\": {\"tap\": [0, 0]}}"}) {
        std::string error;
        EXPECT_FALSE(ParseContent(text, &error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
}  // namespace kq::pipes
