// The game records and their pictures, the asset holder, Adjust, placement presets and UIArrange.
#include <gtest/gtest.h>
#include "BuildPaths.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "UiFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIFactory.h"
#include "services/GlobalScript.h"
#include "services/SoundPause.h"
#include "services/rtl/UIArrange.h"
#include "services/ui/CommanResources.h"
#include "services/ui/GameCatalog.h"
#include "services/ui/RectTransformExtensions.h"

namespace kq::test {
namespace {

// A game's place in the catalogue fixes its id: index 0 holds id 1 and index 23 holds id 24. Scene
// names, file names and both lookups are then checked against that entry.
TEST(GameCatalogTest, EveryGameHasItsIdSceneAndCacheFile) {
    const auto& games = GameCatalog();
    ASSERT_EQ(games.size(), 24u);
    std::set<std::string> scenes, files;
    for (size_t i = 0; i < games.size(); ++i) {
        const GameCatalogEntry& g = games[i];
        SCOPED_TRACE(g.name);
        EXPECT_EQ(g.gameId, int(i) + 1);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test. The hyphen is part of it: a scene beginning "15-" does not pass for id 1.
        EXPECT_EQ(g.sceneName.rfind(std::to_string(g.gameId) + "-", 0), 0u);
        // This has to stop the test on failure: with a shorter name the unsigned size() - 5 below
        // would wrap round. More than 5 also means that something stands before ".json".
        ASSERT_GT(g.fileName.size(), 5u);
        EXPECT_EQ(g.fileName.substr(g.fileName.size() - 5), ".json");
        EXPECT_EQ(g.fileName.find('/'), std::string::npos);
        EXPECT_NE(g.fileName, "AppTranslation.json");
        scenes.insert(g.sceneName);
        files.insert(g.fileName);
        // Addresses are compared, not contents: both lookups must hand out the catalogue's own
        // element, so GameCatalog() has to return the same storage on each call.
        EXPECT_EQ(FindGameEntry(g.gameId), &g);
        EXPECT_EQ(FindGameEntryByScene(g.sceneName), &g);
    }
    // A set drops duplicates, so equal sizes mean that no two games share a scene, and likewise no
    // two share a file.
    EXPECT_EQ(scenes.size(), games.size());
    EXPECT_EQ(files.size(), games.size());
    EXPECT_EQ(FindGameEntry(1)->sceneName, "1-FishArithmetic");
    EXPECT_EQ(FindGameEntry(15)->sceneName, "15-CalculationSearch");
    // Blanks and punctuation go, letter case stays (the menu names scenes of listed games so).
    EXPECT_EQ(FindGameEntry(3)->sceneName, "3-EyesontheCard");
    EXPECT_EQ(FindGameEntry(10)->sceneName, "10-WhatsMyBill");
    EXPECT_EQ(FindGameEntry(10)->fileName, "WhatsMyBill.json");
    // Ids run from 1 to 24, so 0 and 25 are the nearest misses on either side; an unknown id gives
    // null.
    EXPECT_EQ(FindGameEntry(0), nullptr);
    EXPECT_EQ(FindGameEntry(25), nullptr);
}

TEST(GameCatalogTest, MatchesTheServersGameList) {
    // The menu finds a game's scene by the server's game id: both lists must name the same games.
    std::ifstream in(std::string(KQ_SOURCE_DIR) + "/testservice/content/games.json");
    ASSERT_TRUE(in.good());
    const nlohmann::json served = nlohmann::json::parse(in);
    // The loop below walks the served list only. A game that just the catalogue knows shows up
    // here, through the counts.
    ASSERT_EQ(served.size(), GameCatalog().size());
    for (const auto& game : served) {
        // A missing key or an id sent as text makes the JSON library throw, which fails the test
        // instead of passing as some default id.
        const GameCatalogEntry* entry = FindGameEntry(game.at("game_id").get<int>());
        ASSERT_NE(entry, nullptr) << game.dump();
        EXPECT_EQ(entry->name, game.at("english_name").get<std::string>());
    }
}

// Checks sizes and paint, then reduces each icon to a coarse pattern of characters, so that two
// games with the same outline can be found by comparing strings.
TEST(GameCatalogTest, PicturesAreDrawnAndTellTheGamesApart) {
    const std::vector<GameData> all = AllGameDatas();
    ASSERT_EQ(all.size(), GameCatalog().size());
    std::set<std::string> looks;
    for (const GameData& g : all) {
        SCOPED_TRACE(g.name);
        // The record keeps its id as text; GameId() must give the same number.
        EXPECT_EQ(g.GameId(), std::stoi(g.game_id));
        for (const SpritePtr& s : {g.fullBanner, g.squareBanner, g.mainGameBanner, g.miniIcon})
            ASSERT_TRUE(s && s->texture);
        EXPECT_EQ(g.miniIcon->texture->width(), kMiniIconSize);
        EXPECT_EQ(g.fullBanner->texture->width(), kFullBannerWidth);
        EXPECT_EQ(g.fullBanner->texture->height(), kFullBannerHeight);
        EXPECT_EQ(g.squareBanner->texture->width(), g.squareBanner->texture->height());
        // The corner is cut round (transparent), the middle is painted.
        EXPECT_LT(g.miniIcon->texture->GetPixel(0, 0).a, 0.1f);
        // The small icon is the game's own drawing in white, for the row to tint: the games
        // are told apart by its outline.
        const Texture2D& icon = *g.miniIcon->texture;
        // One sample is taken every 8 pixels, starting 4 in: '#' where the icon is opaque, '.'
        // where it is not. A 16 x 16 picture would give samples at 4 and 12 both ways, so four
        // characters.
        std::string look;
        int opaque = 0;
        for (int y = 4; y < icon.height(); y += 8)
            for (int x = 4; x < icon.width(); x += 8) {
                Color c = icon.GetPixel(x, y);
                look += c.a > 0.5f ? '#' : '.';
                if (c.a > 0.5f) {
                    ++opaque;
                    // If the smallest of the three channels is above 0.95, all of them are, which
                    // makes the pixel nearly white.
                    EXPECT_GT(std::min({c.r, c.g, c.b}), 0.95f);
                }
            }
        EXPECT_GT(opaque, 20) << "the drawing shows";
        looks.insert(look);
        // The banner carries the name: light text pixels over the game's colour.
        const Texture2D& banner = *g.fullBanner->texture;
        int light = 0;
        // Only the middle row of the right half is read, at every second column. At least six of
        // those samples must be light in all three channels.
        for (int x = banner.width() / 2; x < banner.width(); x += 2) {
            Color c = banner.GetPixel(x, banner.height() / 2);
            light += c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
        }
        EXPECT_GT(light, 5);
    }
    // Two icons with the same pattern would collapse into one entry and leave the set smaller than
    // the list.
    EXPECT_EQ(looks.size(), all.size());
}

// The banners of a listed game bear the list's name: an Arabic name draws other pixels in the
// name's place than the English one, once per title, and the icon (no name) is shared.
TEST(GameCatalogTest, BannersBearTheTitleTheListSends) {
    const GameData english = MakeGameData(*FindGameEntry(2));
    const std::string arabic =
        "\u0645\u0648\u0642\u0641 \u0627\u0644\u0633\u064A\u0627\u0631\u0627\u062A";
    const GameData titled = WithTitle(english, arabic, true);
    // Pointers to members let one loop body compare the same banner field in both records.
    for (auto banner :
         {&GameData::fullBanner, &GameData::squareBanner, &GameData::mainGameBanner}) {
        const Texture2D& a = *(titled.*banner)->texture;
        const Texture2D& e = *(english.*banner)->texture;
        // Both pictures are read at the same coordinates below, so their widths have to agree
        // first.
        ASSERT_EQ(a.width(), e.width());
        int differ = 0;
        for (int y = 0; y < a.height(); y += 2)
            for (int x = 0; x < a.width(); x += 2)
                differ += !(a.GetPixel(x, y) == e.GetPixel(x, y));
        // Every second pixel is looked at in both directions, about a quarter of the picture, so
        // 50 differing samples stand for roughly 200 pixels.
        EXPECT_GT(differ, 50);
    }
    // Equal shared pointers mean the very same sprite, not a second one that looks alike.
    EXPECT_EQ(titled.miniIcon, english.miniIcon);
    EXPECT_EQ(titled.sceneName, english.sceneName);
    // The record "titled" still holds its banners here, which is what lets a second request get
    // the same sprite back.
    EXPECT_EQ(WithTitle(english, arabic, true).fullBanner, titled.fullBanner);  // drawn once
    // Nothing to translate: the English pictures themselves.
    for (const std::string& same : {std::string(), english.name})
        EXPECT_EQ(WithTitle(english, same, false).fullBanner, english.fullBanner);
    // An empty record has no banner to begin with, and giving it a title must not make one.
    EXPECT_EQ(WithTitle(GameData{}, arabic, true).fullBanner, nullptr);
}

// Translated banners are kept only while someone shows them: once the last holder lets go, their
// pictures are freed, and asking again draws them anew.
TEST(GameCatalogTest, TranslatedBannersGoWithTheirLastHolder) {
    const GameData english = MakeGameData(*FindGameEntry(3));
    const std::string arabic = "\u0639\u064A\u0646";
    // A weak pointer watches the texture without keeping it alive, so the test itself does not
    // count as a holder.
    std::weak_ptr<Texture2D> drawn;
    {
        const GameData titled = WithTitle(english, arabic, true);
        ASSERT_NE(titled.mainGameBanner, nullptr);
        drawn = titled.mainGameBanner->texture;
        // The record returned here is a temporary that is gone at the end of the statement, so
        // "titled" is the last holder when the block closes.
        EXPECT_EQ(WithTitle(english, arabic, true).mainGameBanner, titled.mainGameBanner);
    }
    // Any owning reference left behind, for instance in a cache, would keep the texture alive and
    // fail this.
    EXPECT_TRUE(drawn.expired());
    const GameData again = WithTitle(english, arabic, true);
    ASSERT_NE(again.mainGameBanner, nullptr);
    EXPECT_GT(again.mainGameBanner->texture->width(), 0);
    EXPECT_NE(again.mainGameBanner, english.mainGameBanner);
}

TEST_F(UiTest, ResourcesHolderIsOneKeptAcrossScenes) {
    // The scene builds nothing, so a holder found after the load is the one made before it.
    SceneManager::AddScene("0-GamesMenu", [] {});
    CommanResources* res = CreateCommanResources();
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(CreateCommanResources(), res);
    SceneManager::LoadScene("0-GamesMenu");
    StepFrames(2);
    EXPECT_EQ(GameObject::FindObjectsOfType<CommanResources>(true).size(), 1u);
    EXPECT_EQ(CommanResources::Instance.get(), res);

    ASSERT_EQ(res->gameDatas.size(), GameCatalog().size());
    const GameData* game = res->FindGame(15);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->sceneName, "15-CalculationSearch");
    EXPECT_EQ(res->FindGame(99), nullptr);
    // DomainType values pick from this list, so its length has to match the number of domains.
    ASSERT_EQ(res->domainSprites.size(), size_t(kDomainCount));
    EXPECT_NE(res->DomainSprite(DomainType::Flexibility), nullptr);
    for (const SpritePtr& s : {res->completedBarSprite, res->incompletedBarSprite,
                               res->hidePasswordIcon, res->showPasswordIcon})
        EXPECT_NE(s, nullptr);
    EXPECT_NE(res->hidePasswordIcon, res->showPasswordIcon);
    EXPECT_FALSE(res->prizesImages.empty());
    ASSERT_TRUE(res->Dosis_Bold_SDF && res->Dosis_SemiBold_SDF);

