// Registration screen building blocks and the direction mirror.
#include "screens/registration/RegistrationUi.h"

#include "services/GlobalScript.h"
#include "services/ui/MirroredAlignment.h"

namespace kq::regui {

// Builds the registration widgets from RectTransform objects and flips whole panels for
// right-to-left languages. Box and Label are the base pieces; buttons, inputs and toggles combine
// them, and their labels are found again by child name. SetText marks a label's writing direction,
// while DirectionMirror moves the geometry and remembers the side it last laid out. This lookup
// gives null for an object without a RectTransform, and Stretch and Place use the result
// unchecked, so they need an object that has one.
RectTransform* RectOf(GameObject* object) {
    return object ? dynamic_cast<RectTransform*>(object->transform()) : nullptr;
}

GameObject* Node(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    Stretch(go);
    return go;
}

// With the anchors on the parent's corners, sizeDelta is the difference from the parent's size, so
// zero means exactly as large, and it follows later resizing.
void Stretch(GameObject* object) {
    RectTransform* rt = RectOf(object);
    rt->set_anchorMin({0, 0});
    rt->set_anchorMax({1, 1});
    rt->set_pivot({0.5f, 0.5f});
    rt->set_sizeDelta({0, 0});
    rt->set_anchoredPosition({0, 0});
}

GameObject* Panel(const std::string& name, Transform* parent, Color color) {
    GameObject* go = Node(name, parent);
    go->AddComponent<Image>()->color = color;
    return go;
}

// Both anchors share one point, which makes sizeDelta the element's real size, independent of the
// parent's.
void Place(GameObject* object, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform* rt = RectOf(object);
    rt->set_anchorMin(anchor);
    rt->set_anchorMax(anchor);
    rt->set_pivot({0.5f, 0.5f});
    rt->set_sizeDelta(size);
    rt->set_anchoredPosition(position);
}

Image* Box(const std::string& name, Transform* parent, Color color, Vector2 anchor,
           Vector2 position, Vector2 size) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    Place(go, anchor, position, size);
    Image* image = go->AddComponent<Image>();
    image->color = color;
    return image;
}

Text* Label(const std::string& name, Transform* parent, const std::string& text, int fontSize,
            Color color, TextAnchor alignment, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    Place(go, anchor, position, size);
    Text* label = go->AddComponent<Text>();
    label->set_text(text);
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    // Text lies over its button or field; leaving it out of hit tests lets the tap reach the
    // control.
    label->raycastTarget = false;
    return label;
}

Button* MakeButton(const std::string& name, Transform* parent, const std::string& text, Color fill,
                   Color ink, Vector2 anchor, Vector2 position, Vector2 size) {
    Image* bg = Box(name, parent, fill, anchor, position, size);
    Button* button = bg->gameObject()->AddComponent<Button>();
    button->targetGraphic = bg;
    // The name "Text" is what ButtonLabel looks for. The label is 40 narrower than the button, 20
    // free on each side.
    Text* label = Label("Text", bg->transform(), text, 44, ink, TextAnchor::MiddleCenter,
                        {0.5f, 0.5f}, {0, 0}, {size.x - 40, size.y});
    label->fontStyle = FontStyle::Bold;
    // A long translation shrinks from 44 down to 24 to stay inside the button.
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 24;
    label->resizeTextMaxSize = 44;
    return button;
}

// The clear image draws nothing but gives the link a tappable area of the full size.
Button* LinkButton(const std::string& name, Transform* parent, const std::string& text,
                   int fontSize, Vector2 anchor, Vector2 position, Vector2 size) {
    Image* bg = Box(name, parent, Color::clear(), anchor, position, size);
    Button* button = bg->gameObject()->AddComponent<Button>();
    button->targetGraphic = bg;
    Text* label = Label("Text", bg->transform(), text, fontSize, Palette::primary,
                        TextAnchor::MiddleCenter, {0.5f, 0.5f}, {0, 0}, size);
    label->fontStyle = FontStyle::Bold;
    return button;
}

// Looks at direct children only and returns the first match, or null if there is none. The button
// itself must not be null.
Text* ButtonLabel(Button* button) {
    for (Transform* child : button->transform()->children())
        if (child->gameObject()->name == "Text") return child->gameObject()->GetComponent<Text>();
    return nullptr;
}

InputField* MakeInput(const std::string& name, Transform* parent, bool password, Vector2 anchor,
                      Vector2 position, Vector2 size) {
    Image* border = Box(name, parent, Palette::fieldBorder, anchor, position, size);
    // The inner box is 6 smaller each way, so 3 of the border colour shows on every side.
    Image* inner = Box("Area", border->transform(), Palette::field, {0.5f, 0.5f}, {0, 0},
                       {size.x - 6, size.y - 6});
    // Taps pass through to the border object, which carries the InputField.
    inner->raycastTarget = false;
    InputField* field = border->gameObject()->AddComponent<InputField>();
    field->targetGraphic = border;
    Text* placeholder = Label("Placeholder", border->transform(), "", 40, Palette::muted,
                              TextAnchor::MiddleLeft, {0.5f, 0.5f}, {0, 0}, {size.x - 60, size.y});
    placeholder->fontStyle = FontStyle::Italic;
    // Same rectangle as the placeholder, inset 30 left and right, so typed text starts where the
    // hint did.
    Text* text = Label("Text", border->transform(), "", 42, Palette::ink, TextAnchor::MiddleLeft,
                       {0.5f, 0.5f}, {0, 0}, {size.x - 60, size.y});
    // Keeps a long entry on one line instead of wrapping it.
    text->horizontalOverflow = HorizontalWrapMode::Overflow;
    field->textComponent = text;
    field->placeholder = placeholder;
    if (password) field->set_contentType(InputField::ContentType::Password);
    return field;
}

