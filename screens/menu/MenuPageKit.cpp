// Building blocks of the games menu's pages and panels.
#include "screens/menu/MenuPageKit.h"

#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFactory.h"
#include "services/GlobalScript.h"
#include "services/ui/CommanResources.h"

namespace kq::menu {

using namespace kit;

// Builds the menu's shared widgets by creating nodes under a given parent, setting their layout
// and returning the part the caller fills in later. Pages are put together from scroll pages,
// headings, grids and columns, panels from a title bar with a body below it. Text mostly starts
// empty and bars start at zero, so callers supply the content afterwards. The reading side is
// asked for while a widget is being built, so one that already exists does not turn round when the
// language changes. SelectTab depends on the child named "dot" that TabStrip puts under each
// label.
SpritePtr Glyph(const std::string& glyph, Color color, SpriteShape shape, int size,
                Color glyphColor) {
    SpriteRecipe recipe;
    recipe.shape = shape;
    recipe.color = color;
    recipe.glyph = glyph;
    recipe.glyphColor = glyphColor;
    recipe.width = recipe.height = size;
    return Sprites::Generate(recipe);
}

Color DomainColour(int domain) {
    static const Color kColours[] = {
        {0.98f, 0.55f, 0.2f, 1}, {0.38f, 0.25f, 0.82f, 1}, {0.15f, 0.65f, 0.6f, 1},
        {0.2f, 0.5f, 0.95f, 1},  {0.92f, 0.3f, 0.4f, 1},   {0.55f, 0.35f, 0.85f, 1},
        {0.3f, 0.7f, 0.3f, 1},
    };
    // An index outside 0 to 6 gets the brand colour instead of reading past the table.
    return domain >= 0 && domain < 7 ? kColours[domain] : Palette::brand;
}

Spot Reading(Spot spot) {
    if (!GlobalScript::RightToLeft()) return spot;
    // Both old anchors are copied first because each new one is made from the other. Anchors 0.1
    // to 0.4 become 0.6 to 0.9, which keeps the minimum below the maximum; an offset of 90 becomes
    // -90.
    const Vector2 min = spot.anchorMin, max = spot.anchorMax;
    spot.anchorMin = {1 - max.x, min.y};
    spot.anchorMax = {1 - min.x, max.y};
    spot.pivot.x = 1 - spot.pivot.x;
    spot.position.x = -spot.position.x;
    return spot;
}

Transform* ScrollPage(const std::string& name, Transform* parent, float spacing, float width) {
    ScrollRect* scroll = ui::CreateScrollView(parent, name, {width, 1440}, {}, {width, 1440});
    Put(scroll->gameObject(), Spot::Fill());
    scroll->horizontal = false;
    Transform* viewport = scroll->transform()->Find("Viewport");
    if (viewport) Put(viewport->gameObject(), Spot::Fill());
    RectTransform* content = scroll->content.get();
    // Anchored along the top edge with its pivot there, the content grows downwards as children
    // are added, and the page starts at its top. The zero width delta below makes it as wide as
    // its parent.
    content->set_anchorMin({0, 1});
    content->set_anchorMax({1, 1});
    content->set_pivot({0.5f, 1});
    content->set_sizeDelta({0, 1440});
    content->set_anchoredPosition({0, 0});
    auto* layout = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->spacing = spacing;
    layout->padding = {30, 30, 30, 60};
    layout->childAlignment = TextAnchor::UpperCenter;
    layout->childForceExpandHeight = false;
    layout->childForceExpandWidth = false;
    auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
    // The height comes from the layout group's children, so the 1440 set above is only a starting
    // value.
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    return content;
}

Text* Heading(const std::string& name, Transform* parent, int size, float height, float width) {
    Text* t = Caption(name, parent, "", size, Palette::ink, TextAnchor::MiddleLeft,
                      Spot::At({0.5f, 0.5f}, {}, {width, height}));
    t->fontStyle = FontStyle::Bold;
    Sized(t->gameObject(), width, height);
    return t;
}

GridLayoutGroup* Grid(const std::string& name, Transform* parent, Vector2 cell, int columns) {
    GameObject* go = Node(name, parent, Spot::At({0.5f, 0.5f}, {}, {1020, 100}));
    auto* grid = go->AddComponent<GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = {18, 18};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // With the column count fixed, more children mean more rows, and the fitter below turns those
    // into height.
    grid->constraintCount = columns;
    grid->padding = {30, 0, 0, 10};
    auto* fitter = go->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto* element = go->AddComponent<LayoutElement>();
    // Tells an enclosing layout group how wide the grid wants to be; the height is left to the
    // fitter.
    element->preferredWidth = 1020;
    return grid;
}

GameObject* Column(const std::string& name, Transform* parent, float width, float spacing) {
    GameObject* go = Node(name, parent, Spot::At({0.5f, 0.5f}, {}, {width, 10}));
    auto* column = go->AddComponent<VerticalLayoutGroup>();
    column->spacing = spacing;
    column->childAlignment = TextAnchor::UpperCenter;
    column->childForceExpandHeight = false;
    column->childForceExpandWidth = false;
    // The fitter drives the height while the layout element only states the width, so the two do
    // not compete.
    go->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    go->AddComponent<LayoutElement>()->preferredWidth = width;
    return go;
}

PanelFrame OverlayPanel(const std::string& name, Transform* parent, float barHeight) {
    PanelFrame frame;
    Image* page = Fill(name, parent, Palette::page);
    frame.root = page->gameObject();
    Image* bar = Fill("TitleBar", page->transform(), Palette::brand, Spot::Top(barHeight));
    frame.title = Caption("Title", bar->transform(), "", 48, Color::white(),
                          TextAnchor::MiddleCenter, Spot::At({0.5f, 0.5f}, {0, -10}, {760, 90}));
    frame.title->fontStyle = FontStyle::Bold;
    // A long translated title shrinks down to size 26 before it can run out of its box.
    frame.title->resizeTextForBestFit = true;
    frame.title->resizeTextMinSize = 26;
    frame.title->resizeTextMaxSize = 48;
    // Placed for left-to-right reading and passed through Reading, so the button moves to the
    // right end of the bar for right to left.
    frame.back = Action("Back", bar->transform(), "", Palette::brandLight, Palette::brand,
                        Reading(Spot::At({0, 0.5f}, {90, -10}, {110, 90})));
    ArrowOn(frame.back, "ui/arrow_back", Palette::brand, 56);
    // The body stretches over the page, less the bar: with a height of 170 it is 170 shorter and
    // its centre sits 85 lower, so its top edge meets the bar's lower edge.
    frame.body = Node("Body", page->transform(),
                      {{0, 0}, {1, 1}, {0, -barHeight / 2}, {0, -barHeight}, {0.5f, 0.5f}})
                     ->transform();
    return frame;
}

std::vector<Text*> TabStrip(const std::string& name, Transform* parent,
                            const std::vector<std::string>& names, const Spot& spot, int fontSize) {
    GameObject* strip = Node(name, parent, spot);
    std::vector<Text*> labels;
    const int n = int(names.size());
    const bool rtl = GlobalScript::RightToLeft();
    for (int i = 0; i < n; ++i) {
        // Only the position is mirrored. With three tabs read right to left, tab 0 takes slot 2,
        // the right-hand third, yet its label still comes first in the result, so indices passed
        // to SelectTab mean the same tab on both sides.
        const int slot = rtl ? n - 1 - i : i;
        const float x0 = float(slot) / float(n), x1 = float(slot + 1) / float(n);
        Button* tab =
            Action(names[size_t(i)], strip->transform(), "", Color::clear(), Palette::muted,
                   {{x0, 0}, {x1, 1}, {}, {0, 0}, {0.5f, 0.5f}}, fontSize);
        Text* label = LabelOf(tab);
        label->resizeTextForBestFit = true;
        label->resizeTextMinSize = 18;
        label->resizeTextMaxSize = fontSize;
        Image* dot =
            Fill("dot", label->transform(), Palette::brand, Spot::At({0.5f, 0}, {0, 6}, {70, 8}));
        // The dot lies over the tab, so it must not catch the taps meant for the button.
        dot->raycastTarget = false;
        labels.push_back(label);
    }
    return labels;
}

void SelectTab(const std::vector<Ref<Text>>& labels, int selected, Color on, Color off) {
    CommanResources* res = CommanResources::Instance.get();
    for (size_t i = 0; i < labels.size(); ++i) {
        Text* label = labels[i].get();
        if (!label) continue;
        const bool chosen = int(i) == selected;
        label->color = chosen ? on : off;
        // Without the shared resources the label keeps its font, but colour and dot still show the
        // selection.
        if (res) label->font = chosen ? res->Dosis_Bold_SDF : res->Dosis_SemiBold_SDF;
        // The weight comes from the chosen font, so a bold style left on the label would thicken
        // it a second time.
        label->fontStyle = FontStyle::Normal;
        if (Transform* dot = label->transform()->Find("dot")) dot->gameObject()->SetActive(chosen);
    }
}

Image* FillBar(const std::string& name, Transform* parent, const Spot& spot, Color fill,
               Color track) {
    // The track is the parent of the returned image, so moving or hiding the whole bar has to be
    // done on that parent.
    Image* back = Fill(name, parent, track, spot);
    back->raycastTarget = false;
    Image* bar = Fill("Fill", back->transform(), fill);
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    // The origin makes the bar fill from the side where reading starts.
    bar->fillOrigin = GlobalScript::RightToLeft() ? Image::Right : Image::Left;
    bar->set_fillAmount(0);
    bar->raycastTarget = false;
    return bar;
}

Dropdown* MenuDropdown(const std::string& name, Transform* parent, const Spot& spot, int fontSize) {
    Dropdown* d = ui::CreateDropdown(parent, name, {}, spot.size, {});
    Put(d->gameObject(), spot);
    if (auto* bg = d->gameObject()->GetComponent<Image>()) bg->color = Palette::brandLight;
    // The caption may be missing; the drop-down is still returned, with its item size set.
    if (Text* caption = d->captionText.get()) {
        caption->fontSize = fontSize;
        caption->color = Palette::brandDark;
        caption->fontStyle = FontStyle::Bold;
        caption->alignment = TextAnchor::MiddleCenter;
        caption->rightToLeft = GlobalScript::RightToLeft();
        caption->resizeTextForBestFit = true;
        caption->resizeTextMinSize = 18;
        caption->resizeTextMaxSize = fontSize;
    }
    d->itemFontSize = fontSize;
    return d;
}

void SetOptions(Dropdown* dropdown, const std::vector<std::string>& texts) {
    if (!dropdown) return;
    // Read before the options are cleared, so that the old selection can be put back.
    const int keep = dropdown->value();
    dropdown->ClearOptions();
    dropdown->AddOptions(texts);
    // Refilling the list, for example with texts in another language, is not a choice by the
    // player, so listeners are not called.
    dropdown->SetValueWithoutNotify(keep);
    dropdown->RefreshShownValue();
}

}  // namespace kq::menu
