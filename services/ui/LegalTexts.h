// The message texts of the legal pages, built from the server's lists.
#pragma once

#include <string>
#include <vector>

#include "services/records/TextRecords.h"

namespace kq {

// Every paragraph followed by two line feeds, carriage returns turned into blanks.
std::string TermsMessage(const std::vector<std::string>& paragraphs);
// The first paragraph with carriage returns as line breaks; nothing when the list is empty.
bool EulaMessage(const std::vector<EULAData>& paragraphs, std::string& out);
// Sections with bold headings (none for an empty or "null" heading), "\n" sequences as blanks.
std::string PrivacyMessage(const std::vector<PrivacyPolicyData>& sections);

}  // namespace kq
