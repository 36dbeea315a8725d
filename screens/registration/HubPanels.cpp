// The sign-in hub's first screen and the e-mail sign-in panel.
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "screens/registration/DomainHandler.h"
#include "screens/registration/FormLayoutAids.h"
#include "screens/registration/PanelBuilders.h"
#include "screens/registration/RegistrationHandler.h"
#include "screens/registration/ResetPasswordHandler.h"
#include "screens/registration/SignInHandler.h"
#include "screens/registration/SignUpHandler.h"
#include "services/ui/PasswordShowHandler.h"
#include "services/ui/UiKit.h"

namespace kq::regscene {

using namespace kit;

namespace {

// Builds the sign-in hub and the e-mail sign-in panel in code: nodes, texts, fields and buttons
// are made, placed and bound, and pointers to them go into the handlers' fields. BuildHub makes
// the root and its first screen, then has the sign-in, sign-up, reset and domain panels built
// under the same root and stores their handlers. Many texts start empty and are reached later
// through those fields. The first screen and the sign-in panel each get their own social buttons,
// but both sets call the one hub.
constexpr Vector2 kCentre{0.5f, 0.5f};

// The Facebook, Google and Apple buttons, stacked from `top` down; bound to the hub.
struct SocialButtons {
    Button* facebook;
    Button* google;
    Button* apple;
};
// The buttons are 130 high and their centres 160 apart, which leaves a gap of 30 between them. The
// parent decides where they belong and `top` is the centre of the first one, not its upper edge.
SocialButtons MakeSocialButtons(const std::string& prefix, Transform* parent, float top,
                                RegistrationHandler* hub) {
    SocialButtons b;
    b.facebook = Action(prefix + "Facebook", parent, "Facebook", Palette::facebook, Color::white(),
                        Spot::At(kCentre, {0, top}, {860, 130}));
    b.google = Action(prefix + "Google", parent, "Google", Palette::google, Color::white(),
                      Spot::At(kCentre, {0, top - 160}, {860, 130}));
    b.apple = Action(prefix + "Apple", parent, "Apple", Palette::apple, Color::white(),
                     Spot::At(kCentre, {0, top - 320}, {860, 130}));
    Bind(b.facebook, hub, &RegistrationHandler::FacebookLogin);
    Bind(b.google, hub, &RegistrationHandler::GoogleLogin);
    Bind(b.apple, hub, &RegistrationHandler::SignInWithApple);
    return b;
}

// Best fit lets the text shrink from 64 down to 36, so that a longer translation still fits the
// fixed 940 by 110 box.
Text* Heading(const std::string& name, Transform* parent, float y) {
    Text* t = Label(name, parent, "", 64, Palette::brandDark, TextAnchor::MiddleCenter,
                    Spot::At(kCentre, {0, y}, {940, 110}));
    t->fontStyle = FontStyle::Bold;
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 36;
    t->resizeTextMaxSize = 64;
    return t;
}

// Here `size` is both the normal size and the upper limit of best fit. It has to stay at 22 or
// more, or the upper limit would fall below the lower one.
Text* Line(const std::string& name, Transform* parent, float y, int size = 38,
           Color color = Palette::muted) {
    Text* t = Label(name, parent, "", size, color, TextAnchor::MiddleCenter,
                    Spot::At(kCentre, {0, y}, {940, 80}));
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 22;
    t->resizeTextMaxSize = size;
    return t;
}

// Callers pass a y that is 90 below the centre of the field concerned, such as 470 for the e-mail
// field at 560. The box is as wide as the fields and left-aligned, so the message starts at the
// field's left edge.
Text* FieldError(const std::string& name, Transform* parent, float y) {
    return Label(name, parent, "", 32, Palette::error, TextAnchor::MiddleLeft,
                 Spot::At(kCentre, {0, y}, {860, 56}));
}

}  // namespace

RegistrationHandler* BuildHub(Transform* parent, RectTransform* screen) {
    GameObject* root = Node("RegistrationHub", parent);
    root->AddComponent<DirectionMirror>();
    // The hub component has to exist before any buttons are made, because the social buttons here
    // and in the sign-in panel are bound to this very object.
    auto* hub = root->AddComponent<RegistrationHandler>();

    GameObject* first = Panel("FirstSignInScreen", root->transform(), Palette::page);
    first->AddComponent<DirectionMirror>();
    hub->firstSignInScreen = first;
    Transform* f = first->transform();
    Fill("Mascot", f, Color::white(), Spot::At(kCentre, {0, 640}, {220, 220}))->sprite =
        Sprites::Load("registration/mascot");
    hub->headingText = Heading("HubHeading", f, 440);
    hub->youCanRegister = Line("HubSocialLine", f, 340);
    SocialButtons social = MakeSocialButtons("Hub", f, 200, hub);
    hub->facebookSignUpText = LabelOf(social.facebook);
    hub->googleSignInText = LabelOf(social.google);
    hub->SignInWithAppleText = LabelOf(social.apple);
    hub->googleLoginButton = social.google->gameObject();
    hub->SignInWithAppleButton = social.apple->gameObject();
    hub->orText = Line("HubOr", f, -110);
    hub->ownAccountHereText = Line("HubOwnAccount", f, -200);
    Button* create = Action("HubCreateAccount", f, "", Palette::brand, Color::white(),
                            Spot::At(kCentre, {0, -330}, {860, 140}));
    hub->createAccountText = LabelOf(create);
    Bind(create, hub, &RegistrationHandler::ClickToSignUp);
    hub->AlreadyAccountText = Line("HubAlreadyMember", f, -560);
    Button* signIn = Link("HubSignIn", f, "", 44, Spot::At(kCentre, {0, -650}, {600, 100}));
    hub->signInText = LabelOf(signIn);
    Bind(signIn, hub, &RegistrationHandler::ClickToSignIn);
    // Left inactive, as the sign-in panel is, so that building alone shows neither of them.
    first->SetActive(false);

    // The sign-in panel comes first because the reset panel's handler is stored in a field of the
    // handler returned here.
    hub->signInScreen = BuildSignInPanel(root->transform(), hub);
    hub->signUpHandler = BuildSignUpPanel(root->transform(), screen);
    hub->signInScreen->resetPasswordHandler = BuildResetPanel(root->transform(), screen);
    hub->domainHandler = BuildDomainPanel(root->transform());
    return hub;
}

// Two objects receive the taps on this panel. Back, sign-in and the forgotten password go to the
// panel's own handler, while the social buttons and the link to sign-up go to the hub.
SignInHandler* BuildSignInPanel(Transform* parent, RegistrationHandler* hub) {
    GameObject* panel = Panel("SignInPanel", parent, Palette::page);
    panel->AddComponent<DirectionMirror>();
    auto* h = panel->AddComponent<SignInHandler>();
    Transform* p = panel->transform();
    // Anchored to the upper left corner, 80 in and 80 down, so it keeps to that corner on any
    // screen size while the rest is placed from the centre.
    Button* back = Link("SignInBack", p, "", 60, Spot::At({0, 1}, {80, -80}, {120, 120}));
    ArrowOn(back, "ui/arrow_back", Palette::brand, 72);
    Bind(back, h, &SignInHandler::ClickToBack);
    h->headingText = Heading("SignInHeading", p, 720);
    h->loginEmailIF = Input("SignInEmail", p, false, Spot::At(kCentre, {0, 560}, {860, 130}));
    h->loginEmailIF->set_contentType(InputField::ContentType::EmailAddress);
    h->emailErrorText = FieldError("SignInEmailError", p, 470);
    h->loginPasswordIF = Input("SignInPassword", p, true, Spot::At(kCentre, {0, 370}, {860, 130}));
    h->passwordErrorText = FieldError("SignInPasswordError", p, 280);
    // The eye at the field's end shows or masks the password (closed while masked).
    Image* eye = Fill("SignInPasswordEye", h->loginPasswordIF->transform(), Color::white(),
                      Spot::At({1, 0.5f}, {-62, 0}, {84, 84}));
    eye->sprite = Sprites::Load("ui/eye_closed");
    // The handler sits on the field's own object while the eye is a child of it, so the image is
    // handed over explicitly.
    auto* eyeHandler = h->loginPasswordIF->gameObject()->AddComponent<PasswordShowHandler>();
    eyeHandler->eye = eye;
    Button* eyeButton = eye->gameObject()->AddComponent<Button>();
    eyeButton->targetGraphic = eye;
    Bind(eyeButton, eyeHandler, &PasswordShowHandler::ClickToEye);
    // The toggle covers x from -430 to 10 and the link next to it from 10 to 430. Together they
    // fill the 860 width of the fields without overlapping, so widening one means narrowing the
    // other.
    Toggle* remember = Check("RememberToggle", p, Spot::At(kCentre, {-210, 190}, {440, 80}));
    h->rememberToggle = remember;
    h->rememberMeText = CheckLabel(remember);
    Button* forgot = Link("ForgotPassword", p, "", 32, Spot::At(kCentre, {220, 190}, {420, 80}));
    h->forgotPasswordText = LabelOf(forgot);
    Bind(forgot, h, &SignInHandler::ForgotPassword);
    Button* signIn = Action("SignInButton", p, "", Palette::brand, Color::white(),
                            Spot::At(kCentre, {0, 50}, {860, 140}));
    h->SignInText = LabelOf(signIn);
    Bind(signIn, h, &SignInHandler::SignIn);
    // The social way in, as one group that makes room while a field is edited.
    Transform* socialGroup = Node("SignInSocial", p)->transform();
    h->orThroughText = Line("SignInOr", socialGroup, -70);
    SocialButtons social = MakeSocialButtons("SignIn", socialGroup, -190, hub);
    h->facebookSignUpText = LabelOf(social.facebook);
    h->googleSignInText = LabelOf(social.google);
    h->SignInWithAppleText = LabelOf(social.apple);
    h->googleLoginButton = social.google->gameObject();
    h->SignInWithAppleButton = social.apple->gameObject();
    // The texts from here on hang on the panel and not on the social group, so they stay visible
    // while a field is edited.
    h->byContinueText = Line("SignInTermsLine", p, -560, 30);
    h->tAndCText = Line("SignInTermsLink", p, -610, 30, Palette::brand);
    h->dontHaveAccountText = Line("SignInNoAccount", p, -720);
    Button* signUp = Link("SignInToSignUp", p, "", 44, Spot::At(kCentre, {0, -810}, {600, 100}));
    h->signUpText = LabelOf(signUp);
    Bind(signUp, hub, &RegistrationHandler::ClickToSignUp);

    // While the e-mail or the password is edited, the panel rises by a field, so that
    // an on-screen keyboard leaves the fields and the sign-in button in view; the social buttons
    // make way and the greeting comes down under the back button.
    auto* sliding = panel->AddComponent<InputFieldSlidingControl>();
    sliding->upPanel = panel->transform();
    // Both places are children of the panel's parent. Under the panel itself they would move with
    // it, and the slide would chase a target that keeps running away.
    sliding->normalPos = Node("SignInRestPlace", parent)->transform();
    GameObject* raised = Node("SignInRaisedPlace", parent);
    RectOf(raised)->set_anchoredPosition({0, 120});
    sliding->upPosition = raised->transform();
    // Focus in these two fields is what raises the panel; a field added to the form later has to
    // be listed here as well.
    sliding->slideInputFields = {h->loginEmailIF.get(), h->loginPasswordIF.get()};
    auto* layout = panel->AddComponent<SiginPageLayout>();
    layout->socialLoginButtons = socialGroup->gameObject();
    layout->helloKivoOjbect = h->headingText->transform();
    // The two greeting places are children of the panel and therefore rise with it. The raised
    // greeting sits at 700 inside a panel lifted by 120, so it ends at 820 against the parent: 20
    // lower within the panel, yet 100 higher than its resting 720. Their size is zero because just
    // their position is read.
    layout->helloNormalPos =
        Node("SignInGreetingPlace", p, Spot::At(kCentre, {0, 720}, {0, 0}))->transform();
    layout->helloDownPos =
        Node("SignInGreetingDownPlace", p, Spot::At(kCentre, {0, 700}, {0, 0}))->transform();
    panel->SetActive(false);
    return h;
}

}  // namespace kq::regscene
