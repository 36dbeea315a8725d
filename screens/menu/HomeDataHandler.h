// The home tab: domain chips, a tile for every game, the daily-training button, the streak strip's
// place and the offered prizes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace kq {

class HomeDataHandler : public Behaviour {
  public:
    static HomeDataHandler* Instance() { return instance_.get(); }

    std::vector<int> trainingGameIds;
    Ref<GameObject> plusIcon;
    Ref<Transform> GamesData;       // the game tiles
    Ref<Transform> domainsContent;  // the chips; the child "Plus" stays
    Ref<Text> YouDomainsText, WorkOutText, motivationText, StartYourTrainingText, OfferedPrizesText,
        editText;
    Ref<Button> trainingButton;
    std::vector<Ref<Text>> prizeTexts;  // the three prize tiles
    std::vector<Ref<Image>> prizeImages;
    Ref<LayoutGroup> Content;  // the tab's content, laid out again after changes
    std::function<void()> EditDomainAction;

    void Awake() override;
    void OnDestroy() override;

    void SetAllText();
    void SetGamesData();
    void SetDomains();
    void SetOfferPrizes();
    void ClickToStartTraining();
    void StartTraining();
    void ClickToDomainPlus();
    void CloseEditDomain();

  private:
    static inline Ref<HomeDataHandler> instance_;
};

}  // namespace kq
