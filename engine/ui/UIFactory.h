// Ready-made widgets built from the parts (as an editor's "create" menu does), for scenes and
// tests. Every widget is a RectTransform object under `parent`, centred on its anchor, with the
// given size.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace kq::ui {

// An object with a RectTransform.
RectTransform* CreateRect(const std::string& name, Transform* parent, Vector2 size = {100, 100},
                          Vector2 anchoredPosition = {});
// Sets both anchors (and keeps the size delta).
void SetAnchors(RectTransform* rect, Vector2 min, Vector2 max);
// Anchors to the parent's edges with no offsets (fills it).
void Stretch(RectTransform* rect);

// A screen-space overlay canvas scaled from the 1080 x 1920 portrait reference.
Canvas* CreateCanvas(const std::string& name, int sortingOrder = 0, Transform* parent = nullptr);
Image* CreateImage(Transform* parent, const std::string& name, Color color,
                   Vector2 size = {100, 100}, Vector2 position = {}, SpritePtr sprite = nullptr);
Text* CreateText(Transform* parent, const std::string& name, const std::string& text,
                 int fontSize = 40, Vector2 size = {400, 80}, Vector2 position = {},
                 Color color = Color::black());
// A scene's labels and pictures that only show: the same as CreateText and a white CreateImage,
// but they take no taps (what lies under them gets the press).
Text* CreateLabel(Transform* parent, const std::string& name, const std::string& text, int fontSize,
                  Vector2 size, Vector2 position, Color color);
Image* CreatePicture(Transform* parent, const std::string& name, SpritePtr sprite, Vector2 size,
                     Vector2 position);
// A button with a background image and a child "Text" label.
Button* CreateButton(Transform* parent, const std::string& name, const std::string& label,
                     Vector2 size = {400, 120}, Vector2 position = {},
                     Color color = {0.2f, 0.5f, 0.9f, 1});
// A toggle: a box "Background" with a "Checkmark" and a "Label".
Toggle* CreateToggle(Transform* parent, const std::string& name, const std::string& label,
                     Vector2 size = {400, 90}, Vector2 position = {});
// An input field with a "Placeholder" and a "Text" child.
InputField* CreateInputField(Transform* parent, const std::string& name,
                             const std::string& placeholder, Vector2 size = {600, 110},
                             Vector2 position = {});
// A drop-down with a "Label" caption.
Dropdown* CreateDropdown(Transform* parent, const std::string& name,
                         const std::vector<std::string>& options, Vector2 size = {600, 110},
                         Vector2 position = {});
// A scroll view: "Viewport" (masked) holding "Content" anchored to the top.
ScrollRect* CreateScrollView(Transform* parent, const std::string& name, Vector2 size,
                             Vector2 position, Vector2 contentSize);

}  // namespace kq::ui
