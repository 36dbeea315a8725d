// A skill-domain chip of the menu's tabs: its icon, name and "selected" bar; a tap selects its
// domain through the menu's event hub.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/DomainType.h"

namespace kq {

class DomainElementHandler : public Behaviour {
  public:
    Ref<Image> icon;
    Ref<Text> _text;
    DomainType domainType = DomainType::Attention;
    Ref<GameObject> selected;
    std::string from;

    void SetData(SpritePtr iconSprite, const std::string& name, DomainType type,
                 const std::string& origin);
    void SelectDomain();
};

}  // namespace kq
