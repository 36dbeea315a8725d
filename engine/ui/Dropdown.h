// Dropdown: a caption showing the chosen option and a list that opens over everything to pick one.
// The list is built when shown: an object "Dropdown List" under the root canvas holding one
// "Item N: <text>" toggle per option, over a full-screen "Blocker" that closes it. The items read
// as the caption does: with a right-to-left caption they are shaped and right-aligned too.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace kq {

class Image;

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  public:
    struct OptionData {
        std::string text;
        SpritePtr image;
        OptionData() = default;
        OptionData(std::string t, SpritePtr i = nullptr)
            : text(std::move(t)), image(std::move(i)) {}
    };

    std::vector<OptionData> options;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    UIEvent<int> onValueChanged;

    // Look of the list it builds.
    float itemHeight = 90;
    float maxListHeight = 900;
    int itemFontSize = 40;
    Color listColor{1, 1, 1, 1};
    Color itemColor{1, 1, 1, 1};
    Color itemSelectedColor{0.85f, 0.9f, 1, 1};
    Color itemTextColor{0.1f, 0.1f, 0.1f, 1};
    // Set in a scene to replace the template's object (shown while the list is open).
    Ref<GameObject> templateObject;

    int value() const { return value_; }
    // Selects an option (clamped to the list) and notifies only when the value changed.
    void set_value(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }

    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& data);
    void ClearOptions();
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return list_.get() != nullptr; }
    GameObject* listObject() const { return list_.get(); }

    void Start() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit() override;

  private:
    void Set(int v, bool notify);
    void Choose(int index);
    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace kq
