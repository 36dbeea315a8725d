// Builders of the registration scene's panels: each makes its objects on the portrait canvas, sets
// the fields of its handler and binds its buttons.
#pragma once

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace kq {

class LanguageFirstHandler;
class WalkThroughHandler;
class RegistrationHandler;
class SignInHandler;
class SignUpHandler;
class ResetPasswordHandler;
class DomainHandler;

namespace regscene {

LanguageFirstHandler* BuildLanguagePanel(Transform* parent);
WalkThroughHandler* BuildWalkThrough(Transform* parent, RectTransform* screen);
// The hub with its first sign-in screen; the other panels are built under it and linked.
RegistrationHandler* BuildHub(Transform* parent, RectTransform* screen);
SignInHandler* BuildSignInPanel(Transform* parent, RegistrationHandler* hub);
SignUpHandler* BuildSignUpPanel(Transform* parent, RectTransform* screen);
ResetPasswordHandler* BuildResetPanel(Transform* parent, RectTransform* screen);
DomainHandler* BuildDomainPanel(Transform* parent);
// The terms and EULA pages the sign-up opens, on top of everything.
void BuildLegalPages(Transform* parent);

}  // namespace regscene
}  // namespace kq
