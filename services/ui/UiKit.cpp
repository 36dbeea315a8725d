// The UI-builder kit and the direction mirror.
#include "services/ui/UiKit.h"

#include <algorithm>

#include "services/GlobalScript.h"
#include "services/SuccessAnswer.h"
#include "services/rtl/MirroredAlignment.h"

namespace kq::kit {

// Builds UI elements in code and turns finished layouts round for right-to-left languages. The
// builders rest on each other: Node creates and places an object, Fill and Label add a picture or
// a text to one, and buttons, inputs and check rows are put together from those. Some parts are
// found again by their child names "Text" and "Label", so these names must stay in step with the
// lookups. DirectionMirror flips a whole tree when the language direction differs from the one the
// tree was last laid out for.
RectTransform* RectOf(GameObject* object) {
    return object ? dynamic_cast<RectTransform*>(object->transform()) : nullptr;
}

RectTransform* RectOf(Component* component) {
    return component ? RectOf(component->gameObject()) : nullptr;
}

void Put(GameObject* object, const Spot& spot) {
    // The object must have a RectTransform, as those made by Node do.
    RectTransform* rt = RectOf(object);
    rt->set_anchorMin(spot.anchorMin);
    rt->set_anchorMax(spot.anchorMax);
    rt->set_pivot(spot.pivot);
    rt->set_sizeDelta(spot.size);
    rt->set_anchoredPosition(spot.position);
}

GameObject* Node(const std::string& name, Transform* parent, const Spot& spot) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    Put(go, spot);
    return go;
}

GameObject* Panel(const std::string& name, Transform* parent, Color color) {
    GameObject* go = Node(name, parent);
    go->AddComponent<Image>()->color = color;
    return go;
}

Image* Fill(const std::string& name, Transform* parent, Color color, const Spot& spot) {
    Image* image = Node(name, parent, spot)->AddComponent<Image>();
    image->color = color;
    return image;
}

Text* Label(const std::string& name, Transform* parent, const std::string& text, int fontSize,
            Color color, TextAnchor alignment, const Spot& spot) {
    Text* label = Node(name, parent, spot)->AddComponent<Text>();
    label->set_text(text);
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    // Texts take no taps, so a tap on a caption reaches the button picture behind it.
    label->raycastTarget = false;
    return label;
}

// Call this after the font size is set, because that size becomes the upper limit. The lower limit
// never exceeds it: a size of 16 with a minimum of 20 gives 16 for both.
void ShrinkToFit(Text* label, int minSize) {
    label->resizeTextForBestFit = true;
    label->resizeTextMaxSize = label->fontSize;
    label->resizeTextMinSize = std::min(minSize, label->fontSize);
}

Text* Caption(const std::string& name, Transform* parent, const std::string& text, int fontSize,
              Color color, TextAnchor alignment, const Spot& spot) {
    // Created empty and then filled by Show, which also turns the alignment and shapes the text
    // for the current language.
    Text* label = Label(name, parent, "", fontSize, color, alignment, spot);
    Show(label, text);
    return label;
}

Button* Action(const std::string& name, Transform* parent, const std::string& text, Color fill,
               Color ink, const Spot& spot, int fontSize) {
    Image* bg = Fill(name, parent, fill, spot);
    Button* button = bg->gameObject()->AddComponent<Button>();
    button->targetGraphic = bg;
    Text* label = Caption("Text", bg->transform(), text, fontSize, ink, TextAnchor::MiddleCenter,
                          {{0, 0}, {1, 1}, {}, {-40, 0}, {0.5f, 0.5f}});
    label->fontStyle = FontStyle::Bold;
    ShrinkToFit(label, 20);
    return button;
}

