/*
 * Deals and judges questions without keeping any state: the random numbers come from the caller's
 * draw function, and the caller passes in the previous jar count. Colours travel as indices, and
 * text is matched only in ColourOf and SameNames.
 */
#include "games/memory/messy_artist/MessyArtistRules.h"

#include <algorithm>

namespace kq::artist {

int JarsAtDeal(int totalCorrectAnswers, int jarsBefore) {
    // Tests for equality, so at 16 the five jars stay only because the caller passes back the
    // earlier result.
    return totalCorrectAnswers == kSecondShelfAt ? kBothShelves : jarsBefore;
}

Question DealQuestion(int jars, const DrawInt& draw) {
    // Keeps the jar indices within the ten-entry orders and the range of the relabelling draw
    // non-empty: 0 jars becomes 1.
    jars = std::clamp(jars, 1, kColours);
    Question q;
    q.currentColor = draw(0, kColours - 1);
    q.wordName = draw(0, kColours - 1);
    q.colorOrder.assign(kColours, 0);
    q.textOrder.assign(kColours, 0);
    ArrayElementNumberShuffling(q.colorOrder, kColours, draw);
    ArrayElementNumberShuffling(q.textOrder, kColours, draw);
    bool answerIncluded = false;  // cleared at every deal
    for (int i = 0; i < jars; ++i) {
        q.jarInk.push_back(q.colorOrder[size_t(i)]);
        q.jarName.push_back(q.textOrder[size_t(i)]);
        if (q.textOrder[size_t(i)] == q.currentColor) answerIncluded = true;
    }
    if (!answerIncluded) {
        // Names stay distinct because the answer was absent: names 4, 7, 2 with answer 5 and draw
        // 1 become 4, 5, 2. textOrder keeps the 7.
        q.relabelledJar = draw(0, jars - 1);
        q.jarName[size_t(q.relabelledJar)] = q.currentColor;
    }
    return q;
}

int RightJar(const Question& q) {
    for (size_t i = 0; i < q.jarName.size(); ++i)
        if (q.jarName[i] == q.currentColor) return int(i);
    return -1;
}

int ColourOf(const std::vector<std::string>& names, const std::string& text) {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == text) return int(i);
    return -1;
}

std::vector<std::pair<int, int>> SameNames(const std::vector<std::string>& names) {
    std::vector<std::pair<int, int>> same;
    // Three equal names at 0, 1 and 2 give three pairs: (0,1), (0,2), (1,2).
    for (size_t i = 0; i < names.size(); ++i)
        for (size_t j = i + 1; j < names.size(); ++j)
            if (names[i] == names[j]) same.emplace_back(int(i), int(j));
    return same;
}

}  // namespace kq::artist
