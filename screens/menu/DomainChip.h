// A domain chip of the home tab or the games tab: icon, name and a "selected" mark; tapping a chip
// that is not marked asks its page to show that domain.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/DomainType.h"

namespace kq {

class DomainChip : public Behaviour {
  public:
    Ref<Image> icon;
    Ref<Text> title;
    Ref<GameObject> selected;
    DomainType domainType = DomainType::Attention;
    std::string from;  // "Home" or "Games"

    void SetData(SpritePtr iconSprite, const std::string& name, DomainType type,
                 const std::string& origin);
    void SetSelected(bool on);
    bool isSelected() const;
    void SelectDomain();

    // Builds a chip under `parent` (its button calls SelectDomain).
    static DomainChip* Create(Transform* parent, DomainType type, const std::string& origin);
    // Replaces the chips under `content` (its child "Plus" stays) with one per stored domain, in
    // stored order; returns whether all seven are chosen.
    static bool Rebuild(Transform* content, const std::string& origin);
    // The icon drawn for a domain.
    static SpritePtr IconFor(DomainType type);
};

}  // namespace kq
