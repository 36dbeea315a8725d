// Which legal text goes into which label of the older pages, and how many words a right-to-left
// line of each holds.
#pragma once

#include <string>
#include <vector>

#include "services/records/OlderClientRecords.h"

namespace kq {

struct TermsRow {
    std::string text;
    int wordsPerLine;
};
// The twelve paragraphs of the terms page, paragraph1 first (the heading is apart).
std::vector<TermsRow> TermsLayout(const TermsCondition& terms);

// paragraph_1 .. paragraph_16.
std::vector<std::string> PrivacyParagraphs(const PrivacyPolicy& policy);
// Words per right-to-left line of paragraph n (1-based); 0: shaped on one line.
int PrivacyWordsPerLine(int n);

}  // namespace kq
