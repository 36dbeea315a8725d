// The games tab and the game page.
#include "screens/menu/GamesPageHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "screens/menu/DomainChips.h"
#include "screens/menu/GameAssets.h"
#include "screens/menu/GameElementHandler.h"
#include "screens/menu/MenuRules.h"
#include "screens/menu/MenuTiles.h"
#include "services/ApiHandler.h"
#include "services/DelegateHandler.h"
#include "services/GlobalScript.h"
#include "services/Overlay.h"
#include "services/ui/CommanResources.h"
#include "services/ui/GameCatalog.h"
#include "services/ui/UiKit.h"

namespace kq {

using namespace kit;

namespace {
// Null while no translation is set, so callers check it before reading a text.
const MainMenuPanels* Panels() {
    return GlobalScript::app_Translation ? &GlobalScript::app_Translation->mainMenuPanels : nullptr;
}
std::string GamesTitle() {
    return Panels() ? Panels()->gamesPanel.gamesText : "";
}
// An unset reference is skipped, so the page also works when one of its parts was not wired up.
void SetActive(const Ref<GameObject>& object, bool on) {
    if (object.get()) object->SetActive(on);
}
}  // namespace

// The listeners hold a reference rather than a bare pointer and do nothing once the page is gone.
// The tokens are kept so that OnDestroy can remove exactly these two.
void GamesPageHandler::Start() {
    Ref<GamesPageHandler> self(this);
    domainToken_ = DelegateHandler::DomainFromGames.Add([self](DomainType d) {
        if (self.get()) self->ChangeDomain(d);
    });
    backToken_ = DelegateHandler::GamesBack.Add([self] {
        if (self.get()) self->Back();
    });
    SetAllText();
}

void GamesPageHandler::OnDestroy() {
    DelegateHandler::DomainFromGames.Remove(domainToken_);
    DelegateHandler::GamesBack.Remove(backToken_);
}

// While no translation is set the labels keep their present texts. The game page's "train your"
// line is not set here, because it depends on the domain and is written by OpenGamePage.
void GamesPageHandler::SetAllText() {
    const MainMenuPanels* p = Panels();
    if (!p) return;
    Show(YouDomainsText.get(), p->homePanel.headings.yourDomainsText);
    Show(SeeAllGamesBtn_Text.get(), p->gamesPanel.seeAllGamesText);
    Show(latestReportText.get(), p->gamesPanel.latestReportText);
    Show(bestScoreLable.get(), p->gamesPanel.bestScoreText_1);
    Show(myScoreLable.get(), p->gamesPanel.myScoreText);
    Show(myRankLable.get(), p->gamesPanel.myRankText);
    Show(playGameText.get(), p->gamesPanel.playGame);
    Show(howToPlayText.get(), p->gamesPanel.howToPlayText);
    Show(getHelpText.get(), p->gamesPanel.getHelpText);
    Show(editText.get(), p->Account.EditButtonText);
}

// Resets the tab to its list with the game page hidden, so Back leads home from here.
void GamesPageHandler::OpenScreen(DomainType domain) {
    backStatus = "ToHome";
    SetActive(DomainsAndGamesPage_ScrollView, true);
    SetActive(DomainGamesData, false);
    SetActive(GameDataPage, false);
    DelegateHandler::SetHeaderTitle("Title_Without_Back", DomainType::Attention, GamesTitle());
    // Must be set before SetDomains, which ends in DomainSelection and marks the chip of this
    // domain.
    domainType = domain;
    SetDomains();
    gameObject()->SetActive(true);
}

// Fills each section with the tiles of its domain. Tiles are added to whatever the section already
// holds, so it expects empty sections.
void GamesPageHandler::SetAllGames() {
    for (size_t i = 0; i < domainGameDatas.size(); ++i) {
        auto& section = domainGameDatas[i];
        // The domain comes from the section's position, not from its domainType field, so the
        // sections must stand in the order of the enum. The remainder keeps the value in range if
        // there are more sections than domains.
        const DomainType domain = DomainType(int(i) % kDomainCount);
        Show(section.gameTypeText.get(), GlobalScript::GetDomainName(domain));
        if (!section.GamesContent.get()) continue;
        for (const GameListData* game : menu::GamesOfDomain(GlobalScript::gameList.data, domain)) {
            GameElementHandler* tile =
                menutiles::GamesTile(section.GamesContent.get(), int(domain), game->game_id);
            tile->SetData(*game, "Games", domain);
        }
    }
}

void GamesPageHandler::RemoveDomains() {
    if (!domainsContent.get()) return;
    // Counting down keeps the indexes still to be visited valid even if a child leaves the list at
    // once.
    for (int i = domainsContent->childCount() - 1; i >= 0; --i) {
        GameObject* child = domainsContent->GetChild(i)->gameObject();
        // The plus button shares the parent with the chips and has to survive the clearing.
        if (child->name != "Plus") Destroy(child);
    }
}

// Rebuilds the chips and shows either the edit text or the plus icon, never both, depending on
// what the rebuild reports. The layout is adjusted after the chips have changed, and the selection
// is then applied to the new chips.
void GamesPageHandler::SetDomains() {
    const bool all = menu::RebuildDomainChips(domainsContent.get(), "Games");
    if (editText.get()) editText->gameObject()->SetActive(all);
    SetActive(plusIcon, !all);
    if (DomainsAndGamesPage.get()) CommanResources::Adjust(DomainsAndGamesPage.get());
    DomainSelection();
}

void GamesPageHandler::DomainSelection() {
    std::vector<DomainElementHandler*> chips;
    std::vector<DomainType> domains;
    if (domainsContent.get()) {
        for (int i = 0; i < domainsContent->childCount(); ++i) {
            GameObject* child = domainsContent->GetChild(i)->gameObject();
            auto* chip = child->GetComponent<DomainElementHandler>();
            if (!chip || !child->IsAlive()) continue;  // chips being removed this frame
            chips.push_back(chip);
            domains.push_back(chip->domainType);
        }
    }
    // The domain asked for may have no chip. MarkedChip can then name another one, which becomes
    // the current domain; if it names none, the current domain stays as it was.
    if (auto marked = menu::MarkedChip(domains, domainType)) domainType = *marked;
    // Goes over all live chips, so the earlier mark is cleared in the same pass that sets the new
    // one.
    for (DomainElementHandler* chip : chips) menu::MarkChip(chip, chip->domainType == domainType);
    SetGamesData();
}

void GamesPageHandler::SetGamesData() {
    for (auto& section : domainGameDatas) {
        if (section.domainType == domainType && section.GamesDetails.get()) {
            // Index 1 leaves the first child in its place, and the section chosen before moves
            // down by one.
            section.GamesDetails->transform()->SetSiblingIndex(1);  // right under the chips
            break;
        }
    }
}

void GamesPageHandler::ChangeDomain(DomainType domain) {
    domainType = domain;
    DomainSelection();
}

// Fills and shows the game page. It is used from the home tab as well as from the games tab, and
// `from` tells the two apart.
void GamesPageHandler::OpenGamePage(const GameListData& game, const GameData& assets,
                                    const std::string& from, DomainType domain) {
    // Only the local domain changes, for the training line below; the tab's own domainType and its
    // marked chip stay as they are.
    if (from == "Home") {
        // A game without domains keeps the domain it was asked with.
        if (auto first = menu::FirstDomainOf(game)) domain = *first;
    }
    const MainMenuPanels* p = Panels();
    Show(trainYourText.get(),
         menu::TrainYourText(p ? p->gamesPanel.trainingGames : std::vector<std::string>{}, domain));
    // Kept for the play and help buttons, which are pressed later and take no arguments.
    gameListData = game;
    gameData = assets;
    Show(myScoreText.get(), std::to_string(game.my_score));
    Show(bestScoreText.get(), std::to_string(game.best_score));
    Show(myRankText.get(), std::to_string(game.my_rank));
    // The picture bears the name the list sends, in the user's language.
    if (gameBanner.get())
        gameBanner->sprite = WithTitle(WithPictures(assets, kMainBannerPicture), game.name,
                                       GlobalScript::RightToLeft())
                                 .mainGameBanner;
    const bool playable = menu::Playable(assets);
    if (playButton.get()) playButton->set_interactable(playable);
    if (helpButton.get()) helpButton->set_interactable(playable);
    if (unavailableText.get()) unavailableText->gameObject()->SetActive(!playable);

    DelegateHandler::SetHeaderTitle("Title_With_Back", DomainType::Attention, game.name);
    Ref<GamesPageHandler> self(this);
    // The header's back button now leads to this page's Back, whichever page had set it before.
    GlobalScript::BackFromHader = [self] {
        if (self.get()) self->Back();
    };
    bool showTab = false;
    // The new status depends on the old one, and the call also fills showTab, which says whether
    // the tab around the game page has to be switched on.
    backStatus = menu::BackStatusOnGamePage(backStatus, showTab);
    SetActive(GameDataPage, true);
    if (showTab) gameObject()->SetActive(true);
}

void GamesPageHandler::ClickToPlayGame() {
    if (!menu::Playable(gameData)) {
        // No scene to load: never load an empty or unknown scene name.
        Debug::LogWarning("Game " + std::to_string(gameListData.game_id) +
                          " cannot be played yet.");
        // ClickToGetHelp has already set the flag by now; left on, it would still be set for the
        // next game started by plain play.
        GlobalScript::GetHelp = false;
        return;
    }
    // The choice is passed on through globals, written before the load is requested so that they
    // are in place when the game's scene starts.
    GlobalScript::gameListData = gameListData;
    GlobalScript::gameData = gameData;
    Overlay::ShowLoading();
    SceneManager::LoadSceneAsync(gameData.sceneName);
}

void GamesPageHandler::ClickToGetHelp() {
    // The flag goes first, because ClickToPlayGame starts the load and also clears the flag again
    // if the game cannot be played.
    GlobalScript::GetHelp = true;
    ClickToPlayGame();
}

// One step back. GamesBack turns the current status into the next status and an effect, and the
// switch only carries that effect out.
void GamesPageHandler::Back() {
    if (ApiHandler* api = ApiHandler::Instance()) api->trainingBool = false;
    const menu::BackStep step = menu::GamesBack(backStatus);
    // Stored before the effect runs, so code called through BackToHome already finds the new
    // status.
    backStatus = step.backStatus;
    switch (step.effect) {
        case menu::BackEffect::ToGamesList:
            DelegateHandler::SetHeaderTitle("Title_Without_Back", DomainType::Attention,
                                            GamesTitle());
            SetActive(DomainGamesData, false);
            SetActive(GameDataPage, false);
            break;
        case menu::BackEffect::ToDomainPage: {
            // The title is that of the tab's current domain, not the one OpenGamePage may have
            // picked for a game opened from home.
            DelegateHandler::SetHeaderTitle("DomainName", domainType, "");
            Ref<GamesPageHandler> self(this);
            // Set again so that the next press in the header takes the following step, away from
            // the domain page.
            GlobalScript::BackFromHader = [self] {
                if (self.get()) self->Back();
            };
            SetActive(GameDataPage, false);
            break;
        }
        case menu::BackEffect::ToHome:
            // The tab is hidden before the callback, which may then show another page in its
            // place.
            gameObject()->SetActive(false);
            if (BackToHome) BackToHome();
            break;
        case menu::BackEffect::Nothing:
            break;
    }
}

// The chips are removed while the domains are being edited; CloseEditDomain builds them anew from
// the changed choice.
void GamesPageHandler::ClickToDomainPlus() {
    if (EditDomainAction) EditDomainAction();
    RemoveDomains();
}

void GamesPageHandler::CloseEditDomain() {
    SetDomains();
}

// Removes every child, with no exception for a plus button as in RemoveDomains; a null parent is
// ignored.
void GamesPageHandler::EmptyContent(Transform* content) {
    if (!content) return;
    for (int i = content->childCount() - 1; i >= 0; --i)
        Destroy(content->GetChild(i)->gameObject());
}

}  // namespace kq
