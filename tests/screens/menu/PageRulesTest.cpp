// The rules of the leaderboard, profile, profile settings, domain editor and statistics pages.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "screens/menu/LeaderboardRules.h"
#include "screens/menu/ProfileRules.h"
#include "screens/menu/StatisticsRules.h"

namespace kq::menu {
namespace {

// Halves round away from zero, so 1234.5 reads "1,235" and -1234.5 reads "-1,235"; rounding to
// even would give 1,234. The empty text is decided after rounding: 0.4 becomes 0 and shows
// nothing, while 0.5 becomes "1". The comma is also placed after rounding, so 999.5 gains one.
TEST(LeaderboardRulesTest, PointsUseWholeNumbersWithThousandsGroups) {
    struct Case {
        double point;
        const char* text;
    };
    const Case cases[] = {
        {12345.0, "12,345"}, {760, "760"},       {1234.5, "1,235"},         {0, ""},
        {0.4, ""},           {0.5, "1"},         {-1234.5, "-1,235"},       {999.5, "1,000"},
        {16250, "16,250"},   {1e6, "1,000,000"}, {123456789, "123,456,789"}};
    for (const Case& c : cases) EXPECT_EQ(GroupedPoints(c.point), c.text) << c.point;
    EXPECT_EQ(GroupedPoints(std::numeric_limits<double>::quiet_NaN()), "");
    EXPECT_EQ(GroupedPoints(std::numeric_limits<double>::infinity()), "");
    // 1e300 is finite yet far beyond any built-in integer type, so a plain cast would be undefined
    // behaviour. Only a non-empty text is asked for, not its exact digits.
    EXPECT_FALSE(GroupedPoints(1e300).empty());
}

TEST(LeaderboardRulesTest, ShortRankingsFillOnlyThePodiumSlotsTheyHave) {
    struct Case {
        int entries, podium, rows;
    };
    // The first three entries go to the podium and the rest become rows: 10 entries give 3 and 7,
    // 2 entries give 2 and 0. A negative count reads as an empty ranking.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 1, 0}, Case{2, 2, 0}, Case{3, 3, 0}, Case{4, 3, 1},
                          Case{10, 3, 7}, Case{-1, 0, 0}}) {
        RankingSplit split = SplitRanking(c.entries);
        EXPECT_EQ(split.podium, c.podium) << c.entries;
        EXPECT_EQ(split.rows, c.rows) << c.entries;
        // The rows' first index stays 3 even for rankings that have no rows, so it must be used
        // together with the row count.
        EXPECT_EQ(split.rowsFrom, 3);
    }
    EXPECT_EQ(ViewLabelMaxFont(3), 22);
    EXPECT_EQ(ViewLabelMaxFont(1), 30);
    EXPECT_EQ(ViewLabelMaxFont(2), 30);
}

TEST(LeaderboardRulesTest, CountryOptionsAndTheLatestRequest) {
    std::vector<CountriesData> list(3);
    list[0].country_code = "UAE";
    list[1].country_code = "GBR";
    list[2].country_code = "EGY";
    EXPECT_EQ(CountryOptionIndex(list, "GBR"), 1);
    EXPECT_EQ(CountryOptionIndex(list, "XYZ"), -1);
    EXPECT_EQ(CountryOptionIndex({}, "UAE"), -1);
    EXPECT_EQ(CountryCodeOfOption(list, 2, "UAE"), "EGY");
    // Index 3 equals the list's size, so it is already out of range. Past the end, below zero or
    // in an empty list, the third argument comes back, which means the -1 of a failed
    // CountryOptionIndex can be passed on and yields the fallback code.
    EXPECT_EQ(CountryCodeOfOption(list, 3, "UAE"), "UAE");
    EXPECT_EQ(CountryCodeOfOption({}, 0, "QAT"), "QAT");
    EXPECT_EQ(CountryCodeOfOption(list, -1, "QAT"), "QAT");

    RequestTicket tickets;
    // Both tickets are drawn before either is checked: drawing the second is what makes the first
    // stale.
    const int first = tickets.Next();
    const int second = tickets.Next();
    EXPECT_FALSE(tickets.Current(first));  // a late first answer is dropped
    EXPECT_TRUE(tickets.Current(second));
}

