// The space gun's meteor spawner.
#include "games/action/space_gun/MeteorSpawner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "framework/Media.h"
#include "games/action/space_gun/Gun.h"
#include "games/action/space_gun/Meteor.h"
#include "games/action/space_gun/PowerBallsHandler.h"
#include "games/action/space_gun/SpaceGunRules.h"
#include "games/action/space_gun/SpacegunManager.h"
#include "services/records/PlayRecords.h"

namespace kq {

// Supplies a level with meteors. GenerateLevel derives the quota, size classes and health ceiling
// from the level number and two stored upgrade counters; Update then decides when to spawn while
// the game is running. Meteors become children of this object, and both the count of units in play
// and the clearing walk that child list. Server data is merged into the same stored counters.
RandomSource& MeteorSpawner::_randomSource() {
    // One per process; a new --seed (tests) reseeds it when a spawner wakes.
    static RandomSource source;
    return source;
}

void MeteorSpawner::Awake() {
    instance_ = this;
    if (auto seed = Random::processSeed()) _randomSource().Seed(*seed);
}

void MeteorSpawner::Start() {
    // GenerateLevel calls this too, so the flag keeps a second run from adding the entries twice.
    if (bagFilled_) return;
    bagFilled_ = true;
    _shuffleBagBallValueMultipliers.Add(0.03f, 10);
    _shuffleBagBallValueMultipliers.Add(0.06f, 4);
    _shuffleBagBallValueMultipliers.Add(0.09f, 2);
    _shuffleBagBallValueMultipliers.Add(0.12f, 1);
}

void MeteorSpawner::OnDestroy() {
    // Cleared only while it still points here, so a late destroy does not wipe a newer spawner
    // that has already woken.
    if (instance_.get() == this) instance_ = nullptr;
}

int MeteorSpawner::bulletFrequencyUpgradesBought() const {
    return PlayerPrefs::GetInt("Spacegun_BPS", 1);
}

int MeteorSpawner::bulletPowerUpgradesBought() const {
    return PlayerPrefs::GetInt("Spacegun_firePower", 1);
}

void MeteorSpawner::GenerateLevel(int _curruntLevel) {
    Start();  // the bag before the first draw, whichever runs first
    for (Transform* child : transform()->children()) Object::Destroy(child->gameObject());
    _spawnTimer = 0;
    _playTimeInLevel = 0;
    _nrOfSpawnedSmallBallsTotal = 0;
    _nrOfSpawnedBalls = 0;
    _minNrOfBalls = 1;
    shuffleBagBallSizes.clear();
    _shuffleBagBallSizes.clear();
    curruntLevel = _curruntLevel;
    shuffleBagBallSizes = spacegun::SizeClassesForLevel(_curruntLevel, int(meteorPrefabs.size()));
    SetFirePower();
    ballsNeededInCurrentLevel = spacegun::BallsNeededInLevel(_curruntLevel);
    // Has to run before maxBallValue is computed, which reads bulletsPerSecond.
    SetBps();
    // A snapshot for the health draws: IncreaseSpeed refreshes firePower but leaves this value
    // alone until the next GenerateLevel.
    firePowerAtStartOfLevel = spacegun::FirePower(bulletPowerUpgradesBought());
    maxBallValue = spacegun::MaxBallValue(bulletsPerSecond, firePowerAtStartOfLevel);
    _maxNrOfBalls = spacegun::MaxPotential(_curruntLevel);
    if (Gun* g = Gun::Instance()) g->NormalBullets(0);
    if (PowerBallsHandler* p = PowerBallsHandler::Instance()) p->SetTotalPowerUp(_curruntLevel);
}

void MeteorSpawner::IncreaseBps() {
    // The sum is made in 64 bits and capped, so a counter already at INT32_MAX stays there instead
    // of overflowing. A call adds 2 here, against 1 in IncreaseSpeed.
    PlayerPrefs::SetInt(
        "Spacegun_BPS",
        int(std::min<int64_t>(int64_t(bulletFrequencyUpgradesBought()) + 2, INT32_MAX)));
    SetBps();
}

void MeteorSpawner::IncreaseSpeed() {
    PlayerPrefs::SetInt(
        "Spacegun_firePower",
        int(std::min<int64_t>(int64_t(bulletPowerUpgradesBought()) + 1, INT32_MAX)));
    SetFirePower();
}

void MeteorSpawner::SetBps() {
    bulletsPerSecond = spacegun::BulletsPerSecond(bulletFrequencyUpgradesBought());
}

void MeteorSpawner::SetFirePower() {
    firePower = spacegun::FirePower(bulletPowerUpgradesBought());
}

int MeteorSpawner::CalcNrOfContainedBallsForSize(int size) const {
    // Sizes count from 1. A size outside the table is worth one unit, so the quota still advances.
    if (size < 1 || size > int(meteorUnits.size())) return 1;
    return meteorUnits[size_t(size - 1)];
}

int MeteorSpawner::UnitsInPlay() const {
    int count = 0;
    // Meteors are weighed by size, so one of size 3 takes as much room as three of size 1.
    // Children already destroyed are skipped.
    for (Transform* child : transform()->children())
        if (child->gameObject()->IsAlive())
            if (Meteor* m = child->gameObject()->GetComponent<Meteor>()) count += m->size;
    return count;
}

void MeteorSpawner::Update() {
    SpacegunManager* manager = SpacegunManager::Instance();
    // Outside the Running state the timer and both limits below stand still.
    if (!manager || manager->gameState != SpacegunGameState::Running) return;
    const float dt = Time::smoothDeltaTime;
    _playTimeInLevel += dt;
    _spawnTimer -= dt;
    // The floor and ceiling for units in play creep up with time: ten seconds after a level starts
    // the floor has gone from 1 to 1.4, unless the clamp below holds it lower.
    _minNrOfBalls += 0.04f * dt;
    _maxNrOfBalls += 0.08f * dt;
    auto [lo, hi] = spacegun::PotentialClamps(curruntLevel, manager->scoopLevel);
    _minNrOfBalls = std::min(_minNrOfBalls, lo);
    _maxNrOfBalls = std::min(_maxNrOfBalls, hi);
    const int count = UnitsInPlay();
    // There must be room under the ceiling, and then either the timer has run out or too few units
    // are in play. With a floor of 1.4 and one unit left, the next meteor comes without waiting
    // for the timer.
    if ((_spawnTimer <= 0 || _minNrOfBalls > float(count)) && float(count) < _maxNrOfBalls) {
        const double u = _randomSource().NextDouble();
        // A draw of 0.5 gives a gap of 3.75 seconds, or 7.5 on a boss level. The timer restarts
        // even if the quota is used up and nothing spawns.
        _spawnTimer = manager->scoopLevel ? float(5.0 + 5.0 * u) : float(2.5 + 2.5 * u);
        SpawnBallLevels();
    }
}

void MeteorSpawner::SpawnBallLevels() {
    SpacegunManager* manager = SpacegunManager::Instance();
    const bool boss = manager && manager->scoopLevel;
    // The quota counts units, not meteors, and is tested before the spawn, so the last meteor may
    // pass it: with 9 of 10 used, a three-unit meteor still comes and makes 12.
    if (_nrOfSpawnedSmallBallsTotal >= ballsNeededInCurrentLevel) {
        if (!boss) return;
        _nrOfSpawnedSmallBallsTotal = 0;  // a boss level never runs out of meteors
    }
    spacegun::ArrivalInput in;
    in.level = SpacegunManager::curruntLevel();
    in.spawnedMeteors = _nrOfSpawnedBalls;
    in.spawnedUnits = _nrOfSpawnedSmallBallsTotal;
    in.quota = ballsNeededInCurrentLevel;
    in.counterSum = int(std::min<int64_t>(
        int64_t(bulletFrequencyUpgradesBought()) + bulletPowerUpgradesBought(), INT32_MAX));
    in.multiplier = _shuffleBagBallValueMultipliers.Next();
    in.scoreForBallValue = SpacegunManager::scoreForBallValue();
    in.firePowerAtStartOfLevel = firePowerAtStartOfLevel;
    in.maxBallValue = maxBallValue;
    in.playTimeInLevel = _playTimeInLevel;
    in.sizeClasses = shuffleBagBallSizes;
    in.unitsOfKind = meteorUnits;
    spacegun::Arrival a = spacegun::DrawMeteorHealth(in, _shuffleBagBallSizes, _randomSource(),
                                                     [](int n) { return Random::Range(0, n); });
    SpawnBall(a.kind, a.health);
    // The quota takes units from the meteorUnits table, while UnitsInPlay reads the size field of
    // the meteor itself; keep the two in step when changing a template.
    _nrOfSpawnedSmallBallsTotal += CalcNrOfContainedBallsForSize(a.kind);
    _nrOfSpawnedBalls += 1;
}

GameObject* MeteorSpawner::SpawnBall(int ballInd, int health) {
    // The index counts from 1, so 1 picks the first prefab; an index outside the list gives null.
    if (ballInd < 1 || ballInd > int(meteorPrefabs.size())) return nullptr;
    GameObject* go = Object::Instantiate(meteorPrefabs[size_t(ballInd - 1)], transform());
    if (Meteor* m = go->GetComponent<Meteor>()) m->SetHealth(health, false);
    return go;
}

void MeteorSpawner::SpawnBallForTutorial(int Val) {
    SpawnBall(1, Val);
}

void MeteorSpawner::DestroyAllBalls(std::function<void(int)> callback) {
    int sum = 0;
    // A copy of the list, so the loop does not depend on the live one while objects are created
    // and destroyed.
    std::vector<Transform*> children = transform()->children();
    for (Transform* child : children) {
        GameObject* go = child->gameObject();
        if (!go->IsAlive()) continue;
        Meteor* m = go->GetComponent<Meteor>();
        // A child that is not a Meteor still counts as one unit and leaves one coin.
        const int units = m ? m->size : 1;
        sum += units;
        const Vector3 at = child->position();
        GenerateCoin(units, at);
        if (ballDestroyEffect) {
            // The effect has no parent, so it outlasts the meteor and is removed by its own timed
            // destroy.
            GameObject* fx = Object::Instantiate(ballDestroyEffect, nullptr, at);
            Object::Destroy(fx, 0.33333f);
        }
        Object::Destroy(go);
    }
    if (callback) callback(sum);
}

void MeteorSpawner::GenerateCoin(int coinNum, Vector3 position) {
    SpacegunManager* manager = SpacegunManager::Instance();
    if (!manager || !manager->coinPrefab) return;
    // Coins live in the play world beside the spawner, so that they hide with it.
    Transform* parent = transform()->parent();
    for (int i = 0; i < coinNum; ++i) Object::Instantiate(manager->coinPrefab, parent, position);
}

void MeteorSpawner::HitToMeteor() {
    Media::PlaySound(gameObject(), audioClipHitToMeteor, 0.2f, "hit");
}

void MeteorSpawner::SetDataFromServer(const GamePlayData& data) {
    RestoreFromServer(data);
}

void MeteorSpawner::RestoreFromServer(const GamePlayData& data) {
    Debug::Log("space gun: server statistic 1 \"" + data.gameplay_stat_1 + "\"");
    PlayerPrefs::SetInt(
        "Spacegun_BPS",
        spacegun::RestoreCounter(PlayerPrefs::GetInt("Spacegun_BPS", 1), data.gameplay_stat_1));
    PlayerPrefs::SetInt("Spacegun_firePower",
                        spacegun::RestoreCounter(PlayerPrefs::GetInt("Spacegun_firePower", 1),
                                                 data.gameplay_stat_2));
    // This method is static and must work without a manager; the restored level then goes straight
    // to the store.
    if (SpacegunManager* m = SpacegunManager::Instance())
        m->SetDataFromServer(data.unlock_level);
    else
        PlayerPrefs::SetInt("curruntLevel", spacegun::RestoreLevel(SpacegunManager::curruntLevel(),
                                                                   data.unlock_level));
}

}  // namespace kq
