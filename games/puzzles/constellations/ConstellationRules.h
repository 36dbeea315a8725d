// The constellation game's rules as plain functions: the content file, the finger's hit test, the
// judgement of a drawing, the attempt selection from the three pools, the saved progress that
// travels with every result, undo and hint prices, and the figure checks of the content.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kq::constellations {

enum class AttemptType { Easy = 0, Medium = 1, Hard = 2 };

struct Star {
    std::string name;     // unique in its attempt, no "_"; "E" only in stars outside the figure
    double x = 0, y = 0;  // world units
};

struct Attempt {
    std::string stem;  // the game-text stem, "ORION"
    AttemptType type = AttemptType::Easy;
    bool withColor = false;
    std::vector<Star> stars;
    std::vector<std::string> solution;  // "a1_a2": from star, "_", to star, in demonstration order
};

struct Content {
    std::array<std::vector<Attempt>, 3> pools;  // easy, mid, hard
    Attempt tutorial;
    Attempt demo;  // stars and solution only
};

// Reads the content file; nullopt with `error` set when it does not parse or misses a part.
std::optional<Content> ParseContent(const std::string& json, std::string* error = nullptr);
std::string WriteContent(const Content& content);

// Game-text keys of a stem.
std::string NameKey(const std::string& stem);
std::string DetailsKey(const std::string& stem);

// The two star names of a line ("a_b" -> a, b); the second is empty without "_".
std::pair<std::string, std::string> LineStars(const std::string& line);
std::string LineOf(const std::string& from, const std::string& to);

// The first star (in list order) within 0.1 of the finger in x and in y, bounds included; -1 for
// none. Computed in double precision.
int HitStar(const std::vector<Star>& stars, double x, double y);

// The player's lines without repeats, a line and its reverse counting once (the first drawn).
std::vector<std::string> DistinctLines(const std::vector<std::string>& linesPair);

enum class Judgement { Pending, Correct, Wrong };
// Judged once the drawing holds as many distinct lines as the solution: correct when each of
// them is a solution line, in either direction.
Judgement Judge(const std::vector<std::string>& linesPair,
                const std::vector<std::string>& solution);

// The star's name still ends or starts one of the lines.
bool NameInLines(const std::vector<std::string>& linesPair, const std::string& name);
// After an undo took a star's last line: it stays lit only in a coloured level and when it is
// one of the figure's own stars (no "E" in its name).
bool StarStaysLit(const std::string& name, bool withColor);

// ---- Saved progress ----
// Passed attempt indices per pool, each "0,2,1" or "".
using Saved = std::array<std::string, 3>;
inline constexpr const char* kSavedKeys[3] = {"EasyCompletedAtm", "MidCompletedAtm",
                                              "hardCompletedAtm"};
// easy + "*" + mid + "*" + hard.
std::string JoinSaved(const Saved& saved);
// A server's saved progress: exactly three "*" pieces, each empty or decimal integers joined by
// ","; nullopt for anything else (the stored lists then stay as they are).
std::optional<Saved> ParseSaved(const std::string& stat);
// The integers of a stored list, in order; pieces that are not integers are skipped.
std::vector<int> StoredIndices(const std::string& text);
// The list with `index` appended when it is not there yet.
std::string AddPassed(const std::string& text, int index);
// The stored level after the server's record: raised to its unlock level, at least 1.
int MergeServerLevel(int stored, int unlockLevel);

struct Pick {
    int pool = 0;   // 0 easy, 1 mid, 2 hard
    int index = 0;  // in the pool
    bool operator==(const Pick&) const = default;
};
struct Selection {
    std::vector<Pick> picks;   // up to three, in selection order
    bool hardCleared = false;  // every pool was used up: the hard list was emptied
};
// The level's three attempts: the lowest indices not passed yet, easy first, filling up from the
// next pools; with every pool used up the hard list starts over. Two passes at most, so short
// pools end with what there is.
Selection SelectAttempts(Saved& saved, const std::array<int, 3>& poolSizes);

// ---- Prices ----
inline constexpr int kHintPrice = 200;
inline constexpr int kUndoPrice = 10;
inline constexpr int kFreeUndos = 2;
inline constexpr int kLivesCount = 5;
inline constexpr int kAttemptsPerLevel = 3;
inline bool HintAvailable(int score) {
    return score >= kHintPrice;
}
inline bool LevelPassed(int correctAttempts) {
    return correctAttempts >= 2;
}

enum class UndoOutcome { NoLine, Free, Paid, PointsWarning };
UndoOutcome DecideUndo(bool hasLine, int freeUndosLeft, int score);

// ---- Content checks ----
struct Sky {
    double xMin = -2.3, xMax = 2.3, yMin = -2.1, yMax = 2.5;  // where stars may stand
};
inline constexpr double kMinStarGap = 0.35;
inline constexpr double kSegmentClearance = 0.15;
// Decoy stars ("E" names) by difficulty.
int DecoysFor(AttemptType type);
// What is wrong with an attempt's figure (empty: nothing): names, star gaps, stars near a line,
// crossing lines, stars outside the sky, unknown stars in the solution.
std::vector<std::string> CheckAttempt(const Attempt& attempt, const Sky& sky = {});

}  // namespace kq::constellations
