// The calculation-search board generator.
#include "games/numbers/calculation_search/LevelGenerator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "games/numbers/calculation_search/CalculationSearchManager.h"
#include "games/numbers/calculation_search/NumController.h"

namespace kq {

// Builds the boards and keeps the list of equations still hidden on them. Start hangs the
// generator's methods on the manager's hooks, and the manager drives everything from there.
// GenerateLevel lays out zero-scaled cells and fills in their numbers, LoadingComplete grows the
// board, and Hint and CombinationDone read and shorten the hidden list.
LevelGenerator::LevelGenerator() {
    for (int d = 0; d < calc::kDirections; ++d)
        placePossiblities.push_back(calc::PlacePossiblity(d));
}

void LevelGenerator::Start() {
    // The manager sets its instance in Awake, which must have run by now; without it no hook is
    // connected.
    CalculationSearchManager* m = CalculationSearchManager::Instance();
    if (!m) return;
    Ref<LevelGenerator> self(this);
    // The hooks outlive this call, so each holds a Ref and does nothing once the generator is
    // gone.
    m->GenerateLevelAction = [self](std::string op, int level) {
        if (LevelGenerator* g = self.get()) g->GenerateLevel(op, level);
    };
    m->LoadingLevelComplete = [self](std::function<void()> then) {
        if (LevelGenerator* g = self.get()) g->LoadingComplete(std::move(then));
    };
    m->hintAction = [self] {
        if (LevelGenerator* g = self.get()) g->Hint();
    };
    m->CombinationDoneAction = [self](std::string triple) {
        if (LevelGenerator* g = self.get()) g->CombinationDone(triple);
    };
    m->hiddenEquationLeft = [self] {
        LevelGenerator* g = self.get();
        return g && !g->_allCombinationsObjects.empty();
    };
}

calc::ScreenLevels LevelGenerator::screenLevels() const {
    return {_1ScreenLevels, _2ScreenLevels, _3ScreenLevels,
            _4ScreenLevels, _5ScreenLevels, _6ScreenLevels};
}

int LevelGenerator::GetExtraRowColumn() {
    const int n = calc::BoardSize(levelNum, screenLevels());
    // A board of 3 by 3 is screen 1, which is entry 0 of AllPlayBox.
    screenNum = n - 2;
    return n;
}

// Centres the grid on the origin with row 0 on top. For n = 3 and a pitch of 100, half is 1: row
// 0, column 0 lands at (-100, 100) and row 2, column 1 at (0, -100).
Vector2 LevelGenerator::CellPosition(int row, int column, int n, float pitch) {
    const float half = float(n - 1) * 0.5f;
    return {(float(column) - half) * pitch, (half - float(row)) * pitch};
}

void LevelGenerator::GenerateLevel(const std::string& op, int value) {
    operation = op;
    levelNum = value;
    rowAndColumn = GetExtraRowColumn();
    const int n = rowAndColumn;
    // One equation fewer than the board is wide: a 3 by 3 board asks for 2.
    totalCombination = n - 1;
    CalculationSearchManager* m = CalculationSearchManager::Instance();
    if (m) m->set_TotalCombination(totalCombination);

    if (RectTransform* old = playBoxTransform.get()) old->gameObject()->SetActive(false);
    for (auto& c : _numList)
        if (NumController* cell = c.get()) Object::Destroy(cell->gameObject());
    _numList.clear();
    _allCombinationsObjects.clear();
    Numbers.clear();

    // A screenNum of 0 wraps to a huge index here and is turned away with the sizes that have no
    // box.
    if (size_t(screenNum - 1) >= AllPlayBox.size() || !AllPlayBox[size_t(screenNum - 1)]) return;
    RectTransform* box = AllPlayBox[size_t(screenNum - 1)].get();
    playBoxTransform = Ref<RectTransform>(box);
    box->gameObject()->SetActive(true);
    box->set_localScale({0, 0, 0});
    // The board fills its container: cell centres one pitch apart.
    const float pitch = box->sizeDelta().x / float(n);
    cellPitch = pitch;
    // Row by row, so that cell i matches board.num[i] below and the manager can take the first and
    // last cells as the board's corners.
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            NumController* cell = numPrefab ? numPrefab(box, n) : nullptr;
            if (!cell) continue;
            GameObject* go = cell->gameObject();
            go->name = calc::CellName(r, c);
            cell->set_Num(-1);
            cell->placed = false;
            if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) {
                rt->set_anchoredPosition(CellPosition(r, c, n, pitch));
                Vector3 p = rt->localPosition();
                rt->set_localPosition({p.x, p.y, -200});
            }
            // Cells stay invisible until the manager's SetBoxArea scales them up.
            go->transform()->set_localScale({0, 0, 0});
            _numList.push_back(Ref<NumController>(cell));
        }
    }
    // Shares the same cells with the manager for hit tests; the numbers set below reach it through
    // these references.
    if (m) m->numList = _numList;

    const calc::Board board = calc::GenerateBoard(op, value, screenLevels(), ProcessDrawInt());
    _allCombinationList.clear();
    for (const calc::Triple& t : board.drawn) _allCombinationList.push_back(calc::JoinTriple(t));
    for (size_t i = 0; i < _numList.size() && i < board.num.size(); ++i)
        if (NumController* cell = _numList[i].get()) {
            cell->set_Num(board.num[i]);
            cell->placed = true;
        }
    _allCombinationsObjects = board.hidden;
}

