// The domain editor: the seven skill-domain tiles, selected ones ticked, saved in selection order
// (kept ones first); saving needs at least one.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace kq {

class DomainsEditHandler : public Behaviour {
  public:
    std::vector<Ref<GameObject>> domains;  // in DomainType order, each with a child "tick"
    std::vector<Ref<GameObject>> selectedDomains;
    SpritePtr unselectedSprite, selectedSprite;
    Color unselectedColor{1, 1, 1, 1}, selectedColor{0.86f, 0.84f, 0.98f, 1};
    Ref<Button> proceedBtn;
    Ref<Text> select_your_domains, AttentionTitle, MemoryTitle, ProblemSolvingTitle, MathTitle,
        SpeedTitle, MultitaskingTitle, FlexibilityTitle, proceedText;
    std::function<void()> ProceedAction;
    std::vector<int> SelectedDomainsIndex;

    void Start() override;
    void OpenScreen();
    void SelectDomain(GameObject* tile);
    void Proceed();
    void SetAllText();

  private:
    void Look(GameObject* tile, bool selected);
};

}  // namespace kq