    Canvas* canvas = ui::CreateCanvas("Screen");
    // The chip is a copy of the template placed under the canvas. Its children are looked up by
    // name, so renaming "Icon" or "Name" in the template breaks this.
    GameObject* chip = Object::Instantiate(res->domainElement, canvas->transform());
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->transform()->parent(), canvas->transform());
    EXPECT_NE(chip->transform()->Find("Icon"), nullptr);
    EXPECT_NE(chip->transform()->Find("Name"), nullptr);
}

TEST_F(UiTest, SoundStartsPausedUnlessTheSettingSaysOn) {
    CreateCommanResources();
    EXPECT_TRUE(SoundPause::paused());  // no "app_sound" stored
    // CreateCommanResources returns a holder that already lives, so the engine is reset to get a
    // new one that reads the setting again.
    Engine::Reset();
    // The sound is on before the second holder is made, so this half checks that a stored 1 does
    // not pause it.
    SoundPause::Set(false);
    PlayerPrefs::SetInt("app_sound", 1);
    CreateCommanResources();
    EXPECT_FALSE(SoundPause::paused());
}

TEST_F(UiTest, AdjustLaysTheGroupOutAgainAFrameLater) {
    CreateCommanResources();
    Canvas* canvas = ui::CreateCanvas("Screen");
    RectTransform* list = ui::CreateRect("List", canvas->transform(), {400, 800});
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    CommanResources::Adjust(group);
    // The group is switched off at once, within the call, and comes back on only after the next
    // frame.
    EXPECT_FALSE(group->enabled());
    // The routine runs on the holder: the screen that asked may go meanwhile.
    StepFrames(1);
    EXPECT_TRUE(group->enabled());

    CommanResources::Adjust(group);
    // The group goes while its routine is still waiting for the next frame, so the routine has to
    // notice that before switching it on.
    GameObject::Destroy(list->gameObject());
    StepFrames(2);  // a group that went is not touched
    CommanResources::Adjust(nullptr);
}

