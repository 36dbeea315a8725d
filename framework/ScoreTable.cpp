// The score board's table and main-button caption.
#include "framework/ScoreTable.h"

#include <algorithm>

namespace kq {

// Merges the play's score into the server's list to build the board's rows, and picks the main
// button's caption. Both functions change state the caller owns, so repeated calls differ: a table
// built after currentScoreDone is set marks no row, and each training caption counts another game.
std::vector<ScoreRow> BuildScoreTable(const std::vector<int>& serverScores, int current,
                                      int rowCount, bool rtl, const std::string& ptsWord,
                                      bool& currentScoreDone, bool& legendScoreAppear) {
    std::vector<int> scores = serverScores;
    scores.push_back(current);
    std::stable_sort(scores.begin(), scores.end(), [](int a, int b) { return a > b; });
    // Drops the lowest: 90, 70 and 50 with a play of 60 become 90, 70 and 60.
    if (scores.size() > 3) scores.pop_back();

    std::vector<ScoreRow> rows;
    for (int i = 0; i < rowCount; ++i) {
        ScoreRow row;
        row.number = rtl ? "." + std::to_string(i + 1) : std::to_string(i + 1) + ".";
        row.pts = ptsWord;
        // A zero counts as an empty row and skips the marking below, so a play that scored 0 is
        // never marked.
        if (size_t(i) >= scores.size() || scores[size_t(i)] == 0) {
            row.score = "-";
            row.pts = "";
        } else {
            row.score = std::to_string(scores[size_t(i)]);
            if (!currentScoreDone && scores[size_t(i)] == current) {
                currentScoreDone = true;
                row.current = true;
                if (i == 0) legendScoreAppear = true;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

MainButtonCaption ChooseMainCaption(bool training, int& currentGameToPlay, int totalTrainingGames,
                                    bool levelsWithPanel, bool levelBased, int gameId) {
    if (training) {
        // Counted before the comparison: with three games in total, a counter at 2 becomes 3 and
        // gives Done.
        currentGameToPlay += 1;
        return currentGameToPlay == totalTrainingGames ? MainButtonCaption::Done
                                                       : MainButtonCaption::Next;
    }
    if (levelsWithPanel || (levelBased && gameId != 9)) return MainButtonCaption::Next;
    return MainButtonCaption::Replay;
}

}  // namespace kq
