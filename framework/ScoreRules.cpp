// The scorer's arithmetic: answers, streaks, lives, levels, play time, shufflers.
#include "framework/ScoreRules.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Random.h"

namespace kq {

// Turns answers, lost lives and finished levels into changes of the shared ScoreCounters, and
// returns outcomes that tell the caller what to show, play or store. Correct answers build up
// levelDependentIndex, a wrong one clears it, and CompleteLevel consumes it on reaching the
// target. The shufflers take their randomness as a DrawInt; the one made here adds 1 to hi because
// Range leaves out its upper end.
DrawInt ProcessDrawInt() {
    return [](int lo, int hi) { return Random::Range(lo, hi + 1); };
}

CorrectOutcome CountCorrectAnswer(ScoreCounters& s) {
    CorrectOutcome out;
    s.totalCorrectAnswers += 1;

    // With levelScoreMultiplierIndex 3 and the index at 0, three answers fill the index and the
    // fourth raises the multiplier. The index then restarts at 1, so later steps take three
    // answers, until a wrong one sets it to 0 again.
    if (s.scoreMultiplierIndex < s.levelScoreMultiplierIndex) {
        s.scoreMultiplierIndex += 1;
    } else if (s.scoreMultiplierIndex == s.levelScoreMultiplierIndex) {
        s.scoreMultiplierIndex = 1;
        if (s.scoreMulitplier <= 9) s.scoreMulitplier += 1;
        // At 10 the multiplier stays put, but each completed run still writes "x10" and plays the
        // power sound.
        if (s.scoreMulitplier >= 2 && s.scoreMulitplier <= 10) {
            out.multiplierLabel = "x" + std::to_string(s.scoreMulitplier);
            out.powerSounds += 1;
        }
    }
    if (s.scoreMulitplier > 10) s.scoreMulitplier = 10;

    if (s.scoreMulitplier <= s.scoreMultiplierUpperIndex) {
        // Uses the multiplier after the step: with an increment of 10, the answer that raises it
        // to 2 already earns 20.
        int points = s.scoreMulitplier * s.basicScoreIncrement;
        s.gamePlayScore += points;
        out.pointsAdded += points;
    }

    // With levelBonusIndex 5, five answers fill the index and the sixth pays the bonus; with 0,
    // each correct answer pays it.
    if (s.bonusIndex < s.levelBonusIndex) {
        s.bonusIndex += 1;
    } else if (s.bonusIndex == s.levelBonusIndex) {
        s.gamePlayScore += s.levelBonusPoints;
        out.pointsAdded += s.levelBonusPoints;
        s.bonusIndex = 0;
        out.bonus = true;
        out.powerSounds += 1;
    }

    s.levelDependentIndex += 1;
    out.praiseSound = out.powerSounds == 0;
    return out;
}

WrongOutcome CountWrongAnswer(ScoreCounters& s) {
    WrongOutcome out;
    // The multiplier never falls below 1 here; when it is already 1 the label stays unset, which
    // differs from the empty text given on dropping to 1.
    if (s.scoreMulitplier >= 2) {
        s.scoreMulitplier -= 1;
        out.multiplierLabel = s.scoreMulitplier == 1 ? "" : "x" + std::to_string(s.scoreMulitplier);
    }
    s.scoreMultiplierIndex = 0;
    s.bonusIndex = 0;
    s.levelDependentIndex = 0;
    return out;
}

HealthOutcome LoseLife(ScoreCounters& s) {
    HealthOutcome out;
    // healthIndex is the next icon to hide: from 2, three calls hide 2, 1 and 0, and the third
    // asks for the end unless healthAnimIndex is set. Later calls hide nothing and ask again until
    // scoreBoardBool is set.
    if (s.healthIndex < 0) {
        out.endPlay = !s.scoreBoardBool;
        return out;
    }
    out.hideIcon = s.healthIndex;
    s.healthIndex -= 1;
    out.endPlay = out.hideIcon == 0 && !s.healthAnimIndex;
    return out;
}

LevelOutcome CompleteLevel(ScoreCounters& s, const LevelContext& c) {
    LevelOutcome out;
    if (s.levelDependentIndex != s.currentGameLevelIndex) return out;
    out.completed = true;
    s.levelDependentIndex = 0;
    // Only finishing the level that equals the stored one unlocks another, so replaying an earlier
    // level leaves unlock_level alone.
    if (s.level == c.storedUnlocked) s.unlock_level += 1;
    if (!c.saveLevels) return out;
    out.addTrainingLevel = c.training;
    out.storeLevels = true;
    out.showLevelPanel = c.hasLevelPanel && !c.training && !c.tutorial && c.levelsPanelBool;
    return out;
}

void ClampLevels(ScoreCounters& s) {
    if (s.unlock_level >= s.gameTotalLevels) {
        s.unlock_level = s.gameTotalLevels;
        s.level = s.gameTotalLevels;
    }
}

int TakeUncountedCorrectAnswers(ScoreCounters& s) {
    // A game may lower totalCorrectAnswers; never take a negative amount off the stored total.
    int fresh = std::max(0, s.totalCorrectAnswers - s.countedCorrectAnswers);
    // The mark never moves back: with 7 counted and the total lowered to 4, nothing is fresh until
    // the total passes 7.
    s.countedCorrectAnswers = std::max(s.countedCorrectAnswers, s.totalCorrectAnswers);
    return fresh;
}

namespace {
std::string TwoDigits(int v) {
    return v < 10 ? "0" + std::to_string(v) : std::to_string(v);
}
}  // namespace

PlayTime FormatPlayTime(double seconds) {
    PlayTime t;
    if (!(seconds > 0)) seconds = 0;  // negative or NaN reads as no time
    t.hours = float(seconds / 3600.0);
    t.minutes = float(std::fmod(seconds, 3600.0) / 60.0);
    // Parts are rounded down: 3725.9 seconds gives 1, 2 and 5, shown as "01:02:05", while hours
    // keeps about 1.035.
    t.hourInt = int(std::floor(seconds / 3600.0));
    t.minInt = int(std::floor(std::fmod(seconds, 3600.0) / 60.0));
    t.secInt = int(std::floor(std::fmod(seconds, 60.0)));
    t.hourText = TwoDigits(t.hourInt);
    t.minText = TwoDigits(t.minInt);
    t.secText = TwoDigits(t.secInt);
    t.text = t.hourText + ":" + t.minText + ":" + t.secText;
    return t;
}

std::string BonusText(int points, const std::optional<std::string>& word, bool rtl) {
    if (!word) return "BONUS : " + std::to_string(points);
    if (rtl) return *word + " :" + std::to_string(points);
    return *word + " : " + std::to_string(points);
}

// Fills the first n cells with a random order of 0 to n - 1; their old values are lost. At i = 2
// with j = 0, cell 2 takes cell 0's number and cell 0 becomes 2. The draw must stay within 0 and
// i.
void ArrayElementNumberShuffling(std::vector<int>& a, int n, const DrawInt& draw) {
    n = std::clamp(n, 0, int(a.size()));
    for (int i = 0; i < n; ++i) {
        int j = draw(0, i);
        a[size_t(i)] = a[size_t(j)];
        a[size_t(j)] = i;
    }
}

namespace {
// Swaps existing values, so duplicates survive; with n at 0 the draw is never called with an empty
// range.
template <class T>
void SwapShuffle(std::vector<T>& a, int n, const DrawInt& draw) {
    n = std::clamp(n, 0, int(a.size()));
    for (int i = 0; i < n; ++i) std::swap(a[size_t(i)], a[size_t(draw(0, n - 1))]);
}
}  // namespace

void NonRepetativeRandomNumbers_INT(std::vector<int>& a, int n, const DrawInt& draw) {
    SwapShuffle(a, n, draw);
}
void NonRepetativeRandomNumbers_FLT(std::vector<float>& a, int n, const DrawInt& draw) {
    SwapShuffle(a, n, draw);
}

std::string TrainingGroup(bool training, int type) {
    if (!training) return "";
    switch (type) {
        case 1:
            return "easy";
        case 2:
            return "intermediate";
        case 3:
            return "advance";
        default:
            return "";
    }
}

}  // namespace kq
