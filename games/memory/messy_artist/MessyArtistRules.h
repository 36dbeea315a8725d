// The messy artist's rules as plain functions: the jars in play at a deal, one question dealt from
// the draws (the middle word's ink and name, each jar's ink and name), the jar that carries the
// answer, and the judgement of a tapped label by its text.
#pragma once

#include <string>
#include <vector>

#include "framework/ScoreRules.h"

namespace kq::artist {

constexpr int kColours =
    10;  // yellow, orange, red, fuchsia, blue, green, purple, grey, brown, black
constexpr int kFirstShelf = 3;      // jars from the start
constexpr int kBothShelves = 5;     // jars once the second shelf came
constexpr int kSecondShelfAt = 15;  // correct answers at the deal that brings the second shelf

// The jars of the next deal: five at a deal that begins with exactly 15 correct answers, else as
// many as before (the second shelf never leaves).
int JarsAtDeal(int totalCorrectAnswers, int jarsBefore);

// One question: the answer is the middle word's ink; its name is drawn on its own.
struct Question {
    int currentColor = 0;         // the middle word's ink: the answer
    int wordName = 0;             // the colour the middle word names
    std::vector<int> jarInk;      // per jar: the ink of its label
    std::vector<int> jarName;     // per jar: the colour its label names
    std::vector<int> colorOrder;  // the ink permutation of the deal (all ten)
    std::vector<int> textOrder;   // the name permutation of the deal (all ten)
    int relabelledJar = -1;       // the jar given the answer's name when no jar had it
};

// Deals a question for `jars` jars (1..10), in the game's order of draws: the ink, the word's
// name, the ink and name permutations, then (only when no jar drew the answer's name) the jar
// that takes it. Every deal starts with no jar marked as carrying the answer, so the names are
// always distinct and exactly one jar names the ink.
Question DealQuestion(int jars, const DrawInt& draw);

// The jar whose name is the answer's (-1 when none, which a dealt question never has).
int RightJar(const Question& q);

// The colour index a label's text names among `names` (the first equal one); -1 for none.
int ColourOf(const std::vector<std::string>& names, const std::string& text);

// Pairs of colour indices whose names are the same text (the game would judge the second one as
// the first); empty when the names are distinct.
std::vector<std::pair<int, int>> SameNames(const std::vector<std::string>& names);

}  // namespace kq::artist
