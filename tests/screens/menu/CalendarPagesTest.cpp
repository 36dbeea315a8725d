// The home tab's streak strip, the streak calendar and the reminders calendar against the real
// local service, on a day the app and the service share, stepped frame by frame headless.
#include <filesystem>

#include "MenuSceneFixture.h"
#include "engine/anim/LineRenderer.h"
#include "engine/core/Clock.h"
#include "engine/core/SceneManager.h"
#include "engine/kits/DeviceInfo.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/ScriptDriver.h"
#include "engine/ui/Image.h"
#include "screens/menu/CalenderHandler.h"
#include "screens/menu/DateHandler.h"
#include "screens/menu/MenuPages.h"
#include "screens/menu/StreakCalendarHandler.h"
#include "screens/menu/StreakCalendarItem.h"
#include "services/GlobalScript.h"
#include "services/ui/CommanResources.h"
#include "tests/testservice/Client.h"

namespace kq::test {
namespace {

using kq::testing::Json;

// Shared steps for the calendar tests. The app is driven through presses on named objects, while a
// second client talks to the same service as the same user, to prepare data, inject faults and
// read back what was really stored.
class CalendarPages : public MenuSceneTest {
  protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        // Registers a scene of that name with a single bare object in it, so that a switch there
        // works without the real registration screen.
        SceneManager::AddScene("0-Registration", [] { GameObject::Create("RegistrationStandIn"); });
    }
    void TearDown() override {
        // The fixed date is static and would stay in force for later tests; an empty value gives
        // the clock back its own date.
        Clock::SetToday(std::nullopt);
        RenderSystem::Shutdown();
        MenuSceneTest::TearDown();
    }
    // A signed-up user who played on `days` of June 2026 (none for an empty list); the app and the
    // service stand on `today`.
    bool Ready(const std::vector<int>& days, const std::string& today = "2026-06-27",
               int language = 1, const std::string& direction = "ltr") {
        // The order matters: signing up needs the running service, and the client below needs the
        // session that the sign-up leaves. A failure is returned, not asserted, so callers wrap
        // this in ASSERT_TRUE.
        if (!StartService() || !SignUp() || !LoadTexts(language, direction)) return false;
        client = std::make_unique<kq::testing::ServiceClient>(*service);
        // Cuts off "Bearer ", seven characters, because the client is given the bare token.
        client->token = GlobalScript::SessionToken().substr(7);
        for (int d : days) {
            char iso[16];
            // Two digits for the day, as ISO dates need: 4 becomes 2026-06-04.
            std::snprintf(iso, sizeof iso, "2026-06-%02d", d);
            if (client->PostResultOn(iso, 1, 200).status != 200) return false;
        }
        // Service and app get the same date, one after the other. If only one moved, the two would
        // disagree about the current month and the running streak.
        if (client->Raw("POST", "/test/today", Json{{"date", today}}.dump()).status != 200)
            return false;
        Clock::SetToday(ParseIsoDate(today));
        return true;
    }
    StreakCalendarHandler* Calendar() {
        // The true includes inactive objects, so the handler is found even while its panel is
        // closed.
        return GameObject::FindObjectOfType<StreakCalendarHandler>(true);
    }
    // Waits until both the global overlay and the calendar's own loader are gone. A loader that
    // doesn't exist counts as not settled, so a page that was never built fails instead of
    // passing.
    bool Settled() {
        return StepUntil(
            [&] {
                GameObject* loader = Calendar()->loader.get();
                return !overlay.loading && loader && !loader->activeSelf();
            },
            15);
    }
    // Takes a grid index, not a day: day d lies at d + firstIndex. In May 2026 firstIndex is 4, so
    // the 1st is cell 5.
    StreakCalendarItem* Cell(int i) {
        GameObject* go = FindPath("Dates/Day_" + std::to_string(i));
        return go ? go->GetComponent<StreakCalendarItem>() : nullptr;
    }
    // The lines under the grid by name, each checked to join the centres of its named days.
    std::vector<std::string> Lines() {
        std::vector<std::string> names;
        StreakCalendarHandler* h = Calendar();
        for (Transform* t : h->linesParent->children()) {
            // Lines of the month shown before can still hang under the parent after being
            // destroyed; they must not be counted.
            if (!t->gameObject()->IsAlive()) continue;
            names.push_back(t->gameObject()->name);
            int first = 0, last = 0;
            // Both day numbers must be readable from the name, since the two end cells are found
            // through them.
            EXPECT_EQ(std::sscanf(t->gameObject()->name.c_str(), "StreakLine_%d_%d", &first, &last),
                      2);
            auto* line = t->gameObject()->GetComponent<LineRenderer>();
            // The line keeps its points in its own local space, so they are converted to world
            // space before being compared with the cells.
            Vector3 a = t->TransformPoint(line->GetPosition(0));
            Vector3 b = t->TransformPoint(line->GetPosition(1));
            Vector3 ca = Cell(first + h->firstIndex)->transform()->position();
            Vector3 cb = Cell(last + h->firstIndex)->transform()->position();
            EXPECT_NEAR(a.x, ca.x, 0.5f) << names.back();
            EXPECT_NEAR(a.y, ca.y, 0.5f) << names.back();
            EXPECT_NEAR(b.x, cb.x, 0.5f) << names.back();
            EXPECT_NEAR(b.y, cb.y, 0.5f) << names.back();
            EXPECT_FLOAT_EQ(line->startWidth, 0.34f);
            EXPECT_EQ(line->numCapVertices, 50);
            EXPECT_FLOAT_EQ(line->materialColor.a, 0.5f);
        }
        return names;
    }
    // Reads one column of the history by the name of the child object. A row without that child is
    // left out, so the list comes out short and the comparison in the test fails.
    std::vector<std::string> History(const char* field) {
        std::vector<std::string> out;
        for (Transform* row : Calendar()->StreaksHistoryContent->children())
            if (row->gameObject()->IsAlive())
                if (Transform* t = row->Find(field))
                    out.push_back(t->gameObject()->GetComponent<Text>()->text());
        return out;
    }
    // Days of the shown month whose circle shows.
    std::vector<int> Circled() {
        std::vector<int> out;
        StreakCalendarHandler* h = Calendar();
        // 42 cells are six weeks of seven days.
        for (int i = 0; i < 42; ++i) {
            StreakCalendarItem* c = Cell(i);
            // A circle is hidden by its alpha while the object stays, so the colour is tested and
            // not the active state.
            if (c && c->gameObject()->activeSelf() && c->roundImg->color.a > 0)
                out.push_back(i - h->firstIndex);
        }
        return out;
    }
    std::string Shoot(const std::string& name) {
        return MenuSceneTest::Shoot("menu-screenshots", name);
    }
    // The reminders page, opened on the settings tab as its reminders row opens it.
    CalenderHandler* OpenReminders() {
        // The tab is pressed only if its page isn't showing yet, so this helper also works for a
        // second opening within the same menu.
        if (!ActiveObject("SettingsPage")) {
            Press(Find("BottomSettings"), 0.05);
            StepUntil([&] { return !overlay.loading; });
        }
        OpenRemindersPage();
        StepFrames(30);
        return GameObject::FindObjectOfType<CalenderHandler>();
    }
    void TapReminderDay(int day) {
        CalenderHandler* h = GameObject::FindObjectOfType<CalenderHandler>();
        // The same shift as in the streak grid: with firstIndex 3 in January 2027, day 3 is cell
        // 6.
        Press(FindPath("ReminderDates/ReminderDay_" + std::to_string(day + h->firstIndex)), 0.05);
    }
    // Days of the shown month marked as chosen.
    std::vector<int> ChosenDays() {
        // The result is in grid order, so the order in which the days were tapped doesn't matter
        // to the callers.
        CalenderHandler* h = GameObject::FindObjectOfType<CalenderHandler>();
        std::vector<int> out;
        for (int i = 0; i < 42; ++i) {
            GameObject* cell = FindPath("ReminderDates/ReminderDay_" + std::to_string(i));
            auto* date = cell ? cell->GetComponent<DateHandler>() : nullptr;
            if (date && cell->activeSelf() && date->selected->activeSelf())
                out.push_back(i - h->firstIndex);
        }
        return out;
    }
    // The reminders the service keeps for the user.
    Json ServiceReminders() { return client->Get("user").json["reminders"]; }
    // Made by Ready, so it is null until that has run.
    std::unique_ptr<kq::testing::ServiceClient> client;
};

// Three runs with gaps between them: 4 to 16 (13 days), 20 to 23 (4 days) and 26 to 27 (2 days),
// one for each streak level.
const std::vector<int> kJunePlays = {4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                     14, 15, 16, 20, 21, 22, 23, 26, 27};

TEST_F(CalendarPages, StreakStripAndMonthShowTheRunsOfPlayDays) {
    ASSERT_TRUE(Ready(kJunePlays));
    Headless();
    ASSERT_TRUE(OpenMenu());
    // This week, Sunday 21 to Saturday 27: the days played on their circle.
    for (int i = 0; i < 7; ++i) {
        GameObject* day = FindPath("StreakDays/Day" + std::to_string(i));
        ASSERT_NE(day, nullptr);
        EXPECT_EQ(day->transform()->Find("date")->gameObject()->GetComponent<Text>()->text(),
                  std::to_string(21 + i));
        // Indices 3 and 4 are the 24th and 25th, the gap between the last two runs.
        const bool played = i != 3 && i != 4;
        EXPECT_EQ(day->GetComponent<Image>()->enabled(), played) << 21 + i;
    }
    EXPECT_EQ(TextOf("MonthAndYear"), "JUN, 2026");  // the short month names of the settings texts
    EXPECT_EQ(TextOf("ViewAllButton/Text"),
              GlobalScript::app_Translation->mainMenuPanels.homePanel.viewAllBtn_Text);
    Shoot("streak-strip-en.png");

    Press(Find("ViewAllButton"), 0.05);
    ASSERT_TRUE(Settled());
    StreakCalendarHandler* h = Calendar();
    EXPECT_TRUE(h->gameObject()->activeInHierarchy());
    EXPECT_EQ(h->firstIndex, 0);  // June 2026 starts on a Monday
    EXPECT_EQ(TextOf("StreakCalendarPanel/Body/CalendarCard/MonthAndYear"), "JUNE, 2026");
    EXPECT_EQ(TextOf("StreakHistoryMonthYear"), "JUNE, 2026");
    // A line can't cross from one week's row to the next, so the run from 4 to 16 is cut after
    // Saturday 6 and Saturday 13. The 20th is alone in its row and gets no line.
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"StreakLine_4_6", "StreakLine_7_13", "StreakLine_14_16",
                                        "StreakLine_21_23", "StreakLine_26_27"}));
    // The ends of each run keep their circle in its colour, the days between lose it; the
    // Saturday 20 that starts a run is coloured but not joined.
    EXPECT_EQ(Circled(), (std::vector<int>{4, 16, 20, 23, 26, 27}));
    const CommanResources* res = CommanResources::Instance.get();
    // The colour follows the length of the run: 13 days are hot, 4 are fair and 2 are low.
    EXPECT_EQ(Cell(4)->roundImg->color, res->hotStreakColor);
    EXPECT_EQ(Cell(20)->roundImg->color, res->fairStreakColor);
    EXPECT_EQ(Cell(27)->roundImg->color, res->lowStreakColor);
    EXPECT_EQ(Cell(5)->numText->color, res->streckCalendarDayDefaultColor);
    EXPECT_EQ(Cell(4)->numText->text(), "04");
    // The history shows whole runs, so the three pieces of the first one are a single entry and
    // the 20th belongs to its run.
    EXPECT_EQ(History("Date"), (std::vector<std::string>{"4-16 JUNE, 2026", "20-23 JUNE, 2026",
                                                         "26-27 JUNE, 2026"}));
    EXPECT_EQ(History("Days"),
              (std::vector<std::string>{"13 days in a row", "4 days in a row", "2 days in a row"}));
    EXPECT_EQ(History("Streak"), (std::vector<std::string>{"Hot", "Fair", "Low"}));
    Shoot("streak-calendar-en.png");

    // May 2026 starts on a Friday: no plays, no history, every day plain.
    Press(Find("PreviousMonth"), 0.05);
    // The loader must show straight after the press; otherwise Settled would be satisfied at once
    // by the state of the old month.
    EXPECT_TRUE(h->loader->activeSelf());
    ASSERT_TRUE(Settled());
    EXPECT_EQ(h->firstIndex, 4);
    EXPECT_EQ(TextOf("StreakCalendarPanel/Body/CalendarCard/MonthAndYear"), "MAY, 2026");
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(Circled().empty());
    EXPECT_TRUE(History("Date").empty());
    EXPECT_FALSE(Cell(4)->gameObject()->activeSelf());
    EXPECT_EQ(Cell(5)->numText->text(), "01");
    // The last day of May is cell 4 + 31 = 35, and the cell after it is switched off.
    EXPECT_EQ(Cell(35)->numText->text(), "31");
    EXPECT_FALSE(Cell(36)->gameObject()->activeSelf());

    Press(Find("NextMonth"), 0.05);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Lines().size(), 5u);
    EXPECT_EQ(History("Date").size(), 3u);
    // June is asked for twice, on opening and on coming back: each visit fetches the month anew.
    EXPECT_EQ(ServiceRequests("get-game-play-dates/2026/6"), 2);
    EXPECT_EQ(ServiceRequests("get-game-play-dates/2026/5"), 1);
}

