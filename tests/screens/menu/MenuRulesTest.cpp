// The games menu's rules: tile taps, the start-up wait, the training plan, domains, labels, back.
#include <gtest/gtest.h>

#include "screens/menu/MenuRules.h"

namespace kq::menu {
namespace {

// Builds a menu game from the fields the rules look at. An empty name is replaced by one made from
// the id, such as "Game 2", so a test can't use this helper to get a game with no name.
GameListData Game(int id, std::vector<int> domainIds, std::string name = "") {
    GameListData g;
    g.game_id = id;
    g.name = name.empty() ? "Game " + std::to_string(id) : name;
    // Only the domain's id is filled in; its two strings stay empty, so the expected results below
    // can't come from them.
    for (int d : domainIds) g.domains.push_back(Domain{d, "", ""});
    return g;
}

TEST(GameListCap, KeepsEachKnownGameOnceUpToTheCap) {
    GameList list;
    // Of these seven entries, 99 is unknown, the second 3 and second 5 are repeats, and 1 is the
    // fourth distinct known game, beyond the cap of 3.
    for (int id : {3, 99, 3, 5, 7, 5, 1}) list.data.push_back(Game(id, {1}));
    // Only the first entry for game 3 gets 40 domains, while its repeat keeps one. Finding 7
    // domains afterwards shows both that the list was trimmed and that the first entry was the one
    // kept.
    list.data[0].domains.resize(40);
    list.statistics.resize(100);
    auto known = [](int id) { return id != 99; };
    EXPECT_EQ(KeepKnownGames(list, known, 3, 7), 4u);
    std::vector<int> ids;
    for (const auto& g : list.data) ids.push_back(g.game_id);
    EXPECT_EQ(ids, (std::vector<int>{3, 5, 7}));
    EXPECT_EQ(list.data[0].domains.size(), 7u);
    EXPECT_EQ(list.statistics.size(), 7u);
}

TEST(TileTap, OpensOnlyOnAShortStillRelease) {
    struct Case {
        const char* what;
        // Times are in seconds and the limit is exclusive. The exact 0.2 row presses at 0.0
        // because 1.2 - 1.0 in doubles comes out slightly below 0.2 and would count as a short
        // tap.
        double press, release;
        bool moved, left, opens;
    } cases[] = {
        {"quick tap", 1.0, 1.1, false, false, true},
        {"just under 0.2 s", 1.0, 1.199, false, false, true},
        {"exactly 0.2 s is a long press", 0.0, 0.2, false, false, false},
        {"long press", 1.0, 1.6, false, false, false},
        {"drag, however quick", 1.0, 1.05, true, false, false},
        {"leave then release quickly still opens", 1.0, 1.1, false, true, true},
    };
    for (const auto& c : cases) {
        TilePress tile;
        tile.Press(c.press);
        EXPECT_TRUE(tile.needToDisable) << c.what;
        if (c.moved) tile.Move();
        if (c.left) tile.Leave();
        // Moving and leaving both clear needToDisable, but only moving cancels the tap. The flag
        // therefore can't be used to decide whether a release opens the game.
        if (c.moved || c.left) {
            EXPECT_FALSE(tile.needToDisable) << c.what;
        }
        EXPECT_EQ(tile.Release(c.release), c.opens) << c.what;
    }
}

TEST(TileTap, ReleaseWithoutPressOpensNothingAndPressesDoNotCarryOver) {
    TilePress tile;
    // The time is as small as 0.05 on purpose: a press time taken as zero would make this look
    // like a quick tap, so the tile has to know whether a press happened at all.
    EXPECT_FALSE(tile.Release(0.05));
    tile.Press(2.0);
    tile.Move();
    // The press lasted only 0.05 s, so the move alone is what blocks the opening.
    EXPECT_FALSE(tile.Release(2.05));
    tile.Press(3.0);  // a new press forgets the old drag
    EXPECT_TRUE(tile.Release(3.1));
}

// The wait depends on which flags are set, not on the order they were set in, so checking all
// eight combinations covers every order of arrival.
TEST(StartWait, EveryOrderOfTheThreeAnswersEndsTheWaitOnlyAtTheLast) {
    // Bit i set: answer i came. Failed answers set their flag just as good ones.
    for (int mask = 0; mask < 8; ++mask) {
        StartReplies r;
        r.userGeneralDone = mask & 1;
        // The masked value is 2 or 4 rather than 1 for the higher bits; conversion to bool turns
        // any nonzero value into true.
        r.userProfileDone = mask & 2;
        r.getGameListDone = mask & 4;
        EXPECT_EQ(r.AllAnswered(), mask == 7) << mask;
    }
}

TEST(TrainingPlan, TakesTheEasyListAndKeepsTheIndexInRange) {
    struct Case {
        std::vector<int> ids;
        int easyIndex;
        int current, total;
    } cases[] = {
        {{1, 4, 10}, 0, 0, 3},  {{1, 4, 10}, 2, 2, 3}, {{1, 4, 10}, 3, 3, 3},
        {{1, 4, 10}, 7, 3, 3},  // a server index past the end reads as done
        {{1, 4, 10}, -2, 0, 3}, {{}, 0, 0, 0},         {{}, 5, 0, 0},
    };
    for (const auto& c : cases) {
        Training t;
        t.easy.game_ids = c.ids;
        t.easy.easyIndex = c.easyIndex;
        // The second list is filled so that a fallback to it would show: with an empty easy list
        // the plan must stay empty rather than pick up game 99.
        t.intermediate.game_ids = {99};
        auto plan = PlanFromTraining(t);
        EXPECT_EQ(plan.gameIds, c.ids);
        // The index is clamped to 0 through the list size, both included. With three games, 7
        // becomes 3 and -2 becomes 0; with no games, 5 becomes 0.
        EXPECT_EQ(plan.current, c.current) << c.easyIndex;
        EXPECT_EQ(plan.total, c.total);
    }
}

TEST(TrainingPlan, PositionsOutsideTheListAreNothing) {
    const std::vector<int> ids = {1, 4, 10};
    EXPECT_EQ(PlanGameAt(ids, 0), 1);
    EXPECT_EQ(PlanGameAt(ids, 2), 10);
    // Position 3 is one past the last game, which is just what a finished plan of three holds as
    // its current position, so this lookup has to cope with it.
    EXPECT_EQ(PlanGameAt(ids, 3), std::nullopt);
    EXPECT_EQ(PlanGameAt(ids, -1), std::nullopt);
    EXPECT_EQ(PlanGameAt({}, 0), std::nullopt);
}

TEST(TrainingPlan, CaptionStartAndResumeFollowThePosition) {
    struct Case {
        int c, t;
        TrainingCaption caption;
        bool canStart;
        TrainingResume resume;  // with a run going on
    } cases[] = {
        {0, 3, TrainingCaption::Start, true, TrainingResume::OpenNext},
        {1, 3, TrainingCaption::Continue, true, TrainingResume::OpenNext},
        {2, 3, TrainingCaption::Continue, true, TrainingResume::OpenNext},
        {3, 3, TrainingCaption::Done, false, TrainingResume::Finished},
        {0, 0, TrainingCaption::Start, false, TrainingResume::Finished},
        {4, 3, TrainingCaption::Unchanged, false, TrainingResume::Finished},
    };
    // The 0/0 row matches both "not begun" and "all done": the caption reads Start, yet nothing
    // can be started and a resumed run is finished. At 4/3 the caption is left alone, while the
    // other two rules still treat the plan as over.
    for (const auto& k : cases) {
        EXPECT_EQ(CaptionFor(k.c, k.t), k.caption) << k.c << "/" << k.t;
        EXPECT_EQ(CanStartTraining(k.c, k.t), k.canStart) << k.c << "/" << k.t;
        EXPECT_EQ(ResumeTraining(true, k.c, k.t), k.resume) << k.c << "/" << k.t;
        // Without a run going on, the position doesn't matter.
        EXPECT_EQ(ResumeTraining(false, k.c, k.t), TrainingResume::None);
    }
}

TEST(Domains, GamesAreFilteredByServerIdInListOrder) {
    // Server ids count from 1, so 4 is Math and 1 is Attention. Game 2 has Attention second in its
    // own list and still has to match; game 3 has no domains, and game 5 has only ids that match
    // no domain.
    const std::vector<GameListData> games = {Game(1, {4, 5}), Game(2, {2, 1}), Game(3, {}),
                                             Game(4, {4}), Game(5, {0, 9})};
    auto ids = [](const std::vector<const GameListData*>& list) {
        std::vector<int> out;
        for (auto* g : list) out.push_back(g->game_id);
        return out;
    };
    EXPECT_EQ(ids(GamesOfDomain(games, DomainType::Math)), (std::vector<int>{1, 4}));
    EXPECT_EQ(ids(GamesOfDomain(games, DomainType::Attention)), (std::vector<int>{2}));
    EXPECT_EQ(ids(GamesOfDomain(games, DomainType::Flexibility)), (std::vector<int>{}));
    // This is the exact complement of the Math list: games without domains or with unknown ids
    // land here, so no game drops out of both lists.
    EXPECT_EQ(ids(GamesNotOfDomain(games, DomainType::Math)), (std::vector<int>{2, 3, 5}));
}

TEST(Domains, FirstDomainAndDomainsLineSkipWhatIsNotThere) {
    const std::vector<std::string> names = {"Attention", "Memory", "Problem solving", "Math"};
    struct Case {
        std::vector<int> ids;
        std::optional<DomainType> first;
        std::string line;
    } cases[] = {
        {{4, 1}, DomainType::Math, "Math - Attention"},
        {{2}, DomainType::Memory, "Memory"},
        {{}, std::nullopt, ""},                                      // a game without domains
        {{0, 8, 3}, DomainType::ProblemSolving, "Problem solving"},  // unknown ids skipped
        {{7, 1}, DomainType::Flexibility, "Attention"},              // a name list shorter than 7
    };
    // A name is looked up at the id minus one, so 4 reads names[3], "Math". In the {7, 1} row, 7
    // is a valid domain and comes first, but has no name here, so the line skips it without
    // leaving a stray separator.
    for (const auto& c : cases) {
        auto g = Game(1, c.ids);
        EXPECT_EQ(FirstDomainOf(g), c.first);
        EXPECT_EQ(DomainsLine(g, names), c.line);
    }
}

TEST(Domains, LookupsByIdFindTheFirstOrNothing) {
    const std::vector<GameListData> games = {Game(1, {}, "a"), Game(2, {}), Game(1, {}, "b")};
    // A fatal check, because the next line dereferences the result. Id 1 occurs twice, and the
    // name "a" proves that the earlier game wins.
    ASSERT_NE(FindGame(games, 1), nullptr);
    EXPECT_EQ(FindGame(games, 1)->name, "a");
    EXPECT_EQ(FindGame(games, 7), nullptr);
    EXPECT_EQ(FindGame({}, 1), nullptr);
}

TEST(Domains, StoredDomainsGiveChipsAndTheMarkedOne) {
    // Stored domains count from 0, unlike the server's ids: Math is 3 here and 4 in a game's
    // domain list. Mixing the two shifts every domain by one.
    EXPECT_EQ(FirstStoredDomain({3, 1}), DomainType::Math);
    EXPECT_EQ(FirstStoredDomain({}), DomainType::Attention);
    // 12 is out of range and is passed over for the next valid entry; Attention is the default
    // when the list is empty.
    EXPECT_EQ(FirstStoredDomain({12, 2}), DomainType::ProblemSolving);
    // The repeated 3 gives one chip, and -1 and 7 fall outside the range 0 to 6. Stored order is
    // kept, so Math stays ahead of Attention.
    EXPECT_EQ(ChipDomains({3, 3, -1, 7, 0}),
              (std::vector<DomainType>{DomainType::Math, DomainType::Attention}));

    const std::vector<DomainType> chips = {DomainType::Memory, DomainType::Speed};
    EXPECT_EQ(MarkedChip(chips, DomainType::Speed), DomainType::Speed);
    EXPECT_EQ(MarkedChip(chips, DomainType::Math), DomainType::Memory);  // removed by the editor
    EXPECT_EQ(MarkedChip({}, DomainType::Math), std::nullopt);
}

TEST(Labels, TrainYourTextByDomain) {
    EXPECT_EQ(TrainYourText({}, DomainType::Math), "Backend Empty");
    EXPECT_EQ(TrainYourText({"a", "m"}, DomainType::Memory), "m");
    // Texts are indexed by domain from 0. Math needs index 3, and a list of two gives the same
    // placeholder as an empty one.
    EXPECT_EQ(TrainYourText({"a", "m"}, DomainType::Math), "Backend Empty");
}

TEST(Labels, TileNamesBreakForGamesOneAndTenOnBanners) {
    struct Case {
        int id;
        const char* name;
        bool banner, rtl;
        const char* shown;
    } cases[] = {
        {1, "Fish Arithmetic", true, false, "FISH\nARITHMETIC"},
        {1, "Fish Arithmetic", true, true, "FISH\nARITHMETIC"},
        {10, "What's My Bill", true, false, "WHAT'S\nMY BILL"},
        {10, "What's My Bill", true, true, "WHAT'S MY BILL"},
        {1, "Fish Arithmetic", false, false, "FISH ARITHMETIC"},
        {4, "The Balance", true, false, "THE BALANCE"},
        {1, "Fish", true, false, "FISH"},
        {1, "café au lait", false, false, "CAFÉ AU LAIT"},
        {1, "حساب السمك", true, true, "حساب\nالسمك"},
    };
    // On banners the first space becomes a line break, for game 1 in both directions but for game
    // 10 only left to right. A name without a space stays on one line. The accented row shows that
    // capitals must work on UTF-8 letters, not just ASCII.
    for (const auto& c : cases) EXPECT_EQ(TileName(c.id, c.name, c.banner, c.rtl), c.shown);
}

TEST(Labels, PointsAreBoldWithTheWord) {
    // Whole numbers show no decimals although fractions are accepted, and the word is inserted
    // with its case unchanged.
    EXPECT_EQ(PointsText(1250, "PTS"), "<b>1250 PTS</b>");
    EXPECT_EQ(PointsText(12.5, "Punkte"), "<b>12.5 Punkte</b>");
    EXPECT_EQ(PointsText(0, "pts"), "<b>0 pts</b>");
}

TEST(GamesBackSteps, WalkBackToHome) {
    struct Case {
        const char* from;
        const char* to;
        BackEffect effect;
    } cases[] = {
        {"ToGames", "ToHome", BackEffect::ToGamesList},
        {"ToDomain", "ToGames", BackEffect::ToDomainPage},
        {"ToHome", "", BackEffect::ToHome},
        {"", "", BackEffect::Nothing},
        {"Elsewhere", "Elsewhere", BackEffect::Nothing},
    };
    for (const auto& c : cases) {
        auto step = GamesBack(c.from);
        EXPECT_EQ(step.backStatus, c.to) << c.from;
        EXPECT_EQ(step.effect, c.effect) << c.from;
    }
}

TEST(GamesBackSteps, OpeningAGamePageFromTheTabOrFromHome) {
    bool showTab = false;
    // From the games tab (opened with "ToHome"): back leads to the tab, then home.
    EXPECT_EQ(BackStatusOnGamePage("ToHome", showTab), "ToGames");
    EXPECT_FALSE(showTab);
    EXPECT_EQ(GamesBack("ToGames").backStatus, "ToHome");
    // From home (the shell cleared the status): one back step returns home.
    EXPECT_EQ(BackStatusOnGamePage("", showTab), "ToHome");
    // showTab is an output set by the call: it stayed false when a status was present and turns
    // true for the empty one.
    EXPECT_TRUE(showTab);
    EXPECT_EQ(GamesBack("ToHome").effect, BackEffect::ToHome);
    EXPECT_EQ(BackStatusOnGamePage("ToGames", showTab), "ToDomain");
}

TEST(HeaderTitles, ModesByName) {
    EXPECT_EQ(TitleModeOf("Title_Without_Back"), TitleMode::WithoutBack);
    EXPECT_EQ(TitleModeOf("Title_With_Back"), TitleMode::WithBack);
    EXPECT_EQ(TitleModeOf("DomainName"), TitleMode::DomainName);
    // Names are matched with exact case.
    EXPECT_EQ(TitleModeOf("title_with_back"), TitleMode::Unknown);
}

}  // namespace
}  // namespace kq::menu
