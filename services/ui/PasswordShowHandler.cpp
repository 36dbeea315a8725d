// Show/hide of a password field.
#include "services/ui/PasswordShowHandler.h"

#include "services/ui/CommanResources.h"

namespace kq {

void PasswordShowHandler::Start() {
    inputField = GetComponent<InputField>();
}

void PasswordShowHandler::ClickToEye() {
    InputField* field = inputField.get();
    if (!field) return;
    if (field->contentType() == InputField::ContentType::Standard) {
        HidePassword(field);
    } else {
        ShowPassword(field);
    }
}

void PasswordShowHandler::HidePassword(InputField* field) {
    CommanResources* res = CommanResources::Instance.get();
    if (eye.get() && res) eye->sprite = res->hidePasswordIcon;
    field->set_contentType(InputField::ContentType::Password);
    field->ForceLabelUpdate();
}

void PasswordShowHandler::ShowPassword(InputField* field) {
    CommanResources* res = CommanResources::Instance.get();
    if (eye.get() && res) eye->sprite = res->showPasswordIcon;
    field->set_contentType(InputField::ContentType::Standard);
    field->ForceLabelUpdate();
}

}  // namespace kq