// Null for a missing field, a missing placeholder or one that is not a Text.
Text* PlaceholderOf(InputField* field) {
    return field && field->placeholder ? dynamic_cast<Text*>(field->placeholder.get()) : nullptr;
}

// The parts scale with the row height. For 860 x 80 the box is 64 wide and ends at x = 72, the
// tick is 40, and the label runs from 88 to 852.
Toggle* MakeToggle(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                   Vector2 size) {
    GameObject* root = GameObject::CreateWith<RectTransform>(name, parent);
    Place(root, anchor, position, size);
    // The whole row answers a tap, not only the box.
    root->AddComponent<Image>()->color = Color::clear();
    Image* box = Box("Box", root->transform(), Palette::fieldBorder, {0, 0.5f}, {size.y * 0.5f, 0},
                     {size.y * 0.8f, size.y * 0.8f});
    Image* tick = Box("Checkmark", box->transform(), Palette::primary, {0.5f, 0.5f}, {0, 0},
                      {size.y * 0.5f, size.y * 0.5f});
    tick->raycastTarget = false;
    Toggle* toggle = root->AddComponent<Toggle>();
    toggle->targetGraphic = box;
    toggle->graphic = tick;
    Text* label =
        Label("Label", root->transform(), "", 34, Palette::ink, TextAnchor::MiddleLeft, {0, 0.5f},
              {size.y + (size.x - size.y) * 0.5f, 0}, {size.x - size.y * 1.2f, size.y});
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 20;
    label->resizeTextMaxSize = 34;
    // Starts unticked without calling listeners.
    toggle->SetIsOnWithoutNotify(false);
    return toggle;
}

Text* ToggleLabel(Toggle* toggle) {
    for (Transform* child : toggle->transform()->children())
        if (child->gameObject()->name == "Label") return child->gameObject()->GetComponent<Text>();
    return nullptr;
}

// Only the exact value "rtl" counts; anything else, an empty value included, is treated as left to
// right.
bool IsRtl() {
    return GlobalScript::languageDir() == "rtl";
}

// The direction is read at the moment of the call, so labels must be set again after a language
// change. The alignment is not touched here; the mirror handles it.
void SetText(Text* label, const std::string& text) {
    if (!label) return;
    label->set_text(text);
    label->rightToLeft = IsRtl();
}

void SetPlaceholder(InputField* field, const std::string& text) {
    SetText(PlaceholderOf(field), text);
}

namespace {

// Flips the tree once; a second run restores it. The root stays in place, as does a KeepLayout
// element, but their labels and children are still treated.
void MirrorTree(Transform* t, bool root) {
    if (!root && !t->gameObject()->GetComponent<KeepLayout>()) {
        if (auto* rt = dynamic_cast<RectTransform*>(t)) {
            // All values are read before any is written, since each new anchor comes from the
            // opposite old one. Anchors 0.1 to 0.4 become 0.6 to 0.9, still in order, and an
            // offset of 80 from the left edge becomes -80 from the right.
            Vector2 min = rt->anchorMin(), max = rt->anchorMax(), pivot = rt->pivot();
            Vector2 pos = rt->anchoredPosition();
            rt->set_anchorMin({1 - max.x, min.y});
            rt->set_anchorMax({1 - min.x, max.y});
            rt->set_pivot({1 - pivot.x, pivot.y});
            rt->set_anchoredPosition({-pos.x, pos.y});
        }
    }
    for (Text* label : t->gameObject()->GetComponents<Text>()) {
        label->alignment = MirroredAlignment(label->alignment);
        // Back arrows point the other way.
        if (label->text() == "<")
            label->set_text(">");
        else if (label->text() == ">")
            label->set_text("<");
    }
    // A nested mirror keeps track of its own subtree.
    for (Transform* child : t->children()) {
        if (auto* nested = child->gameObject()->GetComponent<DirectionMirror>()) {
            // The recursion below flips the nested subtree too, so its flag must turn with it.
            // Otherwise its own Apply would see an outdated direction and flip it back.
            nested->laidOutRtl = !nested->laidOutRtl;
        }
        MirrorTree(child, false);
    }
}

}  // namespace

void DirectionMirror::OnEnable() {
    Apply();
}

// Compares the stored direction with the last layout, so repeated calls change nothing. A language
// switched while the panel is hidden takes effect when it is next enabled.
void DirectionMirror::Apply() {
    bool rtl = IsRtl();
    if (rtl == laidOutRtl) return;
    MirrorTree(transform(), true);
    laidOutRtl = rtl;
}

}  // namespace kq::regui
