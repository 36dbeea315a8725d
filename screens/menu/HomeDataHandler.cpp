// The home tab.
#include "screens/menu/HomeDataHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Case.h"
#include "screens/menu/DomainChips.h"
#include "screens/menu/GameAssets.h"
#include "screens/menu/GameElementHandler.h"
#include "screens/menu/MenuRules.h"
#include "screens/menu/MenuTiles.h"
#include "services/ApiHandler.h"
#include "services/DelegateHandler.h"
#include "services/GlobalScript.h"
#include "services/SuccessAnswer.h"
#include "services/ui/CommanResources.h"
#include "services/ui/UiKit.h"

namespace kq {

using namespace kit;

// Draws the home tab from shared records and starts the daily training. Each Set method redraws
// one part and can be called again whenever its data changes. The training button's caption and
// state come from counters on ApiHandler, and StartTraining walks trainingGameIds from the current
// position, so HomePageHandler stores both before it calls SetAllText or resumes a run. Prize
// pictures arrive later, through callbacks that also fill the holder in CommanResources.
void HomeDataHandler::Awake() {
    instance_ = this;
    // The chip grid starts at the reading side of the language.
    if (domainsContent.get())
        ReadingSideGrid(domainsContent->gameObject()->GetComponent<GridLayoutGroup>(), 30);
}

void HomeDataHandler::OnDestroy() {
    // A newer tab may have registered itself already; its registration is kept.
    if (instance_.get() == this) instance_ = nullptr;
}

void HomeDataHandler::SetAllText() {
    // Without a translation the training button's state is not updated either, as that happens at
    // the end of this method.
    if (!GlobalScript::app_Translation) return;
    const auto& t = *GlobalScript::app_Translation;
    const auto& h = t.mainMenuPanels.homePanel.headings;
    Show(YouDomainsText.get(), GlobalScript::UppercaseFirst(h.yourDomainsText));
    Show(WorkOutText.get(), GlobalScript::UppercaseFirst(h.todaysFreeWorkOutText));
    Show(motivationText.get(), h.motivationText);
    Show(editText.get(), t.mainMenuPanels.Account.EditButtonText);
    Show(OfferedPrizesText.get(), GlobalScript::UppercaseFirst(h.offeredPrizesText));
    ApiHandler* api = ApiHandler::Instance();
    const int c = api ? api->currentGameToPlay : 0;
    const int total = api ? api->totalTrainingGames : 0;
    switch (menu::CaptionFor(c, total)) {
        case menu::TrainingCaption::Start:
            Show(StartYourTrainingText.get(),
                 text::ToUpper(t.RegisterationPanels.Walk_through.startTrainingButtonText));
            break;
        case menu::TrainingCaption::Continue:
            Show(StartYourTrainingText.get(),
                 t.mainMenuPanels.Training_Panel.continueTrainingButtonText);
            break;
        case menu::TrainingCaption::Done:
            Show(StartYourTrainingText.get(),
                 t.mainMenuPanels.Training_Panel.doneTrainingButtonText);
            break;
        case menu::TrainingCaption::Unchanged:
            break;
    }
    // The same rule guards ClickToStartTraining, so the button and the click agree.
    if (trainingButton.get()) trainingButton->set_interactable(menu::CanStartTraining(c, total));
}

void HomeDataHandler::SetGamesData() {
    if (!GamesData.get()) return;
    for (const auto& game : GlobalScript::gameList.data) {
        GameElementHandler* tile = menutiles::HomeTile(GamesData.get(), game.game_id);
        tile->SetData(game, "Home", DomainType::Attention);
    }
}

void HomeDataHandler::SetDomains() {
    if (!domainsContent.get()) return;
    // The result decides which of two controls is visible: the edit text when true, the plus icon
    // when false.
    const bool all = menu::RebuildDomainChips(domainsContent.get(), "Home");
    if (editText.get()) editText->gameObject()->SetActive(all);
    if (plusIcon.get()) plusIcon->SetActive(!all);
    if (Content.get()) CommanResources::Adjust(Content.get());
}

void HomeDataHandler::SetOfferPrizes() {
    const auto& prizes = GlobalScript::userGeneral.Prizes;
    // Runs over the tiles, not the prizes, so surplus tiles are blanked. With three tiles and two
    // prizes, index 2 fails 2 < 2 and shows an empty text; a prize of value "50" and symbol "EUR"
    // shows "50 EUR".
    for (size_t i = 0; i < prizeTexts.size(); ++i) {
        const bool has = Succeeded(prizes) && i < prizes.prizes.size();
        if (prizeTexts[i].get())
            Show(prizeTexts[i].get(),
                 has ? prizes.prizes[i].value + " " + prizes.prizes[i].symbol : "");
    }
    // From here on only pictures are handled; without a succeeded record the earlier ones stay.
    if (!Succeeded(prizes)) return;
    // The leaderboard shows the holder's three pictures: emptied now, filled as they arrive.
    if (CommanResources* holder = CommanResources::Instance.get())
        holder->prizesImages.assign(3, nullptr);
    ApiHandler* api = ApiHandler::Instance();
    if (!api) return;
    // Three places, whatever the number of prizes; each picture goes to its own place.
    for (size_t i = 0; i < prizes.prizes.size() && i < 3; ++i) {
        Ref<HomeDataHandler> self(this);
        api->DownloadPrizeImageFromUrl(
            prizes.prizes[i].image, int(i),
            [self](bool ok, std::shared_ptr<RgbaImage> picture, int index) {
                // The tab may be gone by the time a picture arrives. A failed picture leaves its
                // place as it was, and the others still load.
                if (!self.get() || !ok || !picture || picture->empty()) return;
                if (index < 0 || size_t(index) >= self->prizeImages.size()) return;
                auto sprite = Sprite::Create(
                    Texture2D::FromPixels(picture->width, picture->height, picture->pixels.data()));
                if (auto* image = self->prizeImages[size_t(index)].get()) image->sprite = sprite;
                // Looked up again on arrival, and independent of the tab's own image: the holder
                // gets the sprite even when that place has no Image object.
                if (CommanResources* holder = CommanResources::Instance.get())
                    if (size_t(index) < holder->prizesImages.size())
                        holder->prizesImages[size_t(index)] = sprite;
            });
    }
}

void HomeDataHandler::ClickToStartTraining() {
    ApiHandler* api = ApiHandler::Instance();
    if (api && menu::CanStartTraining(api->currentGameToPlay, api->totalTrainingGames))
        StartTraining();
}

// Does not test whether training may start; callers do that first, through CanStartTraining or
// ResumeTraining.
void HomeDataHandler::StartTraining() {
    ApiHandler* api = ApiHandler::Instance();
    if (!api) return;
    // A plan entry that names no listed game is passed over; with none left the run ends.
    for (int at = api->currentGameToPlay; at < int(trainingGameIds.size()); ++at) {
        // With ids 7, 99, 4, position 1 and no game 99 in the list, 99 is logged and passed over
        // and 4 opens. currentGameToPlay stays at 1, since only the local index moves.
        auto id = menu::PlanGameAt(trainingGameIds, at);
        const GameListData* game = id ? menu::FindGame(GlobalScript::gameList.data, *id) : nullptr;
        if (!game) {
            Debug::LogWarning("Training plan names game " + std::to_string(id.value_or(-1)) +
                              ", which is not in the game list; skipped.");
            continue;
        }
        // Set before the game opens, so code run by OpenGame already sees a training in progress.
        api->trainingBool = true;
        DelegateHandler::OpenGame(*game, menu::AssetsOf(*id), "Home", DomainType::Attention);
        return;
    }
    // Also reached with an empty plan or a position past its end.
    api->trainingBool = false;
}

void HomeDataHandler::ClickToDomainPlus() {
    // HomePageHandler fills this action in its Start; until then a press does nothing.
    if (EditDomainAction) EditDomainAction();
}

void HomeDataHandler::CloseEditDomain() {
    SetDomains();
}

}  // namespace kq
