// Eyes on the card's rules: the question by the play's correct answers, the match of every pair of
// faces for both questions, and the start panel's next card.
#include <gtest/gtest.h>

#include <map>

#include "games/memory/eyes_on_the_card/EyesRules.h"

namespace kq::eyes {
namespace {

TEST(EyesRules, ColourQuestionsExactlyWhileTwentyToTwentyNineAreRight) {
    const std::map<int, Question> table = {{0, Question::SameCard},    {19, Question::SameCard},
                                           {20, Question::SameColour}, {29, Question::SameColour},
                                           {30, Question::SameCard},   {45, Question::SameCard},
                                           {400, Question::SameCard}};
    // Replayed in order, as a play goes: each deal starts from the last question.
    Question q = Question::SameCard;
    for (auto [correct, want] : table) {
        q = QuestionFor(correct, q);
        EXPECT_EQ(q, want) << correct;
    }
    // Below 10 and from 40 on the question stays as it was.
    EXPECT_EQ(QuestionFor(5, Question::SameColour), Question::SameColour);
    EXPECT_EQ(QuestionFor(41, Question::SameColour), Question::SameColour);
}

TEST(EyesRules, EveryPairOfFacesForBothQuestions) {
    // Faces 0..5 (0 and 2 red, 1 and 3 black, 4 and 5 of their own) and the back, 6.
    for (int face = 0; face < 7; ++face)
        for (int previous = 0; previous < 7; ++previous) {
            const bool same = face == previous;
            const bool colour = same || (face < 4 && previous < 4 && face % 2 == previous % 2);
            EXPECT_EQ(Matches(Question::SameCard, face, previous), same) << face << previous;
            EXPECT_EQ(Matches(Question::SameColour, face, previous), colour) << face << previous;
        }
}

TEST(EyesRules, AStartCardNeverFlipsTwiceInARow) {
    EXPECT_EQ(NextFlip(3, 1, 6), 3);
    EXPECT_EQ(NextFlip(2, 2, 6), 3);
    EXPECT_EQ(NextFlip(3, 3, 6), 4);
    EXPECT_EQ(NextFlip(4, 4, 6), 0) << "a repeat of card 4 goes to 0";
    EXPECT_EQ(NextFlip(5, 5, 6), 0);
    EXPECT_EQ(NextFlip(0, 0, 6), 1) << "so the second flip of a run is never card 0";
}

}  // namespace
}  // namespace kq::eyes
