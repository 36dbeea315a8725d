// The statistics tab's page: the month and domain lists above seven domain cards.
#include "engine/core/GameObject.h"
#include "screens/menu/MenuPageKit.h"
#include "screens/menu/MenuPages.h"
#include "screens/menu/StatisticsHandler.h"
#include "services/DomainType.h"
#include "services/GlobalScript.h"
#include "services/ui/CommanResources.h"
#include "services/ui/UiKit.h"

namespace kq {

using namespace kit;
using menu::Glyph;
using menu::Reading;

// Builds the whole page in code and hands its parts to the StatisticsHandler it returns. The two
// lists come first, then a scrolling column with one card per domain. Titles and descriptions
// start empty, because the handler fills them when the page is enabled. Cards are matched to
// names, statistics and list options by position alone, so the order of the loop matters.
StatisticsHandler* BuildStatisticsPage(Transform* pages) {
    Image* page = Fill("StatisticsPage", pages, Palette::page);
    auto* h = page->gameObject()->AddComponent<StatisticsHandler>();
    Transform* t = page->transform();

    GameObject* lists = Node("StatisticsLists", t, Spot::Top(120, 20));
    h->monthsDropDown = menu::MenuDropdown("MonthsDropDown", lists->transform(),
                                           Reading(Spot::At({0, 0.5f}, {285, 0}, {500, 100})));
    h->domainsDropDown = menu::MenuDropdown("DomainsDropDown", lists->transform(),
                                            Reading(Spot::At({1, 0.5f}, {-285, 0}, {500, 100})));

    // Stretched over the page but 160 shorter and moved down by 80, so the bottom edges meet and
    // the top 160 stay free for the lists.
    GameObject* area =
        Node("StatisticsArea", t, {{0, 0}, {1, 1}, {0, -80}, {0, -160}, {0.5f, 0.5f}});
    Transform* content = menu::ScrollPage("StatisticsScroll", area->transform(), 20);
    CommanResources* res = CommanResources::Instance.get();
    for (int i = 0; i < kDomainCount; ++i) {
        StatisticsHandler::Domain d;
        Image* card = Fill("StatisticsCard_" + std::to_string(i), content, Palette::card,
                           Spot::Centre({}, {1020, 250}));
        Sized(card->gameObject(), 1020, 250);
        Transform* c = card->transform();
        Image* icon =
            Fill("Icon", c, menu::DomainColour(i), Reading(Spot::At({0, 1}, {80, -70}, {96, 96})));
        SpritePtr sprite = res ? res->DomainSprite(DomainType(i)) : nullptr;
        // White leaves the sprite's own colours unchanged; without a sprite the icon keeps the
        // domain's colour and tints a white circle.
        if (sprite) {
            icon->sprite = sprite;
            icon->color = Color::white();
        } else {
            icon->sprite = Glyph("", Color::white(), SpriteShape::Circle, 96);
        }
        // Centred at 450 and 580 wide, the title spans 160 to 740 of the 1020 card: clear of the
        // icon, which ends at 128, and of the percentage, which starts at 750.
        d.title = Caption("Title", c, "", 40, Palette::ink, TextAnchor::MiddleLeft,
                          Reading(Spot::At({0, 1}, {450, -50}, {580, 60})));
        d.title->fontStyle = FontStyle::Bold;
        // A percentage is digits and a sign: never shaped or mirrored.
        d.ptsText =
            Label("Percent", c, "0%", 52, menu::DomainColour(i),
                  GlobalScript::RightToLeft() ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight,
                  Reading(Spot::At({1, 1}, {-150, -60}, {240, 80})));
        d.ptsText->fontStyle = FontStyle::Bold;
        d.des = Caption("Description", c, "", 28, Palette::muted, TextAnchor::UpperLeft,
                        Reading(Spot::At({0, 1}, {580, -145}, {820, 80})));
        // A long translation shrinks from size 28 down to 20 to fit the 820 by 80 box.
        d.des->resizeTextForBestFit = true;
        d.des->resizeTextMinSize = 20;
        d.des->resizeTextMaxSize = 28;
        d.progressBar = menu::FillBar("Bar", c, Spot::At({0.5f, 0}, {0, 32}, {960, 24}),
                                      menu::DomainColour(i), Palette::brandLight);
        d.domainObj = card->gameObject();
        // The list takes a copy of d, so every Ref has to be set before this.
        h->domains.push_back(d);
    }
    page->gameObject()->SetActive(false);
    return h;
}

}  // namespace kq
