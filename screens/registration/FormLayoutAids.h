// Small helpers of the registration forms: raising a form while one of its fields is edited,
// hiding the social buttons meanwhile, dimming behind an open drop-down, and the keyboard setting.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"

namespace kq {

class InputFieldSlidingControl : public Behaviour {
  public:
    Ref<Transform> upPanel;
    Ref<Transform> normalPos;
    Ref<Transform> upPosition;
    std::vector<Ref<InputField>> slideInputFields;
    int normalCount = 0;
    static inline bool upPosBool = false;

    void Awake() override;
    void Update() override;
    void PostionAdjustment();
    void UpPosition();
    void NormalPosition();

  private:
    void MoveTowards(Transform* target);
};

class SiginPageLayout : public Behaviour {
  public:
    Ref<GameObject> socialLoginButtons;
    Ref<Transform> helloKivoOjbect;
    Ref<Transform> helloDownPos, helloNormalPos;
    void Update() override;
};

class CountriedDropDownSelect : public Behaviour {
  public:
    Ref<GameObject> blackPanel;
    Ref<Dropdown> dropdown;
    void Update() override;

  private:
    bool wasOpen_ = false;
};

class DemoIF : public Behaviour {
  public:
    void Awake() override;
};

}  // namespace kq