TEST(LeaderboardRulesTest, OnlyARankingIsTakenAsOne) {
    std::string why;
    auto board = ReadRanking(R"({"data":[{"rank":"1","name":"Mariam","point":16250}]})", why);
    // This assertion has to stop the test, since the next lines dereference the result.
    ASSERT_TRUE(board);
    ASSERT_EQ(board->data.size(), 1u);
    EXPECT_FLOAT_EQ(board->data[0].point, 16250);
    EXPECT_TRUE(ReadRanking(R"({"status":"success","data":[]})", why));
    // Each of these must be refused: an error answer without "data", a page that is not JSON, an
    // empty body, JSON cut off midway, and "data" holding an object where an array is needed. An
    // empty array, by contrast, is a valid ranking.
    for (const char* bad : {R"({"status":"error","message":"code must name a country"})",
                            "<html>Internal Server Error</html>", "", R"({"data":)",
                            R"({"data":{"rank":1}})"})
        EXPECT_FALSE(ReadRanking(bad, why)) << bad;
}

TEST(ProfileRulesTest, RecentActivityRowsPointsStatusAndIcons) {
    // Three rows is the minimum, with or without games to fill them; above that the count follows
    // the games, so 5 games give 5 rows.
    for (auto [games, rows] : {std::pair{0, 3}, {1, 3}, {3, 3}, {5, 5}})
        EXPECT_EQ(RecentRowCount(games), rows) << games;
    EXPECT_EQ(RecentPointsText("12.0", "Points"), "12.0 Points");
    EXPECT_EQ(RecentPointsText("", "Points"), "0.0 Points");
    EXPECT_EQ(DayStatusOf("completed"), DayStatus::Completed);
    EXPECT_EQ(DayStatusOf("notTrained"), DayStatus::NotTrained);
    EXPECT_EQ(DayStatusOf("incomplete"), DayStatus::Incomplete);
    // Matching is case-sensitive: the capital letter alone turns a known status into Other.
    EXPECT_EQ(DayStatusOf("Completed"), DayStatus::Other);
    struct Icon {
        float w, h, ew, eh;
    };
    // The longer side becomes 40 and the other keeps the ratio: 200x100 is scaled by 0.2 to 40x20.
    // Small icons are enlarged the same way, 10x10 to 40x40. A zero side gives 0x0 rather than a
    // stretched icon.
    for (const Icon& c : {Icon{160, 160, 40, 40}, Icon{200, 100, 40, 20}, Icon{50, 100, 20, 40},
                          Icon{0, 100, 0, 0}, Icon{10, 10, 40, 40}}) {
        IconSize s = ScaledIcon(c.w, c.h);
        EXPECT_FLOAT_EQ(s.width, c.ew) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(s.height, c.eh) << c.w << "x" << c.h;
    }
}

