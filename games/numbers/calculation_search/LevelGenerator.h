// Builds every calculation-search level: the n x n board of number cells in its container, the
// n - 1 hidden equations (through BoardRules), the list of those not yet found, the hint's pulse
// and the board's reveal when the level splash ends.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "games/numbers/calculation_search/BoardRules.h"

namespace kq {

class NumController;
class RectTransform;
class Transform;

class LevelGenerator : public Behaviour {
  public:
    std::vector<std::string> _allCombinationList;
    // scene: makes one cell (a NumController with its label) inside the container, sized for
    // a board of n; the generator names and places it.
    std::function<NumController*(Transform* container, int n)> numPrefab;
    Ref<RectTransform> CombinationParent, InstructionParent;  // scene
    int _1ScreenLevels = 2, _2ScreenLevels = 2, _3ScreenLevels = 3, _4ScreenLevels = 3,
        _5ScreenLevels = 3, _6ScreenLevels = 3;  // scene
    std::vector<Ref<RectTransform>> AllPlayBox;  // scene: n = 3 .. 9
    std::vector<int> Numbers;
    std::vector<std::string> _allCombinationsObjects;
    Ref<RectTransform> playBoxTransform;
    int screenNum = 1;
    int levelNum = 1;
    int totalCombination = 0;
    int rowAndColumn = 3;
    std::string operation;
    std::vector<Ref<NumController>> _numList;
    std::vector<calc::PlacePossiblity> placePossiblities;
    float cellPitch = 0;  // reference pixels between cell centres, by board

    LevelGenerator();
    void Start() override;

    void GenerateLevel(const std::string& operation, int value);
    void LoadingComplete(std::function<void()> callBack);
    void Hint();
    void CombinationDone(const std::string& cellTriple);
    int GetExtraRowColumn();

    calc::ScreenLevels screenLevels() const;
    // Where a cell of a board of n sits in its container (row 0 on top).
    static Vector2 CellPosition(int row, int column, int n, float pitch);
};

}  // namespace kq
