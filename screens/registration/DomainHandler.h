// The skill-domain choice after a sign-in: seven tiles, at least one chosen before Proceed, which
// stores the choice and hands over to the scene.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/registration/DomainChoice.h"
#include "services/DomainType.h"

namespace kq {

class DomainHandler : public Behaviour {
  public:
    // The seven tiles in DomainType order; each has an Image and a child "tick" Image.
    std::vector<Ref<Transform>> domains;
    std::vector<Ref<Transform>> selectedDomains;
    SpritePtr unselectedSprite, selectedSprite;
    Color unselectedColor{0.9f, 0.9f, 0.95f, 1}, selectedColor{0.38f, 0.25f, 0.82f, 1};
    Ref<Button> proceedBtn;
    Ref<Text> title, select_your_domains;
    Ref<Text> AttentionTitle, MemoryTitle, ProblemSolvingTitle, MathTitle, SpeedTitle,
        MultitaskingTitle, FlexibilityTitle;
    Ref<Text> proceedText;
    std::function<void()> ProceedAction;
    std::vector<int> SelectedDomainsIndex;

    void Start() override;
    void SetAllText();
    void OpenScreen();
    void SelectDomain(Transform* tile);
    void Proceed();

  private:
    void Paint(Transform* tile, bool chosen);
    DomainChoice choice_;
    bool opened_ = false;
};

}  // namespace kq
