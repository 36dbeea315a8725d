// The statistics tab: for each skill domain a card with the user's percentage in the chosen
// month, a fill bar and the description that percentage picks; a month list and a domain list.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kq {

class StatisticsHandler : public Behaviour {
  public:
    struct Domain {
        Ref<GameObject> domainObj;
        Ref<Text> title, des, ptsText;
        Ref<Image> progressBar;
    };
    std::vector<Domain> domains;  // in DomainType order
    Ref<Dropdown> monthsDropDown, domainsDropDown;
    int currentMonth = 1;  // 1..12, the clock's month when the component wakes

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void SetData();
    void SetMonth(int val);
    void SetDomain(int val);
    void MonthDropdownValueChanged(Dropdown* dropdown);
    void DomainDropdownValueChanged(Dropdown* dropdown);
    void SetAllText();
};

}  // namespace kq
