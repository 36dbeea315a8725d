// The legal pages' label tables.
#include "legacy/LegalLayout.h"

namespace kq {

// Row order is the contract here: TermsConditions writes row i into paragraph[i], so moving a row
// moves its text to another label. tc_heading_app is absent because the caller sets the heading
// itself. The word counts matter only for right-to-left text.
std::vector<TermsRow> TermsLayout(const TermsCondition& t) {
    return {{t.tc_intro_app, 9},
            {t.tc_rules_app, 10},
            {t.tc_content_app, 8},
            {t.tc_service_description_app, 10},
            {t.tc_privacy_policy_app, 10},
            {t.tc_disclaimer_app, 10},
            {t.tc_service_suspension_app, 10},
            {t.tc_app_ads_app, 12},
            {t.tc_competitions_app, 11},
            {t.tc_voucher_code_app, 10},
            {t.tc_general_app, 10},
            {t.tc_contact_us_app, 10}};
}

std::vector<std::string> PrivacyParagraphs(const PrivacyPolicy& p) {
    return {p.paragraph_1,  p.paragraph_2,  p.paragraph_3,  p.paragraph_4,
            p.paragraph_5,  p.paragraph_6,  p.paragraph_7,  p.paragraph_8,
            p.paragraph_9,  p.paragraph_10, p.paragraph_11, p.paragraph_12,
            p.paragraph_13, p.paragraph_14, p.paragraph_15, p.paragraph_16};
}

// PrivacyPolicy counts from 0 and passes n + 1: index 0 gives 8 words, while index 1 asks for
// paragraph 2 and falls to the default 0.
int PrivacyWordsPerLine(int n) {
    switch (n) {
        case 1:
            return 8;
        case 3:
        case 6:
        case 8:
        case 10:
        case 12:
        case 16:
            return 10;
        case 13:
            return 12;
        default:
            return 0;
    }
}

}  // namespace kq
