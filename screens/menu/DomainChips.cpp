// Domain chips of the menu's tabs.
#include "screens/menu/DomainChips.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Selectable.h"
#include "screens/menu/MenuRules.h"
#include "services/GlobalScript.h"
#include "services/ui/CommanResources.h"
#include "services/ui/UiKit.h"

namespace kq::menu {

using namespace kit;

namespace {

// Fills a tab with domain chips made from the shared template in CommanResources.
// RebuildDomainChips removes the old chips, then MakeChip clones the template, finds its parts by
// name and wires the button to the chip component, after which SetData supplies the sprite and
// translated name. New chips come out unmarked, so MarkChip has to be called after a rebuild, not
// before it.
Image* ImageAt(Transform* parent, const char* name) {
    Transform* t = parent->Find(name);
    return t ? t->gameObject()->GetComponent<Image>() : nullptr;
}

Text* TextAt(Transform* parent, const char* name) {
    Transform* t = parent->Find(name);
    return t ? t->gameObject()->GetComponent<Text>() : nullptr;
}

// A chip from the shared template ("Icon" and "Name"), with a button, a "selected" bar along its
// foot and the chip component wired to them.
DomainElementHandler* MakeChip(const CommanResources& holder, Transform* parent, DomainType type,
                               const std::string& origin) {
    GameObject* go = Object::Instantiate(holder.domainElement, parent);
    // Without a clone there is nothing to wire; the caller skips a null chip.
    if (!go) return nullptr;
    go->name = "Chip_" + std::to_string(int(type));
    auto* chip = go->AddComponent<DomainElementHandler>();
    // The child names "Icon" and "Name" tie this code to the template. If one is renamed there,
    // the lookup gives null and the chip has no such part.
    chip->icon = ImageAt(go->transform(), "Icon");
    chip->_text = TextAt(go->transform(), "Name");
    if (Text* name = chip->_text.get()) {
        // Long domain names ("Problem solving") shrink to the chip.
        name->resizeTextForBestFit = true;
        name->resizeTextMinSize = 16;
        // The template's own font size is the upper limit, so best fit can shrink a name down to
        // 16 but not enlarge it.
        name->resizeTextMaxSize = name->fontSize;
        // A gap after the icon: Arabic letters reach the edge of their box.
        RectTransform* rt = RectOf(name);
        rt->set_anchoredPosition({rt->anchoredPosition().x + 10, rt->anchoredPosition().y});
        // The width follows the chip's, less 110 for the icon and gaps: a chip 300 wide leaves 190
        // for the name.
        rt->set_sizeDelta({RectOf(go)->sizeDelta().x - 110, rt->sizeDelta().y});
    }
    Image* bar =
        Fill("selected", go->transform(), Palette::brand, {{0, 0}, {1, 0}, {}, {0, 10}, {0.5f, 0}});
    // The bar lies over the chip's foot and must not take taps meant for the button.
    bar->raycastTarget = false;
    chip->selected = bar->gameObject();
    chip->selected->SetActive(false);
    auto* button = go->AddComponent<Button>();
    button->targetGraphic = go->GetComponent<Image>();
    Ref<DomainElementHandler> self(chip);
    button->onClick.AddListener([self] {
        // The Ref is checked at each tap because the chip may have been destroyed by a rebuild.
        if (self.get()) self->SelectDomain();
    });
    // Icon and name change sides for right-to-left languages.
    go->AddComponent<kit::DirectionMirror>();
    chip->domainType = type;
    chip->from = origin;
    return chip;
}

}  // namespace

bool RebuildDomainChips(Transform* content, const std::string& origin) {
    const auto chips = ChipDomains(GlobalScript::SelectedDomainsIndex());
    if (content) {
        // Counts down so that a removal cannot move children not yet visited.
        for (int i = content->childCount() - 1; i >= 0; --i) {
            GameObject* child = content->GetChild(i)->gameObject();
            if (child->name != "Plus") Object::Destroy(child);
        }
        const CommanResources* holder = CommanResources::Instance.get();
        // The old chips are already gone at this point, and the loop below stops at once without a
        // holder, leaving only "Plus".
        if (!holder) Debug::LogWarning("Domain chips: no shared asset holder; no chips shown");
        std::vector<std::string> names;
        if (GlobalScript::app_Translation)
            names = GlobalScript::app_Translation->mainMenuPanels.homePanel.gameType;
        for (size_t i = 0; holder && i < chips.size(); ++i) {
            DomainElementHandler* chip = MakeChip(*holder, content, chips[i], origin);
            if (!chip) continue;
            chip->SetData(holder->DomainSprite(chips[i]), DomainText(names, int(chips[i])),
                          chips[i], origin);
            // Puts the chip at its place in the stored order, ahead of "Plus".
            chip->transform()->SetSiblingIndex(int(i));
        }
    }
    // Counts the chosen domains, not the chips built, so a missing holder or null content does not
    // change the answer.
    return int(chips.size()) == GlobalScript::totalDomains;
}

// Accepts a null chip or one without a mark, and then does nothing.
void MarkChip(DomainElementHandler* chip, bool on) {
    if (chip && chip->selected.get()) chip->selected->SetActive(on);
}

}  // namespace kq::menu
