// Show/hide of a password field.
#include "services/ui/PasswordShowHandler.h"

#include "services/ui/CommanResources.h"

namespace kq {
namespace {
// The shared assets' eye pictures; where a scene has none, the same files.
SpritePtr EyePicture(bool shown) {
    if (CommanResources* res = CommanResources::Instance.get())
        return shown ? res->showPasswordIcon : res->hidePasswordIcon;
    return Sprites::Load(shown ? "ui/eye_open" : "ui/eye_closed");
}
}  // namespace

void PasswordShowHandler::Start() {
    // Until this has run, ClickToEye finds no field and does nothing.
    inputField = GetComponent<InputField>();
}

void PasswordShowHandler::ClickToEye() {
    InputField* field = inputField.get();
    if (!field) return;
    // The field's content type is itself the state, with no separate flag to keep in step. Any
    // type other than Standard counts as masked.
    if (field->contentType() == InputField::ContentType::Standard) {
        HidePassword(field);
    } else {
        ShowPassword(field);
    }
}

void PasswordShowHandler::HidePassword(InputField* field) {
    // The eye is optional: without it the field still switches. The picture shows the present
    // state, closed while masked.
    if (Image* picture = eye.get()) picture->sprite = EyePicture(false);
    field->set_contentType(InputField::ContentType::Password);
    // Redraws the text already typed under the new content type.
    field->ForceLabelUpdate();
}

void PasswordShowHandler::ShowPassword(InputField* field) {
    if (Image* picture = eye.get()) picture->sprite = EyePicture(true);
    field->set_contentType(InputField::ContentType::Standard);
    field->ForceLabelUpdate();
}

}  // namespace kq
