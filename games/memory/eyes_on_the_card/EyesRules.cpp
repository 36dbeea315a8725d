/*
 * Stateless rules: each result depends on the arguments alone, so callers keep the current
 * question and the previous face themselves.
 */
#include "games/memory/eyes_on_the_card/EyesRules.h"

namespace kq::eyes {

Question QuestionFor(int totalCorrectAnswers, Question current) {
    switch (totalCorrectAnswers / 10) {
        case 1:
        case 3:
            return Question::SameCard;
        case 2:
            return Question::SameColour;
        default:
            return current;
    }
}

bool Matches(Question question, int face, int previous) {
    if (face == previous) return true;
    if (question == Question::SameCard) return false;
    return (face == 0 && previous == 2) || (face == 2 && previous == 0) ||
           (face == 1 && previous == 3) || (face == 3 && previous == 1);
}

int NextFlip(int drawn, int previous, int cards) {
    if (drawn != previous) return drawn;
    // With 7 cards, a repeated 4 gives 5 and a repeated 5 gives 0, so index 6 is not substituted.
    return previous < cards - 2 ? previous + 1 : 0;
}

}  // namespace kq::eyes
