// Widget builders.
#include "engine/ui/UIFactory.h"

#include "engine/ui/Mask.h"

namespace kq::ui {

// Builds widgets as small trees of objects: a root made by CreateRect, a graphic on it, then the
// component that reacts to input, whose pointers are set to the parts just made. CreateImage and
// CreateText are the base of the larger widgets; the canvas makes its own root object. Builders
// return the component, so callers reach the object through it. Sizes inside a widget are
// fractions of the requested height, so widgets scale with the size passed in. Stretch zeroes the
// size delta and position, so margins have to be set after it.
RectTransform* CreateRect(const std::string& name, Transform* parent, Vector2 size,
                          Vector2 position) {
    auto* rt = static_cast<RectTransform*>(
        GameObject::CreateWith<RectTransform>(name, parent)->transform());
    rt->set_sizeDelta(size);
    rt->set_anchoredPosition(position);
    return rt;
}

void SetAnchors(RectTransform* rect, Vector2 min, Vector2 max) {
    rect->set_anchorMin(min);
    rect->set_anchorMax(max);
}

void Stretch(RectTransform* rect) {
    // With the anchors on opposite corners the size delta is added to the parent's size, so zero
    // means exactly as large as the parent. The size given at creation has to be cleared, or a 400
    // wide child would stick out by 400.
    SetAnchors(rect, {0, 0}, {1, 1});
    rect->set_sizeDelta({0, 0});
    rect->set_anchoredPosition({0, 0});
}

Canvas* CreateCanvas(const std::string& name, int sortingOrder, Transform* parent) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    // The whole reference area stays on screen whatever the window's shape: layouts are built
    // for the full reference width and height.
    go->AddComponent<CanvasScaler>()->screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
    // Comes last, when the sorting order and the scaler's match mode are already set.
    canvas->UpdateRootRect();
    return canvas;
}

Image* CreateImage(Transform* parent, const std::string& name, Color color, Vector2 size,
                   Vector2 position, SpritePtr sprite) {
    RectTransform* rt = CreateRect(name, parent, size, position);
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->color = color;
    img->sprite = std::move(sprite);
    return img;
}

Text* CreateText(Transform* parent, const std::string& name, const std::string& text, int fontSize,
                 Vector2 size, Vector2 position, Color color) {
    RectTransform* rt = CreateRect(name, parent, size, position);
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->set_text(text);
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = TextAnchor::MiddleCenter;
    return t;
}

Text* CreateLabel(Transform* parent, const std::string& name, const std::string& text, int fontSize,
                  Vector2 size, Vector2 position, Color color) {
    Text* t = CreateText(parent, name, text, fontSize, size, position, color);
    // Differs from CreateText only here: the text no longer catches presses meant for what lies
    // under it.
    t->raycastTarget = false;
    return t;
}

Image* CreatePicture(Transform* parent, const std::string& name, SpritePtr sprite, Vector2 size,
                     Vector2 position) {
    // White is the neutral tint, so the sprite shows in its own colours.
    Image* i = CreateImage(parent, name, Color::white(), size, position, std::move(sprite));
    i->raycastTarget = false;
    return i;
}

Button* CreateButton(Transform* parent, const std::string& name, const std::string& label,
                     Vector2 size, Vector2 position, Color color) {
    Image* bg = CreateImage(parent, name, color, size, position);
    auto* b = bg->gameObject()->AddComponent<Button>();
    b->targetGraphic = bg;
    // The font is 40% of the height, capped at 48: a button 80 high gets 32, and from 120 upwards
    // it stays at 48. The size passed here is only provisional, as Stretch replaces it.
    Text* t = CreateText(bg->transform(), "Text", label, int(std::min(48.0f, size.y * 0.4f)), size,
                         {}, Color::white());
    Stretch(t->rectTransform());
    // The press has to land on the background, which is the button's target graphic.
    t->raycastTarget = false;
    return b;
}