Button* Action(const std::string& name, Transform* parent, const std::string& text, Color fill,
               const Spot& spot, std::function<void()> onClick) {
    Image* bg = Fill(name, parent, fill, spot);
    Button* button = bg->gameObject()->AddComponent<Button>();
    button->targetGraphic = bg;
    // The font takes 40% of the button's height, up to 48: a height of 100 gives 40, and 120 or
    // more gives 48. The text goes in as given, without the shaping that Caption does.
    Label("Text", bg->transform(), text, int(std::min(48.0f, spot.size.y * 0.4f)), Color::white(),
          TextAnchor::MiddleCenter, Spot::Fill());
    // An empty function is not added, so the button can be made without an action.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}

Button* Link(const std::string& name, Transform* parent, const std::string& text, int fontSize,
             const Spot& spot) {
    // The clear picture is what takes the taps, since the label does not.
    Image* bg = Fill(name, parent, Color::clear(), spot);
    Button* button = bg->gameObject()->AddComponent<Button>();
    button->targetGraphic = bg;
    Text* label = Label("Text", bg->transform(), text, fontSize, Palette::brand,
                        TextAnchor::MiddleCenter, Spot::Fill());
    label->fontStyle = FontStyle::Bold;
    return button;
}

Text* LabelOf(Button* button) {
    if (!button) return nullptr;
    // Looks at direct children only, for the name that both Action builders and Link give their
    // label.
    for (Transform* child : button->transform()->children())
        if (child->gameObject()->name == "Text") return child->gameObject()->GetComponent<Text>();
    return nullptr;
}

InputField* Input(const std::string& name, Transform* parent, bool password, const Spot& spot) {
    const Vector2 size = spot.size;
    Image* border = Fill(name, parent, Palette::fieldBorder, spot);
    // Six less in each direction leaves a frame three wide: a 400 by 100 field gets an area of 394
    // by 94.
    Image* inner = Fill("Area", border->transform(), Palette::card,
                        Spot::Centre({0, 0}, {size.x - 6, size.y - 6}));
    inner->raycastTarget = false;
    InputField* field = border->gameObject()->AddComponent<InputField>();
    field->targetGraphic = border;
    Text* placeholder = Label("Placeholder", border->transform(), "", 40, Palette::muted,
                              TextAnchor::MiddleLeft, Spot::Centre({0, 0}, {size.x - 60, size.y}));
    placeholder->fontStyle = FontStyle::Italic;
    Text* text = Label("Text", border->transform(), "", 42, Palette::ink, TextAnchor::MiddleLeft,
                       Spot::Centre({0, 0}, {size.x - 60, size.y}));
    // A long entry runs on in one line instead of wrapping.
    text->horizontalOverflow = HorizontalWrapMode::Overflow;
    field->textComponent = text;
    field->placeholder = placeholder;
    if (password) field->set_contentType(InputField::ContentType::Password);
    return field;
}

Image* ArrowOn(Button* button, const std::string& picture, Color tint, float size) {
    if (!button) return nullptr;
    // The label is emptied but kept, so LabelOf still finds it afterwards.
    if (Text* label = LabelOf(button)) label->set_text("");
    Image* arrow = Fill("Arrow", button->transform(), tint, Spot::Centre({0, 0}, {size, size}));
    arrow->sprite = Sprites::Load(picture, int(size), int(size));
    arrow->preserveAspect = true;
    arrow->raycastTarget = false;
    arrow->mirrorInRightToLeft = true;
    return arrow;
}

Text* PlaceholderOf(InputField* field) {
    // Gives null for a placeholder that is not a Text; SetText ignores null, so SetPlaceholder can
    // pass the result straight on.
    return field && field->placeholder ? dynamic_cast<Text*>(field->placeholder.get()) : nullptr;
}

Toggle* Check(const std::string& name, Transform* parent, const Spot& spot) {
    const Vector2 size = spot.size;
    GameObject* root = Node(name, parent, spot);
    // The whole row answers a tap, not only the box.
    root->AddComponent<Image>()->color = Color::clear();
    // The parts scale with the row's height. In a 600 by 80 row the box is 64 square at x 40, the
    // tick 40 square, and the label 504 wide at x 340.
    Image* box = Fill("Box", root->transform(), Palette::fieldBorder,
                      Spot::At({0, 0.5f}, {size.y * 0.5f, 0}, {size.y * 0.8f, size.y * 0.8f}));
    Image* tick = Fill("Checkmark", box->transform(), Palette::brand,
                       Spot::Centre({0, 0}, {size.y * 0.5f, size.y * 0.5f}));
    tick->raycastTarget = false;
    Toggle* toggle = root->AddComponent<Toggle>();
    toggle->targetGraphic = box;
    toggle->graphic = tick;
    Text* label = Label("Label", root->transform(), "", 34, Palette::ink, TextAnchor::MiddleLeft,
                        Spot::At({0, 0.5f}, {size.y + (size.x - size.y) * 0.5f, 0},
                                 {size.x - size.y * 1.2f, size.y}));
    ShrinkToFit(label, 20);
    // Starts unticked without calling the change listeners.
    toggle->SetIsOnWithoutNotify(false);
    return toggle;
}

Text* CheckLabel(Toggle* toggle) {
    // Needs a toggle that is not null, unlike LabelOf with its button.
    for (Transform* child : toggle->transform()->children())
        if (child->gameObject()->name == "Label") return child->gameObject()->GetComponent<Text>();
    return nullptr;
}

void Sized(GameObject* object, float width, float height) {
    // An existing LayoutElement is reused, so repeated calls change the size instead of adding
    // components.
    auto* element = object->GetComponent<LayoutElement>();
    if (!element) element = object->AddComponent<LayoutElement>();
    element->preferredWidth = width;
    element->preferredHeight = height;
    // A minimum equal to the preferred size keeps a layout group from squeezing the element.
    element->minWidth = width;
    element->minHeight = height;
    RectOf(object)->set_sizeDelta({width, height});
}

// Sets the text as given and marks its direction, but leaves the alignment alone; Show also turns
// the alignment and shapes the text.
void SetText(Text* label, const std::string& text) {
    if (!label) return;
    label->set_text(text);
    label->rightToLeft = GlobalScript::RightToLeft();
}

void SetPlaceholder(InputField* field, const std::string& text) {
    SetText(PlaceholderOf(field), text);
}

void Show(Text* label, const std::string& text) {
    if (!label) return;
    const bool rtl = GlobalScript::RightToLeft();
    // The alignment turns only when the direction changes, so showing another text in the same
    // language does not flip it back.
    if (rtl != label->rightToLeft) label->alignment = MirroredAlignment(label->alignment);
    label->rightToLeft = rtl;
    label->set_text(ShownText(text));
}

void ReadingSideGrid(GridLayoutGroup* grid, int margin) {
    if (!grid) return;
    // Cells fill from the side where reading starts, and the margin goes there too: a margin of 30
    // becomes left padding in left-to-right languages and right padding in the others.
    const bool rtl = GlobalScript::RightToLeft();
    grid->startCorner =
        rtl ? GridLayoutGroup::Corner::UpperRight : GridLayoutGroup::Corner::UpperLeft;
    grid->childAlignment = rtl ? TextAnchor::UpperRight : TextAnchor::UpperLeft;
    grid->padding.left = rtl ? 0 : margin;
    grid->padding.right = rtl ? margin : 0;
}

namespace {

void MirrorTree(Transform* t, bool root) {
    // The root keeps its own place, and so does an element with KeepLayout. Their texts and
    // children are still mirrored.
    if (!root && !t->gameObject()->GetComponent<KeepLayout>()) {
        if (auto* rt = dynamic_cast<RectTransform*>(t)) {
            // All values are read before any is set, because each new x anchor comes from the
            // opposite old one. For example, anchors from 0 to 0.3 with pivot 0 and position 20
            // become 0.7 to 1, pivot 1 and position -20; y stays.
            Vector2 min = rt->anchorMin(), max = rt->anchorMax(), pivot = rt->pivot();
            Vector2 pos = rt->anchoredPosition();
            rt->set_anchorMin({1 - max.x, min.y});
            rt->set_anchorMax({1 - min.x, max.y});
            rt->set_pivot({1 - pivot.x, pivot.y});
            rt->set_anchoredPosition({-pos.x, pos.y});
        }
    }
    // Arrows are pictures that turn by themselves (Image::mirrorInRightToLeft).
    for (Text* label : t->gameObject()->GetComponents<Text>())
        label->alignment = MirroredAlignment(label->alignment);
    // A nested mirror keeps track of its own subtree.
    for (Transform* child : t->children()) {
        if (auto* nested = child->gameObject()->GetComponent<DirectionMirror>()) {
            // The nested subtree is turned by this same walk, so its flag must turn as well;
            // otherwise its own Apply would mirror it a second time and undo the work.
            nested->laidOutRtl = !nested->laidOutRtl;
        }
        MirrorTree(child, false);
    }
}

}  // namespace

void DirectionMirror::OnEnable() {
    Apply();
}

void DirectionMirror::Apply() {
    const bool rtl = GlobalScript::RightToLeft();
    // Mirroring twice restores the first layout, so a tree already laid out for this direction
    // must be left alone. This makes Apply harmless to repeat at every enabling.
    if (rtl == laidOutRtl) return;
    MirrorTree(transform(), true);
    laidOutRtl = rtl;
}

}  // namespace kq::kit
