// The settings-area routes against the real service: the home strip's week across a month's
// start, the refused account deletion, the FAQ seed's long question.
#include <gtest/gtest.h>

#include "tests/testservice/Client.h"

namespace kq::testing {
namespace {

class MenuSettingsTest : public SharedServiceTest<MenuSettingsTest> {};

std::vector<std::string> Dates(const Json& calendar) {
    return calendar["data"]["dates"].get<std::vector<std::string>>();
}

TEST_F(MenuSettingsTest, TheCurrentWeekKeepsItsDaysOfThePreviousMonth) {
    ServiceClient c(*service_);
    ASSERT_EQ(c.SignUp("Week", "week@example.com", "longpassword").status, 200);
    // Thursday 2 July 2026: its week starts on Sunday 28 June. Saturday 27 is last week.
    for (const char* day : {"2026-06-27", "2026-06-28", "2026-06-30", "2026-07-01"})
        ASSERT_EQ(c.PostResultOn(day, 1, 10).status, 200) << day;
    c.Raw("POST", "/test/today", Json{{"date", "2026-07-02"}}.dump());
    Json july = c.Post("user-general-settings/2026/7?language_id=1&country_code=UAE").json;
    EXPECT_EQ(Dates(july["gamePlayDates"]),
              (std::vector<std::string>{"2026-06-28", "2026-06-30", "2026-07-01"}));
    // The runs stay the month's: 1 July alone is no run, 30 June is not July's.
    EXPECT_TRUE(july["gamePlayDates"]["data"]["consecutive"].empty());
    // Another month than today's, and the month calendar, stay per month.
    Json june = c.Post("user-general-settings/2026/6?language_id=1&country_code=UAE").json;
    EXPECT_EQ(Dates(june["gamePlayDates"]),
              (std::vector<std::string>{"2026-06-27", "2026-06-28", "2026-06-30"}));
    EXPECT_EQ(Dates(c.Get("get-game-play-dates/2026/7?language_id=1").json),
              (std::vector<std::string>{"2026-07-01"}));
    // On a Sunday the week is the month's alone.
    c.Raw("POST", "/test/today", Json{{"date", "2026-06-28"}}.dump());
    EXPECT_EQ(Dates(c.Post("user-general-settings/2026/6?language_id=1").json["gamePlayDates"]),
              (std::vector<std::string>{"2026-06-27", "2026-06-28", "2026-06-30"}));
    c.Raw("POST", "/test/today", Json{{"date", ""}}.dump());
}

TEST_F(MenuSettingsTest, AnOverlongReasonRefusesTheDeletionAndKeepsTheAccount) {
    ServiceClient c(*service_);
    ASSERT_EQ(c.SignUp("Staying", "staying@example.com", "longpassword").status, 200);
    auto stats = [&] { return c.Raw("GET", "/test/stats").json["data"]; };
    Json before = stats();
    Answer refused = c.PostJson("delete-user-account-and-feedback",
                                {{"leaving_feedback", std::string(2001, 'x')}});
    EXPECT_EQ(refused.status, 422);
    EXPECT_NE(refused.json["status"], "success");
    EXPECT_FALSE(refused.json["message"].get<std::string>().empty()) << refused.body;
    EXPECT_EQ(stats(), before);
    EXPECT_EQ(c.Get("user?language_id=1").status, 200);
    // The limit counts characters: 2000 Arabic letters (4000 bytes) are accepted.
    std::string arabic;
    for (int i = 0; i < 2000; ++i) arabic += "\xD8\xA8";
    Answer gone = c.PostJson("delete-user-account-and-feedback", {{"leaving_feedback", arabic}});
    EXPECT_EQ(gone.status, 200) << gone.body;
    EXPECT_EQ(stats()["users"], before["users"].get<int>() - 1);
}

TEST_F(MenuSettingsTest, TheFaqHoldsALongQuestionAndAnAnswerOfTwoLinesInEachLanguage) {
    ServiceClient c(*service_);
    ASSERT_EQ(c.SignUp("Faq", "faq@example.com", "longpassword").status, 200);
    for (int language : {1, 2}) {
        Json faqs = c.Post("user-general-settings/2026/6?language_id=" + std::to_string(language))
                        .json["faqs"]["data"];
        ASSERT_EQ(faqs.size(), 7u) << language;
        size_t longest = 0;
        bool twoLines = false;
        for (const auto& faq : faqs) {
            longest = std::max(longest, faq["question"].get<std::string>().size());
            twoLines |= faq["answer"].get<std::string>().find("\r\n") != std::string::npos;
        }
        EXPECT_GT(longest, 100u) << language;  // bytes: twice the seed's other questions
        EXPECT_TRUE(twoLines) << language;
    }
}

}  // namespace
}  // namespace kq::testing