void LevelGenerator::LoadingComplete(std::function<void()> callBack) {
    RectTransform* box = playBoxTransform.get();
    const float h = box ? box->sizeDelta().y : 0;
    // With a box 600 high the texts sit at -320 and 420, so both follow the board's size.
    if (RectTransform* c = CombinationParent.get()) c->set_anchoredPosition({0, -20 - h / 2});
    if (RectTransform* i = InstructionParent.get()) i->set_anchoredPosition({0, h / 2 + 120});
    if (!box) {
        // Without a box there is nothing to grow, but the manager still waits for its callback.
        if (callBack) callBack();
        return;
    }
    box->set_localScale({0, 0, 0});
    Tweens::Scale(box, 1.0f, 0.3f)->OnComplete([callBack] {
        if (callBack) callBack();
    });
}

// Points out the first hidden equation by swelling its cells one after the other, 0.15 seconds
// apart. The equation stays in the list, so a second hint shows the same one until it is found.
void LevelGenerator::Hint() {
    if (_allCombinationsObjects.empty()) return;
    const auto names = calc::HintOrder(operation, _allCombinationsObjects.front());
    for (size_t i = 0; i < names.size(); ++i) {
        for (auto& c : _numList) {
            NumController* cell = c.get();
            if (!cell || cell->gameObject()->name != names[i]) continue;
            Transform* t = cell->transform();
            // Stops a running scale tween, such as an earlier hint or the cell's appearance, from
            // pulling against this one.
            Tweens::Kill(t);
            Tweens::Scale(t, 2.0f, 0.5f)
                ->SetEase(Ease::Linear)
                ->SetDelay(float(i) * 0.15f)
                ->OnComplete([ref = Ref<Transform>(t)] {
                    if (Transform* tr = ref.get())
                        Tweens::Scale(tr, 1.0f, 0.3f)->SetEase(Ease::Linear);
                });
            break;
        }
    }
}

// Called with both names of a found equation; a name that is not in the list changes nothing, so
// equations that were never hidden are harmless here.
void LevelGenerator::CombinationDone(const std::string& cellTriple) {
    auto it = std::find(_allCombinationsObjects.begin(), _allCombinationsObjects.end(), cellTriple);
    if (it != _allCombinationsObjects.end()) _allCombinationsObjects.erase(it);
}

}  // namespace kq
