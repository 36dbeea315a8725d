// The map's creation, each showing (locks, pulse, shine, scroll, training, tutorial, replay) and
// the chest's opening.
#include "games/numbers/treasure_islands/TreasureIslandLevels.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Arabic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/GamePlayUIController.h"
#include "framework/Media.h"
#include "games/numbers/treasure_islands/TreasureRound.h"
#include "games/numbers/treasure_islands/TreasureRules.h"
#include "services/ApiHandler.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"

namespace kq {

// Draws the level map whenever it is enabled and settles which level is played next. Creation
// fills parallel lists of chest pictures, labels and locks, so index 0 stands for level 1 in all
// of them, and the later steps need those lists filled first. Each showing reads the stored
// unlocked count, redraws locks and pulse, and may then hand over at once to the count-down or the
// tutorial. Otherwise a picked chest runs the opening coroutine, which hands over at its end. The
// chosen level travels in the static gameLevelNumber, written before the next panel is shown.
void TreasureIslandLevels::Show(const Ref<GameObject>& panel, bool shown) {
    if (GameObject* p = panel.get()) p->SetActive(shown);
}

void TreasureIslandLevels::Awake() {
    const int shown = locksParent ? locksParent->childCount() : 0;
    for (int i = 0; i < shown; ++i) {
        Transform* chest = levelImageParent && i < levelImageParent->childCount()
                               ? levelImageParent->GetChild(i)
                               : nullptr;
        Transform* lock = locksParent->GetChild(i);
        // A lock without a matching chest still gets a null entry here, which keeps the lists the
        // same length and the indexes aligned.
        levelImage.push_back(chest ? chest->gameObject()->GetComponent<Image>() : nullptr);
        levelText.push_back(chest ? chest->gameObject()->GetComponentInChildren<Text>(true)
                                  : nullptr);
        levelLocks.push_back(lock);
        lockedLevelText.push_back(lock->gameObject()->GetComponentInChildren<Text>(true));
    }
    // Must follow the loop, since the labels are written through the lists it fills.
    WriteLabels();
    // The map is first shown after the server's user-game-info: its count is the one to keep.
    if (ApiHandler* api = ApiHandler::Instance())
        PlayerPrefs::SetInt(treasureIslandLevels, api->totalUnlockedLevels);
    boxOpeningSprites = Sprites::LoadAll("treasure_islands/chest");
    boxOpeningSpritesIndex = int(boxOpeningSprites.size());
}

void TreasureIslandLevels::WriteLabels() {
    std::string word = "Level";
    if (GamesTranslationManager::game_Translation) {
        const std::string& w =
            GamesTranslationManager::game_Translation->games.gameInfo.levelText_9;
        // An empty translation keeps the default word, so the labels never shrink to a bare
        // number.
        if (!w.empty()) word = w;
    }
    for (size_t i = 0; i < levelLocks.size(); ++i) {
        std::string label = word + " " + std::to_string(i + 1);
        if (i < levelText.size() && levelText[i]) levelText[i]->set_text(label);
        if (lockedLevelText[i]) lockedLevelText[i]->set_text(label);
    }
}

void TreasureIslandLevels::OnEnable() {
    Time::timeScale = 1.0f;
    // Back can hide the map while a chest is still opening and does not clear this flag; without
    // the reset here the next showing would refuse every pick.
    opening_ = false;
    unlockedLevels = PlayerPrefs::GetInt(treasureIslandLevels, 0);
    const int levels = int(levelLocks.size());
    // Outside 1 … 14 (nothing received yet, or every level won) the map shows the nearest count.
    const int shown = std::min(treasure::ShownUnlocked(unlockedLevels), levels);
    for (int i = 0; i < levels; ++i) {
        // With 5 levels unlocked, shown is 5: the locks at indexes 0 to 4 are hidden and those
        // from 5 on stay up.
        if (levelLocks[size_t(i)]) levelLocks[size_t(i)]->gameObject()->SetActive(i >= shown);
        if (Image* chest = levelImage[size_t(i)].get())
            if (!boxOpeningSprites.empty()) chest->sprite = boxOpeningSprites.front();
        // Every chest is stilled before one is set pulsing below, so a pulse from an earlier
        // showing cannot go on beside the new one.
        StopAnimator(i);
    }
    // Turns the count into an index: 5 shown levels give 4, and no levels give -1, which the
    // checks below treat as no chest.
    currentLevelAnimator = shown - 1;
    if (currentLevelAnimator >= 0 && levelImage[size_t(currentLevelAnimator)]) {
        Image* chest = levelImage[size_t(currentLevelAnimator)].get();
        if (auto* anim = chest->gameObject()->GetComponent<Animation>()) anim->Play("ChestPulse");
        if (Transform* shine = goldShine.get()) {
            Vector3 at = TreasureRound::PlaceOf(chest->transform());
            TreasureRound::PlaceAt(shine, {at.x, at.y - 30, at.z});
            Media::PlayClip(shine->gameObject(), "ShinePulse");
        }
    }
    if (ScrollRect* scroll = gameScrollRect.get()) {
        if (treasure::ScrollToTop(unlockedLevels)) {
            scroll->set_verticalNormalizedPosition(1.0f);
        } else if (scroll->content && currentLevelAnimator >= 0) {
            // Chest 1 lies at the bottom: scroll so that the newest unlocked chest is in view.
            RectTransform* content = scroll->content.get();
            const float contentHeight = content->rect().height;
            const float view =
                scroll->viewport ? scroll->viewport->rect().height : content->rect().height;
            const Transform* chest = levelImage[size_t(currentLevelAnimator)]->transform();
            // Chest places are measured from the middle of the content, so half the height turns y
            // into a distance from the bottom. With content 2000 high, a view of 800 and y = -300,
            // this is 700; less half the view it is 300, and over the range of 1200 the scroll
            // position becomes 0.25. The clamp holds chests near either end at 0 or 1.
            const float fromBottom = TreasureRound::PlaceOf(chest).y + contentHeight / 2;
            // The floor of 1 avoids a division by zero when the view is as tall as the content.
            const float range = std::max(1.0f, contentHeight - view);
            scroll->set_verticalNormalizedPosition(
                std::clamp((fromBottom - view / 2) / range, 0.0f, 1.0f));
        }
    }

    ApiHandler* api = ApiHandler::Instance();
    GamePlayUIController* shell = GamePlayUIController::instance();
    // Training is tested before the tutorial and the tutorial before a replay, and the first match
    // decides the level, so the order matters when several flags are set.
    if (api && api->trainingBool) {
        treasure::TrainingChoice c = treasure::TrainingLevel(
            unlockedLevels, PlayerPrefs::GetInt(trainingLevelKey, 0), gameLevelNumber);
        if (c.resetCounter) PlayerPrefs::SetInt(trainingLevelKey, 0);
        gameLevelNumber = c.level;
        Show(countDownPanel, true);
        gameObject()->SetActive(false);
        return;
    }
    if (GamePlayUIController::tutorialBool) {
        gameLevelNumber = 1;
        Show(tutorialPanel, true);
        gameObject()->SetActive(false);
        return;
    }
    if (shell && shell->replayed() && GamePlayUIController::levelReplayBool) {
        gameLevelNumber = treasure::PlayedLevel(gameLevelNumber, unlockedLevels);
        Show(countDownPanel, true);
        gameObject()->SetActive(false);
    }
}

// Takes a zero-based index and ignores one outside the list, so callers may pass -1 for no chest
// or the index just past the last one. The scale goes back to 1 so that a chest halted halfway
// does not keep an in-between size.
void TreasureIslandLevels::StopAnimator(int chest) {
    if (chest < 0 || chest >= int(levelImage.size()) || !levelImage[size_t(chest)]) return;
    GameObject* go = levelImage[size_t(chest)]->gameObject();
    if (auto* anim = go->GetComponent<Animation>()) anim->Stop();
    go->transform()->set_localScale({1, 1, 1});
}

void TreasureIslandLevels::TreasureIslandLevel(int levelNumber) {
    // A locked chest cannot be picked (its lock also takes the tap).
    if (opening_ || levelNumber < 1 ||
        levelNumber > std::min(treasure::ShownUnlocked(unlockedLevels), int(levelImage.size())))
        return;
    gameLevelNumber = levelNumber;
    // Raised before the coroutine starts, so a second tap during the animation is turned away.
    opening_ = true;
    Media::PlaySound(buttonAudioSource.get(), buttonSound, 0.15f, "button");
    StartCoroutine(OpenChest(levelNumber));
}

// Runs through the frames at 0.07 seconds each and then holds for half a second; ten frames would
// take 1.2 seconds in all. The picture is checked again after the waits because it may have gone
// meanwhile.
Routine TreasureIslandLevels::OpenChest(int levelNumber) {
    Ref<Image> chest = levelImage[size_t(levelNumber - 1)];
    StopAnimator(levelNumber - 1);
    for (const SpritePtr& frame : boxOpeningSprites) {
        if (chest) chest->sprite = frame;
        co_await WaitForSeconds{0.07f};
    }
    co_await WaitForSeconds{0.5f};
    if (chest && normalBoxSprite) chest->sprite = normalBoxSprite;
    Show(GamePlayUIController::tutorialBool ? tutorialPanel : countDownPanel, true);
    StopAnimator(currentLevelAnimator);
    Show(combinationShowPanel, false);
    // levelNumber counts from 1, so used as an index it already means the following chest; for the
    // last level it falls outside the list and is ignored.
    StopAnimator(levelNumber);  // the chest after the picked one
    opening_ = false;
    gameObject()->SetActive(false);
}

void TreasureIslandLevels::Back() {
    StopAnimator(currentLevelAnimator);
    Show(mainMenuPanel, true);
    gameObject()->SetActive(false);
}

}  // namespace kq
