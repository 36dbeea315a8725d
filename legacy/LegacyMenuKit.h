// Small builders shared by the older menu's scene files: hidden panels, fitted labels, taps and
// calls on the menu while it lives.
#pragma once

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "legacy/GameSelectionMenu.h"
#include "legacy/mainMenuTranslation.h"
#include "services/ui/UiKit.h"

namespace kq::legacy::menukit {

inline constexpr Vector2 kCentre{0.5f, 0.5f};

inline GameObject* Hidden(GameObject* o) {
    o->SetActive(false);
    return o;
}

// A label that shrinks (down to `minSize`) to fit its box.
inline Text* Line(const std::string& name, Transform* parent, const std::string& text, int size,
                  Vector2 position, Vector2 box, Color color = kit::Palette::ink,
                  TextAnchor align = TextAnchor::MiddleCenter, int minSize = 18) {
    Text* t =
        kit::Label(name, parent, text, size, color, align, kit::Spot::At(kCentre, position, box));
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = minSize;
    t->resizeTextMaxSize = size;
    return t;
}

// A label the menu's text binder writes, under its field name.
inline Text* Named(GameSelectionMenu* menu, const std::string& field, Text* label) {
    if (auto* binder = menu->gameObject()->GetComponent<mainMenuTranslation>())
        binder->labels[field] = label;
    return label;
}

template <class F>
Button* Tap(Button* button, F&& action) {
    button->onClick.AddListener(std::forward<F>(action));
    return button;
}

// A call on the menu while it lives.
template <class F>
auto OnMenu(GameSelectionMenu* menu, F f) {
    Ref<GameSelectionMenu> ref(menu);
    return [ref, f] {
        if (GameSelectionMenu* m = ref.get()) f(*m);
    };
}

// The same for a value-changed event (the value is read from the widget itself).
template <class F>
auto OnMenuValue(GameSelectionMenu* menu, F f) {
    Ref<GameSelectionMenu> ref(menu);
    return [ref, f](auto&&) {
        if (GameSelectionMenu* m = ref.get()) f(*m);
    };
}

}  // namespace kq::legacy::menukit
