/*
 * Settles which level is played and hands it over to play. Awake turns the scene's parents into
 * index-ordered lists; OnEnable resets the screen and either waits for a button or calls LevelPlay
 * itself for training, the tutorial or a replay. LevelPlay fixes the static `currentLevel`, passes
 * it to the scorer and starts StartLevel, which shows the matching layout and the countdown, then
 * switches this object off.
 */
#include "games/puzzles/pipe_it_up/PipeItUpLevelController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "framework/GameInput.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "games/puzzles/pipe_it_up/ContainerController.h"
#include "games/puzzles/pipe_it_up/PipesRules.h"
#include "services/ApiHandler.h"
#include "services/Overlay.h"
#include "services/SceneNames.h"

namespace kq {

namespace {
std::vector<Ref<GameObject>> Children(Transform* parent) {
    std::vector<Ref<GameObject>> out;
    if (parent)
        for (int i = 0; i < parent->childCount(); ++i)
            out.push_back(parent->GetChild(i)->gameObject());
    return out;
}
}  // namespace

void PipeItUpLevelController::Awake() {
    gamePlayLevel = Children(gamePlayLevelParent.get());
    locks = Children(locksParent.get());
    levelButtons.clear();
    // A child without an Image still adds an entry, so a position in the list stays the button's
    // index.
    for (const Ref<GameObject>& b : Children(levelButtonsParent.get()))
        levelButtons.push_back(Ref<Image>(b->GetComponent<Image>()));
    responseImage.clear();
    for (const Ref<GameObject>& m : Children(responseImageParent.get()))
        responseImage.push_back(Ref<Image>(m->GetComponent<Image>()));
}

void PipeItUpLevelController::Start() {
    ContainerController::totaldrops = 0;
}

void PipeItUpLevelController::OnEnable() {
    // StartLevel switches the screen off with `starting_` still set; without this reset LevelPlay
    // would return at once on the next showing.
    starting_ = false;
    ApiHandler::SoundsStatus();
    totalUnlockedLevels = PlayerPrefs::GetInt("pipeItUpLevels", 0);
    // Locks are only taken away here: with 3 levels open, locks 0, 1 and 2 go and the others stay
    // as they are.
    for (size_t i = 0; i < locks.size(); ++i)
        if (GameObject* lock = locks[i].get())
            if (int(i) < totalUnlockedLevels) lock->SetActive(false);
    for (const Ref<GameObject>& layout : gamePlayLevel)
        if (layout) layout->SetActive(false);
    for (const Ref<Image>& b : levelButtons)
        if (b) b->color = normalColor;
    ApiHandler* api = ApiHandler::Instance();
    const int buttons = std::max<int>(1, int(levelButtons.size()));
    if (api && api->trainingBool) {
        // Training takes the highest open level: 5 open gives button 4, 0 open gives button 0.
        // `buttons` is at least 1, which keeps the clamp's bounds in order when the list is empty.
        LevelPlay(std::clamp(totalUnlockedLevels, 1, buttons) - 1);
    } else if (GamePlayUIController::tutorialBool) {
        currentLevel = 1;
        LevelPlay(replayLevelButton.value_or(-1));
    } else if (!GamePlayUIController::levelReplayBool) {
        currentLevel = 1;
        if (KivoScoringSystem* scorer = KivoScoringSystem::instance()) {
            scorer->level = 1;
            scorer->unlock_level = 1;
        }
    } else {
        // The static `currentLevel` decides what is replayed; while the replay flag is set,
        // LevelPlay does not derive the level from the button.
        LevelPlay(replayLevelButton.value_or(-1));
    }
}

void PipeItUpLevelController::LevelPlay(int button) {
    if (starting_) return;
    Time::timeScale = 1.0f;
    currentButton = button;
    const bool replay = GamePlayUIController::levelReplayBool;
    const bool tutorial = GamePlayUIController::tutorialBool;
    ApiHandler* api = ApiHandler::Instance();
    const bool training = api && api->trainingBool;
    Image* image = button >= 0 && size_t(button) < levelButtons.size()
                       ? levelButtons[size_t(button)].get()
                       : nullptr;
    if (!replay && !tutorial && image) {
        image->color = pressedColor;
        currentLevel = button + 1;
    }
    // A replay or tutorial with no button remembered plays the current level.
    currentLevel = std::clamp(pipes::LevelToPlay(std::nullopt, currentLevel), 1, pipes::kLevels);
    // The scorer plays the chosen level, with the levels open so far.
    if (KivoScoringSystem* scorer = KivoScoringSystem::instance()) {
        const pipes::ScorerLevels s =
            pipes::LevelsForPlay(currentLevel, PlayerPrefs::GetInt("pipeItUpLevels", 0));
        scorer->level = s.level;
        scorer->unlock_level = s.unlock;
    }
    if (KivoScoringSystem* scorer = KivoScoringSystem::instance())
        scorer->PlaySound(scorer->buttonSound, 0.15f, "click");
    starting_ = true;
    // Only a chosen button flashes. A training start skips the wait and leaves its button in the
    // pressed colour until OnEnable resets it.
    StartCoroutine(StartLevel(button, !replay && !tutorial && !training && image));
}

Routine PipeItUpLevelController::StartLevel(int button, bool flash) {
    if (flash) {
        co_await WaitForSeconds{0.25f};
        if (button >= 0 && size_t(button) < levelButtons.size())
            if (Image* image = levelButtons[size_t(button)].get()) image->color = normalColor;
        co_await WaitForSeconds{0.5f};
        // Reached only after a flash, so a training, tutorial or replay start leaves the
        // remembered button alone.
        replayLevelButton = button;
    }
    for (const Ref<Image>& m : responseImage)
        if (Image* i = m.get()) i->color = KivoScoringSystem::invisibleColor();
    // LevelPlay has clamped the level to at least 1, so the subtraction cannot wrap below zero.
    const size_t layout = size_t(currentLevel - 1);
    if (layout < gamePlayLevel.size())
        if (GameObject* l = gamePlayLevel[layout].get()) {
            // Filled while still hidden, so that the layout's pieces exist when it is switched on.
            if (fillLayout) fillLayout(int(layout), l->transform());
            l->SetActive(true);
        }
    if (GameObject* count = countDownPanel.get()) count->SetActive(true);
    gameObject()->SetActive(false);
}

void PipeItUpLevelController::Update() {
    // On the press of the back key, not on every frame it is held.
    if (GameInput::GetKeyDown(KeyCode::Escape)) Back();
}

void PipeItUpLevelController::Back() {
    // Both flags are static and would outlive the scene, making OnEnable start a level by itself
    // next time.
    GamePlayUIController::levelReplayBool = false;
    GamePlayUIController::tutorialBool = false;
    Overlay::ShowLoading();
    SceneManager::LoadScene(gamesMenuScene);
}

}  // namespace kq