TEST_F(UiTest, AnchorPresetsSetAndReadBack) {
    Canvas* canvas = ui::CreateCanvas("Screen");
    RectTransform* rect = ui::CreateRect("Element", canvas->transform(), {100, 50}, {7, 9});
    // The loop relies on the presets being numbered from 0 without gaps and on StretchAll being
    // the last; a preset added after it would not be covered.
    for (int p = 0; p <= int(AnchorPresets::StretchAll); ++p) {
        const auto preset = AnchorPresets(p);
        // This preset leaves the anchors alone, so reading back would give the preset set before
        // it. It is checked on its own below.
        if (preset == AnchorPresets::BottomStretch) continue;
        RectTransformExtensions::SetAnchor(rect, preset, 12, -4);
        EXPECT_EQ(RectTransformExtensions::GetAnchor(rect), preset) << p;
        EXPECT_EQ(rect->anchoredPosition().x, 12.0f);
        EXPECT_EQ(rect->anchoredPosition().y, -4.0f);
    }
    // BottomStretch only moves the element.
    RectTransformExtensions::SetAnchor(rect, AnchorPresets::TopRight);
    RectTransformExtensions::SetAnchor(rect, AnchorPresets::BottomStretch, 30, 40);
    EXPECT_EQ(RectTransformExtensions::GetAnchor(rect), AnchorPresets::TopRight);
    EXPECT_EQ(rect->anchoredPosition().x, 30.0f);
    EXPECT_EQ(rect->anchoredPosition().y, 40.0f);

    // The anchors span the full width at half the height, which is read back as the matching
    // stretch preset though no preset was set.
    ui::SetAnchors(rect, {0, 0.5f}, {1, 0.5f});
    EXPECT_EQ(RectTransformExtensions::GetAnchor(rect), AnchorPresets::HorStretchMiddle);
    // Anchors that match no preset read back as TopLeft, so that answer alone does not prove the
    // element sits there. The pivot below falls back in the same way.
    ui::SetAnchors(rect, {0.2f, 0.2f}, {0.8f, 0.8f});
    EXPECT_EQ(RectTransformExtensions::GetAnchor(rect), AnchorPresets::TopLeft);

    for (int p = 0; p <= int(PivotPresets::BottomRight); ++p) {
        RectTransformExtensions::SetPivot(rect, PivotPresets(p));
        EXPECT_EQ(RectTransformExtensions::GetPivot(rect), PivotPresets(p)) << p;
    }
    rect->set_pivot({0.3f, 0.3f});
    EXPECT_EQ(RectTransformExtensions::GetPivot(rect), PivotPresets::TopLeft);
}

