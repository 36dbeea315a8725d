// The older games menu's rules: the calendar grid and its marks, the back rules, the training
// plan and labels, answer checks, safe country codes, the activity board's columns and the game
// information's labels.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <optional>

#include "engine/net/Picture.h"
#include "legacy/CalendarRules.h"
#include "legacy/GameSelectionMenu.h"
#include "legacy/LeagueRules.h"
#include "legacy/LegacyMenuRules.h"

namespace kq {
namespace {

using calendar::CellMark;
using calendar::Date;
using calendar::Mark;

// Both ends are included, so Range(7, 37) gives 31 numbers, one for each day of August 2021; a
// `from` above `to` gives an empty vector.
std::vector<int> Range(int from, int to) {
    std::vector<int> out;
    for (int i = from; i <= to; ++i) out.push_back(i);
    return out;
}

TEST(CalendarRulesTest, MonthsLandOnTheirWeekdayColumns) {
    // The grid counts entries from 1 and its weeks begin on Monday, so `first` is the number of
    // blank entries before day 1: 0 for a Monday start, 6 for a Sunday start. Day d therefore sits
    // at entry first + d.
    struct Case {
        int year, month, first;  // entry of day 1 is first + 1
        int days;
    } cases[] = {
        {2021, 2, 0, 28},  // starts on a Monday
        {2021, 8, 6, 31},  // starts on a Sunday: entries 7 … 37
        {2024, 2, 3, 29},  // leap year, starts on a Thursday
        {2000, 2, 1, 29},  // divisible by 400: leap
        {1900, 2, 3, 28},  // divisible by 100 only: not leap
        {2026, 12, 1, 31},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(calendar::FirstIndex(c.year, c.month), c.first) << c.year << "-" << c.month;
        // The whole list is compared, which pins the position of day 1 and the month's length
        // together: February 2024 must give 4 … 32, that is 3 blanks and 29 days.
        EXPECT_EQ(calendar::DayCells(c.year, c.month), Range(c.first + 1, c.first + c.days))
            << c.year << "-" << c.month;
    }
    // Monday 1 … Sunday 7 from a clock's weekday (0 Sunday), 0 outside.
    const int columns[] = {7, 1, 2, 3, 4, 5, 6};
    // The clock counts from Sunday as 0 while the grid puts Sunday last, so only 0 jumps to 7 and
    // the other weekdays keep their number.
    for (int w = 0; w < 7; ++w) EXPECT_EQ(calendar::GetDays(w), columns[w]);
    EXPECT_EQ(calendar::GetDays(7), 0);
    EXPECT_EQ(calendar::GetDays(-1), 0);
    EXPECT_STREQ(calendar::WeekdayName({2021, 3, 5}), "Friday");
}

TEST(CalendarRulesTest, MonthStepsKeepTheDayWhereTheMonthHasIt) {
    // A step keeps the day number and cuts it to the target month's last day, so 31 January plus 1
    // becomes 28 or 29 February and never spills into March. Steps cross the year in both
    // directions, and 12 months from 29 February 2024 land on 28 February 2025.
    struct Case {
        Date from;
        int months;
        Date to;
    } cases[] = {
        {{2021, 1, 31}, 1, {2021, 2, 28}},   {{2024, 1, 31}, 1, {2024, 2, 29}},
        {{2024, 3, 31}, -1, {2024, 2, 29}},  {{2021, 12, 15}, 1, {2022, 1, 15}},
        {{2021, 1, 10}, -1, {2020, 12, 10}}, {{2024, 2, 29}, 12, {2025, 2, 28}},
    };
    for (const Case& c : cases) EXPECT_EQ(calendar::AddMonths(c.from, c.months), c.to);
    // Day numbers are consecutive across month ends, so one less than 1 March converts back to the
    // last day of February.
    EXPECT_EQ(calendar::FromDayNumber(calendar::DayNumber({2021, 3, 1}) - 1), (Date{2021, 2, 28}));
    // Parsing checks the calendar as well as the shape: 30 February is well formed but does not
    // exist. A refused text gives an empty result, not a nearby date.
    EXPECT_FALSE(calendar::ParseDate("2021-02-30"));
    EXPECT_FALSE(calendar::ParseDate(""));
    // Month and day need both digits, yet a time after the date is accepted and dropped, as the
    // next check shows.
    EXPECT_FALSE(calendar::ParseDate("2021-2-3"));
    EXPECT_EQ(calendar::ParseDate("2021-03-05 10:00:00"), (Date{2021, 3, 5}));
}

TEST(CalendarRulesTest, PlayDaysAndRunsMarkOnlyTheShownMonth) {
    // March 2021 starts on a Monday: day d is entry d.
    CalenderDetails days;
    // Only 3 and 10 March yield marks here. The empty text, the April date and the unreadable text
    // are skipped without stopping the entries after them.
    days.dates = {"2021-03-03", "", "2021-03-10", "2021-04-02", "not a date"};
    days.consecutive = {{"2021-03-14", "2021-03-17", "low"},
                        {"2021-03-20", "2021-03-21", "low"},
                        {"2021-02-27", "2021-03-02", "low"},   // across the start
                        {"2021-03-30", "2021-04-02", "low"},   // across the end
                        {"2021-01-30", "2021-02-02", "low"}};  // another month
    // The comparison is element by element, so order counts. A single day gives its mark and then
    // a Hidden mark on the next entry; a run gives its start, its end, the Hidden entry after the
    // end, and last its inner days. For 14 to 17 March that is 14, 17, 18, then 15 and 16. Entry 3
    // appears twice, first as Single and later as Hidden after the run that ends on the 2nd,
    // because marks are appended and not merged.
    const std::vector<CellMark> expected = {
        {3, Mark::Single},    {4, Mark::Hidden},    {10, Mark::Single},  {11, Mark::Hidden},
        {14, Mark::RunStart}, {17, Mark::RunEnd},   {18, Mark::Hidden},  {15, Mark::RunInner},
        {16, Mark::RunInner}, {20, Mark::RunStart}, {21, Mark::RunEnd},  {22, Mark::Hidden},
        {2, Mark::RunEnd},    {3, Mark::Hidden},    {1, Mark::RunInner}, {30, Mark::RunStart},
        {31, Mark::RunInner},
    };
    // Runs are clipped to the month: the one from 27 February leaves its end, the Hidden entry and
    // inner day 1 in March, while the one ending on 2 April leaves its start and inner day 31,
    // with no end and no Hidden entry.
    EXPECT_EQ(calendar::PlayDayMarks(2021, 3, days), expected);
    // February 2021 (Monday start too) gets the first run's start and its inner day only.
    const std::vector<CellMark> february = {{27, Mark::RunStart}, {28, Mark::RunInner}};
    CalenderDetails edge;
    edge.consecutive = {days.consecutive[2]};
    EXPECT_EQ(calendar::PlayDayMarks(2021, 2, edge), february);
}

TEST(LegacyMenuRulesTest, BackRulesApplyInOrder) {
    using legacy::MenuBack;
    using legacy::MenuPanels;
    // Builds a panel state from the defaults by letting the given function switch on a few flags,
    // so each row names only the panels that matter to it.
    auto with = [](auto set) {
        MenuPanels p;
        set(p);
        return p;
    };
    // Several rows open more than one panel on purpose: the expected value then shows which rule
    // wins. Loading beats an open training page, the training page beats the quit question, and a
    // selected game beats both the game list and the statistics beneath it. Moving a rule in
    // MenuBackCase can change these results even if the rule itself stays the same.
    struct Case {
        const char* what;
        MenuPanels panels;
        MenuBack expected;
    } cases[] = {
        {"loading over a page", with([](MenuPanels& p) { p.loading = p.trainingPage = true; }),
         MenuBack::Nothing},
        {"restricted", with([](MenuPanels& p) { p.restricted = p.trainingPage = true; }),
         MenuBack::CloseRestricted},
        {"training page", with([](MenuPanels& p) { p.trainingPage = p.quit = true; }),
         MenuBack::CloseTraining},
        {"settings", with([](MenuPanels& p) { p.settings = p.profile = true; }),
         MenuBack::SettingsToAccount},
        {"password", with([](MenuPanels& p) { p.password = p.profile = p.account = true; }),
         MenuBack::ClosePassword},
        {"profile", with([](MenuPanels& p) { p.profile = p.account = true; }),
         MenuBack::CloseProfile},
        {"log-out question", with([](MenuPanels& p) { p.profile = p.account = p.logOut = true; }),
         MenuBack::CloseLogOut},
        {"share notice", with([](MenuPanels& p) { p.profile = p.account = p.share = true; }),
         MenuBack::CloseShare},
        {"statistics", with([](MenuPanels& p) { p.statistics = true; }), MenuBack::CloseStatistics},
        {"training statistics", with([](MenuPanels& p) { p.statistics = p.trainingStats = true; }),
         MenuBack::CloseStatisticPages},
        {"selected game",
         with([](MenuPanels& p) { p.statistics = p.allGames = p.selectedGame = true; }),
         MenuBack::CloseSelectedGame},
        {"quit question", with([](MenuPanels& p) { p.quit = true; }), MenuBack::CloseQuit},
        {"prizes", with([](MenuPanels& p) { p.leaderboard = p.prizes = true; }),
         MenuBack::ClosePrizes},
        {"training tab only", MenuPanels{}, MenuBack::AskToQuit},
        {"leaderboard", with([](MenuPanels& p) { p.leaderboard = true; }),
         MenuBack::CloseLeaderboard},
    };
    for (const Case& c : cases) EXPECT_EQ(legacy::MenuBackCase(c.panels), c.expected) << c.what;
}

TEST(LegacyMenuRulesTest, PlansAreCopiedWithinTheListsAndShortOnesRefused) {
    // Fills only the three id lists of a plan; the lists are taken by value so that they can be
    // moved into place.
    auto plan = [](std::vector<int> easy, std::vector<int> inter, std::vector<int> advance) {
        Training t;
        t.easy.game_ids = std::move(easy);
        t.intermediate.game_ids = std::move(inter);
        t.advance.game_ids = std::move(advance);
        return t;
    };
    legacy::TrainingLists lists;
    // The nines are a marker: a refused plan that had already written part of itself would replace
    // them.
    lists.easy = {9, 9, 9};
    // Two easy ids are one short of the three needed, and that refuses the whole plan although the
    // other two lists are long enough.
    EXPECT_FALSE(legacy::CopyPlan(plan({1, 7}, {1, 2, 3, 4}, {1, 2, 3, 4, 5}), lists));
    EXPECT_EQ(lists.easy, (std::array<int, 3>{9, 9, 9}));  // untouched
    // With three easy ids the plan is accepted. Six intermediate ids are cut to the four that fit,
    // and two advance ids are accepted without refusal.
    ASSERT_TRUE(legacy::CopyPlan(plan({1, 7, 9}, {1, 2, 3, 4, 5, 6}, {16, 7}), lists));
    EXPECT_EQ(lists.easy, (std::array<int, 3>{1, 7, 9}));
    EXPECT_EQ(lists.intermediate, (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(lists.advance, (std::array<int, 5>{16, 7, 0, 0, 0}));  // short: 0 is "no game"
    // The same lists are filled again, so the empty intermediate list must clear the earlier 1, 2,
    // 3, 4 and not leave them behind. A fourth easy id does not refuse the plan.
    ASSERT_TRUE(legacy::CopyPlan(plan({1, 7, 9, 16}, {}, {1, 2, 3, 4, 5, 6, 7}), lists));
    EXPECT_EQ(lists.intermediate, (std::array<int, 4>{}));
    EXPECT_EQ(lists.advance, (std::array<int, 5>{1, 2, 3, 4, 5}));
}

TEST(LegacyMenuRulesTest, TrainingLabelsAndProgressPictures) {
    using legacy::TrainingLabel;
    // Zero done means Start, anything between means Continue, and exactly the total means Done.
    // Counts outside 0 … total, such as 4 or -1 of 3, give Keep instead of being forced into a
    // neighbouring case.
    struct Case {
        int done, total;
        TrainingLabel label;
    } cases[] = {{0, 3, TrainingLabel::Start},    {1, 3, TrainingLabel::Continue},
                 {2, 3, TrainingLabel::Continue}, {3, 3, TrainingLabel::Done},
                 {4, 3, TrainingLabel::Keep},     {-1, 3, TrainingLabel::Keep}};
    for (const Case& c : cases)
        EXPECT_EQ(legacy::TrainingButtonLabel(c.done, c.total), c.label) << c.done;
    // The picture index is the done count less one, so 1 done is picture 0 and 3 done is picture
    // 2. The result is -1 when nothing is done or when there are no pictures, and must not be used
    // as an index.
    EXPECT_EQ(legacy::ProgressPicture(0, 3), -1);
    EXPECT_EQ(legacy::ProgressPicture(1, 3), 0);
    EXPECT_EQ(legacy::ProgressPicture(3, 3), 2);
    EXPECT_EQ(legacy::ProgressPicture(7, 3), 2);  // clamped to the last picture
    EXPECT_EQ(legacy::ProgressPicture(2, 0), -1);
}

TEST(LegacyMenuRulesTest, AnswersAndQueryValuesAreCheckedBeforeUse) {
    // Only the text status "error" counts as refused. Bodies that are not JSON, or not an object,
    // are not refused here, so a false result does not mean that the body can be read.
    struct Case {
        const char* body;
        bool refused;
    } answers[] = {
        {R"({"status":"error","message":"no"})", true},
        {R"({"status":"success","days_count":"2"})", false},
        {R"({"days_count":"2","days_translate":"days"})", false},  // no status: read as before
        {R"({"status":true,"is_me":false})", false},               // a bool status keeps its rule
        {"not json", false},
        {"[1]", false},
    };
    for (const Case& c : answers) EXPECT_EQ(legacy::StatusRefused(c.body), c.refused) << c.body;
    // A code passes only as two or three capital ASCII letters and comes back unchanged; anything
    // else becomes an empty text, with no trimming or change of case. The last row is three bytes
    // long, so length alone would let it through, but its last two bytes are one non-ASCII letter.
    struct Code {
        const char* in;
        const char* out;
    } codes[] = {{"AE", "AE"}, {"UAE", "UAE"}, {"ae", ""}, {"A", ""},        {"ABCD", ""},
                 {"A&B", ""},  {"AE&x=1", ""}, {"", ""},   {"Q\xC3\x84", ""}};
    for (const Code& c : codes) EXPECT_EQ(legacy::SafeCountryCode(c.in), c.out) << c.in;
    // UAE is the one code here that is shortened; KSA passes as it is, and a malformed code ends
    // up empty just as in SafeCountryCode.
    EXPECT_EQ(legacy::PrizeCountry("UAE"), "AE");
    EXPECT_EQ(legacy::PrizeCountry("KSA"), "KSA");
    EXPECT_EQ(legacy::PrizeCountry("K'SA"), "");
}

TEST(LegacyMenuRulesTest, WeekLabelsActivityColumnsAndGameInfoLabels) {
    WeekDaysTraining week{"3", "days"};
    // Left to right, the large main label holds the count and the smaller one the rest. Right to
    // left, the word moves into the main label at size 30, and the count gets a space before the
    // slash.
    legacy::WeekLabels ltr = legacy::WeekDayLabels(week, false);
    EXPECT_EQ(ltr.main.text, "3");
    EXPECT_EQ(ltr.main.fontSize, 35);
    EXPECT_EQ(ltr.mainWriting.text, "/7 days");
    EXPECT_EQ(ltr.mainWriting.fontSize, 25);
    EXPECT_EQ(ltr.board.text, "3/7 days");
    legacy::WeekLabels rtl = legacy::WeekDayLabels(week, true);
    EXPECT_EQ(rtl.main.text, "days");
    EXPECT_EQ(rtl.main.fontSize, 30);
    EXPECT_EQ(rtl.mainWriting.text, "3 /7");
    EXPECT_EQ(rtl.board.text, "3 /7 days");

    GameStat stat{"2024-03-04", "90", "s", "4", "90", "01:10", "2"};
    struct Column {
        const char* type;
        const char* score;
        const char* custom;
    } columns[] = {{"non_level_based", "90", "2"},
                   {"task_based", "01:10", "4"},
                   {"time_based", "90", "4"},
                   {"level_based", "01:10", "2"}};
    for (const Column& c : columns) {
        // ColumnsFor returns pointers to members of GameStat, not values, so one choice per game
        // type can be applied to any row. In `stat.*k.score` the member access `k.score` binds
        // first and `.*` then reads that field from `stat`.
        legacy::ActivityColumns k = legacy::ColumnsFor(c.type);
        EXPECT_EQ(stat.*k.score, c.score) << c.type;
        EXPECT_EQ(stat.*k.custom, c.custom) << c.type;
    }
    EXPECT_EQ(legacy::BackgroundSlot(3), 3);
    // Slots stop at 9, so a number past the end reuses the last background.
    EXPECT_EQ(legacy::BackgroundSlot(10), 9);
    EXPECT_EQ(legacy::BackgroundSlot(0), 0);

    // One object serves three cases, changed step by step, so the order of the blocks below
    // matters. It starts with neither level flag set, which takes the texts from `highscore` and
    // `custom`.
    APIUserGameData info;
    info.data.highscore = 60;
    info.data.custom = 8;
    info.data.unlock_level = 4;
    info.best_performance.time_spent = "00:40";
    info.best_performance.level = 3;
    legacy::GameInfoLabels plain = legacy::GameInfoTexts(info, true);
    EXPECT_EQ(plain.scoreText, "60");
    EXPECT_EQ(plain.statText, "8");
    // The second argument decides whether a score is given at all: with false the `score` flag is
    // off for the same data.
    EXPECT_FALSE(legacy::GameInfoTexts(info, false).score);
    // Task-based levels build the score from the best time and its level, and the other label
    // switches from `custom` (8) to `unlock_level` (4).
    info.data.levels_info.level_based = info.data.levels_info.task_based = true;
    legacy::GameInfoLabels task = legacy::GameInfoTexts(info, true);
    EXPECT_EQ(task.scoreText, "00:40 (level 3)");
    EXPECT_EQ(task.statText, "4");
    info.data.levels_info.task_based = false;
    legacy::GameInfoLabels level = legacy::GameInfoTexts(info, true);
    EXPECT_FALSE(level.score);  // level-based without task or time: the score label stays
    EXPECT_EQ(level.statText, "4");

    // The number passed is one above the count of ratings wanted: 2 returns the first rating only,
    // 1 returns none, and 4 would ask for three but stops at the two that exist.
    std::vector<LevelInfo> ratings(2);
    ratings[0].rating = 3;
    ratings[1].rating = 1;
    EXPECT_EQ(legacy::LevelRatings(ratings, 4), (std::vector<int>{3, 1}));  // fewer than asked
    EXPECT_EQ(legacy::LevelRatings(ratings, 2), (std::vector<int>{3}));
    EXPECT_TRUE(legacy::LevelRatings(ratings, 1).empty());
}

TEST(LegacyPasswordRulesTest, FirstMatchOnUtf16Units) {
    using legacy::PasswordCase;
    // The checks run from left to right and the first failure is the answer: missing current,
    // missing new, too short, then different. An empty new password is therefore NoNew and not
    // Short, and the emoji row is Short although its confirmation differs too. Seven UTF-16 units
    // are the least accepted; counting bytes would wrongly pass the emoji, which take twelve.
    struct Case {
        const char* current;
        const char* fresh;
        const char* confirmation;
        PasswordCase expected;
    } cases[] = {
        {"", "abcdefg", "abcdefg", PasswordCase::NoCurrent},  // only the current field is named
        {"old", "", "", PasswordCase::NoNew},
        {"old", "abcdef", "abcdef", PasswordCase::Short},        // 6 units
        {"old", "abcdefg", "abcdefX", PasswordCase::Unmatched},  // 7 units, differs
        {"old", "abcdefg", "abcdefg", PasswordCase::Send},       // 7 units, equal
        {"old", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", "x",
         PasswordCase::Short},  // three emoji: six units
        {"old", "\xD8\xB3\xD8\xB1\xD9\x91\xD9\x8A\xD8\xA9\xD8\xAC\xD8\xAF",
         "\xD8\xB3\xD8\xB1\xD9\x91\xD9\x8A\xD8\xA9\xD8\xAC\xD8\xAF",
         PasswordCase::Send},  // seven Arabic letters and marks
    };
    for (const Case& c : cases)
        EXPECT_EQ(legacy::NewPasswordCase(c.current, c.fresh, c.confirmation), c.expected)
            << c.current << " / " << c.fresh << " / " << c.confirmation;
}

TEST(LeagueRulesTest, BandsSharesFillsAndLabels) {
    // Upper limits belong to their band: 500 is still league 0 and 501 is league 1. The share is
    // 0.2 × (league + 1) × points / the band's limit, so it falls on entering a band: 500 gives
    // 0.2, but 501 gives 0.4 × 501 / 5000, about 0.04. Above 1 000 000 there is no league (-1) and
    // no share.
    struct Band {
        double points;
        int league;
        std::optional<float> share;
    } bands[] = {{0, 0, 0.0f},
                 {500, 0, 0.2f},
                 {501, 1, 0.4f * 501 / 5000},
                 {5000, 1, 0.4f},
                 {5001, 2, 0.6f * 5001 / 50000},
                 {20000, 2, 0.24f},
                 {100000, 3, 0.8f},
                 {1000000, 4, 1.0f},
                 {1000001, -1, std::nullopt}};
    for (const Band& b : bands) {
        EXPECT_EQ(legacy::LeagueOf(b.points), b.league) << b.points;
        const auto share = legacy::PerformanceShare(b.points);
        // Stops the test on a mismatch, so that `*b.share` below is only read when it holds a
        // value.
        ASSERT_EQ(share.has_value(), b.share.has_value()) << b.points;
        if (share) {
            EXPECT_NEAR(*share, *b.share, 1e-5) << b.points;
        }
    }
    EXPECT_FALSE(legacy::LevelFill(1000001).has_value());
    // The fill is measured against the band's own limit without the league factor: 20 000 / 50 000
    // is 0.4, where the share of the same points is 0.24.
    EXPECT_NEAR(*legacy::LevelFill(20000), 0.4f, 1e-6);
    // 20 000 points in the bronze league: the three buttons' fills (above 1 shows full).
    const std::vector<float> fills = legacy::ButtonFills(20000, 2);
    // One fill per league up to and including the given one. Each divides the same points by that
    // league's limit: 20 000 / 500 = 40, / 5000 = 4, / 50 000 = 0.4. The size is asserted first
    // because the lines below index the vector.
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_FLOAT_EQ(fills[0], 40.0f);
    EXPECT_FLOAT_EQ(fills[1], 4.0f);
    EXPECT_FLOAT_EQ(fills[2], 0.4f);
    // A league index outside the tables is kept inside them.
    EXPECT_EQ(legacy::ButtonFills(20000, 9).size(), 5u);
    // -3 is raised to league 0, which leaves one fill; 9 above is lowered to league 4, which gives
    // five.
    EXPECT_EQ(legacy::ButtonFills(20000, -3).size(), 1u);
    EXPECT_EQ(legacy::ClampLeague(5), 4);
    EXPECT_EQ(legacy::ClampLeague(-1), 0);
    // The short form begins at 10 000 and cuts the remainder off instead of rounding, so 12 345 is
    // 12K and 999 999 stays 999K.
    const std::pair<double, const char*> labels[] = {
        {0, "0"}, {9999, "9999"}, {10000, "10K"}, {12345, "12K"}, {999999, "999K"}};
    for (const auto& [points, text] : labels)
        EXPECT_EQ(legacy::PointsLabel(points), text) << points;
    // The flag moves only the # sign: after the number when false, before it when true.
    EXPECT_EQ(legacy::RowNumber(1, false), "1#");
    EXPECT_EQ(legacy::RowNumber(12, true), "#12");
}

// A gallery picture loads only when it decodes and stays within the pixel limit.
TEST(LegacyGalleryPictureTest, UnreadableOrTooLargePicturesChangeNothing) {
    const std::string dir = ::testing::TempDir();
    RgbaImage image;
    image.width = 4;
    image.height = 3;
    // Four bytes per pixel, so 4 × 3 pixels need 48 bytes.
    image.pixels.assign(4 * 3 * 4, 180);
    const std::vector<std::uint8_t> png = EncodePng(image);
    const std::string good = dir + "/older3-gallery.png", broken = dir + "/older3-broken.png";
    // The stream is a temporary and closes at the end of the statement, so the file is completely
    // written before it is loaded. Binary mode keeps the PNG bytes from being changed by newline
    // translation.
    std::ofstream(good, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    std::ofstream(broken, std::ios::binary) << "not a picture";
    // The limit counts pixels, width times height, and is inclusive: 4 × 3 = 12 passes a limit of
    // 12.
    SpritePtr loaded = GameSelectionMenu::LoadGalleryPicture(good, 12);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->texture->width(), 4);
    EXPECT_EQ(loaded->pivot.x, 0.0f);
    EXPECT_EQ(GameSelectionMenu::LoadGalleryPicture(good, 11), nullptr);  // 12 pixels, limit 11
    EXPECT_EQ(GameSelectionMenu::LoadGalleryPicture(broken, 1000), nullptr);
    // A file that does not exist gives the same null result as one that cannot be decoded, so
    // callers need only one check.
    EXPECT_EQ(GameSelectionMenu::LoadGalleryPicture(dir + "/older3-none.png", 1000), nullptr);
    std::remove(good.c_str());
    std::remove(broken.c_str());
}

}  // namespace
}  // namespace kq
