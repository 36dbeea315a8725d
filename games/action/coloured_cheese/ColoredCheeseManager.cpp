// The coloured cheese game manager.
#include "games/action/coloured_cheese/ColoredCheeseManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/KivoScoringSystem.h"
#include "games/action/coloured_cheese/BonusLevelTimerCC.h"
#include "games/action/coloured_cheese/CheeseRules.h"
#include "games/action/coloured_cheese/CheeseSpawner.h"
#include "games/action/coloured_cheese/ColoredCheeseTutorial.h"
#include "games/action/coloured_cheese/LevelLoadingCC.h"
#include "games/action/coloured_cheese/MiceHandler.h"
#include "services/ApiHandler.h"
#include "services/records/PlayRecords.h"

namespace kq {

namespace {
// Runs the game from level to level. StartGame resets everything and shows the splash, whose
// completion calls LeveGenerate and sets the state to Running. SetBg recycles background tiles
// until the last one brings the home; the walk there ends in LevelCompleted, which stores the next
// level and loops back through reset and splash. Gameover, or a finished training level, leads to
// the score board instead. The tutorial uses the same backgrounds and walk but stores no level.
// Delayed steps check gameState again, as the play may end while they wait.
constexpr const char* kLevelKey = "ColoredCheese_level";

bool Training() {
    ApiHandler* api = ApiHandler::Instance();
    return api && api->trainingBool;
}

// The live children of a transform, in creation order.
std::vector<Transform*> LiveChildren(Transform* t) {
    std::vector<Transform*> out;
    if (!t) return out;
    for (Transform* c : t->children())
        if (c->gameObject()->IsAlive()) out.push_back(c);
    return out;
}
}  // namespace

int ColoredCheeseManager::curruntLevel() {
    return PlayerPrefs::GetInt(kLevelKey, 1);
}

void ColoredCheeseManager::set_curruntLevel(int value) {
    PlayerPrefs::SetInt(kLevelKey, value);
}

void ColoredCheeseManager::Awake() {
    instance_ = Ref<ColoredCheeseManager>(this);
    // Only with a REST client: the server's record raises the stored level once.
    Ref<ColoredCheeseManager> self(this);
    if (ApiHandler* api = ApiHandler::Instance())
        api->SetDataFromServer = [self](const GamePlayData& data) {
            if (ColoredCheeseManager* m = self.get()) m->SetDataFromServer(data);
        };
    // The time scale is static and would otherwise carry over from an earlier scene.
    Time::timeScale = 1.0f;
}

void ColoredCheeseManager::Start() {
    // A developer control: shown only when the program runs with --dev-controls.
    if (GameObject* dev = jumpToLevelBtn.get()) dev->SetActive(Application::developerControls());
}

void ColoredCheeseManager::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

void ColoredCheeseManager::StartGame() {
    if (started_ || tutorialRun_) return;  // one start per play
    started_ = true;
    if (GameObject* t = cheeseTutorial.get()) t->SetActive(false);
    ResetAllData(true);
    if (LevelLoadingCC* splash = levelLoading.get()) {
        splash->LevelNum = curruntLevel();
        Ref<ColoredCheeseManager> self(this);
        // Set before the splash is activated. It stays on the splash, so AfterLevelCompleted only
        // has to activate it again.
        splash->CompleteAction = [self] {
            if (ColoredCheeseManager* m = self.get()) m->LeveGenerate();
        };
        splash->gameObject()->SetActive(true);
    } else {
        LeveGenerate();
    }
}

// Prepares a level without starting it. The order matters: bonusLevel and the level's colours come
// first, then the mouse, then the spawner, whose ResetData reads both bonusLevel and the mouse's
// colour. The flag goes to the mouse: true at the start of a play or tutorial, false between
// levels.
void ColoredCheeseManager::ResetAllData(bool miceDataReset) {
    const int level = curruntLevel();
    bonusLevel = cheese::IsBonusLevel(level);
    // ColoursForLevel never exceeds the record count, so the end iterator stays inside the list,
    // even when it is empty.
    cheeseDatasLimited.assign(
        cheeseDatas.begin(),
        cheeseDatas.begin() + cheese::ColoursForLevel(level, int(cheeseDatas.size())));
    curruntMoveBg = 0;
    curruntBg = lastBgInLoop;
    lastBgF = false;
    if (GameObject* old = lastBg.get()) Object::Destroy(old);
    lastBg = nullptr;
    homeEnd = nullptr;
    if (Transform* tiles = backgrounds.get()) {
        int i = 0;
        // The last background just destroyed is a child here too; taking only live children keeps
        // it out of the row. Tile i goes to i x diff2Bg, so lastBgInLoop has to be the final tile
        // for SetBg to continue the row without a gap.
        for (Transform* tile : LiveChildren(tiles)) {
            Vector3 p = tile->position();
            p.x = diff2Bg * float(i++);
            tile->set_position(p);
        }
    }
    if (MiceHandler* mouse = MiceHandler::Instance()) mouse->ResetData(miceDataReset);
    if (CheeseSpawner* s = cheeseSpawner.get()) s->ResetData();
}

void ColoredCheeseManager::LeveGenerate() {
    // Under the board, or once the play has ended, no level starts.
    if (gameState == ColoreCheeseGameState::Gameover) return;
    if (KivoScoringSystem* k = KivoScoringSystem::instance(); k && k->playEnded()) return;
    const int level = curruntLevel();
    totalMoveBg = cheese::TilesForLevel(level, initialTotalBg);
    // Each ordinary level from 6 up tightens the spawner's ranges once more; bonus levels leave
    // them alone.
    if (!bonusLevel && level >= 6)
        if (CheeseSpawner* s = cheeseSpawner.get()) s->SetDifficulty(level);
    if (Text* t = LevelText.get()) t->set_text(std::to_string(level));
    if (bonusClock) bonusClock->SetActive(bonusLevel);
    // Set last, because this is what lets the spawner's Update begin laying columns.
    gameState = ColoreCheeseGameState::Running;
}

// The x for the next tile: one tile length past the frontmost, or past 0 when there is none.
float ColoredCheeseManager::getBgX() const {
    Transform* t = curruntBg.get();
    return (t ? t->position().x : 0.0f) + diff2Bg;
}

// Moves a tile to the front and counts it. With totalMoveBg at 3, two calls move their tile and
// the third leaves it in place and adds the last background instead. After that lastBgF turns
// further calls away until the next reset. A bonus level, with a total of 1, gets its last
// background on the first call.
void ColoredCheeseManager::SetBg(Transform* tile) {
    if (!tile || lastBgF) return;
    curruntMoveBg += 1;
    Transform* front = curruntBg.get();
    const Vector3 at{getBgX(), front ? front->position().y : tile->position().y,
                     front ? front->position().z : tile->position().z};
    if (curruntMoveBg != totalMoveBg) {
        tile->set_position({at.x, tile->position().y, tile->position().z});
        curruntBg = Ref<Transform>(tile);
        return;
    }
    GameObject* last = Object::Instantiate(lastBgPrefab, backgrounds.get(), at);
    lastBg = Ref<GameObject>(last);
    lastBgF = true;
    Transform* home = last->transform()->Find("home");
    homeEnd = Ref<Transform>(home);
    if (InTutorial()) {
        if (auto* r = last->GetComponent<SpriteRenderer>()) r->sprite = tutorialBg;
        if (home) {
            Vector3 p = home->position();
            p.y = 1.15f;
            home->set_position(p);
        }
    }
    // Deferred to the end of the frame, so a column laid later in this frame is counted when the
    // home is placed.
    StartCoroutine(HomePlacement());
}

// Sets the home 2.5 past the newest cell, in place of its position in the prefab, so that the
// track ends right before it.
Routine ColoredCheeseManager::HomePlacement() {
    co_await WaitForEndOfFrame{};
    CheeseSpawner* s = cheeseSpawner.get();
    Transform* home = homeEnd.get();
    if (!s || !home) co_return;
    const std::vector<Transform*> cells = LiveChildren(s->transform());
    if (cells.empty()) co_return;  // the tutorial's home keeps its place
    // The children come in creation order, so the back one is the newest. At 30 it puts the home
    // at 32.5.
    const float lastX = cells.back()->position().x;
    // A portion at or past that cell has no column left to serve, so it goes.
    for (Transform* p : LiveChildren(s->colorPortionParent.get()))
        if (p->position().x >= lastX) Object::Destroy(p->gameObject());
    Vector3 at = home->position();
    at.x = lastX + 2.5f;
    home->set_position(at);
    // Uses the same margin of 2 as GenerateColumn: with the home at 32.5, cells from 30.5 on are
    // removed.
    for (Transform* c : cells)
        if (c->position().x >= at.x - 2) Object::Destroy(c->gameObject());
}

void ColoredCheeseManager::MiceMoveToHome() {
    // After the last life the play has ended: no walk home.
    if (gameState == ColoreCheeseGameState::Gameover) return;
    Transform* home = homeEnd.get();
    Transform* mouse = miceHandler.get();
    if (!home || !mouse) return;
    const bool tutorial = InTutorial();
    if (tutorial) {
        if (ColoredCheeseTutorial* t = tutorialHandler.get()) t->CheckTutorial();
    } else {
        // Leaving Running stops the spawner during the walk home.
        gameState = ColoreCheeseGameState::Comleted;
    }
    const Vector3 to{home->position().x, home->position().y - 0.25f, mouse->position().z};
    // A tween still running on the mouse, such as a move, would compete with the walk.
    Tweens::Kill(mouse);
    Tweens::Move(mouse, to, 1.0f)->SetEase(Ease::Linear);
    Ref<ColoredCheeseManager> self(this);
    // Shrinking starts at 0.8 s and takes 0.2 s, ending together with the one-second move, so its
    // completion marks the arrival.
    Tweens::Scale(mouse, 0.0f, 0.2f)
        ->SetDelay(0.8f)
        ->SetEase(Ease::Linear)
        ->OnComplete([self, tutorial] {
            // The manager may be gone by now, hence the Ref. The captured flag keeps the branch
            // chosen at the start, and the state is read again because the play can end during the
            // walk.
            ColoredCheeseManager* m = self.get();
            if (!m) return;
            if (tutorial) {
                if (ColoredCheeseTutorial* t = m->tutorialHandler.get()) t->CheckTutorial();
            } else if (m->gameState != ColoreCheeseGameState::Gameover) {
                m->LevelCompleted();
            }
        });
}

void ColoredCheeseManager::TakeChees() {
    // Tutorial cheese goes to the tutorial handler and does not count as a correct answer.
    if (InTutorial()) {
        if (ColoredCheeseTutorial* t = tutorialHandler.get()) t->TakeChees();
        return;
    }
    if (KivoScoringSystem* k = KivoScoringSystem::instance()) k->CorrectAnswer();
}

void ColoredCheeseManager::LevelCompleted() {
    // No tutorial path completes a level, and a level ends the play at most once.
    if (InTutorial() || gameState == ColoreCheeseGameState::Gameover) return;
    if (KivoScoringSystem* k = KivoScoringSystem::instance(); k && k->playEnded()) return;
    levelsCompleted += 1;
    // The next level is stored before anything is shown, so leaving now does not lose it. From
    // here curruntLevel() is the level to play next, which is why the log subtracts 1 and
    // unlock_level takes it unchanged.
    set_curruntLevel(cheese::NextLevel(curruntLevel()));
    Debug::Log("coloured cheese: level " + std::to_string(curruntLevel() - 1) + " completed");
    if (KivoScoringSystem* k = KivoScoringSystem::instance()) {
        k->unlock_level = curruntLevel();
        k->SaveDataOnLevelCompleted();
    }
    StartCoroutine(AfterLevelCompleted());
}

Routine ColoredCheeseManager::AfterLevelCompleted() {
    co_await WaitForSeconds{1.0f};
    if (gameState == ColoreCheeseGameState::Gameover) co_return;
    // Training ends after a single level: the score board appears and no further level is
    // prepared.
    if (Training()) {
        if (KivoScoringSystem* k = KivoScoringSystem::instance()) {
            StartCoroutine(k->ScoreBoardDisplay());
            k->ScoreBoard();
        }
        co_return;
    }
    // Reads the level already raised by LevelCompleted, so colours and bonus state belong to the
    // new level before its splash shows.
    ResetAllData(false);
    if (LevelLoadingCC* splash = levelLoading.get()) {
        splash->LevelNum = curruntLevel();
        splash->gameObject()->SetActive(true);
    } else {
        LeveGenerate();
    }
}

// Stores the level before the next multiple of 15 and lets LevelCompleted add the last step: from
// 7 it stores 14, then 15. Leaving Running first makes a second press do nothing.
void ColoredCheeseManager::JumpToLevel() {
    if (gameState != ColoreCheeseGameState::Running || InTutorial()) return;
    set_curruntLevel(cheese::JumpToLevelStore(curruntLevel()));
    gameState = ColoreCheeseGameState::Comleted;
    LevelCompleted();
}

void ColoredCheeseManager::Restart() {
    SceneManager::LoadSceneAsync(SceneManager::GetActiveScene().buildIndex);
}

void ColoredCheeseManager::Gameover() {
    gameState = ColoreCheeseGameState::Gameover;
    StartGameOverStep();
}

void ColoredCheeseManager::StartGameOverStep() {
    // The score board step starts at most once per manager, however often the game over is
    // reported.
    if (gameOverStarted_) return;
    gameOverStarted_ = true;
    StartCoroutine(GameOverStep());
}

Routine ColoredCheeseManager::GameOverStep() {
    // Waits in real time, so it also elapses while the time scale is 0.
    co_await WaitForSecondsRealtime{1.0f};
    if (KivoScoringSystem* k = KivoScoringSystem::instance()) {
        // Reports the level being played, since a lost level does not raise the stored one.
        k->unlock_level = curruntLevel();
        StartCoroutine(k->ScoreBoardDisplay());
        k->ScoreBoard();
    }
}

void ColoredCheeseManager::StartTutorial() {
    if (MiceHandler* mouse = MiceHandler::Instance()) mouse->changeLane = false;
    if (GameObject* t = cheeseTutorial.get()) t->SetActive(true);
    gameState = ColoreCheeseGameState::Tutorial;
    // Blocks StartGame for the rest of this manager's life, so a normal play needs a fresh scene.
    tutorialRun_ = true;
    ResetAllData(true);
    // Done after ResetAllData, which also resets the mouse. Lane 2 is where the first stop of the
    // tutorial track stands.
    if (MiceHandler* mouse = MiceHandler::Instance()) {
        Vector3 p = mouse->transform()->position();
        p.y = lanePos.size() > 2 ? lanePos[2] : p.y;
        mouse->transform()->set_position(p);
        mouse->laneNum = 2;
    }
    // Set by hand because LeveGenerate is not run here: three tiles are recycled and the fourth
    // call brings the home. As the state is never Running, the spawner lays no columns and
    // HomePlacement leaves that home alone.
    totalMoveBg = 4;
    for (Transform* tile : LiveChildren(backgrounds.get()))
        if (auto* r = tile->gameObject()->GetComponent<SpriteRenderer>()) r->sprite = tutorialBg;
}

// Changes only the stored level. If the reply comes during a level, its colours and bonus state
// stay until the next ResetAllData, but LevelCompleted then counts on from the raised value.
void ColoredCheeseManager::SetDataFromServer(const GamePlayData& data) {
    set_curruntLevel(cheese::SyncLevelFromServer(curruntLevel(), data.unlock_level));
}

}  // namespace kq
