// The coloured cheese track layer.
#include "games/action/coloured_cheese/CheeseSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "games/action/coloured_cheese/CheeseHandler.h"
#include "games/action/coloured_cheese/ColorPortionHandler.h"
#include "games/action/coloured_cheese/ColoredCheeseManager.h"
#include "games/action/coloured_cheese/MiceHandler.h"

namespace kq {

namespace {
// Lays the track ahead of the mouse while the game is running. Update calls GenerateColumn on a
// timer, which copies the fields into plain structs, lets the rules choose position and lanes,
// copies the counters back and instantiates the cells. A colour portion changes needOneColor as
// soon as it is placed, so the columns laid after it already suit the new colour. ResetData must
// run before each level, once the manager has set bonusLevel and the mouse has its colour.
int DrawInt(int lo, int hi) {
    return Random::Range(lo, hi);
}
float DrawFloat(float lo, float hi) {
    return Random::Range(lo, hi);
}
}  // namespace

void CheeseSpawner::Awake() {
    instance_ = Ref<CheeseSpawner>(this);
}

void CheeseSpawner::OnDestroy() {
    // Clears the pointer only if it is still this spawner, so a successor that has already run
    // Awake stays registered.
    if (instance_.get() == this) instance_ = nullptr;
}

void CheeseSpawner::ResetData() {
    ColoredCheeseManager* m = ColoredCheeseManager::Instance();
    const int level = ColoredCheeseManager::curruntLevel();
    const bool bonus = m && m->bonusLevel;
    // Starts from the initial gap, so the shrinking does not compound from level to level. Below
    // level 5 the current gap stays.
    spaceBetweenTwoCheese =
        cheese::ColumnGap(level, initialSpaceBetweenTwoCheese, spaceBetweenTwoCheese);
    // A full timer makes the first running Update try a column at once.
    counterGenChees = maxTimeForGenChees;
    lastCheeseX = firstCheeseX;
    colorPor = cookieFlag = hardCheese = false;
    sameCheeseCounter = upDownCheeseCounter = 0;
    countForColorPortion = Random::Range(minPossiblityColorPortion, maxPossiblityColorPortion);
    counterForCokie = Random::Range(minPossiblityCookie, maxPossiblityCookie);
    countForObstracle = bonus ? 2 : Random::Range(minPossiblityObstracle, maxPossiblityObstracle);
    countForHardCheese = Random::Range(minPossiblityHardCheese, maxPossiblityHardCheese);
    countForSpace = Random::Range(minPossiblitySpace, maxPossiblitySpace);
    // The loop walks its own copy of the list, so destroying children cannot disturb it.
    const std::vector<Transform*> cells = transform()->children();
    for (Transform* child : cells) Object::Destroy(child->gameObject());
    // Portions hang under their own parent and need a separate sweep.
    if (Transform* portions = colorPortionParent.get()) {
        const std::vector<Transform*> placed = portions->children();
        for (Transform* child : placed) Object::Destroy(child->gameObject());
    }
    if (MiceHandler* mouse = MiceHandler::Instance()) needOneColor = mouse->miceType;
    columnsPlaced = 0;
}

// Writes the lowered ranges back to the fields, so they tighten over the levels of a play. The
// manager calls this after ResetData, so a level's first countdowns still come from the previous
// ranges and only the refills use the new ones.
void CheeseSpawner::SetDifficulty(int level) {
    cheese::DifficultyRanges r{minPossiblityObstracle, maxPossiblityObstracle,
                               minPossiblityColorPortion, maxPossiblityColorPortion};
    cheese::SetDifficulty(level, r);
    minPossiblityObstracle = r.minObstacle;
    maxPossiblityObstracle = r.maxObstacle;
    minPossiblityColorPortion = r.minPortion;
    maxPossiblityColorPortion = r.maxPortion;
}

void CheeseSpawner::Update() {
    ColoredCheeseManager* m = ColoredCheeseManager::Instance();
    if (!m || m->gameState != ColoreCheeseGameState::Running) return;
    counterGenChees += Time::deltaTime;
    if (counterGenChees >= maxTimeForGenChees) {
        counterGenChees = 0;
        GenerateColumn();
    }
}

// Looks among the level's colours first, then among all records. The pointer leads into the
// manager's vectors, one of which is refilled by ResetAllData, so use or copy the record at once.
// Null means no record or no manager.
const CheeseData* CheeseSpawner::RecordOf(MiceAndCheesType colour) const {
    ColoredCheeseManager* m = ColoredCheeseManager::Instance();
    if (!m) return nullptr;
    for (const CheeseData& d : m->cheeseDatasLimited)
        if (d.miceAndCheesType == colour) return &d;
    for (const CheeseData& d : m->cheeseDatas)
        if (d.miceAndCheesType == colour) return &d;
    return nullptr;
}

void CheeseSpawner::GenerateColumn() {
    ColoredCheeseManager* m = ColoredCheeseManager::Instance();
    MiceHandler* mouse = MiceHandler::Instance();
    if (!m || !mouse) return;
    // Places nothing while the last column is more than 10 ahead: with the mouse at 20, a last
    // column at 31 waits and one at 29 gets a successor.
    if (lastCheeseX > mouse->transform()->position().x + 10) return;
    const int level = ColoredCheeseManager::curruntLevel();
    // A copy: colorPor and countForSpace are written back below, lastCheeseX only after the cells
    // are placed.
    cheese::GapState gap{lastCheeseX, colorPor, xColorPor, countForSpace};
    const float x =
        cheese::NextColumnX(level, m->bonusLevel, spaceBetweenTwoCheese, gap,
                            {minPossiblitySpace, maxPossiblitySpace}, DrawInt, DrawFloat);
    colorPor = gap.colorPor;
    countForSpace = gap.countForSpace;
    Transform* home = m->homeEnd.get();
    // From 2 before the home onward the column stays empty and the countdowns stand still, yet
    // lastCheeseX still advances.
    if (!home || x < home->position().x - 2) {
        // Lowered before GetCheesList, which acts on countdowns of 0 or less.
        countForColorPortion -= 1;
        countForObstracle -= 1;
        counterForCokie -= 1;
        countForHardCheese -= 1;
        cheese::LaneInput in;
        in.level = level;
        in.bonusLevel = m->bonusLevel;
        in.needOneColor = needOneColor;
        for (const CheeseData& d : m->cheeseDatasLimited) in.colours.push_back(d.miceAndCheesType);
        in.lives = mouse->life;
        in.minObstacle = minPossiblityObstracle;
        in.maxObstacle = maxPossiblityObstracle;
        in.minCookie = minPossiblityCookie;
        in.maxCookie = maxPossiblityCookie;
        // Filled by position, so the order must match the fields of LaneCounters; swapped integers
        // would compile unnoticed.
        cheese::LaneCounters c{previousSameChees,   beforePreChees,  sameCheeseCounter,
                               upDownCheeseCounter, hardCheese,      cookieFlag,
                               countForObstracle,   counterForCokie, countForHardCheese};
        const cheese::LanePattern cells = cheese::GetCheesList(in, c, DrawInt);
        previousSameChees = c.previousSameChees;
        beforePreChees = c.beforePreChees;
        sameCheeseCounter = c.sameCheeseCounter;
        upDownCheeseCounter = c.upDownCheeseCounter;
        hardCheese = c.hardCheese;
        cookieFlag = c.cookieFlag;
        countForObstracle = c.countForObstracle;
        counterForCokie = c.counterForCokie;
        countForHardCheese = c.countForHardCheese;
        for (size_t lane = 0; lane < 3 && lane < m->lanePos.size(); ++lane)
            Cell(cells[lane], x, m->lanePos[lane]);
        columnsPlaced += 1;
    }
    lastCheeseX = x;
    // Comes after lastCheeseX is updated, because the portion is placed relative to it. A bonus
    // level refills the countdown but gets no portion.
    if (countForColorPortion <= 0) {
        countForColorPortion = Random::Range(minPossiblityColorPortion, maxPossiblityColorPortion);
        if (!m->bonusLevel) PlaceColourPortion();
    }
}

void CheeseSpawner::Cell(MiceAndCheesType kind, float x, float y) {
    ColoredCheeseManager* m = ColoredCheeseManager::Instance();
    MiceHandler* mouse = MiceHandler::Instance();
    GameObject* go = nullptr;
    if (kind == MiceAndCheesType::Obstracle) {
        // No new pepper while one boosts the mouse, nor on a bonus level.
        const bool boosted = mouse && mouse->speed != mouse->originalSpeed;
        std::vector<const Obstacle*> pool;
        for (const Obstacle& o : Obstarcles)
            if (!o.pepper || !(boosted || (m && m->bonusLevel))) pool.push_back(&o);
        // With nothing allowed to choose from, the lane stays empty, and the draw below never gets
        // an empty range.
        if (pool.empty()) return;
        go = Object::Instantiate(pool[size_t(Random::Range(0, int(pool.size())))]->prefab,
                                 transform(), Vector3{x, y, 0});
    } else if (kind == MiceAndCheesType::Cookie) {
        go = Object::Instantiate(cookiePrefab, transform(), Vector3{x, y, 0});
    } else {
        go = Object::Instantiate(cheesePrefab, transform(), Vector3{x, y, 0});
        // Without a record the cheese keeps the prefab's own data and sprite.
        if (const CheeseData* d = RecordOf(kind))
            if (auto* c = go->GetComponent<CheeseHandler>()) c->SetData(*d);
    }
}

void CheeseSpawner::PlaceColourPortion() {
    ColoredCheeseManager* m = ColoredCheeseManager::Instance();
    if (!m || !colorPortionPrefab) return;
    std::vector<MiceAndCheesType> colours;
    for (const CheeseData& d : m->cheeseDatasLimited) colours.push_back(d.miceAndCheesType);
    // Picked from the level's colours before the record lookup, so the portion shows the colour
    // the next columns need.
    needOneColor = cheese::PortionColour(colours, needOneColor, DrawInt);
    Transform* parent = colorPortionParent.get() ? colorPortionParent.get() : transform();
    GameObject* go = Object::Instantiate(colorPortionPrefab, parent);
    const CheeseData* d = RecordOf(needOneColor);
    if (auto* p = go->GetComponent<ColorPortionHandler>(); p && d) p->cheeseData = *d;
    if (auto* r = go->GetComponent<SpriteRenderer>(); r && d) r->sprite = d->colorPortionSprite;
    Vector3 at = go->transform()->position();
    // Half a gap past the last column: 20 with a gap of 4 gives 22. Height and depth stay as
    // instantiated.
    at.x = lastCheeseX + spaceBetweenTwoCheese * 0.5f;
    go->transform()->set_position(at);
    // From level 5 this makes NextColumnX centre the next column on the portion.
    colorPor = true;
    xColorPor = at.x;
}

void CheeseSpawner::CheckAndRemovePepper() {
    StartCoroutine(ReplacePeppers());
}

// Swaps the peppers still on the track for other obstacles at the same places. The list is taken
// before anything is instantiated, so replacements are not visited, and with no other obstacle
// configured the peppers stay.
Routine CheeseSpawner::ReplacePeppers() {
    co_await WaitForEndOfFrame{};
    std::vector<const Obstacle*> pool;
    for (const Obstacle& o : Obstarcles)
        if (!o.pepper) pool.push_back(&o);
    const std::vector<Transform*> cells = transform()->children();
    for (Transform* child : cells) {
        GameObject* go = child->gameObject();
        // Skips objects already destroyed, which may still be listed as children.
        if (!go->IsAlive() || !go->CompareTag("pepper") || pool.empty()) continue;
        const Vector3 at = child->position();
        Object::Destroy(go);
        Object::Instantiate(pool[size_t(Random::Range(0, int(pool.size())))]->prefab, transform(),
                            at);
    }
}

}  // namespace kq
