// Building the legal pages' texts.
#include "services/ui/LegalTexts.h"

namespace kq {
namespace {

std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
    size_t at = 0;
    while ((at = s.find(from, at)) != std::string::npos) {
        s.replace(at, from.size(), to);
        at += to.size();
    }
    return s;
}

}  // namespace

std::string TermsMessage(const std::vector<std::string>& paragraphs) {
    std::string out;
    for (const auto& p : paragraphs) out += p + "\n\n";
    return ReplaceAll(out, "\r", " ");
}

bool EulaMessage(const std::vector<EULAData>& paragraphs, std::string& out) {
    if (paragraphs.empty()) return false;
    // A CR LF pair becomes one break, a lone CR a break of its own.
    out = ReplaceAll(ReplaceAll(paragraphs.front().paragraph, "\r\n", "\n"), "\r", "\n");
    return true;
}

std::string PrivacyMessage(const std::vector<PrivacyPolicyData>& sections) {
    std::string out;
    for (const auto& s : sections) {
        std::string p = ReplaceAll(s.paragraph, "\\n", " ");
        if (!s.heading.empty() && s.heading != "null")
            out += "\n<b><size=26>" + s.heading + "</size></b>\n";
        out += ReplaceAll(ReplaceAll(p, "\r", "\n"), "\t", " ") + "\n";
    }
    return out;
}

}  // namespace kq
