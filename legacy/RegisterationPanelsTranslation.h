// Writes the older registration panels' texts in the chosen direction: shaped or laid out line by
// line in right-to-left, unchanged or upper-cased in left-to-right; shows the panels' twins.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "services/records/AppTranslation.h"

namespace kq {

// How one label is written.
struct RegistrationTextRule {
    std::string rtlLabel;  // the label written in right-to-left ("" : none)
    std::string ltrLabel;  // the label written in left-to-right ("" : none)
    std::function<const std::string&(const RegisterationPanels&)> text;
    int rtlWordsPerLine = 0;  // > 0: laid out line by line; 0: written as it is
    bool ltrUpper = false;
};
// The binder's table, in writing order.
const std::vector<RegistrationTextRule>& RegistrationTextRules();
// Twin pairs (right-to-left object, left-to-right object).
const std::vector<std::pair<std::string, std::string>>& RegistrationTwins();

class RegisterationPanelsTranslation : public Behaviour {
  public:
    static inline bool regTranslationDoneBool = false;

    // Set in the scene, by the names of the table.
    std::map<std::string, Ref<Text>> labels;
    std::map<std::string, Ref<GameObject>> twins;

    void Start() override;
    Routine Translation();
    void RtlTranslation();
    void LtrTranslation();

    static void ResetStatics() { regTranslationDoneBool = false; }
};

}  // namespace kq
