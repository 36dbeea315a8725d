// Look from above's rules as plain functions: the answer range by the count of correct answers,
// the number of options, the draw of the answer picture, the strip of option pictures and the
// response time.
#pragma once

#include <vector>

#include "framework/ScoreRules.h"

namespace kq::look_from_above {

// Pictures in each of the two folders (front views, top views), indexes 0 to 35.
constexpr int kPictureCount = 36;

// Answer pictures are drawn from [begin, end).
struct AnswerRange {
    int begin = 0;
    int end = 0;
};
// By the scorer's count of correct answers: 0-8 easy objects, then harder ranges; from 21 on the
// whole upper part (where 24 and 25 first become answers).
AnswerRange RangeFor(int correctAnswers);
// Three options while at most two answers are right, six after.
int OptionCount(int correctAnswers);

// The answer picture: a draw from the range; a repeat of `previous` moves on by one, or to picture
// 0 when it was the range's last (outside the range, as the game has always done).
int DrawAnswer(AnswerRange range, int previous, const DrawInt& draw);
// +1 when the neighbours of answer s count upwards, -1 (s 16, 17, 34, 35) downwards.
int Direction(int s);
// The picture of each of the n option slots for answer s in slot k: the strip k + s + d*i with slot
// k showing s. A slot whose index would be past the last picture takes, in slot order, the highest
// index below the lowest one shown, so every option stays distinct and none repeats the answer.
std::vector<int> OptionPictures(int s, int k, int n);

// The tutorial's three options for answer s in slot k, without the shift: slot k shows s, slot 0
// the neighbour k when k is 1 or 2, the remaining slot its own neighbour (s + d, s + 2d).
std::vector<int> TutorialOptionPictures(int s, int k);

struct Question {
    int answer = 0;             // the front view shown and the right top view
    int slot = 0;               // the option slot that shows it
    std::vector<int> pictures;  // the top view in each slot
};
// One question for `correctAnswers` right answers so far, after the answer `previous`.
Question NextQuestion(int correctAnswers, int previous, const DrawInt& draw);

// How long the response stays: each right answer lowers it by 0.1 s down to 0.3 s, in float (in
// double three steps from 0.6 would land just above 0.3 and step once more).
constexpr float kFirstResponseTime = 0.6f;
float ResponseTimeAfterRight(float responseTime);

}  // namespace kq::look_from_above
