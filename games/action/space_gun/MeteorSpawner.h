// The space gun's level generator: the level's quota, size classes, fire rate and power and
// health ceiling; the pacing of arrivals and each meteor's kind and health; the two stored upgrade
// counters (which the scorer reports) and their restore from the server; coins and clearing.
#pragma once

#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "games/action/ShuffleBag.h"

namespace kq {

struct GamePlayData;
class Transform;

class MeteorSpawner : public Behaviour {
  public:
    // The spawner of the running scene; null in other scenes.
    static MeteorSpawner* Instance() { return instance_.get(); }

    // --- scene ---
    Ref<Transform> scoopTransfer;  // where meteors come out of the boss
    Prefab ballDestroyEffect;
    AudioClipPtr audioClipHitToMeteor;
    std::vector<Prefab> meteorPrefabs;  // smallest first
    std::vector<int> meteorUnits;       // units of each template, 1 for the first

    // --- level ---
    int maxBallValue = 24;
    float bulletsPerSecond = 4;
    float firePower = 1.2f;
    int ballsNeededInCurrentLevel = 0;
    int curruntLevel = 1;
    int _nrOfSpawnedSmallBallsTotal = 0;
    int _nrOfSpawnedBalls = 0;
    ShuffleBag<float> _shuffleBagBallValueMultipliers{4};
    std::vector<int> shuffleBagBallSizes;
    std::vector<int> _shuffleBagBallSizes;
    float firePowerAtStartOfLevel = 1.2f;
    int initialBulletPerSecond = 3;
    float initialFirePower = 1.0f;
    float additionalFirePowerPerUpgrade = 0.2f;
    float _spawnTimer = 0;
    float _playTimeInLevel = 0;
    float _maxNrOfBalls = 2;
    float _minNrOfBalls = 1;
    // The game's own generator (spawn timer, health); seeded with --seed when given.
    static RandomSource& _randomSource();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The stored "Spacegun_BPS" (1 when absent).
    int bulletFrequencyUpgradesBought() const;
    // The stored "Spacegun_firePower" (1 when absent).
    int bulletPowerUpgradesBought() const;

    void GenerateLevel(int _curruntLevel);
    void IncreaseBps();
    void IncreaseSpeed();
    void SetBps();
    void SetFirePower();
    GameObject* SpawnBall(int ballInd, int health);
    void SpawnBallForTutorial(int Val);
    // Every meteor destroyed with its coins and effect; the callback gets their units.
    void DestroyAllBalls(std::function<void(int)> callback);
    void GenerateCoin(int coinNum, Vector3 position);
    void HitToMeteor();
    void SetDataFromServer(const GamePlayData& data);
    // The counters and the level from the server's record: never lowered, at least 1.
    static void RestoreFromServer(const GamePlayData& data);
    int CalcNrOfContainedBallsForSize(int size) const;
    // Units of every meteor under the spawner.
    int UnitsInPlay() const;

  private:
    void SpawnBallLevels();
    bool bagFilled_ = false;
    static inline Ref<MeteorSpawner> instance_;
};

}  // namespace kq
