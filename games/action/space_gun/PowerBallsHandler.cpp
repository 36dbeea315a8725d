// The space gun's power balls.
#include "games/action/space_gun/PowerBallsHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "games/action/space_gun/Gun.h"
#include "games/action/space_gun/Meteor.h"
#include "games/action/space_gun/MeteorSpawner.h"
#include "games/action/space_gun/SpaceGunRules.h"
#include "games/action/space_gun/SpacegunManager.h"
#include "games/action/space_gun/TutorialSpacegun.h"

namespace kq {

namespace {
// Deals out a level's power balls and runs the effects that last. SetTotalPowerUp sets how many
// balls the level may have, Update counts down to each spawn, and GeneratePowerBall picks the
// kind. A ball that touches the cannon calls back into the effect methods here. Update ends the
// pause and the escort by their timers, the missile routine ends itself, and ResetData cuts
// everything short.
bool InTutorial() {
    SpacegunManager* m = SpacegunManager::Instance();
    return m && m->InTutorial();
}
}  // namespace

// Kept in PlayerPrefs, so the spacing of skip balls outlasts a restart; 0 means that none has been
// dealt yet.
int PowerBallsHandler::lastLevelOfSkipBall() {
    return PlayerPrefs::GetInt("Spacegun_lastLevelOfSkipBall", 0);
}
void PowerBallsHandler::set_lastLevelOfSkipBall(int level) {
    PlayerPrefs::SetInt("Spacegun_lastLevelOfSkipBall", level);
}

void PowerBallsHandler::Awake() {
    instance_ = Ref<PowerBallsHandler>(this);
}

void PowerBallsHandler::OnDestroy() {
    // Clears the pointer only if it still refers to this handler, so that another one that has
    // since woken keeps its place.
    if (instance_.get() == this) instance_ = nullptr;
    if (GameObject* e = extraGun.get()) Object::Destroy(e);
}

void PowerBallsHandler::Start() {
    powerUpTimer = Random::Range(minTime, maxTime);
}

void PowerBallsHandler::SetTotalPowerUp(int _curruntLevel) {
    needTotalPowerUp = spacegun::PowerBallsForLevel(Random::Range(1, 101), _curruntLevel);
}

void PowerBallsHandler::Update() {
    SpacegunManager* m = SpacegunManager::Instance();
    // Leaving here also stops the effect timers: a pause or an escort does not run out during a
    // boss level or while the game is not running.
    if (!m || m->gameState != SpacegunGameState::Running || m->scoopLevel) return;
    const float dt = Time::deltaTime;
    powerUpTimer -= dt;
    // The timer keeps sinking below zero while no balls are left to deal, so a fresh allowance can
    // spawn its first ball at the next update.
    if (powerUpTimer <= 0 && needTotalPowerUp >= 1) {
        powerUpTimer = Random::Range(minTime, maxTime);
        GeneratePowerBall();
    }
    if (pauseBallF) {
        pauseBallTimer += dt;
        if (pauseBallTimer >= pauseBallTotalTime) {
            pauseBallF = false;
            pauseBallTimer = 0;
            UnPauseAllMeteor();
        }
    }
    if (doubleBulletsF) {
        doubleBulletsTimer += dt;
        if (doubleBulletsTimer >= doubleBulletsTotalTime) DestroyExtraShip();
    }
}

// Draws without replacement: a picked template leaves the working copy, which is refilled from
// PowerBalls once it is empty. This spreads the kinds out instead of letting chance repeat one.
void PowerBallsHandler::GeneratePowerBall() {
    if (_PowerBallsDublicate.empty()) _PowerBallsDublicate = PowerBalls;
    // Holds positions in the working copy rather than templates, so that the pick can be erased
    // directly.
    std::vector<size_t> candidates;
    const int last = lastLevelOfSkipBall();
    bool skipExcluded = false;
    if (last != 0)
        skipExcluded =
            spacegun::SkipBallExcluded(SpacegunManager::curruntLevel(), last, Random::Range(2, 4));
    // Kinds whose effect is still running are passed over but stay in the copy for a later draw.
    for (size_t i = 0; i < _PowerBallsDublicate.size(); ++i) {
        const PowerBallType t = _PowerBallsDublicate[i].type;
        if (t == PowerBallType::SkipLevel && skipExcluded) continue;
        if (t == PowerBallType::Pause && pauseBallF) continue;
        if (t == PowerBallType::DOUBLEBULLETS && doubleBulletsF) continue;
        if (t == PowerBallType::Missile && missileF) continue;
        candidates.push_back(i);
    }
    // Returns before the allowance is charged. If the copy holds just a missile ball while
    // missiles are still launching, nothing spawns and the next try comes after the newly set
    // timer.
    if (candidates.empty()) return;
    needTotalPowerUp -= 1;
    const size_t pick = candidates[size_t(Random::Range(0, int(candidates.size())))];
    // Copied before the erase, which would leave a reference pointing at a different element.
    PowerBallTemplate chosen = _PowerBallsDublicate[pick];
    _PowerBallsDublicate.erase(_PowerBallsDublicate.begin() + long(pick));
    // The level is recorded when the ball is dealt, whether or not the player catches it.
    if (chosen.type == PowerBallType::SkipLevel)
        set_lastLevelOfSkipBall(SpacegunManager::curruntLevel());
    // Parented to the handler, because pausing and ResetData find the balls among its children.
    if (chosen.make) Object::Instantiate(chosen.make, transform());
    ballsSpawned += 1;
}

// Bypasses the allowance, the timer and the working copy; returns null when no template of that
// kind can be made.
GameObject* PowerBallsHandler::TutorialBall(PowerBallType powerBallType) {
    for (const PowerBallTemplate& t : PowerBalls)
        if (t.type == powerBallType && t.make) return Object::Instantiate(t.make, transform());
    return nullptr;
}

void PowerBallsHandler::PauseAllMeteor() {
    if (MeteorSpawner* s = MeteorSpawner::Instance())
        for (Transform* child : s->transform()->children())
            if (Meteor* m = child->gameObject()->GetComponent<Meteor>()) m->PauseBall();
}

void PowerBallsHandler::UnPauseAllMeteor() {
    if (MeteorSpawner* s = MeteorSpawner::Instance())
        for (Transform* child : s->transform()->children())
            if (Meteor* m = child->gameObject()->GetComponent<Meteor>()) m->UnPauseBall();
}

void PowerBallsHandler::PauseAllSpecialBall() {
    // Missiles share this parent, so children without a PowerBall component are skipped.
    for (Transform* child : transform()->children())
        if (PowerBall* p = child->gameObject()->GetComponent<PowerBall>()) p->PauseBall();
}

void PowerBallsHandler::UnPauseAllSpecialBall() {
    for (Transform* child : transform()->children())
        if (PowerBall* p = child->gameObject()->GetComponent<PowerBall>()) p->UnPauseBall();
}

void PowerBallsHandler::DestroyAllBalls() {
    if (SpacegunManager* m = SpacegunManager::Instance()) m->Explosion();
}

void PowerBallsHandler::DestroyExtraShip() {
    doubleBulletsF = false;
    doubleBulletsTimer = 0;
    if (GameObject* e = extraGun.get()) Object::Destroy(e);
    extraGun = nullptr;
}

void PowerBallsHandler::SkipLevel() {
    // The tutorial has no level to complete: the meteors are cleared and the manager is asked to
    // check the tutorial's progress instead.
    if (InTutorial()) {
        if (MeteorSpawner* s = MeteorSpawner::Instance()) s->DestroyAllBalls(nullptr);
        if (SpacegunManager* m = SpacegunManager::Instance()) m->CheckTutorialCompleted();
        return;
    }
    NextLevel();
}

void PowerBallsHandler::NextLevel() {
    if (MeteorSpawner* s = MeteorSpawner::Instance()) s->DestroyAllBalls(nullptr);
    if (SpacegunManager* m = SpacegunManager::Instance()) m->LevelComleted();
}

void PowerBallsHandler::GenerateExtraShip() {
    if (!extraGunPrefab) return;
    Gun* g = Gun::Instance();
    const Vector3 at = g ? g->transform()->position() : Vector3{0, -3.4f, 0};
    // Beside the cannon in the play world, so that it hides with the play.
    Transform* world = g && g->transform()->parent() ? g->transform()->parent() : nullptr;
    // A second escort replaces the first, so that there is one reference to clean up.
    if (GameObject* old = extraGun.get()) Object::Destroy(old);
    extraGun = Ref<GameObject>(Object::Instantiate(extraGunPrefab, world, at));
    doubleBulletsF = true;
}

void PowerBallsHandler::PauseEffect() {
    PauseAllMeteor();
    pauseBallF = true;
}

void PowerBallsHandler::MissileLaunch() {
    MissileLaunchCou = StartCoroutine(MissileLaunchRoutine());
}

// Outside the tutorial three missiles leave with waits of 1 to 3 seconds before each, so the last
// goes 3 to 9 seconds after the touch. missileF stays set throughout and keeps further missile
// balls from being dealt.
Routine PowerBallsHandler::MissileLaunchRoutine() {
    int count = InTutorial() ? 1 : totalMissile;
    missileF = true;
    while (count > 0) {
        if (InTutorial())
            co_await WaitForSeconds{0.5f};
        else
            co_await WaitForSeconds{float(Random::Range(1, 4))};
        count -= 1;
        if (MissilePrefab) {
            // Looked up again for each missile, so that it leaves from where the cannon is now and
            // not from where the ball was caught.
            Gun* g = Gun::Instance();
            const Vector3 at = g ? g->transform()->position() : Vector3{0, -3.4f, 0};
            Object::Instantiate(MissilePrefab, transform(), at);
        }
    }
    missileF = false;
}

void PowerBallsHandler::ResetData() {
    for (Transform* child : transform()->children()) Object::Destroy(child->gameObject());
    StopCoroutine(MissileLaunchCou);
    // A stopped routine does not reach its own last line, so the flag has to be cleared here or
    // missile balls would stay excluded.
    missileF = false;
    powerUpTimer = Random::Range(minTime, maxTime);
    pauseBallF = false;
    pauseBallTimer = 0;
    doubleBulletsF = false;
    doubleBulletsTimer = 0;
    DestroyExtraShip();
}

}  // namespace kq
