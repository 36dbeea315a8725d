// The score board's table of best scores and the caption of its main button, as plain functions.
#pragma once

#include <string>
#include <vector>

namespace kq {

struct ScoreRow {
    std::string number;  // "1." (".1" right to left)
    std::string score;   // decimal, or "-" for an empty row
    std::string pts;     // the points word, "" on an empty row
    bool current = false;
};

// The server's best scores with the play's score merged in (highest first, ties keep the server's
// entries first), shown in `rowCount` rows. The first row equal to the current score is marked
// while `currentScoreDone` is false; marking the top row sets `legendScoreAppear`.
std::vector<ScoreRow> BuildScoreTable(const std::vector<int>& serverScores, int currentScore,
                                      int rowCount, bool rtl, const std::string& ptsWord,
                                      bool& currentScoreDone, bool& legendScoreAppear);

enum class MainButtonCaption { Replay, Next, Done };

// During daily training this counts the finished game (currentGameToPlay + 1).
MainButtonCaption ChooseMainCaption(bool training, int& currentGameToPlay, int totalTrainingGames,
                                    bool levelsWithPanel, bool levelBased, int gameId);

}  // namespace kq
