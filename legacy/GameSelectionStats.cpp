// The older menu's statistics tab: the all-games page, the selected game's activity board and its
// play button, and the training page with the play calendar.
#include "engine/core/Log.h"
#include "legacy/APIsManager.h"
#include "legacy/AppTranslationManager.h"
#include "legacy/CalendarController.h"
#include "legacy/GameSelectionMenu.h"
#include "legacy/Panels.h"

namespace kq {

using legacy::Show;

// Fills the widget lists that SldGameStat reads later. A tile's place in its grid is its game
// index, so reordering the grid's children in the scene changes which game a tap opens.
void GameSelectionMenu::CollectStatWidgets() {
    // The grid is the first child of the holder's first child. The list gets 19 entries whatever
    // the scene holds, with null where a tile is missing.
    auto tiles = [](const Ref<Transform>& holder, std::vector<Ref<Transform>>& out) {
        out.assign(19, Ref<Transform>());
        Transform* h = holder.get();
        if (!h || h->childCount() == 0 || h->GetChild(0)->childCount() == 0) return;
        Transform* grid = h->GetChild(0)->GetChild(0);
        for (int i = 0; i < 19 && i < grid->childCount(); ++i) out[size_t(i)] = grid->GetChild(i);
    };
    tiles(userStatsGameParentLTR, userStatGameLTR);
    tiles(userStatsGameParentRTL, userStatGameRTL);
    // Both pages are switched on while the lists are collected and put back at the end. A return
    // added in between would leave them open.
    const bool allShown = legacy::Shown(allGamesStatOption),
               boardShown = legacy::Shown(sltdGameStat);
    Show(allGamesStatOption, true);
    Show(sltdGameStat, true);
    Transform* scores = topScoreTextParent.get();
    // The number of score texts sets the length of the other board lists. With 10 scores and 8
    // dates, datesText has 10 entries and the last two are null; an eleventh date would be left
    // out.
    const int n = scores ? scores->childCount() : 0;
    auto texts = [n](const Ref<Transform>& parent, std::vector<Ref<Text>>& out) {
        out.assign(size_t(n), Ref<Text>());
        Transform* p = parent.get();
        for (int i = 0; p && i < n && i < p->childCount(); ++i)
            out[size_t(i)] = p->GetChild(i)->gameObject()->GetComponent<Text>();
    };
    texts(topScoreTextParent, topScoreText);
    texts(datesTextParent, datesText);
    texts(topStatTextParent, topStatText);
    texts(countingParent, countingText);
    topScorePos.assign(size_t(n), Ref<RectTransform>());
    if (Transform* p = topScorePosParent.get())
        for (int i = 0; i < n && i < p->childCount(); ++i)
            topScorePos[size_t(i)] = p->GetChild(i)->gameObject()->GetComponent<RectTransform>();
    Show(allGamesStatOption, allShown);
    Show(sltdGameStat, boardShown);
}

void GameSelectionMenu::AllGamesStateButton() {
    if (APIsManager* api = APIsManager::instance()) api->ButtonSoundPlay();
    Show(allGamesStatOption, true);
    // The tiles of the reading direction.
    const bool rtl = Rtl();
    if (Transform* t = userStatsGameParentRTL.get()) t->gameObject()->SetActive(rtl);
    if (Transform* t = userStatsGameParentLTR.get()) t->gameObject()->SetActive(!rtl);
}

// The calendar is created on each opening, after its panel has been switched on.
void GameSelectionMenu::AllTrainingStatPanel() {
    if (APIsManager* api = APIsManager::instance()) api->ButtonSoundPlay();
    Show(trainingStatPanel, true);
    Show(calendarControllerPanel, true);
    if (CalendarController* c = calendarController.get()) c->CreateCalendar();
}

// Turns the tapped tile into a position, which then selects the icon, the shown name, the event
// name and the board to request. The page opens with name and icon before any figures arrive.
void GameSelectionMenu::SldGameStat(Transform* currentGame) {
    if (APIsManager* api = APIsManager::instance()) api->ButtonSoundPlay();
    const bool rtl = Rtl();
    const std::vector<Ref<Transform>>& tiles = rtl ? userStatGameRTL : userStatGameLTR;
    int position = -1;
    // Missing tiles are null in the list, so without the check on currentGame a null argument
    // would match one of them.
    for (size_t i = 0; currentGame && i < tiles.size(); ++i)
        if (tiles[i].get() == currentGame) position = int(i);
    // A tile that is not one of this direction's has no game: the tap does nothing.
    if (position < 0) {
        Debug::LogWarning("statistics: the tapped tile is not a game tile");
        return;
    }
    // Kept for StatPlayNow, which starts the game whose statistics were opened last.
    currentStatGameNumber = position;
    if (!rtl) Debug::Log("currentStatGameNumber  " + std::to_string(currentStatGameNumber));
    if (Text* t = gameNameState.get())
        t->alignment = rtl ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
    if (Image* icon = gameIconImage.get())
        icon->sprite =
            size_t(position) < gameIconsSprite.size() ? gameIconsSprite[size_t(position)] : nullptr;
    Show(sltdGameStat, true);
    if (Text* t = gameNameState.get()) {
        const Text* name =
            size_t(position) < gameName.size() ? gameName[size_t(position)].get() : nullptr;
        t->set_text(name ? name->text() : "");
    }
    // The event uses the English name in both reading directions, so one game reports under one
    // name. If the texts or the name are missing, the event is just "Stat_".
    const auto& texts = AppTranslationManager::app_Translation;
    const std::vector<std::string>* english =
        texts ? &texts->mainMenuPanels.gameNames_english : nullptr;
    Event("Stat_" +
          (english && size_t(position) < english->size() ? (*english)[size_t(position)] : ""));
    APIsManager* api = APIsManager::instance();
    if (!api) return;
    // The menu sets only the name, its alignment and the icon itself. The widgets for counts,
    // times, scores and dates are handed over to GameActivityBoard.
    ActivityBoardWidgets w;
    w.totalPlayText = totalGameplaysText;
    w.totalTimeText = totalTimeSpentText;
    w.totalCustomText = statNameText;
    w.totalPlayLabel = totalPlayLabel;
    w.totalTimeLabel = totalTimeLabel;
    w.totalCustomLabel = totalCustomLabel;
    w.topScoreLabel = topScoreLabel;
    w.customListLabel = customListLabel;
    w.countingText = countingText;
    w.topScoreText = topScoreText;
    w.topDateText = datesText;
    w.topcustomText = topStatText;
    w.bgPos = topScorePos;
    w.scoreBGPanel = scoreBGPanel;
    w.scoreBoardPanel = scorePanel;
    w.noStatsPanel = noStatPanel;
    w.skeletonPanel = statSkeletonPanel;
    w.skeltonSprite = gameStatSkelton;
    api->StartCoroutine(api->GameActivityBoard(currentStatGameNumber, std::move(w)));
}

// Tiles count from 0 and LoadTheLevel from 1: the first tile, position 0, starts game 1.
void GameSelectionMenu::StatPlayNow() {
    LoadTheLevel(currentStatGameNumber + 1);
}

}  // namespace kq
