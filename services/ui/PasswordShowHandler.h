// The eye button of a password field: shows or masks what was typed.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

namespace kq {

class PasswordShowHandler : public Behaviour {
  public:
    Ref<Image> eye;
    Ref<InputField> inputField;  // the field on the same object, taken in Start

    // Bound to the eye button: masks a visible password, shows a masked one.
    void ClickToEye();
    void HidePassword(InputField* field);
    void ShowPassword(InputField* field);

    void Start() override;
};

}  // namespace kq
