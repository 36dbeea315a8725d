// Records of the text endpoints: the version answer and the legal texts.
#pragma once

#include <string>

#include "engine/json/Record.h"

namespace kq {

// Answer of "get-version", for the screen texts and for a game's texts.
struct VersionCheck {
    std::string status;
    int version = 0;
};
KQ_RECORD(VersionCheck, status, version)

// One paragraph of the end-user licence agreement ("get-eula-terms" answers a list of them).
struct EULAData {
    std::string paragraph;
};
KQ_RECORD(EULAData, paragraph)

// One section of the privacy policy ("get-privacy-policy-duplicated" answers a list of them).
struct PrivacyPolicyData {
    std::string heading;
    std::string paragraph;
};
KQ_RECORD(PrivacyPolicyData, heading, paragraph)

}  // namespace kq
