// The coloured cheese game's numbers as plain functions: colours and length of a level, bonus
// levels, running speed, column gaps, the lane pattern of a column, colour portions, the swipe,
// the level sync with the server, the jump to the bonus level and the bonus clock's label.
// Float values are computed in 32-bit floats step by step.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "games/action/coloured_cheese/CheeseTypes.h"

namespace kq::cheese {

// A uniform integer in [min, max) and a uniform float in [min, max].
using IntDraw = std::function<int(int, int)>;
using FloatDraw = std::function<float(float, float)>;

// How many of the n colour records level L plays with: min((L - 1) / 5, n - 2) + 2, never more
// than n.
int ColoursForLevel(int level, int records);
bool IsBonusLevel(int level);
// Tile recycles of level L before its last background.
int TilesForLevel(int level, int initialTotalBg);
// The level's running speed: min(initialSpeed + (L / 2) x 0.05, 3.2).
float LevelSpeed(int level, float initialSpeed);
// The speed a pepper gives, in play and in the tutorial.
float PepperSpeed(float originalSpeed, float increaseSpeed);
float TutorialPepperSpeed(float tutorialSpeed, float increaseSpeed);
// The column gap of level L: from level 5 max(initial - 0.1 x (L - 4), 3.2); below it `current`.
float ColumnGap(int level, float initial, float current);

// Where the next column goes. The state carries across the columns of a level.
struct GapState {
    float lastCheeseX = 6;
    bool colorPor = false;  // a colour portion was just placed
    float xColorPor = 0;
    int countForSpace = 3;  // columns to the next short gap
};
struct GapRanges {
    int minSpace = 3, maxSpace = 6;
};
float NextColumnX(int level, bool bonus, float gap, GapState& state, const GapRanges& ranges,
                  const IntDraw& drawInt, const FloatDraw& drawFloat);

// The counters of the lane pattern. The first two carry over from level to level; the rest are
// set at each level start.
struct LaneCounters {
    int previousSameChees = 0;  // needed lane of the previous column
    int beforePreChees = 0;     // edge last chosen by the alternation
    int sameCheeseCounter = 0;
    int upDownCheeseCounter = 0;
    bool hardCheese = false;
    bool cookieFlag = false;
    int countForObstracle = 0;
    int counterForCokie = 0;
    int countForHardCheese = 0;
};
struct LaneInput {
    int level = 1;
    bool bonusLevel = false;
    MiceAndCheesType needOneColor = MiceAndCheesType::Brown;
    std::vector<MiceAndCheesType> colours;  // the level's colours
    int lives = 5;
    int minObstacle = 3, maxObstacle = 6;  // [min, max)
    int minCookie = 8, maxCookie = 15;
};
using LanePattern = std::array<MiceAndCheesType, 3>;

// The needed lane and the three cells of one column (the countdowns were lowered before).
LanePattern GetCheesList(const LaneInput& in, LaneCounters& c, const IntDraw& draw);
// A colour portion's colour: one of the level's colours other than the needed one (the needed one
// when it is the only colour).
MiceAndCheesType PortionColour(const std::vector<MiceAndCheesType>& colours,
                               MiceAndCheesType needOneColor, const IntDraw& draw);

// The ranges of the spawner that the difficulty lowers, level after level.
struct DifficultyRanges {
    int minObstacle = 3, maxObstacle = 6;
    int minPortion = 6, maxPortion = 10;
};
void SetDifficulty(int level, DifficultyRanges& r);

// The lane change of a released touch: dy (world units, end minus start) of at least 0.2 up
// gives -1 (towards lane 0), of at least 0.2 down +1, anything shorter 0.
int SwipeLaneChange(float dy);
// The lane after MoveLane(val): lane 0 is out of reach in the tutorial.
int MoveLaneTarget(int lane, int val, bool tutorial);

// The stored level after the server's record: raised to the server's, never below 1.
int SyncLevelFromServer(int stored, int serverUnlockLevel);
// The level stored by the jump to the next bonus level: the one before the next multiple of 15.
int JumpToLevelStore(int level);
// The next level, saturating.
int NextLevel(int level);

// The tutorial's hand-laid track: stop marks between the lessons and what each lesson shows, on
// lanes 1 and 2 only (the tutorial never reaches lane 0). Ordered by x.
enum class TrackKind { Stop, OwnCheese, WrongCheese, Hole, Pepper, Portion, NewCheese, Trap };
struct TrackItem {
    TrackKind kind;
    int lane;  // the portion spans every lane
    float x;
};
const std::vector<TrackItem>& TutorialTrack();
// Where the home stands in the last background tile (from its middle), and where the mouse meets
// the trigger that starts the walk home (from the home).
constexpr float kHomeInLastTile = -6.0f;
constexpr float kHomeTriggerBeforeHome = -2.0f;
// The x of the tutorial's home: after `recycles` of `tiles` tiles `length` long, the last tile
// follows the frontmost one.
float TutorialHomeX(int tiles, int recycles, float length);

// The bonus clock's label: "0 :09" ... "0 :00" while under ten seconds, "00:00" once time is up.
std::string ClockLabel(int min, int secInt);

}  // namespace kq::cheese
