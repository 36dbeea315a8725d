// Dropdown value, caption and the list it opens.
#include "engine/ui/Dropdown.h"

#include "engine/ui/ReadingDirection.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"

namespace kq {
namespace {
// Closes the list when something outside it is pressed.
class DropdownBlocker : public Behaviour, public IPointerClickHandler {
  public:
    // A Ref, so a press on a blocker that outlives its drop-down does nothing.
    Ref<Dropdown> owner;
    void OnPointerClick(PointerEventData&) override {
        if (Dropdown* d = owner.get()) d->Hide();
    }
};

// The object is created with a RectTransform, which is what makes the static cast valid.
RectTransform* MakeRect(const std::string& name, Transform* parent) {
    return static_cast<RectTransform*>(
        GameObject::CreateWith<RectTransform>(name, parent)->transform());
}
}  // namespace

void Dropdown::Start() {
    RefreshShownValue();
}

// Clamps first: with 5 options 9 becomes 4, and with none any value becomes 0. An unchanged value
// still refreshes the caption, as the option's text or image may have changed, but does not
// notify.
void Dropdown::Set(int v, bool notify) {
    if (options.empty())
        v = 0;
    else
        v = Mathf::Clamp(v, 0, int(options.size()) - 1);
    if (v == value_) {
        RefreshShownValue();
        return;
    }
    value_ = v;
    // The value and caption are updated before the event, so listeners see the new state.
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts) options.emplace_back(t);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& data) {
    options.insert(options.end(), data.begin(), data.end());
    RefreshShownValue();
}

// Falls back to value 0 without notifying onValueChanged.
void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // The options are public and may shrink without a call here, so an index outside them shows an
    // empty caption and no image.
    const OptionData* o =
        value_ >= 0 && value_ < int(options.size()) ? &options[size_t(value_)] : nullptr;
    if (Text* t = captionText.get()) t->set_text(o ? o->text : "");
    if (Image* i = captionImage.get()) {
        i->sprite = o ? o->image : nullptr;
    }
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button != 0 || !IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

// Submit only opens the list, since Show returns at once when it is already open; a click toggles
// it.
void Dropdown::OnSubmit() {
    if (IsInteractable()) Show();
}

void Dropdown::OnDisable() {
    // The list hangs under the root canvas and not under this object, so it would stay on screen
    // if it were not removed here.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Choose(int index) {
    // Closes before setting the value, so a listener of onValueChanged finds the list already gone
    // and may open it again.
    Hide();
    set_value(index);
}

