// The coloured cheese track layer: columns of three lane cells just ahead of the mouse, colour
// portions between them, the level's counters and the difficulty's ranges. Every object it makes
// is its child; portions are children of `colorPortionParent`.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "games/action/coloured_cheese/CheeseRules.h"
#include "games/action/coloured_cheese/CheeseTypes.h"

namespace kq {

class CheeseSpawner : public Behaviour {
  public:
    static CheeseSpawner* Instance() { return instance_.get(); }

    // --- scene ---
    float firstCheeseX = 6.0f;
    Prefab cheesePrefab, cookiePrefab, colorPortionPrefab;
    float initialSpaceBetweenTwoCheese = 4.5f;
    float spaceBetweenTwoCheese = 4.0f;
    struct Obstacle {
        Prefab prefab;
        bool pepper = false;  // tagged "pepper"
    };
    std::vector<Obstacle> Obstarcles;
    Ref<Transform> colorPortionParent;
    int minPossiblityColorPortion = 6, maxPossiblityColorPortion = 10;
    int minPossiblityObstracle = 3, maxPossiblityObstracle = 6;
    int minPossiblityCookie = 8, maxPossiblityCookie = 15;
    int minPossiblityHardCheese = 6, maxPossiblityHardCheese = 12;
    int minPossiblitySpace = 3, maxPossiblitySpace = 6;
    float maxTimeForGenChees = 0.1f;

    // --- state ---
    float lastCheeseX = 6.0f;
    MiceAndCheesType needOneColor = MiceAndCheesType::Brown;
    int counterForCokie = 0;
    float counterGenChees = 0;
    int countForColorPortion = 0, countForObstracle = 0, countForHardCheese = 0, countForSpace = 0;
    int sameCheeseCounter = 0, upDownCheeseCounter = 0;
    int previousSameChees = 0, beforePreChees = 0;
    bool cookieFlag = false, hardCheese = false, colorPor = false;
    float xColorPor = 0;
    int columnsPlaced = 0;  // this level (tests and diagnostics)

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void ResetData();
    void SetDifficulty(int level);
    void CheckAndRemovePepper();
    // One column, when the track ahead is short enough.
    void GenerateColumn();

  private:
    Routine ReplacePeppers();
    void Cell(MiceAndCheesType kind, float x, float y);
    void PlaceColourPortion();
    const CheeseData* RecordOf(MiceAndCheesType colour) const;
    static inline Ref<CheeseSpawner> instance_;
};

}  // namespace kq
