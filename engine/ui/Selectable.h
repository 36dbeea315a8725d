// Selectable (interactable, colour-tint transition, keyboard navigation), Button, Toggle,
// ToggleGroup.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIEvent.h"

namespace kq {

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
  public:
    enum class Transition { None, ColorTint };
    Selectable();
    ~Selectable() override;

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    void set_interactable(bool value);
    // Interactable and not switched off by a canvas group above it.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }
    bool IsHighlighted() const { return hovered_; }

    void Select();
    // The selectable that keyboard navigation reaches from here in a direction (null if none).
    Selectable* FindSelectable(Vector2 direction) const;
    static std::vector<Selectable*> allSelectablesArray();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnMove(Vector2 direction) override;

  protected:
    void UpdateState(bool instant);

  private:
    bool interactable_ = true;
    bool pressed_ = false, hovered_ = false, selected_ = false;
};

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  public:
    UIEvent<> onClick;
    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit() override;
    // What a click does: onClick when active and interactable.
    void Press();
};

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  public:
    ~Toggle() override;
    UIEvent<bool> onValueChanged;
    // Shown while on (the check mark).
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    void set_isOn(bool value) { Set(value, true); }
    // Changes the state without onValueChanged (a group still switches the others off, silently).
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const { return group_.get(); }
    void set_group(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit() override;
    void OnEnable() override;

  private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

class ToggleGroup : public Behaviour {
  public:
    bool allowSwitchOff = false;
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Switches every other toggle of the group off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);

  private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace kq
