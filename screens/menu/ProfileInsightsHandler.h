// The profile panel's insights: one bar per skill domain, filled by the year's monthly
// percentages.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kq {

class ProfileInsightsHandler : public Behaviour {
  public:
    struct Domain {
        Ref<Image> progressBar;
        Ref<Text> title;
        Ref<Text> percentText;  // the bar's share as a whole percentage ("45%")
        Ref<GameObject> domain;
    };
    std::vector<Domain> domains;  // in DomainType order
    Ref<Text> insightTitle_Text, insightDes_Text;

    void Start() override;
    void SetData();
    void SetAllTexts();
};

}  // namespace kq