TEST(ProfileRulesTest, InsightFillSumsTwelveMonthsOverTwelveHundred) {
    std::vector<StatisticsDomain> stats(3);
    stats[0].data = std::vector<int>(12, 50);
    stats[1].data = std::vector<int>(12, 0);
    stats[2].data = {16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Twelve months of at most 100 make the divisor 1200: 12 times 50 is 600, half a bar. The
    // third entry, 16 / 1200, is about 0.013 and would be lost in an integer division.
    EXPECT_FLOAT_EQ(InsightFill(stats, 0), 0.5f);
    EXPECT_FLOAT_EQ(InsightFill(stats, 1), 0.0f);
    EXPECT_FLOAT_EQ(InsightFill(stats, 2), 16.0f / 1200.0f);
    EXPECT_FLOAT_EQ(InsightFill(stats, 3), 0.0f);  // fewer entries than bars: empty bar
    EXPECT_FLOAT_EQ(InsightFill({}, 0), 0.0f);
}

// The checks run in a fixed order: current password empty, new one empty, confirmation empty, new
// one too short, then the two not matching. Each problem names the field it is shown under.
TEST(ProfileRulesTest, PasswordChecksStopAtTheFirstFailure) {
    using E = PasswordEntry;
    using M = PasswordMessage;
    struct Case {
        const char *current, *next, *confirm;
        E under;
        M message;
    };
    // Several rows fail more than one check to pin that order: "short1" with "other" is both short
    // and unmatched but reports Short. The limit lies between "short1" with six units and
    // "longer1" with seven.
    const Case cases[] = {
        {"", "", "", E::Current, M::NoPassword},
        {"", "newpass1", "newpass1", E::Current, M::NoPassword},
        {"old", "", "x", E::New, M::NoPassword},
        {"old", "short1", "", E::Confirmation, M::NoPassword},
        {"old", "short1", "short1", E::New, M::Short},
        {"old", "short1", "other", E::New, M::Short},
        {"old", "longer1", "longer2", E::Confirmation, M::Unmatched},
        {"old", "longer1", "longer1", E::None, M::None},
        // Six characters, one above U+FFFF: seven UTF-16 units pass.
        {"old", "abcde\xF0\x9F\x98\x80", "abcde\xF0\x9F\x98\x80", E::None, M::None},
        // Six two-byte characters are six units: short.
        {"old", "\xD8\xA7\xD8\xA7\xD8\xA7\xD8\xA7\xD8\xA7\xD8\xA7", "x", E::New, M::Short},
    };
    for (const Case& c : cases) {
        PasswordProblem p = CheckPasswordChange(c.current, c.next, c.confirm);
        EXPECT_EQ(p.under, c.under) << c.current << "|" << c.next << "|" << c.confirm;
        EXPECT_EQ(p.message, c.message) << c.current << "|" << c.next << "|" << c.confirm;
    }
    SignUpResponses texts;
    texts.noPasswordtext = "none";
    texts.shortPasswordtext = "short";
    texts.unmatchedPasswordtext = "unmatched";
    EXPECT_EQ(PasswordMessageText(M::Short, texts), "short");
    EXPECT_EQ(PasswordMessageText(M::None, texts), "");
}

TEST(ProfileRulesTest, ThePlaceholderPhoneIsShownButNeverSent) {
    EXPECT_EQ(PhoneShown(""), kPhonePlaceholder);
    EXPECT_EQ(PhoneShown("0501234567"), "0501234567");
    // The first argument wins when it is filled, then the second; with both empty the result is
    // empty and not the placeholder, which exists for display only.
    EXPECT_EQ(PhoneToSend("", ""), "");
    EXPECT_EQ(PhoneToSend("", "0501234567"), "0501234567");
    EXPECT_EQ(PhoneToSend("0551112222", "0501234567"), "0551112222");
    // Age 0 stands for no age and shows as empty text, which ProfileComplete then counts as a
    // missing field.
    EXPECT_EQ(AgeShown(0), "");
    EXPECT_EQ(AgeShown(31), "31");
    EXPECT_EQ(GenderOf("male"), "male");
    // An empty gender is a value of its own, while an unknown word gives no value at all.
    // ProfileComplete still refuses the empty one.
    EXPECT_EQ(GenderOf(""), "");
    EXPECT_FALSE(GenderOf("other"));
    EXPECT_TRUE(ProfileComplete("n", "31", "e", "female"));
    EXPECT_FALSE(ProfileComplete("n", "", "e", "female"));
    EXPECT_FALSE(ProfileComplete("n", "31", "e", ""));
}

TEST(ProfileRulesTest, FieldsOpenOneAtATimeAndTheDomainEditorKeepsSelectionOrder) {
    // The arguments are the open field and the tapped one; -1 means that none is open.
    EXPECT_EQ(NextOpenField(-1, 2), 2);
    EXPECT_EQ(NextOpenField(2, 2), -1);  // tapping the open field closes it
    EXPECT_EQ(NextOpenField(2, 0), 0);
    EXPECT_FLOAT_EQ(FieldHeight(1, 1, 320), 320);
    EXPECT_FLOAT_EQ(FieldHeight(0, 1, 320), kClosedFieldHeight);

    std::vector<int> selected{1, 3, 0};
    // The result tells whether anything is still selected, not whether the domain was added.
    // Removal closes the gap and an addition goes to the end: {1, 3, 0} becomes {1, 3}, then {1,
    // 3, 4}.
    EXPECT_TRUE(ToggleDomain(selected, 0));  // deselect Attention
    EXPECT_TRUE(ToggleDomain(selected, 4));  // add Speed after the kept ones
    EXPECT_EQ(selected, (std::vector<int>{1, 3, 4}));
    EXPECT_TRUE(ToggleDomain(selected, 1));
    EXPECT_TRUE(ToggleDomain(selected, 3));
    EXPECT_FALSE(ToggleDomain(selected, 4));  // none left: save disabled
    EXPECT_TRUE(selected.empty());
    EXPECT_TRUE(ToggleDomain(selected, 6));
}

TEST(StatisticsRulesTest, DescriptionByPercentAndShortLists) {
    // The pairs sit on both sides of each limit: up to 40 is index 0, 41 to 90 is index 1, and
    // from 91 on it is index 2.
    for (auto [p, index] : {std::pair{0, 0}, {40, 0}, {41, 1}, {90, 1}, {91, 2}, {100, 2}})
        EXPECT_EQ(DescriptionIndex(p), index) << p;
    const std::vector<std::string> three{"low", "mid", "high"};
    EXPECT_EQ(DescriptionFor(three, 95), "high");
    // 95 asks for index 2, which a list of two lacks, so the index is lowered to 1.
    EXPECT_EQ(DescriptionFor({"low", "mid"}, 95), "mid");  // a shorter list: its last entry
    EXPECT_EQ(DescriptionFor({"only"}, 50), "only");
    EXPECT_FALSE(DescriptionFor({}, 10));  // the card keeps its text
}

TEST(StatisticsRulesTest, MissingDomainsOrMonthsReadZero) {
    std::vector<StatisticsDomain> stats(2);
    stats[0].data = {5, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 70};
    stats[1].data = {20};
    EXPECT_EQ(MonthPercent(stats, 0, 1), 16);
    EXPECT_EQ(MonthPercent(stats, 0, 11), 70);
    EXPECT_EQ(MonthPercent(stats, 1, 0), 20);
    EXPECT_EQ(MonthPercent(stats, 1, 5), 0);  // fewer than twelve months
    EXPECT_EQ(MonthPercent(stats, 4, 0), 0);  // no entry for the domain
    // Months count from 0 to 11, so 12 is the first one out of range.
    EXPECT_EQ(MonthPercent(stats, 0, 12), 0);
    EXPECT_EQ(MonthPercent(stats, -1, 0), 0);
    EXPECT_FLOAT_EQ(PercentFill(16), 0.16f);
    EXPECT_FLOAT_EQ(PercentFill(0), 0.0f);
    // 250 percent would be 2.5 bars; the fill stops at one full bar.
    EXPECT_FLOAT_EQ(PercentFill(250), 1.0f);
    EXPECT_EQ(PercentText(16), "16%");
}

TEST(StatisticsRulesTest, OptionTextsAndCardsShown) {
    MonthNames names;
    names.january = "January";
    // The literal is split because a hex escape takes in every hex digit after it: the "c" and "e"
    // of "cembre" would otherwise join \xA9.
    names.december =
        "d\xC3\xA9"
        "cembre";  // accented letters upper-case too
    std::vector<std::string> months = MonthOptions(names);
    // Ten names are left unset, yet twelve options come back, so an option's index still matches
    // its month.
    ASSERT_EQ(months.size(), 12u);
    EXPECT_EQ(months[0], "JANUARY");
    EXPECT_EQ(months[11],
              "D\xC3\x89"
              "CEMBRE");
    std::vector<std::string> domains = DomainOptions("All domains", {"Attention", "Memory"});
    EXPECT_EQ(domains, (std::vector<std::string>{"ALL DOMAINS", "ATTENTION", "MEMORY"}));
    // The arguments are the chosen option and the card. Option 0 is "all domains" and shows the
    // cards; any other option n shows card n - 1, so option 4 shows card 3 and hides card 4.
    EXPECT_TRUE(CardShown(0, 6));
    EXPECT_TRUE(CardShown(4, 3));
    EXPECT_FALSE(CardShown(4, 4));
}

}  // namespace
}  // namespace kq::menu
