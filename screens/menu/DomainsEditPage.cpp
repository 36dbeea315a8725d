// The domain editor over the menu: the seven domain tiles, each with its tick, and the save
// button.
#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"
#include "screens/menu/DomainsEditHandler.h"
#include "screens/menu/MenuPageKit.h"
#include "screens/menu/MenuPages.h"
#include "services/DomainType.h"
#include "services/GlobalScript.h"
#include "services/ui/CommanResources.h"
#include "services/ui/UiKit.h"

namespace kq {

using namespace kit;
using menu::Glyph;
using menu::Reading;

// Builds the editor's objects once and hands them to a DomainsEditHandler, which does the work
// from then on. Tiles are created in domain order, and each tap passes its own tile to
// SelectDomain; the save button calls Proceed. Titles and button text are created empty and filled
// by the handler's SetAllText. The page is returned hidden and appears through OpenScreen.
DomainsEditHandler* BuildDomainsEditPage(Transform* root) {
    menu::PanelFrame frame = menu::OverlayPanel("DomainsEditPage", root);
    auto* h = frame.root->AddComponent<DomainsEditHandler>();
    Ref<DomainsEditHandler> self(h);
    h->select_your_domains = frame.title;
    frame.back->gameObject()->name = "DomainsEditBack";
    Ref<GameObject> page(frame.root);
    frame.back->onClick.AddListener([page] {
        // Only hides the page. Toggled tiles are not undone here, but OpenScreen reloads and
        // repaints them the next time.
        if (page.get()) page->SetActive(false);  // leaves without saving
    });
    h->selectedSprite = Sprites::Load("menu/domain_tick_on");
    h->unselectedSprite = Sprites::Load("menu/domain_tick_off");
    h->selectedColor = Palette::brandLight;
    h->unselectedColor = Palette::card;

    // The tiles are the only children of their grid: a tile's place is its domain.
    GameObject* grid =
        Node("DomainTiles", frame.body, Spot::At({0.5f, 1}, {0, -560}, {1020, 1000}));
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->cellSize = {490, 220};
    layout->spacing = {30, 26};
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Two columns put seven tiles in four rows. They need 2 x 490 + 30 = 1010 across and 4 x 220 +
    // 3 x 26 = 958 down, which fits the 1020 by 1000 grid; larger cells or gaps need a larger grid
    // too.
    layout->constraintCount = 2;
    ReadingSideGrid(layout, 5);
    CommanResources* res = CommanResources::Instance.get();
    // Pointers to the handler's fields, in domain order, so the loop can fill them by index. There
    // are seven, so kDomainCount must not be greater or the loop would read past the end.
    Ref<Text>* titles[] = {&h->AttentionTitle,  &h->MemoryTitle, &h->ProblemSolvingTitle,
                           &h->MathTitle,       &h->SpeedTitle,  &h->MultitaskingTitle,
                           &h->FlexibilityTitle};
    for (int i = 0; i < kDomainCount; ++i) {
        Button* tile = Action("DomainTile_" + std::to_string(i), grid->transform(), "",
                              Palette::card, Palette::ink, Spot::Centre({}, {490, 220}));
        Image* icon = Fill("Icon", tile->transform(), menu::DomainColour(i),
                           Reading(Spot::At({0, 0.5f}, {95, 10}, {120, 120})));
        // Icon and tick ignore taps, leaving them to the tile's button.
        icon->raycastTarget = false;
        if (SpritePtr sprite = res ? res->DomainSprite(DomainType(i)) : nullptr) {
            icon->sprite = sprite;
            // The image colour tints the sprite, so the domain colour is replaced by white to show
            // the artwork unchanged. Without a sprite, the domain colour stays and tints a plain
            // white circle.
            icon->color = Color::white();
        } else {
            icon->sprite = Glyph("", Color::white(), SpriteShape::Circle, 96);
        }
        *titles[i] =
            Caption("Title", tile->transform(), "", 34, Palette::ink, TextAnchor::MiddleLeft,
                    Reading(Spot::At({0, 0.5f}, {310, 10}, {270, 120})));
        (*titles[i])->fontStyle = FontStyle::Bold;
        (*titles[i])->resizeTextForBestFit = true;
        (*titles[i])->resizeTextMinSize = 20;
        (*titles[i])->resizeTextMaxSize = 34;
        // The name must stay "tick", since the handler's Look finds it by that name.
        Image* tick = Fill("tick", tile->transform(), Color::white(),
                           Reading(Spot::At({1, 1}, {-45, -45}, {60, 60})));
        // A starting picture only; OpenScreen sets the real state of each tile before the page is
        // shown.
        tick->sprite = h->unselectedSprite;
        tick->raycastTarget = false;
        Ref<GameObject> ref(tile->gameObject());
        tile->onClick.AddListener([self, ref] {
            if (self.get()) self->SelectDomain(ref.get());
        });
        // Added in loop order, so a tile has the same index in this list as among the grid's
        // children. OpenScreen relies on the first and SelectDomain on the second.
        h->domains.push_back(tile->gameObject());
    }
    Button* save = Action("DomainsSaveButton", frame.body, "", Palette::accent, Color::white(),
                          Spot::At({0.5f, 0}, {0, 120}, {800, 130}), 44);
    // The handler needs this reference to disable saving when a toggle leaves a choice that cannot
    // be saved.
    h->proceedBtn = save;
    h->proceedText = LabelOf(save);
    Bind(save, h, &DomainsEditHandler::Proceed);
    frame.root->SetActive(false);
    return h;
}

}  // namespace kq
