// The pickers' selector: the list item it overlaps becomes the current language or country.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace kq {

class LanguageCountrySelectionPanels;

class LanguageSeletionTextsColor : public Behaviour {
  public:
    Ref<LanguageCountrySelectionPanels> panels;
    Ref<Text> welcome_messageText;
    Color gray{0.6f, 0.6f, 0.65f, 1}, black{0.1f, 0.1f, 0.12f, 1};

    void OnTriggerStay2D(Collider2D* other) override;
    // What a contact with `item` selects.
    void Select(GameObject* item);
};

}  // namespace kq
