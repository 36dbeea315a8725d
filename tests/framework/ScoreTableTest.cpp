// The score board's rows and the main button's caption.
#include <gtest/gtest.h>

#include "framework/ScoreTable.h"

using namespace kq;

// Checks how the current play is merged into the server's scores and which caption the main button
// gets. BuildScoreTable returns the rows and reports through two flags: done, which also stops a
// later call from marking a row, and legend, which is set when the marked row is the top one.
// ChooseMainCaption keeps its place in a training plan in the caller's counter, so repeated calls
// with the same arguments give different captions.
TEST(ScoreTable, RowsFromServerScoresAndThePlay) {
    struct Case {
        const char* name;
        std::vector<int> server;
        int current;
        bool rtl;
        std::vector<std::string> scores, numbers;
        int marked;  // -1: none
        bool legend;
    };
    // The table is cut to three rows after merging, so 800 among 900, 700 and 500 pushes 500 out.
    // Missing rows are filled with a dash, and a play of 0 gets no row.
    const Case cases[] = {
        {"a play between",
         {900, 700, 500},
         800,
         false,
         {"900", "800", "700"},
         {"1.", "2.", "3."},
         1,
         false},
        {"a new top score",
         {900, 700},
         950,
         false,
         {"950", "900", "700"},
         {"1.", "2.", "3."},
         0,
         true},
        {"a tie marks the server's row first",
         {700, 700},
         700,
         false,
         {"700", "700", "700"},
         {"1.", "2.", "3."},
         0,
         true},
        {"nothing scored", {}, 0, false, {"-", "-", "-"}, {"1.", "2.", "3."}, -1, false},
        {"right to left ranks",
         {300},
         100,
         true,
         {"300", "100", "-"},
         {".1", ".2", ".3"},
         1,
         false},
    };
    for (const Case& c : cases) {
        // Both flags start false for every case, since a done left over from an earlier case would
        // suppress the mark.
        bool done = false, legend = false;
        auto rows = BuildScoreTable(c.server, c.current, 3, c.rtl, "pts", done, legend);
        ASSERT_EQ(rows.size(), 3u) << c.name;
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(rows[i].score, c.scores[i]) << c.name << " row " << i;
            EXPECT_EQ(rows[i].number, c.numbers[i]) << c.name << " row " << i;
            // A filler row has no unit text.
            EXPECT_EQ(rows[i].pts, rows[i].score == "-" ? "" : "pts") << c.name;
            EXPECT_EQ(rows[i].current, int(i) == c.marked) << c.name << " row " << i;
        }
        EXPECT_EQ(legend, c.legend) << c.name;
        EXPECT_EQ(done, c.marked >= 0) << c.name;
    }
}

TEST(ScoreTable, ASecondOpeningMarksNothing) {
    bool done = false, legend = false;
    BuildScoreTable({100}, 200, 3, false, "pts", done, legend);
    // The first call set the legend for a top score of 200. Clearing it here makes the last check
    // speak for the second call alone, where 300 would also lead but done is already true.
    legend = false;
    auto rows = BuildScoreTable({100}, 300, 3, false, "pts", done, legend);
    for (auto& r : rows) EXPECT_FALSE(r.current);
    EXPECT_FALSE(legend);
}

TEST(ScoreTable, MainCaptionThroughATrainingPlan) {
    int current = 0;
    std::vector<MainButtonCaption> got;
    // The counter advances with each call, so a plan of three gives Next twice and Done on the
    // third.
    for (int k = 0; k < 3; ++k) got.push_back(ChooseMainCaption(true, current, 3, false, false, 1));
    EXPECT_EQ(got, (std::vector<MainButtonCaption>{MainButtonCaption::Next, MainButtonCaption::Next,
                                                   MainButtonCaption::Done}));
    int unused = 0;
    EXPECT_EQ(ChooseMainCaption(false, unused, 0, false, false, 1), MainButtonCaption::Replay);
    EXPECT_EQ(ChooseMainCaption(false, unused, 0, true, false, 1), MainButtonCaption::Next);
    // With the second flag set the last number decides: 4 gives Next and 9 gives Replay.
    EXPECT_EQ(ChooseMainCaption(false, unused, 0, false, true, 4), MainButtonCaption::Next);
    EXPECT_EQ(ChooseMainCaption(false, unused, 0, false, true, 9), MainButtonCaption::Replay);
    // Outside training the plan counter must stay untouched.
    EXPECT_EQ(unused, 0);
}
