// The scorer's arithmetic as plain functions over its counters: answers, multiplier, bonus, lives,
// level completion, play time and the shufflers. The scorer component derives from ScoreCounters,
// so these run on its own fields and can be tested without a scene.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kq {

// A uniform integer in [lo, hi], both ends included.
using DrawInt = std::function<int(int lo, int hi)>;
// Draws from the process generator.
DrawInt ProcessDrawInt();

// The scorer's counters, with the names games read and write.
struct ScoreCounters {
    int gamePlayScore = 0;
    int basicScoreIncrement = 0;
    int scoreDecrementAmount = 0;
    int totalCorrectAnswers = 0;
    int scoreMulitplier = 1;
    int scoreMultiplierIndex = 0;
    int levelScoreMultiplierIndex = 3;
    int scoreMultiplierUpperIndex = 10;
    int bonusIndex = 0;
    int levelBonusIndex = 0;
    int levelBonusPoints = 1000;
    int currentGameLevelIndex = 3;
    int levelDependentIndex = 0;
    int level = 0;
    int unlock_level = 0;
    int gameTotalLevels = 0;
    int levelRating = 0;
    float level_performance = 0.0f;
    int healthIndex = 0;
    bool healthAnimIndex = false;
    bool scoreBoardBool = false;
    // Correct answers of this play already added to the stored total.
    int countedCorrectAnswers = 0;
};

// What one correct answer asks the scene for.
struct CorrectOutcome {
    int pointsAdded = 0;
    // "x" + multiplier, written with the multiplier clip and the power sound on a step to 2..10.
    std::optional<std::string> multiplierLabel;
    bool bonus = false;        // the bonus label shows, its clip plays, and the power sound
    int powerSounds = 0;       // power-sound plays (a step and a bonus each restart it)
    bool praiseSound = false;  // a random praise sound at the scorer's volume
};
CorrectOutcome CountCorrectAnswer(ScoreCounters& s);

// What one wrong answer asks for: the wrong sound always, and the multiplier label when it changes.
struct WrongOutcome {
    std::optional<std::string> multiplierLabel;  // "x" + multiplier, or "" on dropping to 1
};
WrongOutcome CountWrongAnswer(ScoreCounters& s);

// One lost life. `hideIcon` is the life icon to hide (-1: none); `endPlay` asks for the end of
// play.
struct HealthOutcome {
    int hideIcon = -1;
    bool endPlay = false;
};
HealthOutcome LoseLife(ScoreCounters& s);

// Level completion; the caller stores, uploads and switches panels as the outcome says.
struct LevelOutcome {
    bool completed = false;
    bool storeLevels = false;       // gameLevels := unlock_level, and the upload
    bool addTrainingLevel = false;  // trainingLevelPP + 1
    bool showLevelPanel = false;
};
struct LevelContext {
    int storedUnlocked = 0;  // the int under gameLevels
    bool saveLevels = false;
    bool training = false;
    bool tutorial = false;
    bool hasLevelPanel = false;
    bool levelsPanelBool = false;
};
LevelOutcome CompleteLevel(ScoreCounters& s, const LevelContext& c);

// The end-of-play clamp: both unlock_level and level become gameTotalLevels once it is reached.
void ClampLevels(ScoreCounters& s);

// Correct answers not yet added to the stored total; marks them counted.
int TakeUncountedCorrectAnswers(ScoreCounters& s);

// Play time of `seconds` as HH:MM:SS with the parts kept.
struct PlayTime {
    float hours = 0, minutes = 0;  // fractional
    int hourInt = 0, minInt = 0, secInt = 0;
    std::string hourText, minText, secText, text;
};
PlayTime FormatPlayTime(double seconds);

// The bonus label in reading order; `word` is the game texts' bonus word, absent while no texts are
// loaded. Right to left it reads "word :points", drawn "points: word".
std::string BonusText(int points, const std::optional<std::string>& word, bool rtl);

// Shufflers of the first n cells (n is clamped to the list's size).
void ArrayElementNumberShuffling(std::vector<int>& array, int n, const DrawInt& draw);
void NonRepetativeRandomNumbers_INT(std::vector<int>& array, int n, const DrawInt& draw);
void NonRepetativeRandomNumbers_FLT(std::vector<float>& array, int n, const DrawInt& draw);

// The training group sent with a result: by the training type 1 "easy", 2 "intermediate",
// 3 "advance"; "" for other types and outside training.
std::string TrainingGroup(bool training, int trainingTypeIndex);

}  // namespace kq