TEST_F(CalendarPages, StreakAnswerForAMonthNoLongerShownIsDropped) {
    ASSERT_TRUE(Ready({10, 11, 12}));
    ASSERT_TRUE(OpenMenu());
    // June's answer comes late; the user steps back to May before it arrives.
    ASSERT_EQ(client->SetFault({{"route", "get-game-play-dates"}, {"delay_ms", 1500}, {"times", 1}})
                  .status,
              200);
    Press(Find("ViewAllButton"), 0.05);
    // Pressed without waiting for June to settle; that overlap is what this test is about.
    Press(Find("PreviousMonth"), 0.05);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(TextOf("StreakCalendarPanel/Body/CalendarCard/MonthAndYear"), "MAY, 2026");
    ASSERT_TRUE(StepUntil([&] { return ServiceRequests("get-game-play-dates/2026/6") == 1; }));
    StepFrames(120);
    StepUntil([] { return false; }, 2.0);  // June's answer has come and gone
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(Circled().empty());
    EXPECT_TRUE(History("Date").empty());
}

TEST_F(CalendarPages, StreakMonthsFailedOrUnreadableLeaveThePlainDays) {
    ASSERT_TRUE(Ready({10, 11, 12}));
    ASSERT_TRUE(OpenMenu());
    Press(Find("ViewAllButton"), 0.05);
    ASSERT_TRUE(Settled());
    // The starting point to come back to: 10 to 12 June lie in one week, so they give exactly one
    // line.
    ASSERT_EQ(Lines(), std::vector<std::string>{"StreakLine_10_12"});
    struct Case {
        Json fault;
    };
    const Case cases[] = {
        {{{"route", "get-game-play-dates"}, {"malformed", true}, {"times", 1}}},
        {{{"route", "get-game-play-dates"}, {"status", 500}, {"times", 1}}},
        {{{"route", "get-game-play-dates"},
          {"status", 200},
          {"body", R"({"status":"error","message":"No dates"})"},
          {"times", 1}}},
        // A run whose dates lie in another month marks no cell of this one.
        {{{"route", "get-game-play-dates"},
          {"status", 200},
          {"body", R"({"status":"success","data":{"dates":["2026-05-10","2026-06-xx",""],)"
                   R"("consecutive":[{"date1":"2026-05-10","date2":"2026-05-12",)"
                   R"("streakType":"hot"}]}})"},
          {"times", 1}}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(client->SetFault(c.fault).status, 200);
        // This month's request uses up the one-time fault, so the step back is answered normally
        // and June's line must be there again.
        Press(Find("NextMonth"), 0.05);
        ASSERT_TRUE(Settled()) << c.fault.dump();
        EXPECT_TRUE(Lines().empty()) << c.fault.dump();
        EXPECT_TRUE(Circled().empty()) << c.fault.dump();
        Press(Find("PreviousMonth"), 0.05);
        ASSERT_TRUE(Settled());
        EXPECT_EQ(Lines().size(), 1u);
    }
    // None of these failures is reported to the user; the plain month is the whole reaction.
    EXPECT_TRUE(overlay.errors.empty());
}

TEST_F(CalendarPages, StreakCalendarInArabicReadsFromTheRight) {
    ASSERT_TRUE(Ready(kJunePlays, "2026-06-27", 2, "rtl"));
    Headless();
    ASSERT_TRUE(OpenMenu());
    Shoot("streak-strip-ar.png");
    Press(Find("ViewAllButton"), 0.05);
    ASSERT_TRUE(Settled());
    // Lines also compares each end with its cell, so this covers the mirrored grid as well as the
    // number of lines.
    EXPECT_EQ(Lines().size(), 5u);
    // Sunday on the right: day 7 (a Sunday) lies right of day 8.
    EXPECT_GT(Cell(7)->transform()->position().x, Cell(8)->transform()->position().x);
    EXPECT_EQ(History("Date").size(), 3u);
    Shoot("streak-calendar-ar.png");
}

TEST_F(CalendarPages, RemindersAreSavedWithTheirTimeAndShownAgainAfterANewStart) {
    ASSERT_TRUE(Ready({}, "2026-12-27"));
    Headless();
    ASSERT_TRUE(OpenMenu());
    CalenderHandler* h = OpenReminders();
    ASSERT_NE(h, nullptr);
    // No stored time: the pickers rest on 12, 00 and AM, read without a selection report.
    EXPECT_EQ(h->hoursSimpleScrollSnap->SelectedPanel(), 11);
    EXPECT_EQ(h->minutesSimpleScrollSnap->SelectedPanel(), 0);
    EXPECT_EQ(h->am_PmSimpleScrollSnap->SelectedPanel(), 0);
    EXPECT_EQ(h->hours + "-" + h->minutes + "-" + h->am_pm, "12-00-AM");
    EXPECT_EQ(h->firstIndex, 0);  // December 2026 starts on a Tuesday
    EXPECT_EQ(TextOf("RemindersMonthAndYear"), "DECEMBER, 2026");

    // The later day is tapped first, to show that the stored list is ordered by date and not by
    // tap.
    TapReminderDay(28);
    TapReminderDay(5);
    EXPECT_EQ(ChosenDays(), (std::vector<int>{5, 28}));
    Press(Find("RemindersNextMonth"), 0.05);
    EXPECT_EQ(h->firstIndex, 3);  // January 2027 starts on a Friday
    TapReminderDay(3);
    TapReminderDay(9);
    TapReminderDay(9);  // a second tap takes it back
    EXPECT_EQ(ChosenDays(), std::vector<int>{3});
    // The order is by calendar, across the turn of the year. Sorted as text, 03-01-2027 would come
    // first.
    EXPECT_EQ(h->selectedDates,
              (std::vector<std::string>{"05-12-2026", "28-12-2026", "03-01-2027"}));
    Shoot("reminders-en.png");
    Press(Find("SaveRemindersButton"), 0.05);
    ASSERT_TRUE(StepUntil([&] { return !overlay.loading; }));
    EXPECT_EQ(overlay.opened, 2);  // the menu's start, then the save
    EXPECT_TRUE(overlay.errors.empty());
    Json saved = ServiceReminders();
    EXPECT_EQ(saved["time"], "12-00-AM");
    EXPECT_EQ(saved["time_zone"], kits::LocalTimeZoneName());
    EXPECT_EQ(saved["dates"], Json::parse(R"(["05-12-2026", "28-12-2026", "03-01-2027"])"));
    // The app's own copy of the profile must follow the save too, not just the service.
    EXPECT_EQ(GlobalScript::profileData.reminders.dates, h->selectedDates);
    EXPECT_FALSE(TextOf("RemindersStatus").empty());

    // A new start of the menu reads them from the service and marks them again.
    ASSERT_TRUE(OpenMenu());
    // The handler is looked up again because the menu has been built anew; the old pointer belongs
    // to the previous page.
    h = OpenReminders();
    EXPECT_EQ(ChosenDays(), (std::vector<int>{5, 28}));
    Press(Find("RemindersNextMonth"), 0.05);
    EXPECT_EQ(ChosenDays(), std::vector<int>{3});

    // Pickers sent to 7, 30 and PM.
    h->hoursSimpleScrollSnap->GoToPanel(6);
    h->minutesSimpleScrollSnap->GoToPanel(30);
    h->am_PmSimpleScrollSnap->GoToPanel(1);
    // The pickers need frames to scroll to their new panels before the save reads the time.
    StepFrames(60);
    Press(Find("SaveRemindersButton"), 0.05);
    ASSERT_TRUE(StepUntil([&] { return !overlay.loading; }));
    EXPECT_EQ(ServiceReminders()["time"], "7-30-PM");

    // The stored time puts the pickers there at the next opening.
    FindPath("RemindersPanel")->SetActive(false);  // the header's back step
    h = OpenReminders();
    EXPECT_EQ(h->hoursSimpleScrollSnap->SelectedPanel(), 6);
    EXPECT_EQ(h->minutesSimpleScrollSnap->SelectedPanel(), 30);
    EXPECT_EQ(h->am_PmSimpleScrollSnap->SelectedPanel(), 1);
}

// A save can fail in several ways, and after each one three things must hold: the service keeps
// its old reminders, the profile keeps its old dates, and the new choice is still marked.
TEST_F(CalendarPages, RemindersNotSavedKeepThePreviousOnesAndTheChoiceOnScreen) {
    ASSERT_TRUE(Ready({}, "2026-12-27"));
    // Stored before the menu opens, so the page starts from reminders that came from the service.
    ASSERT_EQ(client
                  ->PostJson("notification-reminder",
                             {{"time", "9-15-AM"}, {"time_zone", "UTC"}, {"dates", {"01-12-2026"}}})
                  .status,
              200);
    ASSERT_TRUE(OpenMenu());
    CalenderHandler* h = OpenReminders();
    EXPECT_EQ(h->hours + "-" + h->minutes + "-" + h->am_pm, "9-15-AM");
    EXPECT_EQ(ChosenDays(), std::vector<int>{1});
    TapReminderDay(20);
    // Read after the tap: choosing a day changes only the screen, and this is the state that each
    // failed save must leave in place.
    const Json before = ServiceReminders();
    // A server error, an unreadable answer, a refusal with a message, and a 200 whose status field
    // doesn't say success. The last one shows that the HTTP code alone must not count as saved.
    const std::vector<Json> faults = {
        {{"route", "notification-reminder"}, {"status", 500}, {"times", 1}},
        {{"route", "notification-reminder"}, {"malformed", true}, {"times", 1}},
        {{"route", "notification-reminder"},
         {"status", 422},
         {"body", R"({"status":"error","message":"The reminder was not saved."})"},
         {"times", 1}},
        {{"route", "notification-reminder"},
         {"status", 200},
         {"body", R"({"status":"failed","message":"Try later"})"},
         {"times", 1}},
    };
    for (const Json& fault : faults) {
        // Emptied for each fault, so that exactly one error per failed save can be required.
        overlay.errors.clear();
        ASSERT_EQ(client->SetFault(fault).status, 200);
        Press(Find("SaveRemindersButton"), 0.05);
        ASSERT_TRUE(StepUntil([&] { return !overlay.loading; })) << fault.dump();
        ASSERT_EQ(overlay.errors.size(), 1u) << fault.dump();
        EXPECT_EQ(overlay.errors[0].first, "ERROR");
        EXPECT_EQ(GlobalScript::profileData.reminders.dates, std::vector<std::string>{"01-12-2026"})
            << fault.dump();
        EXPECT_EQ(ServiceReminders(), before);
        EXPECT_EQ(ChosenDays(), (std::vector<int>{1, 20}));
    }
    // Nothing was lost: the same choice saves once the service takes it.
    overlay.errors.clear();
    Press(Find("SaveRemindersButton"), 0.05);
    ASSERT_TRUE(StepUntil([&] { return !overlay.loading; }));
    EXPECT_TRUE(overlay.errors.empty());
    EXPECT_EQ(ServiceReminders()["dates"], Json::parse(R"(["01-12-2026", "20-12-2026"])"));
    // The pickers were not touched, so the time goes back to the service just as it came.
    EXPECT_EQ(ServiceReminders()["time"], "9-15-AM");
}

// Tapping goes through the cell index, so the right day must be chosen even though the columns are
// mirrored.
TEST_F(CalendarPages, RemindersInArabic) {
    ASSERT_TRUE(Ready({}, "2026-12-27", 2, "rtl"));
    Headless();
    ASSERT_TRUE(OpenMenu());
    OpenReminders();
    TapReminderDay(5);
    EXPECT_EQ(ChosenDays(), std::vector<int>{5});
    // Monday on the right: Monday 7 lies right of Tuesday 8.
    EXPECT_GT(FindPath("ReminderDates/ReminderDay_7")->transform()->position().x,
              FindPath("ReminderDates/ReminderDay_8")->transform()->position().x);
    Shoot("reminders-ar.png");
}

}  // namespace
}  // namespace kq::test
