// The sign-up wizard's panel: header, step circles, the row of seven pages, Next and Skip.
#include "engine/render/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "screens/registration/FormLayoutAids.h"
#include "screens/registration/PanelBuilders.h"
#include "screens/registration/SignUpHandler.h"
#include "services/ui/UiKit.h"

namespace kq::regscene {

using namespace kit;

namespace {

// Builds the object tree of the sign-up wizard and wires it to a SignUpHandler, which then runs
// the steps. The handler is created before the controls, because the button bindings and the
// password fields need it. Pages, headings and step circles are added in step order, since the
// handler finds them by index. Headings and the Next and Skip labels start out empty and get their
// wording from SetAllText. The finished panel is returned switched off and waits for OpenScreen.
constexpr Vector2 kCentre{0.5f, 0.5f};

// Gives the page neither size nor place; the handler's Start lays out the whole row through
// LayOutPages.
GameObject* Page(const std::string& name, Transform* row) {
    GameObject* page = GameObject::CreateWith<RectTransform>(name, row);
    page->AddComponent<KeepLayout>();
    return page;
}

Text* PageTitle(const std::string& name, Transform* page, const std::string& text) {
    Text* t = Label(name, page, text, 56, Palette::brandDark, TextAnchor::MiddleLeft,
                    Spot::At(kCentre, {0, 380}, {860, 100}));
    t->fontStyle = FontStyle::Bold;
    // Wording differs in length between languages, so the heading may shrink from 56 down to 30 to
    // fit its 860 by 100 box.
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 30;
    t->resizeTextMaxSize = 56;
    return t;
}

Text* StepError(const std::string& name, Transform* page) {
    // Sits just under the input. An input at y = 220 and 130 high ends at 155, and this 60 high
    // line begins at 140.
    return Label(name, page, "", 34, Palette::error, TextAnchor::MiddleLeft,
                 Spot::At(kCentre, {0, 110}, {860, 60}));
}

// A password field with its eye button.
InputField* PasswordField(const std::string& name, Transform* page, SignUpHandler* h) {
    // Narrower than the 860 of the other inputs to make room for the eye. It spans -430 to 310 and
    // the eye 325 to 435, so a change to one width or position affects the other.
    InputField* field = Input(name, page, true, Spot::At(kCentre, {-60, 220}, {740, 130}));
    // The eye is closed while the password is masked and opens when it shows.
    Image* picture =
        Fill(name + "Eye", page, Color::white(), Spot::At(kCentre, {380, 220}, {110, 110}));
    picture->sprite = Sprites::Load("ui/eye_closed");
    Button* eye = picture->gameObject()->AddComponent<Button>();
    eye->targetGraphic = picture;
    // The listener stays with the button after this function returns, so it holds Refs and tests
    // them on each press.
    Ref<SignUpHandler> ref(h);
    Ref<InputField> fieldRef(field);
    Ref<Image> pictureRef(picture);
    eye->onClick.AddListener([ref, fieldRef, pictureRef] {
        if (!ref || !fieldRef) return;
        // The field itself tells whether it is masked, so no separate flag can drift away from it.
        // A masked field gives true, which unmasks it and opens the eye; the next press reverses
        // both.
        bool show = fieldRef->contentType() == InputField::ContentType::Password;
        if (show)
            ref->ShowPassword(fieldRef);
        else
            ref->HidePassword(fieldRef);
        if (Image* p = pictureRef.get())
            p->sprite = Sprites::Load(show ? "ui/eye_open" : "ui/eye_closed");
    });
    return field;
}

}  // namespace

// Creates the panel under `parent` and returns its handler. `screen` becomes the handler's canvas,
// from which Start works out the page width.
SignUpHandler* BuildSignUpPanel(Transform* parent, RectTransform* screen) {
    GameObject* panel = Panel("SignUpPanel", parent, Palette::page);
    panel->AddComponent<DirectionMirror>();
    panel->AddComponent<CanvasGroup>();
    auto* h = panel->AddComponent<SignUpHandler>();
    auto* anim = panel->AddComponent<ScreenAnimator>();
    h->animator = anim;
    h->canvas = screen;
    Transform* p = panel->transform();

    Button* back = Link("SignUpBack", p, "", 60, Spot::At({0, 1}, {80, -80}, {120, 120}));
    ArrowOn(back, "ui/arrow_back", Palette::brand, 72);
    h->backBtn = back->gameObject();
    Bind(back, h, &SignUpHandler::ClickToBack);
    h->registerText = Label("SignUpHeading", p, "", 60, Palette::brandDark,
                            TextAnchor::MiddleCenter, Spot::At({0.5f, 1}, {0, -80}, {760, 110}));
    h->registerText->fontStyle = FontStyle::Bold;

    // Step indicator: a faint track of seven dots, and the circles that mark the steps done.
    GameObject* steps = GameObject::CreateWith<RectTransform>("StepIndicator", p);
    Put(steps, Spot::At({0.5f, 1}, {0, -220}, {840, 80}));
    h->stepsTra = steps;
    SpritePtr dot =
        Sprites::Generate({SpriteShape::Circle, Color::white(), "", Color::white(), 64, 64});
    for (int i = 0; i < kSignUpSteps; ++i) {
        // Spreads seven dots evenly around the middle: index 0 lands at -360, index 3 at 0 and
        // index 6 at 360. Another number of steps would need a new start or spacing to stay
        // centred.
        float x = -360.0f + 120.0f * float(i);
        Image* track = Fill("StepTrack" + std::to_string(i), steps->transform(),
                            Palette::fieldBorder, Spot::At(kCentre, {x, 0}, {44, 44}));
        track->sprite = dot;
        // Created after its track so that it is drawn on top, and wider, 60 against 44, so that it
        // covers the track fully.
        Image* circle = Fill("StepCircle" + std::to_string(i), steps->transform(), Palette::brand,
                             Spot::At(kCentre, {x, 0}, {60, 60}));
        circle->sprite = dot;
        // Clear and switched off, as no step is done yet; SetStepCircles turns it on.
        circle->color.a = 0;
        circle->gameObject()->SetActive(false);
        h->stepsCircles.push_back(circle->gameObject());
    }

    // The page row, one screen wide per page.
    GameObject* content = Node("SignUpContent", p);
    content->AddComponent<KeepLayout>();
    // The handler moves this one node sideways, and all pages travel with it as its children.
    h->Content = RectOf(content);
    Transform* row = content->transform();

    GameObject* name = Page("SignUpPageName", row);
    h->pageTitles.push_back(PageTitle("SignUpNameTitle", name->transform(), ""));
    h->nameIF =
        Input("SignUpName", name->transform(), false, Spot::At(kCentre, {0, 220}, {860, 130}));
    h->nameIF->set_contentType(InputField::ContentType::Name);
    h->nameErrorText = StepError("SignUpNameError", name->transform());

    GameObject* email = Page("SignUpPageEmail", row);
    h->pageTitles.push_back(PageTitle("SignUpEmailTitle", email->transform(), ""));
    h->emailIF =
        Input("SignUpEmail", email->transform(), false, Spot::At(kCentre, {0, 220}, {860, 130}));
    h->emailIF->set_contentType(InputField::ContentType::EmailAddress);
    h->emailErrorText = StepError("SignUpEmailError", email->transform());

    GameObject* password = Page("SignUpPagePassword", row);
    h->pageTitles.push_back(PageTitle("SignUpPasswordTitle", password->transform(), ""));
    h->passwordIF = PasswordField("SignUpPassword", password->transform(), h);
    h->passwordErrorText = StepError("SignUpPasswordError", password->transform());

    GameObject* confirm = Page("SignUpPageConfirm", row);
    h->pageTitles.push_back(PageTitle("SignUpConfirmTitle", confirm->transform(), ""));
    h->confirmPasswordIF = PasswordField("SignUpConfirm", confirm->transform(), h);
    h->conformPasswordErrorText = StepError("SignUpConfirmError", confirm->transform());

    GameObject* country = Page("SignUpPageCountry", row);
    h->pageTitles.push_back(PageTitle("SignUpCountryTitle", country->transform(), ""));
    // Starts without options; SetCountryDropDown fills them in. The size comes before the position
    // here, the reverse of Spot::At.
    h->countryDropDown =
        ui::CreateDropdown(country->transform(), "CountryDropDown", {}, {860, 130}, {0, 220});
    // The screen dims behind the open country list.
    Image* dim =
        Fill("CountryDim", p, Color{0, 0, 0, 0.45f}, Spot::At(kCentre, {0, 0}, {1080, 1920}));
    // Anchors at opposite corners with a zero size delta make the dim follow the size of the
    // panel, whatever the 1080 by 1920 given above.
    RectOf(dim->gameObject())->set_anchorMin({0, 0});
    RectOf(dim->gameObject())->set_anchorMax({1, 1});
    RectOf(dim->gameObject())->set_sizeDelta({0, 0});
    // Touches must pass through the dim to reach what lies beneath it.
    dim->raycastTarget = false;
    dim->gameObject()->SetActive(false);
    auto* dimmer = h->countryDropDown->gameObject()->AddComponent<CountriedDropDownSelect>();
    dimmer->blackPanel = dim->gameObject();
    dimmer->dropdown = h->countryDropDown;
    Toggle* terms =
        Check("TermsToggle", country->transform(), Spot::At(kCentre, {0, 60}, {860, 100}));
    Toggle* eula =
        Check("EulaToggle", country->transform(), Spot::At(kCentre, {0, -140}, {860, 100}));
    // Must equal the y at which the EULA toggle is built. OpenStep moves the toggle to this value,
    // so with the default of -120 it would come to rest 20 higher than placed here.
    h->eulaRestY = -140;
    h->TermsToggle = terms;
    h->EulaTermsToggle = eula;
    h->agree_text = CheckLabel(terms);
    h->agree_text2 = CheckLabel(eula);
    Ref<SignUpHandler> ref(h);
    // These run when the user taps a toggle. OpenStep unticks without notification, so it does not
    // come through here.
    terms->onValueChanged.AddListener([ref](bool) {
        if (ref) ref->ChangeTermsToggle();
    });
    eula->onValueChanged.AddListener([ref](bool) {
        if (ref) ref->ChangeEulaTermsToggle();
    });
    // Each link lies 70 below its toggle, 60 to -10 and -140 to -210, so a toggle and its link
    // have to be moved together. Being a button of its own, the link opens the text without
    // ticking the box.
    Button* readTerms =
        Link("OpenTerms", country->transform(), "", 30, Spot::At(kCentre, {150, -10}, {560, 60}));
    h->termsLinkText = LabelOf(readTerms);
    Bind(readTerms, h, &SignUpHandler::OpenTandC);
    Button* readEula =
        Link("OpenEula", country->transform(), "", 30, Spot::At(kCentre, {150, -210}, {560, 60}));
    h->eulaLinkText = LabelOf(readEula);
    Bind(readEula, h, &SignUpHandler::OpenEULADescription);

    GameObject* picture = Page("SignUpPagePicture", row);
    h->pageTitles.push_back(PageTitle("SignUpPictureTitle", picture->transform(), ""));
    SpritePtr avatar = Sprites::Generate(
        {SpriteShape::Circle, Palette::fieldBorder, "?", Palette::brand, 256, 256});
    // The same sprite serves as first preview and as default, so OpenStep can put the page back to
    // how it was built.
    h->defaultAvtar = avatar;
    Image* profile = Fill("ProfileImage", picture->transform(), Color::white(),
                          Spot::At(kCentre, {0, 120}, {360, 360}));
    profile->sprite = avatar;
    h->profileImg = profile;
    Button* upload = Action("UploadAvatar", picture->transform(), "", Palette::accent,
                            Color::white(), Spot::At(kCentre, {0, -170}, {640, 120}));
    h->uploadImageText = LabelOf(upload);
    Bind(upload, h, &SignUpHandler::ClickToUploadAvtar);

    GameObject* phone = Page("SignUpPagePhone", row);
    h->pageTitles.push_back(PageTitle("SignUpPhoneTitle", phone->transform(), ""));
    h->add_your_num = Label("SignUpPhoneLine", phone->transform(), "", 40, Palette::muted,
                            TextAnchor::MiddleLeft, Spot::At(kCentre, {0, 320}, {860, 70}));
    // The code list and the number share one line of the usual 860 width: -430 to -190 and -170 to
    // 430, with a gap of 20.
    h->phoneCodeDropDown =
        ui::CreateDropdown(phone->transform(), "PhoneCodeDropDown", {}, {240, 130}, {-310, 180});
    h->phoneNumberIF =
        Input("SignUpPhone", phone->transform(), false, Spot::At(kCentre, {130, 180}, {600, 130}));
    h->phoneNumberIF->set_contentType(InputField::ContentType::IntegerNumber);
    h->numberErrorText = StepError("SignUpPhoneError", phone->transform());
    // The last page has its own button, because NextPage does not go beyond it.
    Button* proceed = Action("SignUpPhoneProceed", phone->transform(), "", Palette::brand,
                             Color::white(), Spot::At(kCentre, {0, -60}, {860, 140}));
    h->phoneProceedText = LabelOf(proceed);
    Bind(proceed, h, &SignUpHandler::ProceedFromNumber);

    // Next and Skip hang on the panel and not on the row, so they stay in place while the pages
    // slide, and OpenStep shows or hides them for each step.
    Button* next = Action("SignUpNext", p, "", Palette::brand, Color::white(),
                          Spot::At({0.5f, 0}, {0, 260}, {860, 140}));
    h->nextBtn = next->gameObject();
    h->nextText = LabelOf(next);
    Bind(next, h, &SignUpHandler::ClickToNext);
    Button* skip = Link("SignUpSkip", p, "", 44, Spot::At({0.5f, 0}, {0, 110}, {500, 100}));
    h->skipBtn = skip->gameObject();
    h->skipBtnText = LabelOf(skip);
    Bind(skip, h, &SignUpHandler::ClickToSkip);

    // Hidden until OpenScreen has reset the wizard and switches the panel on.
    panel->SetActive(false);
    return h;
}

}  // namespace kq::regscene
