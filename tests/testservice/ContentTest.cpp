// The seed content as the app reads it: every screen text and game text present and readable in
// both languages, the language and country lists, legal texts, the game list and its pictures.
#include <gtest/gtest.h>

#include "engine/net/Picture.h"

#include <set>

#include "services/records/ServerRecords.h"
#include "tests/testservice/Client.h"

namespace kq::testing {
namespace {

// Reads the seed content over HTTP, parses each answer into the app's own record types and walks
// those records for texts left blank. FindBlank does the walk by recursion through records and
// lists down to single texts; the tests add counts, statuses and picture checks around it. The
// suite runs once with language id 1 and once with 2, which Lang() puts into the request queries.
// Sign-up addresses carry that id too, so the two runs of a test ask for different accounts.
template <class T>
struct IsVector : std::false_type {};
// Matches std::vector with its default allocator only. FindBlank passes over any other container
// unless it counts as a record.
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// Collects the path of every text that is empty or still a record's placeholder default.
template <class T>
void FindBlank(const T& value, const std::string& path, std::vector<std::string>& blank) {
    // The branch is picked at compile time from the type. A value that is neither text, vector nor
    // record matches no branch and is passed over, so the walk reports nothing about it.
    if constexpr (std::is_same_v<T, std::string>) {
        // The whole text is compared, so a sentence that merely contains one of the placeholders
        // passes.
        if (value.empty() || value == "Backend Empty" || value == "Backend Entry")
            blank.push_back(path);
    } else if constexpr (IsVector<T>::value) {
        // An empty list counts as blank, because the loop below would find nothing in it to
        // report. It shows with bare brackets, as "eula[]", while a blank inside an element shows
        // its index, as in "eula[0]".
        if (value.empty()) blank.push_back(path + "[]");
        for (size_t i = 0; i < value.size(); ++i)
            FindBlank(value[i], path + "[" + std::to_string(i) + "]", blank);
    } else if constexpr (kq::json::Record<T>) {
        // The cast drops const for the call only: the callback takes each field as const, so the
        // walk changes nothing. Field names are joined by dots, which gives paths such as
        // "GamesTransData.games.gameInfo.the_15".
        kq::json::VisitFields(const_cast<T&>(value), [&](const char* name, const auto& field) {
            FindBlank(field, path + "." + name, blank);
        });
    }
}

class ContentTest : public SharedServiceTest<ContentTest, ::testing::TestWithParam<int>> {
  protected:
    // Starts the query with "?", so it goes directly after the route and further parameters follow
    // with "&", as in "get-game-translate?language_id=2&game_id=5".
    std::string Lang() const { return "?language_id=" + std::to_string(GetParam()); }
};

TEST_P(ContentTest, EveryScreenTextIsPresentAndNotEmpty) {
    ServiceClient c(*service_);
    Answer a = c.Get("get-app-translate" + Lang());
    ASSERT_EQ(a.status, 200);
    AppTranslation texts;
    ASSERT_TRUE(kq::json::FromJson(a.body, texts));
    std::vector<std::string> blank;
    FindBlank(texts, "AppTranslation", blank);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(blank.empty()) << blank.size() << " blank, first " << blank.front();
    const auto& home = texts.mainMenuPanels.homePanel;
    EXPECT_EQ(home.gameType.size(), 7u);
    EXPECT_EQ(home.streak.size(), 3u);
    EXPECT_EQ(texts.mainMenuPanels.week.size(), 7u);
    EXPECT_EQ(texts.mainMenuPanels.gamesPanel.trainingGames.size(), 7u);
    EXPECT_EQ(texts.status, "success");
    // The version inside the texts must equal the one get-version reports for the same query;
    // otherwise a client comparing the two would take fresh texts for outdated ones.
    Answer version = c.Post("get-version" + Lang());
    EXPECT_EQ(version.json["version"], texts.version);
}

TEST_P(ContentTest, EveryGameTextOfEveryGameIsPresent) {
    ServiceClient c(*service_);
    GameList list;
    ASSERT_EQ(
        c.SignUp("Reader", "reader" + std::to_string(GetParam()) + "@example.com", "longpassword")
            .status,
        200);
    ASSERT_TRUE(kq::json::FromJson(c.Get("game-list" + Lang()).body, list));
    ASSERT_GE(list.data.size(), 24u);
    // The set drops repeated ids. The list may hold more games than kGameInfoKeys but must cover
    // each of its keys; the texts are then checked for each listed game, not just for those keys.
    std::set<int> ids;
    for (const auto& game : list.data) ids.insert(game.game_id);
    for (const GameInfoKey& key : kGameInfoKeys) EXPECT_TRUE(ids.count(key.gameId)) << key.name;
    for (int id : ids) {
        Answer a = c.Get("get-game-translate" + Lang() + "&game_id=" + std::to_string(id));
        ASSERT_EQ(a.status, 200) << id;
        GamesTransData texts;
        ASSERT_TRUE(kq::json::FromJson(a.body, texts));
        std::vector<std::string> blank;
        FindBlank(texts, "GamesTransData", blank);
        // Blank on purpose: the Arabic operation words of calculation search carry their own
        // article, so the instruction's article is empty there.
        if (GetParam() == 2) std::erase(blank, std::string("GamesTransData.games.gameInfo.the_15"));
        EXPECT_TRUE(blank.empty())
            << "game " << id << ": " << blank.size() << " blank, first " << blank.front();
        EXPECT_EQ(texts.status, "success");
        Answer version = c.Post("get-version" + Lang() + "&game_id=" + std::to_string(id));
        EXPECT_EQ(version.json["version"], texts.version);
    }
    EXPECT_EQ(c.Get("get-game-translate" + Lang() + "&game_id=77").status, 422);
}

TEST_P(ContentTest, GameListDomainsAndPictures) {
    ServiceClient c(*service_);
    ASSERT_EQ(
        c.SignUp("Lister", "lister" + std::to_string(GetParam()) + "@example.com", "longpassword")
            .status,
        200);
    GameList list;
    ASSERT_TRUE(kq::json::FromJson(c.Get("game-list" + Lang()).body, list));
    EXPECT_EQ(list.status, "success");
    // This account has posted no results, yet the shape is complete: seven series of twelve values
    // each.
    ASSERT_EQ(list.statistics.size(), 7u);
    ASSERT_EQ(list.domains.size(), 7u);
    for (const auto& s : list.statistics) EXPECT_EQ(s.data.size(), 12u);
    for (const auto& d : list.domains) EXPECT_EQ(d.description.size(), 3u);
    std::set<std::string> pictures;
    for (const auto& game : list.data) {
        EXPECT_FALSE(game.name.empty());
        ASSERT_FALSE(game.domains.empty()) << game.game_id;
        for (const auto& d : game.domains) {
            EXPECT_GE(d.id, 1);
            EXPECT_LE(d.id, 7);
            EXPECT_FALSE(d.name.empty());
        }
        // Games may share a picture; the set makes the loop below fetch each address once.
        pictures.insert(game.image);
    }
    for (const std::string& url : pictures) {
        // The list gives a full address and Raw wants the path, so everything before "/media/" is
        // cut off. An address without that part makes substr throw, which fails the test.
        Answer png = c.Raw("GET", url.substr(url.find("/media/")));
        ASSERT_EQ(png.status, 200) << url;
        // These eight bytes are the PNG signature, so a text page answered with status 200 would
        // not pass.
        EXPECT_EQ(png.body.substr(0, 8), "\x89PNG\r\n\x1a\n");
    }
    EXPECT_EQ(c.Raw("GET", "/media/game-x.png").status, 404);
    // "%2F" is an encoded slash: the request must not step out of the avatars folder to the
    // database file.
    EXPECT_EQ(c.Raw("GET", "/media/avatars/..%2Fservice.sqlite").status, 404);
    // The built-in avatars are the seed content's drawings, drawn at 256 pixels; past the last
    // drawing they start again.
    auto decoded = [&](const std::string& path) {
        // The lambda returns a value, which rules out ASSERT_ macros inside it; after a failed
        // check it still returns the body and whatever was decoded.
        RgbaImage image;
        std::string error;
        Answer png = c.Raw("GET", path);
        EXPECT_EQ(png.status, 200) << path;
        EXPECT_TRUE(DecodeImage(png.body, image, error)) << path << ": " << error;
        return std::pair{png.body, image};
    };
    const auto [first, firstImage] = decoded("/media/avatar-0.png");
    EXPECT_EQ(firstImage.width, 256);
    EXPECT_EQ(firstImage.height, 256);
    EXPECT_NE(decoded("/media/avatar-1.png").first, first);
    // The bytes of index 12 equal those of index 0, which holds only while the number of drawings
    // divides 12. Adding a drawing means choosing another index here.
    EXPECT_EQ(decoded("/media/avatar-12.png").first, first);
}

TEST_P(ContentTest, LanguagesCountriesAndLegalTexts) {
    ServiceClient c(*service_);
    AvailableKivoLanguages languages;
    ASSERT_TRUE(kq::json::FromJson(c.Get("get-languages").body, languages));
    ASSERT_EQ(languages.data.size(), 2u);
    EXPECT_EQ(languages.data[0].direction, "ltr");
    EXPECT_EQ(languages.data[1].direction, "rtl");
    // This list collects blanks for the whole test and is not cleared between checks, so an early
    // blank fails the later checks as well. The prefix of its path tells which answer it came
    // from.
    std::vector<std::string> blank;
    FindBlank(languages, "languages", blank);
    EXPECT_TRUE(blank.empty()) << blank.front();

    AvailableKivoCountries countries;
    ASSERT_TRUE(kq::json::FromJson(c.Post("global-countries" + Lang()).body, countries));
    ASSERT_GE(countries.data.size(), 2u);
    EXPECT_EQ(countries.data[0].country_code, "UAE");
    FindBlank(countries, "countries", blank);
    EXPECT_TRUE(blank.empty()) << blank.front();

    std::vector<EULAData> eula;
    std::vector<PrivacyPolicyData> privacy;
    std::vector<std::string> terms;
    Answer e = c.Post("get-eula-terms" + Lang());
    // This route answers with a bare list, without a record around it that carries a status.
    ASSERT_TRUE(e.json.is_array());
    ASSERT_TRUE(kq::json::FromJson(e.body, eula));
    ASSERT_TRUE(kq::json::FromJson(c.Post("get-privacy-policy-duplicated" + Lang()).body, privacy));
    ASSERT_TRUE(kq::json::FromJson(c.Post("get-terms-conditions-duplicated" + Lang()).body, terms));
    FindBlank(eula, "eula", blank);
    FindBlank(privacy, "privacy", blank);
    FindBlank(terms, "terms", blank);
    EXPECT_TRUE(blank.empty()) << blank.front();
}

TEST_P(ContentTest, GeneralDataCarriesPrizesFaqAndAbout) {
    ServiceClient c(*service_);
    ASSERT_EQ(
        c.SignUp("General", "general" + std::to_string(GetParam()) + "@example.com", "longpassword")
            .status,
        200);
    UserGeneral general;
    ASSERT_TRUE(kq::json::FromJson(
        c.Post("user-general-settings/2024/6" + Lang() + "&country_code=UAE").body, general));
    EXPECT_EQ(general.Prizes.status, "success");
    ASSERT_GE(general.Prizes.prizes.size(), 3u);
    std::set<std::string> prizePictures;
    for (const auto& p : general.Prizes.prizes) {
        Answer png = c.Raw("GET", p.image.substr(p.image.find("/media/")));
        EXPECT_EQ(png.status, 200) << p.image;
        // Each prize its own drawing of the seed content, at 256 pixels.
        RgbaImage image;
        std::string error;
        EXPECT_TRUE(DecodeImage(png.body, image, error)) << p.image << ": " << error;
        EXPECT_EQ(image.width, 256) << p.image;
        prizePictures.insert(png.body);
    }
    // The set holds the picture bytes, not the addresses: two prizes with different addresses but
    // the same drawing would leave it one short.
    EXPECT_EQ(prizePictures.size(), general.Prizes.prizes.size());
    EXPECT_FALSE(general.faqs.data.empty());
    EXPECT_FALSE(general.aboutApp.empty());
    std::vector<std::string> blank;
    FindBlank(general.faqs, "faqs", blank);
    FindBlank(general.aboutApp, "aboutApp", blank);
    FindBlank(general.Prizes.prizes, "prizes", blank);
    EXPECT_TRUE(blank.empty()) << blank.front();
    // A new account has its welcome notification in its language.
    ASSERT_EQ(general.Notifications.today.size(), 1u);
    EXPECT_FALSE(general.Notifications.today[0].title.empty());
}

// Another language here also needs the list size in LanguagesCountriesAndLegalTexts raised, which
// is fixed at two.
INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, ContentTest, ::testing::Values(1, 2));

}  // namespace
}  // namespace kq::testing
