// Endpoints only the older client calls: its legal pages as flat records, and its address of the
// screen texts (the same record and version as the current client's, since both shells share one
// cached file).
#include "services/records/OlderClientRecords.h"
#include "testservice/Handlers.h"
#include "testservice/Texts.h"

namespace kq::service {

namespace {

// A flat record from an object of the language's legal content; missing keys stay empty.
template <class T>
Reply LegalRecord(Call& call, const char* key) {
    const Json& legal = call.service.content().Language(call.language).legal;
    T answer{};
    if (legal.contains(key)) kq::json::FromJsonTree(legal[key], answer);
    return Answer(answer);
}

Reply TermsPage(Call& call) {
    return LegalRecord<TermsCondition>(call, "terms_app");
}

Reply PrivacyPage(Call& call) {
    return LegalRecord<PrivacyPolicy>(call, "privacy_app");
}

Reply AppTranslateTest(Call& call) {
    return Answer(BuildAppTranslation(call.service.content(), call.language));
}

}  // namespace

std::vector<Route> LegacyRoutes() {
    return {
        {"POST", "get-terms-conditions", false, Body::None, TermsPage},
        {"POST", "get-privacy-policy", false, Body::None, PrivacyPage},
        {"GET", "get-app-translate-test", false, Body::None, AppTranslateTest},
    };
}

}  // namespace kq::service
