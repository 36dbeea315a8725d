// Domain chips.
#include "screens/menu/DomainChip.h"

#include "engine/core/GameObject.h"
#include "screens/menu/MenuRules.h"
#include "screens/menu/MenuUi.h"
#include "services/DelegateHandler.h"
#include "services/GlobalScript.h"

namespace kq {

using namespace menuui;

// Builds and runs the chips that switch a page between skill domains. Rebuild clears the old chips
// and makes one for each domain from ChipDomains, using Create for the objects and SetData for the
// icon and name. A tap goes through the button to SelectDomain, which passes the domain to
// DelegateHandler and leaves the mark alone; the mark changes through SetSelected.
void DomainChip::SetData(SpritePtr iconSprite, const std::string& name, DomainType type,
                         const std::string& origin) {
    if (icon.get()) icon->sprite = std::move(iconSprite);
    Show(title.get(), name);
    domainType = type;
    from = origin;
}

void DomainChip::SetSelected(bool on) {
    if (selected.get()) selected->SetActive(on);
}

bool DomainChip::isSelected() const {
    // The mark object's active state is the selection itself, so a chip without one counts as
    // unselected.
    return selected.get() && selected->activeSelf();
}

void DomainChip::SelectDomain() {
    // A tap on the marked chip is dropped, so the domain already shown is not requested again.
    if (isSelected()) return;
    // Any origin other than "Home" is handled as the games tab.
    if (from == "Home")
        DelegateHandler::SelectDomainFromHome(domainType);
    else
        DelegateHandler::SelectDomainFromGames(domainType);
}

bool DomainChip::Rebuild(Transform* content, const std::string& origin) {
    const auto chips = menu::ChipDomains(GlobalScript::SelectedDomainsIndex());
    if (content) {
        // Goes from the last child to the first, so removing one cannot shift the places still to
        // be visited.
        for (int i = content->childCount() - 1; i >= 0; --i) {
            GameObject* child = content->GetChild(i)->gameObject();
            if (child->name != "Plus") Destroy(child);
        }
        std::vector<std::string> names;
        if (GlobalScript::app_Translation)
            names = GlobalScript::app_Translation->mainMenuPanels.homePanel.gameType;
        for (size_t i = 0; i < chips.size(); ++i) {
            DomainChip* chip = Create(content, chips[i], origin);
            chip->SetData(IconFor(chips[i]), menu::DomainText(names, int(chips[i])), chips[i],
                          origin);
            // Chips are placed from the front, which pushes "Plus" behind them: three chips take
            // places 0 to 2.
            chip->transform()->SetSiblingIndex(int(i));
        }
    }
    // Depends on the chosen domains alone, so the answer is valid even when content is null.
    return int(chips.size()) == GlobalScript::totalDomains;
}

SpritePtr DomainChip::IconFor(DomainType type) {
    static const char* kGlyphs[] = {"A", "M", "P", "+", "S", "X", "F"};
    SpriteSpec spec;
    spec.shape = SpriteShape::Circle;
    spec.color = ColorFromName("domain" + std::to_string(int(type)));
    // The remainder keeps the index inside the seven glyphs; a value of 8 would use entry 1.
    spec.glyph = kGlyphs[int(type) % 7];
    spec.width = spec.height = 96;
    return Sprites::Generate(spec);
}

DomainChip* DomainChip::Create(Transform* parent, DomainType type, const std::string& origin) {
    Image* bg = Fill("Chip_" + std::to_string(int(type)), parent, Look::card,
                     Spot::At({0.5f, 0.5f}, {}, {300, 110}));
    GameObject* go = bg->gameObject();
    Button* button = go->AddComponent<Button>();
    button->targetGraphic = bg;
    DomainChip* chip = go->AddComponent<DomainChip>();
    chip->selected =
        Fill("selected", go->transform(), Look::brand, {{0, 0}, {1, 0}, {}, {0, 10}, {0.5f, 0}})
            ->gameObject();
    // A new chip starts unmarked, so marks have to be set again after a rebuild.
    chip->selected->SetActive(false);
    chip->icon =
        Fill("icon", go->transform(), Color::white(), Spot::At({0, 0.5f}, {60, 0}, {76, 76}));
    // Leaves taps to the chip's background, which is the button's target graphic.
    chip->icon->raycastTarget = false;
    chip->title = Caption("title", go->transform(), "", 30, Look::ink, TextAnchor::MiddleLeft,
                          {{0, 0}, {1, 1}, {55, 0}, {-130, 0}, {0.5f, 0.5f}});
    chip->title->resizeTextForBestFit = true;
    chip->title->resizeTextMinSize = 16;
    chip->title->resizeTextMaxSize = 30;
    chip->domainType = type;
    chip->from = origin;
    Ref<DomainChip> self(chip);
    button->onClick.AddListener([self] {
        if (self.get()) self->SelectDomain();
    });
    return chip;
}

}  // namespace kq