void Dropdown::Show() {
    if (IsExpanded() || !isActiveAndEnabled() || !IsInteractable()) return;
    // Parenting to the root canvas keeps the list clear of masks and groups around the drop-down.
    // Without a root canvas nothing opens.
    Canvas* root = Canvas::RootOf(gameObject());
    auto* self = dynamic_cast<RectTransform*>(transform());
    if (!root || !self) return;
    RectTransform* canvasRect = root->rectTransform();

    // The blocker covers the screen under the list, so a tap outside closes it.
    RectTransform* blocker = MakeRect("Blocker", canvasRect);
    blocker->set_anchorMin({0, 0});
    blocker->set_anchorMax({1, 1});
    blocker->set_sizeDelta({0, 0});
    auto* bc = blocker->gameObject()->AddComponent<Canvas>();
    bc->overrideSorting = true;
    // One below the list's 30000, so the list gets pointer hits first and the blocker takes those
    // beside it.
    bc->sortingOrder = 29999;
    auto* bi = blocker->gameObject()->AddComponent<Image>();
    // Invisible, but the image gives raycasts something to hit.
    bi->color = Color::clear();
    blocker->gameObject()->AddComponent<DropdownBlocker>()->owner = this;
    blocker_ = blocker->gameObject();

    // At 90 units per item, 3 options make 270, 20 options would make 1800 and are cut to the
    // default maximum of 900, and an empty list still shows one row's height.
    float listHeight =
        std::min(maxListHeight, itemHeight * float(std::max<size_t>(1, options.size())));
    RectTransform* list = MakeRect("Dropdown List", canvasRect);
    auto* lc = list->gameObject()->AddComponent<Canvas>();
    lc->overrideSorting = true;
    lc->sortingOrder = 30000;
    // Placed under the drop-down, as wide as it, inside the canvas.
    Vector3 corners[4];
    // Corners 0, 1 and 3 are bottom-left, top-left and bottom-right. They are taken into the
    // canvas's local space, so its scale does not distort the list's width and place.
    self->GetWorldCorners(corners);
    Vector3 bl = canvasRect->InverseTransformPoint(corners[0]);
    Vector3 br = canvasRect->InverseTransformPoint(corners[3]);
    Vector3 tl = canvasRect->InverseTransformPoint(corners[1]);
    Rect cr = canvasRect->rect();
    float width = br.x - bl.x;
    float top = bl.y;
    // Take a canvas from -960 to 960, a drop-down from -800 to -700 and a list of 900: it would
    // end at -1700, so its top becomes -700 + 900 = 200 and it sits on the drop-down.
    if (top - listHeight < cr.y)
        top = std::min(cr.yMax(), tl.y + listHeight);  // no room below: open upwards
    // The pivot is the top-left corner, so the position set below is that of the list's top edge
    // and left side.
    list->set_pivot({0, 1});
    list->set_sizeDelta({width, listHeight});
    list->set_anchoredPosition({bl.x, top});
    list->gameObject()->AddComponent<Image>()->color = listColor;
    list->gameObject()->AddComponent<RectMask2D>();
    auto* scroll = list->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;

    RectTransform* content = MakeRect("Content", list);
    // The content hangs from the list's top edge and stretches across it, so a positive y scrolls
    // it upwards.
    content->set_anchorMin({0, 1});
    content->set_anchorMax({1, 1});
    content->set_pivot({0.5f, 1});
    content->set_sizeDelta({0, itemHeight * float(options.size())});
    content->set_anchoredPosition({0, 0});
    scroll->content = content;
    scroll->viewport = list;

    const bool rightToLeft = LanguageReadsRightToLeft();
    for (size_t i = 0; i < options.size(); ++i) {
        RectTransform* item =
            MakeRect("Item " + std::to_string(i) + ": " + options[i].text, content);
        item->set_anchorMin({0, 1});
        item->set_anchorMax({1, 1});
        item->set_pivot({0.5f, 1});
        item->set_sizeDelta({0, itemHeight});
        item->set_anchoredPosition({0, -itemHeight * float(i)});
        auto* bg = item->gameObject()->AddComponent<Image>();
        bg->color = int(i) == value_ ? itemSelectedColor : itemColor;
        auto* toggle = item->gameObject()->AddComponent<Toggle>();
        toggle->targetGraphic = bg;
        // Set silently, so marking the current option does not count as a choice.
        toggle->SetIsOnWithoutNotify(int(i) == value_);
        RectTransform* label = MakeRect("Item Label", item);
        label->set_anchorMin({0, 0});
        label->set_anchorMax({1, 1});
        label->set_sizeDelta({-40, 0});
        auto* t = label->gameObject()->AddComponent<Text>();
        t->set_text(options[i].text);
        t->fontSize = itemFontSize;
        t->color = itemTextColor;
        // Items sit on the reading side of the language.
        t->alignment = rightToLeft ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
        t->raycastTarget = false;
        Ref<Dropdown> self_ref(this);
        int index = int(i);
        // The new toggle state is ignored: tapping the current option switches its toggle off, yet
        // must still choose it and close the list.
        toggle->onValueChanged.AddListener([self_ref, index](bool) {
            if (Dropdown* d = self_ref.get()) d->Choose(index);
        });
    }
    // Keep the chosen option in view.
    if (options.size() * itemHeight > listHeight && value_ > 0) {
        // With 20 rows of 90 in a list of 900, 900 are hidden. Value 3 scrolls by 270 and puts its
        // row on top; value 15 would need 1350 and stops at 900, the end of the content.
        float hidden = itemHeight * float(options.size()) - listHeight;
        float y = std::min(hidden, itemHeight * float(value_));
        content->set_anchoredPosition({0, y});
    }
    // From here on IsExpanded is true.
    list_ = list->gameObject();
    if (GameObject* t = templateObject.get()) t->SetActive(true);
}

void Dropdown::Hide() {
    if (GameObject* l = list_.get()) Object::Destroy(l);
    if (GameObject* b = blocker_.get()) Object::Destroy(b);
    // Cleared at once, so IsExpanded turns false whenever the destruction itself takes effect.
    // Calling this with no list open only deactivates the template object.
    list_ = nullptr;
    blocker_ = nullptr;
    if (GameObject* t = templateObject.get()) t->SetActive(false);
}

}  // namespace kq
