// Eyes on the card's rules as plain functions: the question asked at a deal from the play's
// correct answers, whether a card matches the one before for each question, and the start panel's
// next card to flip.
#pragma once

namespace kq::eyes {

enum class Question { SameCard = 0, SameColour = 1 };

// The question of a deal: by the tens of the play's correct answers (0: unchanged, 1: same card,
// 2: same colour, 3: same card, 4 and more: unchanged). So colour questions exactly while 20 to 29
// answers are right.
Question QuestionFor(int totalCorrectAnswers, Question current);

// Whether face `face` answers Yes after face `previous`: the same face for a card question; for a
// colour question also faces 0 and 2, or 1 and 3, in either order (further faces match only
// themselves).
bool Matches(Question question, int face, int previous);

// The start panel's next card: the drawn one, or when it repeats the previous one, the next card
// (previous + 1 while previous < cards - 2, else card 0).
int NextFlip(int drawn, int previous, int cards);

}  // namespace kq::eyes
