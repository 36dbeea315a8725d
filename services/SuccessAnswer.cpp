// Whether a success answer holds the parts it exists for.
#include "services/SuccessAnswer.h"

namespace kq {

// Checks raw answer bodies without a record type: each function first demands a JSON object, then
// looks only at its top-level keys. A body that is no object fails all three.
bool SaysSuccess(const std::string& body) {
    json::Dictionary answer;
    if (!json::IsJsonObject(body) || !json::ReadDictionary(body, answer)) return false;
    auto status = answer.find("status");
    return status != answer.end() && status->second.AsText() == "success";
}

// {} passes here but fails SaysSuccess, since a missing status counts as no refusal.
bool TakenAnswer(const std::string& body) {
    json::Dictionary answer;
    if (!json::IsJsonObject(body) || !json::ReadDictionary(body, answer)) return false;
    auto status = answer.find("status");
    return status == answer.end() || status->second.AsText() == "success";
}

std::string MissingPart(const std::string& body, std::initializer_list<const char*> keys) {
    json::Dictionary answer;
    if (!json::IsJsonObject(body) || !json::ReadDictionary(body, answer)) return "answer";
    for (const char* key : keys) {
        auto found = answer.find(key);
        // Keys are tried in the given order, so with two missing only the first is named.
        if (found == answer.end() || found->second.IsNull()) return key;
    }
    return "";
}

}  // namespace kq