TEST_F(UiTest, UIArrangeTakesThePlacementOfTheStoredDirectionEachTimeItIsEnabled) {
    // The fields are filled in after AddComponent, so the build stays open until they are all set.
    // The left-to-right placement is then expected right after EndBuild, with no frame stepped.
    Engine::BeginBuild();
    Canvas* canvas = ui::CreateCanvas("Screen");
    Text* label = ui::CreateText(canvas->transform(), "Title", "Title");
    auto* arrange = label->gameObject()->AddComponent<UIArrange>();
    arrange->ltrAnchorPreset = AnchorPresets::MiddleLeft;
    arrange->ltrPivotPreset = PivotPresets::MiddleLeft;
    arrange->ltrAnchorPos = {40, 5, 0};
    arrange->ltrTextAlignment = TextAnchor::MiddleLeft;
    arrange->rtlAnchorPreset = AnchorPresets::MiddleRight;
    arrange->rtlPivotPreset = PivotPresets::MiddleRight;
    // The mirror image of the left placement: anchor and pivot both sit on the right, so x = -40
    // leaves 40 units to the right edge, as 40 does to the left edge above.
    arrange->rtlAnchorPos = {-40, 5, 0};
    arrange->rtlScale = {-1, 1, 1};
    arrange->rtlTextAlignment = TextAnchor::MiddleRight;
    Engine::EndBuild();
    RectTransform* rect = label->rectTransform();
    EXPECT_EQ(RectTransformExtensions::GetAnchor(rect), AnchorPresets::MiddleLeft);
    EXPECT_EQ(RectTransformExtensions::GetPivot(rect), PivotPresets::MiddleLeft);
    EXPECT_EQ(rect->anchoredPosition().x, 40.0f);
    EXPECT_EQ(label->alignment, TextAnchor::MiddleLeft);

    GlobalScript::SetLanguageDir("rtl");
    // The placement is taken on enabling, so the label is switched off and on for the new
    // direction to show.
    label->gameObject()->SetActive(false);
    label->gameObject()->SetActive(true);
    EXPECT_EQ(RectTransformExtensions::GetAnchor(rect), AnchorPresets::MiddleRight);
    EXPECT_EQ(RectTransformExtensions::GetPivot(rect), PivotPresets::MiddleRight);
    EXPECT_EQ(rect->anchoredPosition().x, -40.0f);
    EXPECT_EQ(rect->anchoredPosition().y, 5.0f);
    EXPECT_EQ(rect->localScale().x, -1.0f);
    EXPECT_EQ(label->alignment, TextAnchor::MiddleRight);
}

}  // namespace
}  // namespace kq::test