Toggle* CreateToggle(Transform* parent, const std::string& name, const std::string& label,
                     Vector2 size, Vector2 position) {
    RectTransform* root = CreateRect(name, parent, size, position);
    auto* toggle = root->gameObject()->AddComponent<Toggle>();
    // The layout follows from the height. At the default 400 x 90 the box is 72, the tick about
    // 50, the label starts at 92 and is 400 - 72 - 20 = 308 wide, in font size 40.
    float box = size.y * 0.8f;
    Image* bg = CreateImage(root, "Background", Color::white(), {box, box});
    SetAnchors(bg->rectTransform(), {0, 0.5f}, {0, 0.5f});
    // The box keeps its centred pivot, so half its width puts its left edge on the toggle's left
    // edge.
    bg->rectTransform()->set_anchoredPosition({box / 2, 0});
    Image* check =
        CreateImage(bg->transform(), "Checkmark", {0.1f, 0.6f, 0.2f, 1}, {box * 0.7f, box * 0.7f});
    check->raycastTarget = false;
    Text* t = CreateText(root, "Label", label, int(size.y * 0.45f), {size.x - box - 20, size.y}, {},
                         Color::black());
    SetAnchors(t->rectTransform(), {0, 0.5f}, {0, 0.5f});
    // With the pivot on the left edge, the x set next is where the label begins, whatever its
    // width. With a centred pivot the same x would place its middle.
    t->rectTransform()->set_pivot({0, 0.5f});
    t->rectTransform()->set_anchoredPosition({box + 20, 0});
    t->alignment = TextAnchor::MiddleLeft;
    toggle->targetGraphic = bg;
    toggle->graphic = check;
    toggle->SetIsOnWithoutNotify(false);
    // The new tick image is opaque, so it is faded out with zero duration to match the off state.
    check->CrossFadeAlpha(0, 0, true);
    return toggle;
}

InputField* CreateInputField(Transform* parent, const std::string& name,
                             const std::string& placeholder, Vector2 size, Vector2 position) {
    Image* bg = CreateImage(parent, name, Color::white(), size, position);
    auto* field = bg->gameObject()->AddComponent<InputField>();
    field->targetGraphic = bg;
    Text* ph = CreateText(bg->transform(), "Placeholder", placeholder, int(size.y * 0.4f), size, {},
                          {0.5f, 0.5f, 0.5f, 1});
    Stretch(ph->rectTransform());
    // Leaves 15 units free at each side, as the rect is centred: a 600 wide field has 570 for
    // text. The typed text below gets the same inset, so both start at the same x.
    ph->rectTransform()->set_sizeDelta({-30, 0});
    ph->alignment = TextAnchor::MiddleLeft;
    ph->raycastTarget = false;
    Text* t = CreateText(bg->transform(), "Text", "", int(size.y * 0.4f), size, {}, Color::black());
    Stretch(t->rectTransform());
    t->rectTransform()->set_sizeDelta({-30, 0});
    t->alignment = TextAnchor::MiddleLeft;
    // A long entry stays on one line and runs past the rect instead of wrapping.
    t->horizontalOverflow = HorizontalWrapMode::Overflow;
    t->raycastTarget = false;
    field->textComponent = t;
    field->placeholder = ph;
    // Needs both text pointers, so it follows their assignment.
    field->ForceLabelUpdate();
    return field;
}

Dropdown* CreateDropdown(Transform* parent, const std::string& name,
                         const std::vector<std::string>& options, Vector2 size, Vector2 position) {
    Image* bg = CreateImage(parent, name, Color::white(), size, position);
    auto* d = bg->gameObject()->AddComponent<Dropdown>();
    d->targetGraphic = bg;
    Text* caption =
        CreateText(bg->transform(), "Label", "", int(size.y * 0.4f), size, {}, Color::black());
    Stretch(caption->rectTransform());
    // 20 units free at each side: 560 for the caption in a 600 wide drop-down.
    caption->rectTransform()->set_sizeDelta({-40, 0});
    caption->alignment = TextAnchor::MiddleLeft;
    caption->raycastTarget = false;
    d->captionText = caption;
    // List rows are slightly smaller than the closed drop-down: at height 110 a row is 99 high
    // with font 41, against 44 for the caption.
    d->itemHeight = size.y * 0.9f;
    d->itemFontSize = int(size.y * 0.38f);
    // The caption was created empty and is wired before the options arrive.
    d->AddOptions(options);
    return d;
}

ScrollRect* CreateScrollView(Transform* parent, const std::string& name, Vector2 size,
                             Vector2 position, Vector2 contentSize) {
    Image* bg = CreateImage(parent, name, {0.92f, 0.92f, 0.92f, 1}, size, position);
    auto* scroll = bg->gameObject()->AddComponent<ScrollRect>();
    RectTransform* viewport = CreateRect("Viewport", bg->transform());
    Stretch(viewport);
    // Clips the content to the viewport, which fills the background.
    viewport->gameObject()->AddComponent<RectMask2D>();
    RectTransform* content = CreateRect("Content", viewport, contentSize);
    // Anchor and pivot both sit at the top left, so position zero shows the start of the content,
    // and a content size beyond the viewport extends to the right and downwards.
    SetAnchors(content, {0, 1}, {0, 1});
    content->set_pivot({0, 1});
    content->set_anchoredPosition({0, 0});
    scroll->viewport = viewport;
    scroll->content = content;
    return scroll;
}

}  // namespace kq::ui
