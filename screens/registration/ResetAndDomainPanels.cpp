// The password-reset panel and the skill-domain panel.
#include "engine/render/Sprite.h"
#include "screens/registration/DomainHandler.h"
#include "screens/registration/PanelBuilders.h"
#include "screens/registration/ResetPasswordHandler.h"
#include "services/ui/UiKit.h"

namespace kq::regscene {

using namespace kit;

namespace {
// Builds the password-reset and skill-domain panels and hands their parts to the handlers. Text is
// created empty and linked into handler fields, so the handlers have to fill it. The reset panel
// holds four pages in one row, passed on as Content; the domain panel is a single page with seven
// tiles. Both return their handler with the panel switched off, ready to be opened later. Unless
// an anchor says otherwise, positions count from the parent's centre with y upwards.
constexpr Vector2 kCentre{0.5f, 0.5f};

// The size may fall from 60 to 34, so a long translated heading still fits the 940 x 110 box.
Text* Title(const std::string& name, Transform* parent, float y) {
    Text* t = Label(name, parent, "", 60, Palette::brandDark, TextAnchor::MiddleCenter,
                    Spot::At(kCentre, {0, y}, {940, 110}));
    t->fontStyle = FontStyle::Bold;
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 34;
    t->resizeTextMaxSize = 60;
    return t;
}

// The height is a parameter because the service's answer on the second page needs more room, 200,
// than the fixed hints.
Text* Body(const std::string& name, Transform* parent, float y, float height = 120) {
    Text* t = Label(name, parent, "", 38, Palette::muted, TextAnchor::MiddleCenter,
                    Spot::At(kCentre, {0, y}, {900, height}));
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 22;
    t->resizeTextMaxSize = 38;
    return t;
}

// KeepLayout stops the direction mirror from moving the page itself, whose place belongs to the
// scroller; what lies on the page is still mirrored. No size or position is set here for the same
// reason.
GameObject* Page(const std::string& name, Transform* row) {
    GameObject* page = GameObject::CreateWith<RectTransform>(name, row);
    page->AddComponent<KeepLayout>();
    return page;
}
}  // namespace

ResetPasswordHandler* BuildResetPanel(Transform* parent, RectTransform* screen) {
    GameObject* panel = Panel("ResetPasswordPanel", parent, Palette::page);
    panel->AddComponent<DirectionMirror>();
    panel->AddComponent<CanvasGroup>();
    auto* h = panel->AddComponent<ResetPasswordHandler>();
    h->animator = panel->AddComponent<ScreenAnimator>();
    // The canvas rectangle comes from the caller, as the panel's own parent is only known as a
    // Transform.
    h->canvas = screen;
    Transform* p = panel->transform();
    h->headingText = Label("ResetHeading", p, "", 54, Palette::brandDark, TextAnchor::MiddleCenter,
                           Spot::At({0.5f, 1}, {0, -80}, {760, 110}));
    h->headingText->fontStyle = FontStyle::Bold;
    GameObject* content = Node("ResetContent", p);
    // The row is exempt from mirroring for the same reason as its pages.
    content->AddComponent<KeepLayout>();
    h->Content = RectOf(content);
    Transform* row = content->transform();

    // The pages are created in the order of the flow: address, mail sent, new password, success.
    // Keep that order when adding one, since they are siblings in the row.
    GameObject* email = Page("ResetPageEmail", row);
    Image* icon = Fill("ForgotIcon", email->transform(), Color::white(),
                       Spot::At(kCentre, {0, 480}, {220, 220}));
    // The path is the set and picture name registered in Pictures.cpp.
    icon->sprite = Sprites::Load("registration/forgot_password");
    icon->gameObject()->AddComponent<CanvasGroup>();
    h->Forgot_Password_Icon = icon->gameObject()->AddComponent<ScreenAnimator>();
    h->mailResetPassText = Title("ResetEmailTitle", email->transform(), 300);
    h->msgText = Body("ResetEmailMessage", email->transform(), 180);
    h->emailIF =
        Input("ResetEmail", email->transform(), false, Spot::At(kCentre, {0, 20}, {860, 130}));
    h->emailIF->set_contentType(InputField::ContentType::EmailAddress);
    // Sits directly beneath the field, whose lower edge is at 20 - 65 = -45; the label covers -42
    // to -98.
    h->emailErrorText = Label("ResetEmailError", email->transform(), "", 32, Palette::error,
                              TextAnchor::MiddleLeft, Spot::At(kCentre, {0, -70}, {860, 56}));
    Button* send = Action("ResetSend", email->transform(), "", Palette::brand, Color::white(),
                          Spot::At(kCentre, {0, -200}, {860, 140}));
    Bind(send, h, &ResetPasswordHandler::ClickToEmail);
    // The button was made without a caption; this link is how the handler reaches its label.
    h->sendText = LabelOf(send);

    GameObject* otp = Page("ResetPageOtp", row);
    h->OneTimePassText = Body("ResetAnswer", otp->transform(), 360, 200);
    h->emailText = Label("ResetAddress", otp->transform(), "", 44, Palette::ink,
                         TextAnchor::MiddleCenter, Spot::At(kCentre, {0, 200}, {900, 80}));
    h->notFoundEmailText = Body("ResetSpamHint", otp->transform(), 60);
    Button* resend = Action("ResetResend", otp->transform(), "", Palette::accent, Color::white(),
                            Spot::At(kCentre, {0, -100}, {860, 130}));
    h->resendText = LabelOf(resend);
    Bind(resend, h, &ResetPasswordHandler::ClickToResend);
    // Back to the sign-in panel: the new password is set through the mailed link.
    Button* goBack = Action("ResetGoBack", otp->transform(), "", Palette::brand, Color::white(),
                            Spot::At(kCentre, {0, -260}, {860, 130}));
    // Despite the field's name, this is the caption of the go-back button, which closes the panel
    // and verifies nothing.
    h->verifyOtpText = LabelOf(goBack);
    Bind(goBack, h, &ResetPasswordHandler::ClickToClose);

    GameObject* reset = Page("ResetPageNewPassword", row);
    h->resetPassText = Title("ResetNewTitle", reset->transform(), 380);
    h->newPassIF = Input("ResetNewPassword", reset->transform(), true,
                         Spot::At(kCentre, {0, 220}, {860, 130}));
    h->newPassErrorText = Label("ResetNewError", reset->transform(), "", 32, Palette::error,
                                TextAnchor::MiddleLeft, Spot::At(kCentre, {0, 130}, {860, 56}));
    h->confirmPassIF = Input("ResetConfirmPassword", reset->transform(), true,
                             Spot::At(kCentre, {0, 20}, {860, 130}));
    // Taller than the other error labels, 100 against 56, for a longer message. It ends at -130,
    // 20 above the apply button's top edge.
    h->confirmPassErrorText =
        Label("ResetConfirmError", reset->transform(), "", 32, Palette::error,
              TextAnchor::MiddleLeft, Spot::At(kCentre, {0, -80}, {860, 100}));
    Button* apply = Action("ResetApply", reset->transform(), "", Palette::brand, Color::white(),
                           Spot::At(kCentre, {0, -220}, {860, 140}));
    h->applyText = LabelOf(apply);
    Bind(apply, h, &ResetPasswordHandler::ClickToReset);

    GameObject* done = Page("ResetPageSuccess", row);
    Image* doneIcon = Fill("ResetSuccessIcon", done->transform(), Color::white(),
                           Spot::At(kCentre, {0, 300}, {220, 220}));
    doneIcon->sprite = Sprites::Load("registration/reset_success");
    doneIcon->gameObject()->AddComponent<CanvasGroup>();
    h->Reset_Success_icon = doneIcon->gameObject()->AddComponent<ScreenAnimator>();
    h->passwordResetSuccessText = Body("ResetSuccessText", done->transform(), 80);
    Button* cont = Action("ResetContinue", done->transform(), "", Palette::brand, Color::white(),
                          Spot::At(kCentre, {0, -120}, {860, 140}));
    h->ContinueSignInText = LabelOf(cont);
    // Continue, go back and the corner arrow share one handler method, so a change to ClickToClose
    // affects all three.
    Bind(cont, h, &ResetPasswordHandler::ClickToClose);

    // A child of the panel and not of the row, so it stays put while the pages move. Being outside
    // KeepLayout, it goes to the right corner in a right-to-left language.
    Button* close = Link("ResetClose", p, "", 60, Spot::At({0, 1}, {80, -80}, {120, 120}));
    ArrowOn(close, "ui/arrow_back", Palette::brand, 72);
    Bind(close, h, &ResetPasswordHandler::ClickToClose);
    panel->SetActive(false);
    return h;
}

DomainHandler* BuildDomainPanel(Transform* parent) {
    GameObject* panel = Panel("DomainPanel", parent, Palette::page);
    panel->AddComponent<DirectionMirror>();
    auto* h = panel->AddComponent<DomainHandler>();
    Transform* p = panel->transform();
    h->title = Title("DomainTitle", p, 760);
    h->select_your_domains = Body("DomainInstruction", p, 640);
    // The handler gets both looks of the tick and both tile colours here; the tiles below start
    // with the unselected pair.
    h->unselectedSprite =
        Sprites::Generate({SpriteShape::Circle, Color::white(), "", Color::white(), 64, 64});
    h->selectedSprite =
        Sprites::Generate({SpriteShape::Circle, Palette::accent, "\u2713", Color::white(), 64, 64});
    h->unselectedColor = {0.88f, 0.87f, 0.95f, 1};
    h->selectedColor = Palette::brand;

    GameObject* tiles = GameObject::CreateWith<RectTransform>("DomainTiles", p);
    Put(tiles, Spot::At(kCentre, {0, 40}, {960, 1000}));
    // Pointers to the handler's fields let the loop fill them by index. The order decides which
    // title lands on which tile and matches the order of h->domains, so both change together.
    Ref<Text>* names[] = {&h->AttentionTitle,  &h->MemoryTitle, &h->ProblemSolvingTitle,
                          &h->MathTitle,       &h->SpeedTitle,  &h->MultitaskingTitle,
                          &h->FlexibilityTitle};
    for (int i = 0; i < 7; ++i) {
        // Two columns, with the seventh tile centred alone. The integer division gives the row:
        // tile 5 is in row 2 at (235, -130), tile 6 in row 3 at (0, -390). With tiles 220 high the
        // grid fills y = 500 to -500, exactly the 1000 of its container.
        float x = i == 6 ? 0.0f : (i % 2 == 0 ? -235.0f : 235.0f);
        float y = 390.0f - 260.0f * float(i / 2);
        Image* tile = Fill("DomainTile" + std::to_string(i), tiles->transform(), h->unselectedColor,
                           Spot::At(kCentre, {x, y}, {450, 220}));
        Image* tick =
            Fill("tick", tile->transform(), Color::white(), Spot::At({1, 1}, {-40, -40}, {56, 56}));
        tick->sprite = h->unselectedSprite;
        // The tick must not catch the tap meant for the tile under it.
        tick->raycastTarget = false;
        Text* label =
            Label("DomainName" + std::to_string(i), tile->transform(), "", 42, Palette::ink,
                  TextAnchor::MiddleCenter, Spot::At(kCentre, {0, -10}, {400, 120}));
        label->resizeTextForBestFit = true;
        label->resizeTextMinSize = 24;
        label->resizeTextMaxSize = 42;
        *names[i] = label;
        Button* button = tile->gameObject()->AddComponent<Button>();
        button->targetGraphic = tile;
        // The tile's colour shows whether it is selected, so the button may not tint it on press.
        button->transition = Selectable::Transition::None;
        // Bind takes methods without arguments, but SelectDomain needs the tile, so the listener
        // is written out. Both handles are tested, and a click after either object is gone is
        // ignored.
        Ref<DomainHandler> ref(h);
        Ref<Transform> tileRef(tile->transform());
        button->onClick.AddListener([ref, tileRef] {
            if (ref && tileRef) ref->SelectDomain(tileRef);
        });
        h->domains.push_back(tile->transform());
    }
    // Anchored to the bottom edge, its centre 200 above it, so it keeps that distance on taller
    // screens while the tiles stay centred.
    Button* proceed = Action("DomainProceed", p, "", Palette::brand, Color::white(),
                             Spot::At({0.5f, 0}, {0, 200}, {860, 140}));
    h->proceedBtn = proceed;
    h->proceedText = LabelOf(proceed);
    Bind(proceed, h, &DomainHandler::Proceed);
    // Switched off only after everything is linked; the sign-in hub opens the panel after a
    // successful sign-in.
    panel->SetActive(false);
    return h;
}

}  // namespace kq::regscene
