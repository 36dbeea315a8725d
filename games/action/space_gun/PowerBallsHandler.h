// The power balls of a level: how many, which and when; the lasting effects (pause, escort,
// missiles) and clearing them at the end of a level.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "games/action/space_gun/PowerBall.h"

namespace kq {

// Declares the handler that holds a level's power-ball state, and the template pairing a kind of
// ball with the function that makes it. The scene code fills in the settings; the flags and timers
// are run by Update and the effect methods. Balls reach the handler through Instance(), which is
// null until Awake has run.
struct PowerBallTemplate {
    PowerBallType type = PowerBallType::Pause;
    Prefab make;
};

class PowerBallsHandler : public Behaviour {
  public:
    static PowerBallsHandler* Instance() { return instance_.get(); }

    // --- scene ---
    std::vector<PowerBallTemplate> PowerBalls;
    float pauseBallTotalTime = 5;
    float doubleBulletsTotalTime = 8;
    int totalMissile = 3;
    Prefab MissilePrefab;
    float minTime = 6, maxTime = 12;
    Prefab extraGunPrefab;

    // --- state ---
    int needTotalPowerUp = 0;
    // What is left of PowerBalls to draw from; as a member it remembers earlier draws between
    // spawns.
    std::vector<PowerBallTemplate> _PowerBallsDublicate;
    float pauseBallTimer = 0;
    bool pauseBallF = false;
    float doubleBulletsTimer = 0;
    bool doubleBulletsF = false;
    bool missileF = false;
    float powerUpTimer = 0;
    // Created outside the handler's own children, so destroying those does not remove it:
    // DestroyExtraShip and OnDestroy do.
    Ref<GameObject> extraGun;
    Coroutine MissileLaunchCou;
    int ballsSpawned = 0;  // diagnostics and tests

    static int lastLevelOfSkipBall();
    static void set_lastLevelOfSkipBall(int level);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetTotalPowerUp(int _curruntLevel);
    void ResetData();
    GameObject* TutorialBall(PowerBallType powerBallType);
    void PauseAllMeteor();
    void UnPauseAllMeteor();
    void PauseAllSpecialBall();
    void UnPauseAllSpecialBall();
    void DestroyAllBalls();
    void DestroyExtraShip();
    void SkipLevel();
    void NextLevel();
    void GenerateExtraShip();
    void MissileLaunch();
    void PauseEffect();
    void GeneratePowerBall();

  private:
    Routine MissileLaunchRoutine();
    static inline Ref<PowerBallsHandler> instance_;
};

}  // namespace kq
