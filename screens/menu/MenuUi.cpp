// Games-menu building blocks.
#include "screens/menu/MenuUi.h"

#include "services/GlobalScript.h"
#include "services/ui/MirroredAlignment.h"

namespace kq::menuui {

// Creates and places menu widgets in layers. Node makes an object with a RectTransform and Put
// applies a Spot to it; Fill and Caption add an image or a text, and Action combines both into a
// button. Text goes through Show, which keeps alignment and direction in line with the current
// language. RectOf gives null for a null object or one without a RectTransform.
RectTransform* RectOf(GameObject* object) {
    return object ? dynamic_cast<RectTransform*>(object->transform()) : nullptr;
}

RectTransform* RectOf(Component* component) {
    return component ? RectOf(component->gameObject()) : nullptr;
}

// The result of RectOf is used without a test, so the object must exist and have a RectTransform,
// as those from Node do.
void Put(GameObject* object, const Spot& spot) {
    RectTransform* rt = RectOf(object);
    rt->set_anchorMin(spot.anchorMin);
    rt->set_anchorMax(spot.anchorMax);
    rt->set_pivot(spot.pivot);
    rt->set_sizeDelta(spot.size);
    // The position is measured from the anchors to the pivot, so it is set after both.
    rt->set_anchoredPosition(spot.position);
}

GameObject* Node(const std::string& name, Transform* parent, const Spot& spot) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    Put(go, spot);
    return go;
}

Image* Fill(const std::string& name, Transform* parent, Color color, const Spot& spot) {
    Image* image = Node(name, parent, spot)->AddComponent<Image>();
    image->color = color;
    return image;
}

Text* Caption(const std::string& name, Transform* parent, const std::string& text, int fontSize,
              Color color, TextAnchor alignment, const Spot& spot) {
    Text* label = Node(name, parent, spot)->AddComponent<Text>();
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    label->raycastTarget = false;
    // Show runs last because it may mirror the alignment set above; assigning the alignment
    // afterwards would undo that.
    Show(label, text);
    return label;
}

Button* Action(const std::string& name, Transform* parent, const std::string& text, Color fill,
               Color ink, const Spot& spot, int fontSize) {
    Image* bg = Fill(name, parent, fill, spot);
    Button* button = bg->gameObject()->AddComponent<Button>();
    button->targetGraphic = bg;
    // The label stretches with the button but is 30 narrower, 15 on both sides: a 300 wide button
    // leaves 270 for text.
    Text* label = Caption("Text", bg->transform(), text, fontSize, ink, TextAnchor::MiddleCenter,
                          {{0, 0}, {1, 1}, {}, {-30, 0}, {0.5f, 0.5f}});
    label->fontStyle = FontStyle::Bold;
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 20;
    label->resizeTextMaxSize = fontSize;
    return button;
}

// Finds the label by the child name that Action gives it. A null button, a missing child or a
// child without a Text yields null.
Text* LabelOf(Button* button) {
    if (!button) return nullptr;
    Transform* t = button->transform()->Find("Text");
    return t ? t->gameObject()->GetComponent<Text>() : nullptr;
}

void Sized(GameObject* object, float width, float height) {
    // An existing element is reused, so calling this again changes the size without adding a
    // second one.
    auto* element = object->GetComponent<LayoutElement>();
    if (!element) element = object->AddComponent<LayoutElement>();
    element->preferredWidth = width;
    element->preferredHeight = height;
    // Minimum equals preferred, so a crowded layout group has no room to shrink the object.
    element->minWidth = width;
    element->minHeight = height;
    RectOf(object)->set_sizeDelta({width, height});
}

bool Rtl() {
    return GlobalScript::languageDir() == "rtl";
}

void ReadingSideGrid(GridLayoutGroup* grid, int margin) {
    if (!grid) return;
    const bool rtl = Rtl();
    grid->startCorner =
        rtl ? GridLayoutGroup::Corner::UpperRight : GridLayoutGroup::Corner::UpperLeft;
    grid->childAlignment = rtl ? TextAnchor::UpperRight : TextAnchor::UpperLeft;
    // Both sides are written, so a second call after a language change clears the old margin. With
    // 30, right to left gives left 0 and right 30.
    grid->padding.left = rtl ? 0 : margin;
    grid->padding.right = rtl ? margin : 0;
}

void Show(Text* label, const std::string& text) {
    if (!label) return;
    const bool rtl = Rtl();
    // Mirrors on a change of direction, not on each call. A left-aligned label turns right on its
    // first right-to-left text and stays there for the next one; without this test it would flip
    // every time.
    if (rtl != label->rightToLeft) label->alignment = MirroredAlignment(label->alignment);
    label->rightToLeft = rtl;
    label->set_text(text);
}

}  // namespace kq::menuui
