// The space gun's game manager.
#include "games/action/space_gun/SpacegunManager.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "framework/Media.h"
#include "framework/Timer.h"
#include "games/action/space_gun/Bullets.h"
#include "games/action/space_gun/BulletsUpgradeHandler.h"
#include "games/action/space_gun/FlyingScoope.h"
#include "games/action/space_gun/Gun.h"
#include "games/action/space_gun/MeteorSpawner.h"
#include "games/action/space_gun/PowerBallsHandler.h"
#include "games/action/space_gun/SpaceGunRules.h"
#include "games/action/space_gun/SpaceGunTexts.h"
#include "games/action/space_gun/TutorialSpacegun.h"
#include "services/ApiHandler.h"
#include "services/records/PlayRecords.h"

namespace kq {

namespace {
// Drives a play through SpacegunGameState: StartGame enters Running, destroyed balls add to
// destroyBalls until the spawner's need is met, LevelComleted stores the next level, and NewLevel
// goes back to Running. GameOver ends the play and, through GameOverContinuation, opens the score
// board. The level, the coin bank and the upgrade flag live in PlayerPrefs, so they outlast a
// scene reload, while gameState and destroyBalls last only as long as this object. Callbacks that
// finish later hold a Ref to the manager and test it before use.
constexpr const char* kLevelKey = "curruntLevel";
constexpr const char* kBankKey = "Spacegun_scoreLevel";
constexpr const char* kUpgradeShowKey = "Spacegun_upgradeShow";
constexpr const char* kBallValueKey = "Spacegun_scoreForBallValue";

bool Training() {
    ApiHandler* api = ApiHandler::Instance();
    return api && api->trainingBool;
}
}  // namespace

int SpacegunManager::curruntLevel() {
    return PlayerPrefs::GetInt(kLevelKey, 1);
}
void SpacegunManager::set_curruntLevel(int value) {
    PlayerPrefs::SetInt(kLevelKey, value);
}
int SpacegunManager::scoreLevel() const {
    return PlayerPrefs::GetInt(kBankKey, 0);
}
// Keeps the copies of the bank in step: the field, the scorer's score with its label, and the
// store. scoreLevel() reads only the store, so writing _scoreLevel directly would not change the
// bank.
void SpacegunManager::set_scoreLevel(int value) {
    _scoreLevel = value;
    if (KivoScoringSystem* k = KivoScoringSystem::instance()) {
        k->gamePlayScore = value;
        if (Text* t = k->scoreText.get()) t->set_text(std::to_string(value));
    }
    PlayerPrefs::SetInt(kBankKey, value);
}
int SpacegunManager::scoreForBallValue() {
    return PlayerPrefs::GetInt(kBallValueKey, 0);
}
void SpacegunManager::set_scoreForBallValue(int value) {
    PlayerPrefs::SetInt(kBallValueKey, value);
}

// Does not look at gameState, because the tutorial sets that to None while it holds the meteors
// still; a test of the state alone would miss those moments.
bool SpacegunManager::InTutorial() const {
    if (GamePlayUIController::tutorialBool) return true;
    TutorialSpacegun* t = tutorialHandler.get();
    return t && t->running;
}

void SpacegunManager::Awake() {
    instance_ = Ref<SpacegunManager>(this);
    // Only with a REST client: the server's record of the game restores counters and level once
    // (the manager wakes with the scene, before that answer comes).
    if (ApiHandler* api = ApiHandler::Instance())
        api->SetDataFromServer = [](const GamePlayData& data) {
            // The lambda captures nothing and calls a static method, so it does not depend on this
            // manager still being there when the answer comes.
            MeteorSpawner::RestoreFromServer(data);
        };
    // The x of the right screen edge in world units, which is half the visible width when the
    // camera sits at x 0. Without a main camera the field keeps its value.
    if (Camera* cam = Camera::main())
        screenWidth = cam->ScreenToWorldPoint({float(cam->pixelWidth()), 0, 0}).x;
    // The time scale is global, so a scene loaded while time was stopped would otherwise begin
    // frozen.
    Time::timeScale = 1.0f;
}

void SpacegunManager::Start() {
    // Developer-only controls exist in the scene but show only with --dev-controls.
    if (GameObject* dev = completeForScoopBtn.get())
        dev->SetActive(Application::developerControls());
}

void SpacegunManager::OnDestroy() {
    // Clears the instance only if it is still this one: if another manager has already run Awake,
    // its registration must survive the end of the old one.
    if (instance_.get() == this) instance_ = nullptr;
}

std::string SpacegunManager::GameText(const std::string& key) const {
    return spacegun::GameText(key);
}

void SpacegunManager::SetText(Text* text, const std::string& value) {
    spacegun::SetText(text, value);
}

void SpacegunManager::SetMultiLineText(Text* text, const std::string& value, int totalWordInLine) {
    spacegun::SetMultiLineText(text, value, totalWordInLine);
}

// Levels divisible by 10 are boss levels: 10 and 20 show the boss, 7 hides it. The boss is put at
// x 0, y 2.38 with the z of its originalPos, originalPos is moved along with it, and its health is
// set from the level number.
void SpacegunManager::CheckScoopLevel() {
    const int level = curruntLevel();
    scoopLevel = level % 10 == 0;
    if (scoopLevel) {
        if (GameObject* boss = FLYING_SCOOPE.get()) {
            FlyingScoope* f = boss->GetComponent<FlyingScoope>();
            Vector3 at{0, 2.38f, f ? f->originalPos.z : 0.0f};
            boss->transform()->set_position(at);
            if (f) f->originalPos = at;
            boss->SetActive(true);
            if (f) {
                f->set_enabled(true);
                f->SetHealth(level);
            }
        }
    }
    if (GameObject* boss = FLYING_SCOOPE.get()) boss->SetActive(scoopLevel);
}

void SpacegunManager::StartGame() {
    if (gameState != SpacegunGameState::None) return;  // one start per play
    CheckScoopLevel();
    destroyBalls = 0;
    if (MeteorSpawner* s = MeteorSpawner::Instance()) s->GenerateLevel(curruntLevel());
    if (GameObject* boss = FLYING_SCOOPE.get()) boss->SetActive(scoopLevel);
    gameState = SpacegunGameState::Running;
    // Writes the stored bank back through the setter. The stored value stays the same, but the
    // scorer and its label now show the coins of earlier plays.
    set_scoreLevel(PlayerPrefs::GetInt(kBankKey, 0));
    SetLevelBar();
    SetLevelData();
    SetBackGround();
    // The flag is 1 once a coin has brought the bank to 200 or ClickToUpgrade has run; while it
    // stays so, each start opens the panel at once.
    if (PlayerPrefs::GetInt(kUpgradeShowKey, 0) == 1) ClickToUpgrade();
}

// Does not count the level up itself: LevelComleted has already stored the next one, and
// everything here reads that value.
void SpacegunManager::NewLevel() {
    // Only a finished level leads to the next one (never after a game over).
    if (gameState != SpacegunGameState::LevelCompleted) return;
    // The state alone is not enough, since a training run opens the score board while the state
    // still reads LevelCompleted.
    if (KivoScoringSystem* k = KivoScoringSystem::instance(); k && k->playEnded()) return;
    SetBackGround();
    if (GameObject* b = nextLevelBtn.get()) b->SetActive(false);
    CheckScoopLevel();
    destroyBalls = 0;
    if (MeteorSpawner* s = MeteorSpawner::Instance()) s->GenerateLevel(curruntLevel());
    if (Text* d = description.get()) {
        // Undoes LevelBarMoveToDown in reverse order: the caption shrinks first, then the panel
        // goes from -800 back to -350. The panel is held as a Ref because it is used only after
        // the first tween ends.
        Ref<RectTransform> panel = levelBarParent;
        Tweens::Scale(d->transform(), 0.0f, 0.3f)->SetEase(Ease::Linear)->OnComplete([panel] {
            if (RectTransform* p = panel.get())
                UITweens::AnchorPosY(p, -350, 0.5f)->SetEase(Ease::Linear);
        });
    }
    gameState = SpacegunGameState::Running;
    SetLevelBar();
    SetLevelData();
}

void SpacegunManager::ClickToRestart() {
    // The reload brings a new manager whose state is None, which StartGame requires; level and
    // bank come back from the store.
    SceneManager::LoadSceneAsync(SceneManager::GetActiveScene().buildIndex);
}

void SpacegunManager::CompleteForScoop() {
    if (gameState != SpacegunGameState::Running) return;
    // LevelComleted, called at the end, adds one to the level stored here, so a stored 9 leads to
    // boss level 10. The state is still Running at that point, or that call would do nothing.
    set_curruntLevel(spacegun::NextBossLevelStore(curruntLevel()));
    if (MeteorSpawner* s = MeteorSpawner::Instance())
        for (Transform* child : s->transform()->children()) Object::Destroy(child->gameObject());
    Debug::Log("space gun: skipped to the level before the boss");
    if (GameObject* boss = FLYING_SCOOPE.get()) boss->SetActive(false);
    LevelComleted();
}

// Adds many balls at once and may overshoot: with 18 of 20 destroyed, 5 more give 23, and the
// level still ends because CheckLevelComplete tests with >=.
void SpacegunManager::SetDataAfterExplosionBall(int _totalBalls) {
    if (InTutorial() || gameState != SpacegunGameState::Running) return;
    destroyBalls += _totalBalls;
    CheckLevelComplete();
}

// Called by TutorialSpacegun after its instruction panel closes. In this state DestroyBall counts
// nothing and GameOver only blinks the gun, so the player can neither finish a level nor lose.
void SpacegunManager::StartTutorial() {
    gameState = SpacegunGameState::Tutorial;
    if (MeteorSpawner* s = MeteorSpawner::Instance()) s->SpawnBallForTutorial(10);
    if (Gun* g = Gun::Instance()) g->NormalBullets(8);
}

void SpacegunManager::CheckTutorialCompleted() {
    if (TutorialSpacegun* t = tutorialHandler.get()) t->CheckTutorialComleted();
}

void SpacegunManager::CollectCoin() {
    // Tutorial coins never reach the bank, nor do coins that land after the play ended.
    if (InTutorial() || gameState == SpacegunGameState::Tutorial) return;
    if (KivoScoringSystem* k = KivoScoringSystem::instance(); k && k->playEnded()) return;
    set_scoreLevel(scoreLevel() + coinValue);
    // This second stored counter grows by a fixed 3 per coin, whatever coinValue is.
    set_scoreForBallValue(scoreForBallValue() + 3);
    // With a coinValue of 5 and an empty bank, the 40th coin reaches 200. The stored flag keeps
    // later coins from opening the panel again.
    if (scoreLevel() >= 200 && PlayerPrefs::GetInt(kUpgradeShowKey, 0) == 0) {
        PlayerPrefs::SetInt(kUpgradeShowKey, 1);
        // The pop-up stops time: it opens by itself only in running play, never over the pause
        // panel or the board (the next start opens it).
        const bool inPlay = gameState == SpacegunGameState::Running ||
                            gameState == SpacegunGameState::LevelCompleted;
        if (inPlay && Time::timeScale > 0.5f) {
            if (GameObject* panel = upgradePanel.get())
                if (auto* u = panel->GetComponent<BulletsUpgradeHandler>())
                    if (Text* message = u->message.get()) message->gameObject()->SetActive(true);
            ClickToUpgrade();
        }
    }
}

void SpacegunManager::DestroyBall() {
    // Deaths after the level ended add nothing: the bar stays full, the next level starts at 0.
    if (gameState != SpacegunGameState::Running) return;
    destroyBalls += 1;
    CheckLevelComplete();
}

void SpacegunManager::PlayCoinSound() {
    Media::PlaySound(gameObject(), coinGenClip, 0.3f, "coin");
}

// The spawner hands the number of destroyed units to the callback, which counts them towards the
// level. SetDataAfterExplosionBall ignores them in the tutorial, so there the blast moves the
// tutorial on by a direct call instead.
void SpacegunManager::Explosion() {
    Ref<SpacegunManager> self(this);
    if (MeteorSpawner* s = MeteorSpawner::Instance())
        s->DestroyAllBalls([self](int units) {
            if (SpacegunManager* m = self.get()) m->SetDataAfterExplosionBall(units);
        });
    if (InTutorial()) CheckTutorialCompleted();
}

void SpacegunManager::SetLevelBar() {
    MeteorSpawner* s = MeteorSpawner::Instance();
    Image* bar = levelBar.get();
    if (!s || !bar) return;
    const int need = s->ballsNeededInCurrentLevel;
    // 3 of 12 balls fill a quarter of the bar. A need of 0 gives an empty bar instead of a
    // division by zero.
    bar->set_fillAmount(need > 0 ? float(destroyBalls) / float(need) : 0.0f);
}

void SpacegunManager::SetLevelData() {
    // LevelComleted turns this flag off, so each level start has to turn it on again.
    Timer::timerBool = true;
    const int level = curruntLevel();
    if (Text* t = curruntLevelText.get()) t->set_text(std::to_string(level));
    // Widened before adding, because the stored level can be INT32_MAX and adding one to it as an
    // int would overflow.
    if (Text* t = nextLevelText.get()) t->set_text(std::to_string(int64_t(level) + 1));
}

void SpacegunManager::SetBackGround() {
    SpriteRenderer* bg = gamePlaybgImage.get();
    if (!bg || backgroundSprites.empty()) return;
    // Indexes past the end of the list use the last picture: with 5 sprites, index 7 becomes 4.
    const int i =
        std::min(spacegun::BackgroundIndex(curruntLevel()), int(backgroundSprites.size()) - 1);
    bg->sprite = backgroundSprites[size_t(i)];
}

// The bar is drawn before the test, since LevelComleted sets destroyBalls back to 0; drawn
// afterwards, it would show an empty bar for a finished level.
void SpacegunManager::CheckLevelComplete() {
    SetLevelBar();
    MeteorSpawner* s = MeteorSpawner::Instance();
    if (s && destroyBalls >= s->ballsNeededInCurrentLevel) {
        Debug::Log("space gun: level " + std::to_string(curruntLevel()) + " completed");
        LevelComleted();
    }
}

void SpacegunManager::LevelComleted() {
    // One end per level: a second call (the boss's explosion and then its own end) does nothing,
    // and a tutorial never ends a level.
    if (gameState != SpacegunGameState::Running || InTutorial()) return;
    // A boss kill or CompleteForScoop can end the level with fewer balls than needed, so the bar
    // is filled outright rather than from the count.
    if (Image* bar = levelBar.get()) bar->set_fillAmount(1);
    Timer::timerBool = false;
    // Set before the other parts are told of the end, so that a call they cause to this method
    // already stops at the guard above.
    gameState = SpacegunGameState::LevelCompleted;
    levelEnds += 1;
    const int old = curruntLevel();
    Debug::Log("space gun: level " + std::to_string(old) + " done");
    // Adds in 64 bits and stops at INT32_MAX, so the highest level repeats instead of wrapping to
    // a negative number.
    set_curruntLevel(int(std::min<int64_t>(int64_t(old) + 1, INT32_MAX)));
    if (PowerBallsHandler* p = PowerBallsHandler::Instance()) p->ResetData();
    // The bar is not redrawn here and stays full until NewLevel.
    destroyBalls = 0;
    SetText(description.get(), spacegun::Upper(GameText("level_completed_9")));
    if (GameObject* panel = upgradePanel.get())
        if (auto* u = panel->GetComponent<BulletsUpgradeHandler>()) u->ResetUpgrads();
    if (KivoScoringSystem* k = KivoScoringSystem::instance()) {
        // Must come after the new level is stored: finishing level 4 reports 5 as unlocked.
        k->unlock_level = curruntLevel();
        k->SaveDataOnLevelCompleted();
    }
    Ref<SpacegunManager> self(this);
    // Runs about 1.8 seconds later with panel and caption present: 1.0 of delay, 0.5 of slide and
    // 0.3 of caption growth.
    LevelBarMoveToDown([self] {
        SpacegunManager* m = self.get();
        if (!m) return;
        // A training run ends after one level: its bullets are cleared and the score board opens,
        // with no button to a next level.
        if (Training()) {
            if (Gun* g = Gun::Instance())
                if (Bullets* b = g->bullets.get()) b->DestroyAllBullet();
            if (KivoScoringSystem* k = KivoScoringSystem::instance()) {
                k->StartCoroutine(k->ScoreBoardDisplay());
                k->ScoreBoard();
            }
        } else if (m->gameState == SpacegunGameState::LevelCompleted) {
            // GameOver can still strike during the wait, so this branch asks for LevelCompleted
            // again; otherwise the button would appear over a lost play.
            m->SetText(m->touchToNextText.get(), m->GameText("tap_to_the_next_level_9"));
            if (GameObject* b = m->nextLevelBtn.get()) b->SetActive(true);
        }
    });
}

// Calls the callback when the panel has arrived and the caption has grown. With no caption it is
// called after the slide, and with no panel after one second, so callers can rely on it to
// continue the play.
void SpacegunManager::LevelBarMoveToDown(std::function<void()> callback) {
    RectTransform* panel = levelBarParent.get();
    Ref<Text> caption = description;
    // One shared holder lets the nested lambdas pass the callback on without copying the function
    // itself.
    auto done = std::make_shared<std::function<void()>>(std::move(callback));
    if (!panel) {
        Tweens::DelayedCall(
            1.0f, [done] { (*done)(); }, true, this);
        return;
    }
    // Stops a slide still running on this panel, so that two tweens do not pull at it when a game
    // over closely follows a level's end.
    Tweens::Kill(panel);
    UITweens::AnchorPosY(panel, -800, 0.5f)
        ->SetEase(Ease::Linear)
        ->SetDelay(1.0f)
        ->SetUpdate(true)
        ->OnComplete([caption, done] {
            Text* c = caption.get();
            if (!c) {
                (*done)();
                return;
            }
            Tweens::Scale(c->transform(), 1.0f, 0.3f)
                ->SetEase(Ease::Linear)
                ->SetUpdate(true)
                ->OnComplete([done] { (*done)(); });
        });
}

// The sounds do not depend on the state, so a boss destroyed after the level has ended is still
// heard, while LevelComleted then does nothing.
void SpacegunManager::ScoopLevelCompleted() {
    Media::PlaySound(gameObject(), flyingscoopDestroyClip, 0.4f, "boss destroyed");
    Media::PlaySound(gameObject(), flyingscoopDestroyCoinsClip, 0.4f, "boss coins");
    LevelComleted();
}

void SpacegunManager::GameOver(Collider2D* other) {
    Debug::Log("GameOver");
    Gun* gun = Gun::Instance();
    Transform* body = gun ? gun->gunBody.get() : nullptr;
    SpriteRenderer* picture =
        body ? body->gameObject()->GetComponentInChildren<SpriteRenderer>() : nullptr;
    // A hit in the tutorial costs nothing: the gun fades to 0.2 and back in two loops of 0.4
    // seconds, and the play goes on.
    if (InTutorial() || gameState == SpacegunGameState::Tutorial) {
        if (picture) {
            // The tween outlives this call, so both lambdas test the Ref before they touch the
            // picture.
            Ref<SpriteRenderer> p(picture);
            Tweens::To<float>([p] { return p ? p->color.a : 1.0f; },
                              [p](float a) {
                                  if (p) p->color.a = a;
                              },
                              0.2f, 0.4f, picture)
                ->SetEase(Ease::Linear)
                ->SetLoops(2, LoopType::Yoyo);
        }
        return;
    }
    // One end per play: never after a game over, nor once a training run's board is opening.
    if (gameState == SpacegunGameState::GameOver) return;
    if (KivoScoringSystem* k = KivoScoringSystem::instance(); k && k->playEnded()) return;
    if (other) other->set_enabled(false);
    gameState = SpacegunGameState::GameOver;
    if (GameObject* b = nextLevelBtn.get()) b->SetActive(false);
    // No loops here, unlike the tutorial's blink, so the gun stays faded at 0.2.
    if (picture) {
        Ref<SpriteRenderer> p(picture);
        Tweens::To<float>([p] { return p ? p->color.a : 1.0f; },
                          [p](float a) {
                              if (p) p->color.a = a;
                          },
                          0.2f, 0.4f, picture)
            ->SetEase(Ease::Linear);
    }
    // Freezes the bodies under the spawner, so the balls hang where they were when the gun was
    // hit.
    if (MeteorSpawner* s = MeteorSpawner::Instance())
        for (Transform* child : s->transform()->children())
            if (auto* rb = child->gameObject()->GetComponent<Rigidbody2D>())
                rb->set_constraints(FreezeAll);
    // After a level that has just ended this reads 1, because LevelComleted filled the bar and
    // left it so.
    const float fill = levelBar ? levelBar->fillAmount() : 0.0f;
    SetMultiLineText(
        description.get(),
        spacegun::FillPercentText(fill) + " % " + spacegun::Upper(GameText("completed_9")), 10);
    if (PowerBallsHandler* p = PowerBallsHandler::Instance()) p->ResetData();
    Ref<SpacegunManager> self(this);
    LevelBarMoveToDown([self] {
        if (SpacegunManager* m = self.get()) m->StartCoroutine(m->GameOverContinuation());
    });
    if (GameObject* boss = FLYING_SCOOPE.get(); boss && boss->activeSelf()) {
        if (FlyingScoope* f = boss->GetComponent<FlyingScoope>()) f->StopMoving();
    }
}

Routine SpacegunManager::GameOverContinuation() {
    co_await WaitForSecondsRealtime{1.0f};
    if (KivoScoringSystem* k = KivoScoringSystem::instance()) {
        // A game over does not raise the stored level, so losing on level 7 reports 7.
        k->unlock_level = curruntLevel();
        k->StartCoroutine(k->ScoreBoardDisplay());
        k->ScoreBoard();
    }
}

void SpacegunManager::LevelBarFill(float value) {
    if (Image* bar = levelBar.get()) bar->set_fillAmount(value);
}

void SpacegunManager::ShakeBgOnBall(int size) {
    Transform* bg = gamePlaybg.get();
    if (!bg) return;
    Tweens::Kill(bg);
    // A shake cut short leaves the background off centre, so x and y go back to 0 first; otherwise
    // the offsets would add up over many hits.
    bg->set_localPosition({0, 0, bg->localPosition().z});
    // Small balls share a floor of 10: size 2 gives 10, size 5 gives 15. At 192 pixels per unit,
    // 15 is about 0.08 world units.
    ShakeBG(float(std::max(size * 3, 10)));
}

void SpacegunManager::ShakeBG(float _strength) {
    Transform* bg = gamePlaybg.get();
    if (!bg) return;
    // The strength is in reference canvas pixels.
    const float s = _strength / backgroundPixelsPerUnit;
    Tweens::ShakePosition(bg, 0.3f, {s, s, 0}, 500, 90);
}

void SpacegunManager::ClickToUpgrade() {
    // Set here as well, so a player who opens the panel by hand before reaching 200 does not get
    // the automatic pop-up later.
    PlayerPrefs::SetInt(kUpgradeShowKey, 1);
    if (GameObject* panel = upgradePanel.get()) panel->SetActive(true);
}

void SpacegunManager::SetDataFromServer(int _cl) {
    set_curruntLevel(spacegun::RestoreLevel(curruntLevel(), _cl));
}

}  // namespace kq
