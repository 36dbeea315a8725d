// Builds "0-Legacy": the older root with its panels (drawn in code, named after their fields),
// and beside it the text loader and binder, the list fetcher and the splash.
#include "legacy/LegacyScene.h"

#include "services/ApiHandler.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIFactory.h"
#include "legacy/APIsManager.h"
#include "legacy/AfterSelectionPanel.h"
#include "legacy/AppTranslationManager.h"
#include "legacy/AvailableLanguages_Countries.h"
#include "legacy/CalendarController.h"
#include "legacy/FacebookManager.h"
#include "legacy/FirebaseNotificationController.h"
#include "legacy/GameSelectionMenu.h"
#include "legacy/LanguageCountrySelectionPanels.h"
#include "legacy/LanguageSeletionTextsColor.h"
#include "legacy/LegacyMenuScene.h"
#include "legacy/RegisterationPanelsTranslation.h"
#include "legacy/ShareScreenScript.h"
#include "legacy/SplashShow.h"
#include "legacy/StepScrollPanel.h"
#include "services/FirebaseHandler.h"
#include "services/SceneNames.h"
#include "services/rtl/ArabicLineFixer.h"
#include "services/ui/LanguageSelectionBtn.h"
#include "services/ui/UiKit.h"

namespace kq {

using namespace kit;

namespace {

// Anchor for the middle of the parent: positions given with it are offsets from there, with y
// growing upwards. A box at {0, 560} sits above the centre and one at {0, -560} below it.
constexpr Vector2 kCentre{0.5f, 0.5f};

SpritePtr Logo() {
    return Sprites::Generate({SpriteShape::Circle, Palette::accent, "K", Color::white(), 256, 256});
}
constexpr Color kOk{0.16f, 0.62f, 0.36f, 1};
constexpr Color kOkTint{0.86f, 0.96f, 0.9f, 1};
constexpr Color kErrorTint{1.0f, 0.9f, 0.9f, 1};

// Everything the builder hands from one panel to the next.
struct Parts {
    // Where the builders store the panels, fields and labels they make. It has to be set before
    // BuildRoot runs, because the builders use it without a null test.
    APIsManager* m = nullptr;
    // Line and Bound accept a null binder, but the form builders write into its labels and twins
    // directly. It must therefore be set before BuildRoot is called.
    RegisterationPanelsTranslation* binder = nullptr;
    Transform* root = nullptr;
};

// Makes a centred text and records it in the binder's labels under its own object name, so that
// name is also the lookup key. Renaming a line here breaks whatever looks it up by the old key,
// and a second line with the same name replaces the first in the table. Callers mostly pass an
// empty text because the binder fills it in later.
Text* Line(Parts& b, const std::string& name, Transform* parent, const std::string& text, int size,
           Vector2 position, Vector2 box = {940, 100}, Color color = Palette::ink,
           TextAnchor align = TextAnchor::MiddleCenter) {
    Text* t = Label(name, parent, text, size, color, align, Spot::At(kCentre, position, box));
    if (b.binder) b.binder->labels[name] = t;
    return t;
}

// Makes a button whose label is registered with the binder under labelName, separately from the
// button's own object name. The button comes back without a click handler, so the caller adds one
// through On, ShowOnClick or its own listener.
Button* Bound(const std::string& name, Transform* parent, const std::string& labelName, Parts& b,
              const std::string& text, Vector2 position, Color fill = Palette::brand,
              Color ink = Color::white(), Vector2 size = {820, 140}) {
    Button* button = kit::Action(name, parent, text, fill, ink, Spot::At(kCentre, position, size));
    if (Text* label = LabelOf(button)) {
        // The binder writes it already shaped for its direction.
        label->rightToLeft = false;
        // The label's object takes the same name as its binder key, so hierarchy and table agree.
        // An empty labelName still renames the object, but adds no entry to the table.
        label->gameObject()->name = labelName;
        if (b.binder && !labelName.empty()) b.binder->labels[labelName] = label;
    }
    return button;
}

template <class T>
void On(Button* button, T* handler, void (T::*method)()) {
    Bind(button, handler, method);
}

// A field whose children 1 and 2 are its left-to-right and right-to-left markers.
InputField* Field(const std::string& name, Transform* parent, bool password, Vector2 position,
                  const std::string& placeholder) {
    InputField* field = Input(name, parent, password, Spot::At(kCentre, position, {860, 120}));
    SetPlaceholder(field, placeholder);
    Transform* t = field->transform();
    // The markers hang outside the box: the first is anchored to the left edge and shifted 22
    // further left, the second to the right edge and shifted 22 further right. The typed text is
    // not covered by either.
    Image* ltr = Fill("Marker", t, Palette::error, Spot::At({0, 0.5f}, {-22, 0}, {14, 100}));
    Image* rtl = Fill("MarkerRtl", t, Palette::error, Spot::At({1, 0.5f}, {22, 0}, {14, 100}));
    ltr->gameObject()->SetActive(false);
    rtl->gameObject()->SetActive(false);
    // The order of these two moves matters. With children X, Y, ltr, rtl, moving ltr to 1 gives X,
    // ltr, Y, rtl, and moving rtl to 2 then gives X, ltr, rtl, Y. Done the other way round, the
    // second move would push rtl on to index 3, and code that reads the markers by index would
    // take the wrong child.
    ltr->transform()->SetSiblingIndex(1);
    rtl->transform()->SetSiblingIndex(2);
    return field;
}

// Shows the registration screens' object of that name (built later) when the button is clicked.
void ShowOnClick(Button* button, const std::string& name) {
    // The listener outlives this call, so it holds a Ref and tests it at the click instead of
    // keeping the raw pointer.
    Ref<Button> self(button);
    button->onClick.AddListener([self, name] {
        Button* b = self.get();
        if (!b) return;
        // The target is looked up at the click, since FBPanel does not exist yet while the sign-up
        // and sign-in screens are being built. The walk goes up from the button to the object
        // named aPIDataPanel, so that name is part of the contract.
        Transform* api = b->transform();
        while (api && api->gameObject()->name != "aPIDataPanel") api = api->parent();
        // A button that is not under aPIDataPanel does nothing when clicked.
        if (!api) return;
        // Looks at the direct children only, so a panel meant to be opened this way must be placed
        // straight under aPIDataPanel. The scan does not stop at the first match: every child with
        // that name is shown.
        for (int i = 0; i < api->childCount(); ++i)
            if (api->GetChild(i)->gameObject()->name == name)
                api->GetChild(i)->gameObject()->SetActive(true);
    });
}

// Keeps a label's text equal to another's.
class CopyText : public Behaviour {
  public:
    // The text to follow. While it is unset or gone, the copy keeps the last text it had.
    Ref<Text> source;
    void LateUpdate() override {
        Text* from = source.get();
        Text* to = GetComponent<Text>();
        // Compares first, so set_text is called only in a frame where the two differ and not in
        // every frame.
        if (from && to && to->text() != from->text()) to->set_text(from->text());
    }
};

// Switches the object off and hands it back, so a panel can be created, hidden and stored in one
// expression. Components and children can still be added to it afterwards.
GameObject* Hidden(GameObject* o) {
    o->SetActive(false);
    return o;
}

// A result pop-up pair with their shared text label.
void PopUps(Transform* parent, const std::string& prefix, float y, Ref<GameObject>& success,
            Ref<GameObject>& fail, Ref<Text>& text, const std::string& successName,
            const std::string& failName, const std::string& textName) {
    // The two boxes share one position and both start hidden, so whoever shows one must see that
    // the other is off. The text is a sibling made after them, not a child of either: it lies over
    // whichever box is shown and stays active itself. Clearing a message therefore means emptying
    // the text as well as hiding the box.
    success = Hidden(
        Fill(successName, parent, kOkTint, Spot::At(kCentre, {0, y}, {900, 130}))->gameObject());
    fail = Hidden(
        Fill(failName, parent, kErrorTint, Spot::At(kCentre, {0, y}, {900, 130}))->gameObject());
    text = Label(textName, parent, "", 38, Palette::ink, TextAnchor::MiddleCenter,
                 Spot::At(kCentre, {0, y}, {860, 120}));
    // The message is not known here, so its size may shrink from 38 down to 22 to fit the 860 by
    // 120 box.
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 22;
    text->resizeTextMaxSize = 38;
    (void)prefix;
}

GameObject* FullPanel(const std::string& name, Transform* parent, Color color) {
    GameObject* p = Panel(name, parent, color);
    return p;
}

void BuildMainMenu(Parts& b) {
    // Shown by the manager once a user is signed in; its objects are added last (BuildRoot).
    GameObject* menu = Hidden(FullPanel("mainMenuPanel", b.root, Palette::page));
    menu->tag = "MM";
    // The panel is created now to fix its place behind the later panels, and filled at the end of
    // BuildRoot through this field.
    b.m->mainMenuPanel = menu;
}

// The parent must be the aPIDataPanel object itself, because the Facebook button finds its target
// by walking up to it.
void BuildFirstSignUp(Parts& b, Transform* api) {
    GameObject* panel = Hidden(FullPanel("firstSignUpPanel", api, Palette::page));
    Transform* t = panel->transform();
    Image* logo =
        Fill("FirstSignUpLogo", t, Color::white(), Spot::At(kCentre, {0, 560}, {300, 300}));
    logo->sprite = Logo();
    Line(b, "mainHeadingText", t, "", 64, {0, 330}, {940, 110}, Palette::brandDark)->fontStyle =
        FontStyle::Bold;
    Line(b, "mainBecomeKivoquester", t, "", 44, {0, 220}, {940, 90}, Palette::muted);
    On(Bound("SignUpOptionButton", t, "mainSignUpButtonTxt", b, "", {0, 40}), b.m,
       &APIsManager::SignUpOption);
    On(Bound("LogInOptionButton", t, "mainSignInButtonTxt", b, "", {0, -130}, Color::white(),
             Palette::brand),
       b.m, &APIsManager::LogInOption);
    ShowOnClick(Bound("FacebookOptionButton", t, "mainFBSignUpButtonTxt", b, "", {0, -300},
                      Palette::facebook),
                "FBPanel");
    Bound("GoogleOptionButton", t, "mainGSignUpButtonTxt", b, "", {0, -470}, Palette::google);
    // The terms line: both directions' links exist; only the chosen direction's are written.
    Line(b, "mainTermsText1", t, "", 34, {0, -640}, {940, 60}, Palette::muted);
    Line(b, "mainTermsText3", t, "", 34, {0, -710}, {200, 60}, Palette::muted);
    // The directions mirror each other: the left-to-right terms link and the right-to-left privacy
    // link both sit at x -260, the other two at x 260. If both directions were given text at once,
    // two links would be printed over each other at each side.
    Button* terms =
        Link("ltrMainTermsText2Link", t, "", 34, Spot::At(kCentre, {-260, -710}, {320, 60}));
    Button* privacy =
        Link("ltrMaintermsText4Link", t, "", 34, Spot::At(kCentre, {260, -710}, {320, 60}));
    Button* rtlTerms =
        Link("rtlMainTermsText2Link", t, "", 34, Spot::At(kCentre, {260, -710}, {320, 60}));
    Button* rtlPrivacy =
        Link("rtlMaintermsText4Link", t, "", 34, Spot::At(kCentre, {-260, -710}, {320, 60}));
    // Link does not register its label with the binder as Line and Bound do, so it is done here.
    // The label gets the key as its object name, while the button keeps the longer name ending in
    // Link. LabelOf is used without a test, so each link has to carry a label.
    for (auto [button, name] :
         {std::pair{terms, "ltrMainTermsText2"}, std::pair{privacy, "ltrMaintermsText4"},
          std::pair{rtlTerms, "rtlMainTermsText2"}, std::pair{rtlPrivacy, "rtlMaintermsText4"}}) {
        b.binder->labels[name] = LabelOf(button);
        LabelOf(button)->gameObject()->name = name;
    }
    On(terms, b.m, &APIsManager::TermsConditionButton);
    On(rtlTerms, b.m, &APIsManager::TermsConditionButton);
    On(privacy, b.m, &APIsManager::PrivacyPolicyButton);
    On(rtlPrivacy, b.m, &APIsManager::PrivacyPolicyButton);
    b.m->firstSignUpPanel = panel;
}

void BuildSignUp(Parts& b, Transform* api) {
    GameObject* panel = Hidden(FullPanel("signUpPanel", api, Palette::page));
    b.m->signUpCanvas = panel->AddComponent<Canvas>();
    // The form sits on its own node one level below the panel. The manager thus gets the page's
    // rectangle in signUpPage apart from the panel that carries the canvas, and can handle the two
    // separately.
    Transform* page = Node("signUpPage", panel->transform())->transform();
    Line(b, "signUphelloKivoquester", page, "", 60, {0, 760}, {940, 110}, Palette::brandDark)
        ->fontStyle = FontStyle::Bold;
    Line(b, "signupEmailText", page, "", 40, {0, 590}, {860, 70}, Palette::muted,
         TextAnchor::MiddleLeft);
    b.m->emailText = Field("emailText", page, false, {0, 500}, "name@example.com");
    Line(b, "passwordtext", page, "", 40, {0, 380}, {860, 70}, Palette::muted,
         TextAnchor::MiddleLeft);
    b.m->passwordText = Field("passwordText", page, true, {0, 290}, "");
    Line(b, "confirmpasswordtext", page, "", 40, {0, 170}, {860, 70}, Palette::muted,
         TextAnchor::MiddleLeft);
    b.m->confirmPasswordText = Field("confirmPasswordText", page, true, {0, 80}, "");
    // All three fields report to the same method when editing ends, and the text passed to the
    // listener is ignored. The method therefore has to read the fields from the manager, which is
    // why they are stored above before this loop runs.
    for (InputField* f :
         {b.m->emailText.get(), b.m->passwordText.get(), b.m->confirmPasswordText.get()}) {
        Ref<APIsManager> m(b.m);
        f->onEndEdit.AddListener([m](const std::string&) {
            if (APIsManager* a = m.get()) a->InputputFieldEnd();
        });
    }
    // Agreement tick and terms line, twins for each direction.
    SpritePtr filled = Sprites::Generate(
        {SpriteShape::RoundedRect, Palette::brand, "\u2713", Color::white(), 96, 96});
    SpritePtr unfilled = Sprites::Generate(
        {SpriteShape::RoundedRect, Palette::fieldBorder, "", Color::white(), 96, 96});
    // The manager keeps both pictures because the tick is changed by swapping its sprite; the
    // boxes themselves are created with the unfilled one below.
    b.m->agreementFilled = filled;
    b.m->agreementUnfilled = unfilled;
    GameObject* ltrTick = Node("agreementButtonLTR", page);
    Put(ltrTick, Spot::At(kCentre, {-400, -40}, {80, 80}));
    GameObject* rtlTick = Node("agreementButtonRTL", page);
    Put(rtlTick, Spot::At(kCentre, {400, -40}, {80, 80}));
    for (GameObject* tick : {ltrTick, rtlTick}) {
        Image* box = tick->AddComponent<Image>();
        box->sprite = unfilled;
        auto* button = tick->AddComponent<Button>();
        button->targetGraphic = box;
        Ref<APIsManager> m(b.m);
        Ref<Image> image(box);
        button->onClick.AddListener([m, image] {
            APIsManager* a = m.get();
            if (!a) return;
            // Has to come before PolicyAgreement: it points the manager at the tick that was
            // tapped, so a right-to-left tap does not act on the left-to-right image.
            a->agreementImage = image;
            a->PolicyAgreement();
        });
        b.binder->twins[tick->name] = tick;
    }
    // The starting choice until a tick is tapped. It keeps agreementImage from being empty if
    // something reads it before the first tap.
    b.m->agreementImage = ltrTick->GetComponent<Image>();
    Line(b, "signUptermsText1", page, "", 32, {0, -10}, {640, 50}, Palette::muted);
    Line(b, "signUptermsText3", page, "", 32, {0, -70}, {160, 50}, Palette::muted);
    // Each pass builds one direction's pair of links in a holder of its own, with the x positions
    // swapped: terms at -230 and privacy at 230 for left-to-right, the reverse for right-to-left.
    // The holder is what goes into twins, so switching it takes both links along.
    for (auto [twin, x2, x4] : {std::tuple{"ltrTermPolicy", -230.0f, 230.0f},
                                std::tuple{"rtlTermPolicy", 230.0f, -230.0f}}) {
        GameObject* line = Node(twin, page);
        // The first three letters of the holder's name give the side, so "ltrTermPolicy" yields
        // "ltr" and the keys "ltrSignUptermsText2" and "ltrSignUptermsText4". A holder name with
        // another beginning would change the binder's keys too.
        std::string side = std::string(twin).substr(0, 3);
        Button* terms = Link(side + "SignUptermsText2Link", line->transform(), "", 32,
                             Spot::At(kCentre, {x2, -70}, {300, 50}));
        Button* privacy = Link(side + "SignUptermsText4Link", line->transform(), "", 32,
                               Spot::At(kCentre, {x4, -70}, {300, 50}));
        b.binder->labels[side + "SignUptermsText2"] = LabelOf(terms);
        b.binder->labels[side + "SignUptermsText4"] = LabelOf(privacy);
        On(terms, b.m, &APIsManager::TermsConditionButton);
        On(privacy, b.m, &APIsManager::PrivacyPolicyButton);
        b.binder->twins[twin] = line;
    }
    Button* signUp = Bound("signUpButton", page, "signUpButtonText", b, "", {0, -230});
    On(signUp, b.m, &APIsManager::SignUp);
    Button* dummy = kit::Action("signUpDummyButton", page, "", Palette::fieldBorder, Palette::muted,
                                Spot::At(kCentre, {0, -230}, {820, 140}));
    dummy->set_interactable(false);
    // The look-alike says what the working button says.
    LabelOf(dummy)->rightToLeft = false;
    auto* same = LabelOf(dummy)->gameObject()->AddComponent<CopyText>();
    same->source = b.binder->labels["signUpButtonText"];
    b.m->signUpButton = signUp->gameObject();
    b.m->signUpDummyButton = dummy->gameObject();
    signUp->gameObject()->SetActive(false);
    PopUps(page, "signUp", -400, b.m->signUpSuccessResponseObj, b.m->signUpFailResponseObj,
           b.m->signUpResponseText, "signUpSuccessResponseObj", "signUpFailResponseObj",
           "signUpResponseText");
    Line(b, "alreadykivoquestertext", page, "", 36, {0, -560}, {860, 60}, Palette::muted);
    // Both holders place their link at the same spot, so the binder's twins have to show one and
    // hide the other.
    for (auto [twin, x] : {std::pair{"ltrSignInOpton", 0.0f}, std::pair{"rtlSignInOpton", 0.0f}}) {
        GameObject* option = Node(twin, page);
        // Only the first letter of the holder's name is tested: "ltrSignInOpton" gives the key
        // "signIntextLtr", and anything not starting with l gives "signIntextRtl".
        std::string label = twin[0] == 'l' ? "signIntextLtr" : "signIntextRtl";
        Button* link = Link(label + "Link", option->transform(), "", 40,
                            Spot::At(kCentre, {x, -640}, {500, 70}));
        b.binder->labels[label] = LabelOf(link);
        On(link, b.m, &APIsManager::LogInOption);
        b.binder->twins[twin] = option;
    }
    b.m->signUpPanel = panel;
    b.m->signUpPage = RectOf(page->gameObject());
}

void BuildSignIn(Parts& b, Transform* api) {
    GameObject* panel = Hidden(FullPanel("signinPanel", api, Palette::page));
    b.m->signInCanvas = panel->AddComponent<Canvas>();
    Transform* page = Node("signinPage", panel->transform())->transform();
    Line(b, "helloKivoquester", page, "", 60, {0, 700}, {940, 110}, Palette::brandDark)->fontStyle =
        FontStyle::Bold;
    Line(b, "signInEmailText", page, "", 40, {0, 530}, {860, 70}, Palette::muted,
         TextAnchor::MiddleLeft);
    b.m->loginEmailText = Field("loginEmailText", page, false, {0, 440}, "name@example.com");
    Line(b, "signInPasswordtext", page, "", 40, {0, 320}, {860, 70}, Palette::muted,
         TextAnchor::MiddleLeft);
    b.m->loginPassword = Field("loginPassword", page, true, {0, 230}, "");
    // Here the link's own object is the twin, with no holder around it as in the sign-up form. The
    // links are shifted 150 to the right for left-to-right and 150 to the left for right-to-left;
    // being 560 wide they overlap, so one of them has to be hidden.
    for (auto [twin, label, x] :
         {std::tuple{"forgotPasswordButtonLtr", "forgotPasswordTextLtr", 150.0f},
          std::tuple{"forgotPasswordButtonRtl", "forgotPasswordTextRtl", -150.0f}}) {
        Button* link = Link(twin, page, "", 32, Spot::At(kCentre, {x, 130}, {560, 60}));
        b.binder->labels[label] = LabelOf(link);
        On(link, b.m, &APIsManager::ForgotPassword);
        b.binder->twins[twin] = link->gameObject();
    }
    On(Bound("LogInButton", page, "signInButtonText", b, "", {0, 0}), b.m, &APIsManager::LogIn);
    PopUps(page, "signIn", -170, b.m->signInSuccessResponseObj, b.m->signInfailResponseObj,
           b.m->signInResponseText, "signInSuccessResponseObj", "signInfailResponseObj",
           "signInResponseText");
    Line(b, "orText", page, "", 36, {0, -300}, {300, 60}, Palette::muted);
    ShowOnClick(Bound("FacebookSignInButton", page, "fbSignInButtonText", b, "", {0, -410},
                      Palette::facebook),
                "FBPanel");
    Bound("GoogleSignInButton", page, "gSignInButtonText", b, "", {0, -570}, Palette::google);
    Line(b, "notAnKivoquesterYet", page, "", 36, {0, -700}, {860, 60}, Palette::muted);
    for (const char* twin : {"ltrSignUpOpton", "rtlSignUpOpton"}) {
        GameObject* option = Node(twin, page);
        std::string label = twin[0] == 'l' ? "signUptextLtr" : "signUptextRtl";
        Button* link = Link(label + "Link", option->transform(), "", 40,
                            Spot::At(kCentre, {0, -780}, {500, 70}));
        b.binder->labels[label] = LabelOf(link);
        On(link, b.m, &APIsManager::SignUpOption);
        b.binder->twins[twin] = option;
    }
    // Stored under signinPanel and signinPage with a small i, while the canvas above is
    // signInCanvas. The spellings differ between fields of the same screen and must be kept as
    // they are.
    b.m->signinPanel = panel;
    b.m->signinPage = RectOf(page->gameObject());
}

void BuildForgotPassword(Parts& b, Transform* api) {
    GameObject* panel = Hidden(FullPanel("forgotPasswordPanel", api, Palette::page));
    Transform* t = panel->transform();
    Line(b, "forgotPasswordTitleText", t, "", 60, {0, 560}, {940, 110}, Palette::brandDark)
        ->fontStyle = FontStyle::Bold;
    Line(b, "enterEmailText", t, "", 40, {0, 400}, {900, 80}, Palette::muted);
    // Made with Input and not with Field, so this box has no direction markers. Code that treats
    // children 1 and 2 as markers must not be used on it.
    b.m->forgotPasswordEmailText =
        Input("forgotPasswordEmailText", t, false, Spot::At(kCentre, {0, 290}, {860, 120}));
    On(Bound("ForgotPasswordNumberEnteredButton", t, "forgotPasswordButtonText", b, "", {0, 130}),
       b.m, &APIsManager::ForgotPasswordNumberEntered);
    PopUps(t, "reset", -40, b.m->resetPasswordSuccessResponseObj, b.m->resetPasswordfailResponseObj,
           b.m->resetPasswordTextResponse, "resetPasswordSuccessResponseObj",
           "resetPasswordfailResponseObj", "resetPasswordTextResponse");
    // The text's own object is what gets hidden. The binder still holds the label and can write it
    // while it is off, so it already has its wording when the manager shows it.
    b.m->resetMailSentObj =
        Hidden(Line(b, "enterEmailResponseText2", t, "", 34, {0, -220}, {860, 160}, Palette::muted)
                   ->gameObject());
    On(Bound("BackForgotPasswordButton", t, "goBackButtonText", b, "", {0, -420}, Color::white(),
             Palette::brand),
       b.m, &APIsManager::BackForgotPassword);
    b.m->forgotPasswordPanel = panel;
}

GameObject* LegalPage(const std::string& name, Transform* parent, int labels,
                      std::vector<Ref<Text>>* into, Ref<Text>* heading) {
    GameObject* panel = Hidden(FullPanel(name, parent, Palette::page));
    // The content is sized from the number of paragraphs: 260 for each plus 160 to spare. Twelve
    // give 3280 and sixteen give 4320, both taller than the 1760 high view, so the page scrolls.
    ScrollRect* scroll = ui::CreateScrollView(panel->transform(), name + "Scroll", {1000, 1760},
                                              {0, -40}, {1000, float(labels) * 260 + 160});
    scroll->horizontal = false;
    // If the scroll view has no content object, the paragraphs go straight on the panel, where
    // they do not scroll.
    Transform* content = scroll->content.get() ? scroll->content->transform() : panel->transform();
    if (heading) {
        *heading = Label(name + "Heading", panel->transform(), "", 56, Palette::brandDark,
                         TextAnchor::MiddleCenter, Spot::At({0.5f, 1}, {0, -70}, {940, 100}));
        heading->get()->fontStyle = FontStyle::Bold;
    }
    for (int i = 0; i < labels; ++i) {
        GameObject* row = Node(name + "Paragraph" + std::to_string(i + 1), content);
        // Rows hang from the top of the content, 260 apart and 250 high, which leaves 10 between
        // them. The first is at -150 and the twelfth at -3010, still inside the 3280 computed
        // above. A change to the step must be made in the content height as well.
        Put(row, Spot::At({0.5f, 1}, {0, -150.0f - 260.0f * float(i)}, {940, 250}));
        Text* label = Label("Text", row->transform(), "", 32, Palette::ink, TextAnchor::UpperLeft,
                            Spot::At(kCentre, {0, 0}, {940, 250}));
        // Callers that pass a list get the labels in reading order. With a null list the
        // paragraphs can be reached only through the hierarchy, as the privacy page does with its
        // content object.
        if (into) into->push_back(label);
    }
    return panel;
}

void BuildLegalPages(Parts& b) {
    b.m->termsNConditionPanel =
        LegalPage("termsNConditionPanel", b.root, 12, &b.m->paragraphs, &b.m->termsHeadingText);
    GameObject* privacy = LegalPage("privacyPolicyPanel", b.root, 16, nullptr, nullptr);
    b.m->privacyPolicyPanel = privacy;
    // The panel is already hidden at this point, so the search is asked to include inactive
    // objects.
    ScrollRect* scroll = privacy->GetComponentInChildren<ScrollRect>(true);
    // The privacy paragraphs are not collected in a list, so the manager gets the object that
    // holds them. This follows the same fallback as LegalPage: the panel itself when there is no
    // scroll content.
    b.m->policyContent = scroll && scroll->content.get() ? scroll->content->gameObject() : privacy;
}

// A tap on a list row selects it as the selector's overlap does.
void TapSelects(GameObject* item, GameObject* selected) {
    Image* hit = item->AddComponent<Image>();
    hit->color = Color::clear();
    auto* button = item->AddComponent<Button>();
    button->targetGraphic = hit;
    Ref<GameObject> target(selected);
    button->onClick.AddListener([target] {
        // The selector is searched for at the tap, as the rows are made by functions that have no
        // link to it. Inactive objects are included, and without a selector the tap does nothing.
        if (auto* selector = GameObject::FindObjectOfType<LanguageSeletionTextsColor>(true))
            selector->Select(target.get());
    });
}

// One language row of the list.
GameObject* LanguageItem() {
    GameObject* item = GameObject::CreateWith<RectTransform>("LanguageItem");
    item->tag = "LanguageItem";
    // The height of 80 belongs to the language list's layout: its top and bottom padding and its
    // content height are worked out for rows of this size. Change them together.
    RectOf(item)->set_sizeDelta({900, 80});
    Label("Text", item->transform(), "", 40, Palette::ink, TextAnchor::MiddleCenter,
          Spot::At(kCentre, {0, 0}, {900, 80}));
    TapSelects(item, item);
    return item;
}

// Makes a row mirrored by direction. Left-to-right, the flag covers x -440 to -320 and the name
// -280 to 400, inside the 900 wide row with 40 between them; right-to-left the signs are reversed
// and the name is aligned right.
GameObject* CountryItem(bool rtl) {
    GameObject* item = GameObject::CreateWith<RectTransform>("CountryItem");
    RectOf(item)->set_sizeDelta({900, 110});
    Text* name = Label("Name", item->transform(), "", 44, Palette::ink,
                       rtl ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft,
                       Spot::At(kCentre, {rtl ? -60.0f : 60.0f, 0}, {680, 100}));
    // The tag goes on the name label and not on the row, and the same label is what a tap selects.
    // A search by this tag therefore yields the text object, whose parent is the row.
    name->gameObject()->tag = "countryItem";
    Fill("Flag", item->transform(), Palette::fieldBorder,
         Spot::At(kCentre, {rtl ? 380.0f : -380.0f, 0}, {120, 80}));
    TapSelects(item, name->gameObject());
    return item;
}

void BuildFirstPanels(Parts& b, AvailableLanguages_Countries* fetcher, StepScrollPanel** langPicker,
                      StepScrollPanel** countryPicker) {
    // The order of this object's children is a contract: 0 walk-through, 1 countries, 2 languages,
    // then the offline and failed panels. Build takes the language panel with GetChild(2), so a
    // new panel must be added after these, or that index changed.
    GameObject* first = Node("firstPanels", b.root);
    auto* panels = first->AddComponent<LanguageCountrySelectionPanels>();
    panels->availableLanguages_Countries = fetcher;
    Transform* t = first->transform();
    // 0: after the choices, the walk-through.
    GameObject* after = Hidden(FullPanel("AfterSelectionPanel", t, Palette::page));
    after->AddComponent<AfterSelectionPanel>();
    Image* art = Fill("WalkThroughArt", after->transform(), Color::white(),
                      Spot::At(kCentre, {0, 520}, {360, 360}));
    art->sprite = Logo();
    // Four lines with the keys walkThroughtTxt1 to walkThroughtTxt4, at y 200, 10, -180 and -370,
    // which leaves room for the button at -680.
    for (int i = 0; i < 4; ++i)
        Line(b, "walkThroughtTxt" + std::to_string(i + 1), after->transform(), "", 44,
             {0, 200.0f - 190.0f * float(i)}, {900, 170}, Palette::ink);
    Button* start = Bound("WalkThroughButton", after->transform(), "walkThroughtTrainingBtnTxt", b,
                          "", {0, -680});
    Ref<GameObject> firstRef(first);
    // Closes the whole first-start object, not just the walk-through, so the country and language
    // panels go with it.
    start->onClick.AddListener([firstRef] {
        if (GameObject* f = firstRef.get()) f->SetActive(false);
    });
    // 1: the country list.
    GameObject* country = Hidden(FullPanel("CountryPanel", t, Palette::page));
    panels->chooseCountryText =
        Label("chooseCountryText", country->transform(), "", 56, Palette::brandDark,
              TextAnchor::MiddleCenter, Spot::At(kCentre, {0, 760}, {940, 110}));
    ScrollRect* cscroll = ui::CreateScrollView(country->transform(), "CountryScroll", {960, 1100},
                                               {0, 60}, {960, 1100});
    cscroll->horizontal = false;
    panels->countriesContent = cscroll->content->transform();
    {
        // The rows are stacked by the layout group, 110 high with a gap of 10, so each starts 120
        // below the one before. The fitter then sets the content's height from the rows, and
        // nothing here has to know how many countries arrive.
        auto* rows = cscroll->content->gameObject()->AddComponent<VerticalLayoutGroup>();
        rows->childAlignment = TextAnchor::UpperCenter;
        rows->childForceExpandWidth = rows->childForceExpandHeight = false;
        rows->padding.top = 20;
        rows->spacing = 10;
        auto* fit = cscroll->content->gameObject()->AddComponent<ContentSizeFitter>();
        fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    }
    *countryPicker = cscroll->gameObject()->AddComponent<StepScrollPanel>();
    panels->dummyCountryItem =
        GameObject::CreateWith<RectTransform>("dummyCountryItem", country->transform());
    // Functions in place of ready-made objects: each call makes a new row. The direction is fixed
    // in the function, so the panels choose a layout by choosing which of the two to call.
    panels->countryItemPrefabLTR = [] { return CountryItem(false); };
    panels->countryItemPrefabRTL = [] { return CountryItem(true); };
    On(kit::Action("CountryConfirmButton", country->transform(), "\u2713", Palette::brand,
                   Color::white(), Spot::At(kCentre, {0, -700}, {820, 140})),
       panels, &LanguageCountrySelectionPanels::CountrySelection);
    // 2: the language list and its buttons.
    GameObject* language = Hidden(FullPanel("LanguagePanel", t, Palette::page));
    Transform* lt = language->transform();
    Text* welcome = Label("welcome_messageText", lt, "", 52, Palette::brandDark,
                          TextAnchor::MiddleCenter, Spot::At(kCentre, {0, 760}, {940, 110}));
    welcome->fontStyle = FontStyle::Bold;
    // Six fixed places, filled from the top and 160 apart, from y 540 down to -260. They all start
    // hidden, and languageButtons keeps them in this order, so its index is also the row on
    // screen.
    for (int i = 0; i < 6; ++i) {
        Image* border = Fill("LanguageButton" + std::to_string(i), lt, Palette::fieldBorder,
                             Spot::At(kCentre, {0, 540.0f - 160.0f * float(i)}, {760, 130}));
        // Slightly smaller than its parent, 752 by 122 in 760 by 130, so a border of 4 stays
        // visible around it when it is coloured.
        Image* highlight = Fill("Highlight", border->transform(), Palette::brand,
                                Spot::At(kCentre, {0, 0}, {752, 122}));
        // The highlight is hidden by its alpha and its object stays active, so showing it means
        // raising the alpha. It also takes no taps, which leaves them to the border image the
        // button uses.
        highlight->color.a = 0;
        highlight->raycastTarget = false;
        Text* name = Label("Name", border->transform(), "", 46, Palette::ink,
                           TextAnchor::MiddleCenter, Spot::At(kCentre, {0, 0}, {700, 110}));
        auto* button = border->gameObject()->AddComponent<Button>();
        button->targetGraphic = border;
        auto* lang = border->gameObject()->AddComponent<LanguageSelectionBtn>();
        lang->displayText = name;
        lang->selectionBG = highlight;
        lang->selectedClr = Color::white();
        lang->unSelectedClr = Palette::ink;
        Bind(button, lang, &LanguageSelectionBtn::OnClick);
        panels->languageButtons.push_back(lang);
        border->gameObject()->SetActive(false);
    }
    ScrollRect* lscroll =
        ui::CreateScrollView(lt, "LanguageScroll", {900, 240}, {0, -470}, {900, 160});
    lscroll->horizontal = false;
    panels->languagesContent = lscroll->content->transform();
    {
        // 80 above and below the rows: the content's 160 + 80 per language.
        auto* rows = lscroll->content->gameObject()->AddComponent<VerticalLayoutGroup>();
        // This list has no fitter, unlike the countries, so the content's height has to be set by
        // whoever adds the rows. It starts at 160, the two paddings alone; five languages need 160
        // + 5 x 80 = 560.
        rows->childAlignment = TextAnchor::UpperCenter;
        rows->childForceExpandWidth = rows->childForceExpandHeight = false;
        // The view is 240 high, which is three rows. One row's height of padding at each end lets
        // the first and the last language reach the middle place.
        rows->padding.top = 80;
        rows->padding.bottom = 80;
    }
    panels->languageItemPrefab = [] { return LanguageItem(); };
    *langPicker = lscroll->gameObject()->AddComponent<StepScrollPanel>();
    // Runs after both pickers exist, since it goes through the caller's two pointers. Each picker
    // gets both panels, not just the one it belongs to.
    for (StepScrollPanel* p : {*langPicker, *countryPicker}) {
        p->languagePanel = language;
        p->countryPanel = country;
    }
    // Sits on the language list but also serves the country rows, because TapSelects finds it by
    // type wherever the tap came from. A second one in the scene would make that search ambiguous.
    auto* selector = lscroll->gameObject()->AddComponent<LanguageSeletionTextsColor>();
    selector->panels = panels;
    selector->welcome_messageText = welcome;
    On(kit::Action("LanguageConfirmButton", lt, "\u2713", Palette::brand, Color::white(),
                   Spot::At(kCentre, {0, -760}, {820, 140})),
       panels, &LanguageCountrySelectionPanels::LanguageSelection);
    Button* back = Link("LanguageBackButton", lt, "", 60, Spot::At({0, 1}, {90, -90}, {120, 120}));
    ArrowOn(back, "ui/arrow_back", Palette::brand, 64);
    Ref<LanguageCountrySelectionPanels> panelsRef(panels);
    Ref<GameObject> languageRef(language);
    // Back needs the panel it leaves as an argument, so the call is wrapped in a listener and not
    // bound directly.
    back->onClick.AddListener([panelsRef, languageRef] {
        if (auto* p = panelsRef.get()) p->Back(languageRef.get());
    });
    // Starts hidden; the panels get the object through backButton and decide when there is
    // something to go back to.
    back->gameObject()->SetActive(false);
    panels->backButton = back->gameObject();
    GameObject* offline = Hidden(FullPanel("LanguagePanelsOffline", t, Palette::page));
    Label("Text", offline->transform(), "\u26A0", 120, Palette::error, TextAnchor::MiddleCenter,
          Spot::At(kCentre, {0, 0}, {300, 200}));
    // This is the first-start panels' own offline display. The manager's field of the same name
    // points to a different panel, made in BuildOverlays.
    panels->internetConnectionPanel = offline;
    // A list that could not be had: why, and a retry; the list behind fills in once it comes.
    GameObject* failed = Hidden(FullPanel("listFailedPanel", t, Color{0, 0, 0, 0.55f}));
    Fill("ListFailedBox", failed->transform(), Color::white(),
         Spot::At(kCentre, {0, 0}, {940, 640}));
    Label("ListFailedSign", failed->transform(), "\u26A0", 110, Palette::error,
          TextAnchor::MiddleCenter, Spot::At(kCentre, {0, 210}, {300, 140}));
    Text* why = Label("listFailedText", failed->transform(), "", 40, Palette::ink,
                      TextAnchor::MiddleCenter, Spot::At(kCentre, {0, 40}, {860, 150}));
    Text* twin = Label("listFailedTwinText", failed->transform(), "", 40, Palette::ink,
                       TextAnchor::MiddleCenter, Spot::At(kCentre, {0, -70}, {860, 120}));
    for (Text* label : {why, twin}) {
        label->resizeTextForBestFit = true;
        label->resizeTextMinSize = 24;
    }
    On(kit::Action("RetryListButton", failed->transform(), "\u21BB", Palette::brand, Color::white(),
                   Spot::At(kCentre, {0, -200}, {400, 140})),
       panels, &LanguageCountrySelectionPanels::RetryList);
    // Made as the last child, so its half-dark sheet lies over the country and language lists.
    panels->listFailedPanel = failed;
    panels->listFailedText = why;
    panels->listFailedTwinText = twin;
    // BuildRoot reads this field right after the call to reach the panels component, so it must be
    // set before returning.
    b.m->firstPanels = first;
}

void BuildOverlays(Parts& b, AppTranslationManager* loader,
                   LanguageCountrySelectionPanels* panels) {
    // Quit question.
    GameObject* quit = Hidden(FullPanel("quitPanel", b.root, Color{0, 0, 0, 0.55f}));
    Fill("QuitBox", quit->transform(), Color::white(), Spot::At(kCentre, {0, 0}, {900, 620}));
    Line(b, "regQuitPanelText", quit->transform(), "", 48, {0, 170}, {820, 120});
    Line(b, "regQuitPanelText2", quit->transform(), "", 36, {0, 60}, {820, 100}, Palette::muted);
    Button* yes = Bound("QuitYesButton", quit->transform(), "regQuitYes", b, "", {-210, -150},
                        Palette::brand, Color::white(), {360, 130});
    On(yes, b.m, &APIsManager::QuitYes);
    Button* no = Bound("QuitNoButton", quit->transform(), "regQuitNo", b, "", {210, -150},
                       Color::white(), Palette::brand, {360, 130});
    Ref<APIsManager> m(b.m);
    Ref<GameObject> quitRef(quit);
    // QuitNo takes the panel as an argument, so it cannot be bound like QuitYes. Both references
    // are tested or fetched at the click.
    no->onClick.AddListener([m, quitRef] {
        if (APIsManager* a = m.get()) a->QuitNo(quitRef.get());
    });
    b.m->quitPanel = quit;
    // Loading display (tag "LD"): its first child is the loading panel.
    GameObject* display = Node("LoadingDisplay", b.root);
    display->tag = "LD";
    GameObject* loading = Hidden(FullPanel("loadingPanel", display->transform(), Palette::brand));
    Image* spinner = Fill("LoadingLogo", loading->transform(), Color::white(),
                          Spot::At(kCentre, {0, 260}, {300, 300}));
    spinner->sprite = Logo();
    Text* line = Label("loadingText", loading->transform(), "", 56, Color::white(),
                       TextAnchor::MiddleCenter, Spot::At(kCentre, {0, 0}, {900, 100}));
    Text* statement = Label("loadingStatmentText", loading->transform(), "", 40, Color::white(),
                            TextAnchor::MiddleCenter, Spot::At(kCentre, {0, -180}, {900, 260}));
    // One loading display is shared: the manager and the loader both hold the panel, and the
    // manager, the loader and the first-start panels all hold the statement text. Whoever writes
    // last decides what is read, and hiding the panel hides it for all of them.
    b.m->loadingPanel = loading;
    b.m->loadingText = line;
    b.m->loadingStatmentText = statement;
    loader->loadingPanel = loading;
    loader->loadingStatmentText = statement;
    panels->loadingText = line;
    panels->loadingStatmentText = statement;
    // No texts at all: neither the service nor the cache had them.
    GameObject* failed = Hidden(FullPanel("textsFailedPanel", b.root, Palette::page));
    // Written out here and not registered through Line, because this panel is for the case where
    // the binder has no texts to write.
    Label("TextsFailedText", failed->transform(),
          "The texts could not be loaded.\n\u062A\u0639\u0630\u0631 \u062A\u062D\u0645\u064A\u0644 "
          "\u0627\u0644\u0646\u0635\u0648\u0635.",
          44, Palette::ink, TextAnchor::MiddleCenter, Spot::At(kCentre, {0, 120}, {940, 240}));
    On(kit::Action("RetryTextsButton", failed->transform(), "\u21BB", Palette::brand,
                   Color::white(), Spot::At(kCentre, {0, -120}, {400, 140})),
       loader, &AppTranslationManager::RetryVersionCheck);
    loader->textsFailedPanel = failed;
    // No connection.
    GameObject* offline =
        Hidden(FullPanel("internetConnectionPanel", b.root, Color{0, 0, 0, 0.6f}));
    Fill("OfflineBox", offline->transform(), Color::white(), Spot::At(kCentre, {0, 0}, {900, 520}));
    Line(b, "oppsText", offline->transform(), "", 60, {0, 150}, {820, 110}, Palette::error);
    Line(b, "noInternetText", offline->transform(), "", 40, {0, 30}, {820, 100});
    Line(b, "noInternetText2", offline->transform(), "", 34, {0, -90}, {820, 100}, Palette::muted);
    b.m->internetConnectionPanel = offline;
    // Over the menu: why a log-out or a language change did not happen, and a close.
    GameObject* notice = Hidden(FullPanel("noticePanel", b.root, Color{0, 0, 0, 0.55f}));
    Fill("NoticeBox", notice->transform(), Color::white(), Spot::At(kCentre, {0, 0}, {900, 520}));
    // A plain Label that the binder does not know, so a change of language does not overwrite the
    // reason the manager puts there.
    Text* why = Label("noticeText", notice->transform(), "", 40, Palette::ink,
                      TextAnchor::MiddleCenter, Spot::At(kCentre, {0, 70}, {820, 260}));
    why->resizeTextForBestFit = true;
    why->resizeTextMinSize = 24;
    Ref<GameObject> noticeRef(notice);
    kit::Action("NoticeCloseButton", notice->transform(), "\u2713", Palette::brand, Color::white(),
                Spot::At(kCentre, {0, -160}, {400, 130}))
        ->onClick.AddListener([noticeRef] {
            // Closing just hides the panel. The text stays until the next notice replaces it.
            if (GameObject* p = noticeRef.get()) p->SetActive(false);
        });
    b.m->noticePanel = notice;
    b.m->noticeText = why;
}

void BuildFacebookAndShare(Parts& b) {
    // Under the registration screens: signing in takes it down with them.
    Transform* api = b.m->aPIDataPanel->transform();
    // Name and place both matter: the Facebook buttons of the two sign-in screens look for a
    // direct child of aPIDataPanel called exactly this.
    GameObject* fb = Hidden(FullPanel("FBPanel", api, Palette::page));
    b.m->socialSignInPanel = fb;
    auto* script = fb->AddComponent<FBScript>();
    script->userName = Label("userName", fb->transform(), "", 52, Palette::ink,
                             TextAnchor::MiddleCenter, Spot::At(kCentre, {0, 200}, {900, 100}));
    script->profilePic = Fill("profilePic", fb->transform(), Palette::fieldBorder,
                              Spot::At(kCentre, {0, 480}, {256, 256}));
    script->gameInfoText = Label("gameInfoText", fb->transform(), "", 34, Palette::muted,
                                 TextAnchor::MiddleCenter, Spot::At(kCentre, {0, 40}, {900, 120}));
    Ref<FBScript> scriptRef(script);
    kit::Action("FBLoginButton", fb->transform(), "Facebook", Palette::facebook, Color::white(),
                Spot::At(kCentre, {0, -160}, {820, 140}))
        ->onClick.AddListener([scriptRef] {
            if (FBScript* s = scriptRef.get()) s->FBlogin();
        });
    fb->AddComponent<FacebookController>();
    b.m->responseCheckText = Label("responseCheckText", fb->transform(), "", 24, Palette::muted,
                                   TextAnchor::UpperLeft, Spot::At(kCentre, {0, -500}, {940, 300}));

    GameObject* share = Hidden(FullPanel("ShareScreen", b.root, Palette::page));
    auto* screen = share->AddComponent<ShareScreenScript>();
    screen->appURL = LegacyScene::appURL;
    screen->message = "Train your brain with me on Kivoquest!";
    On(kit::Action("WhatsAppShareButton", share->transform(), "WhatsApp",
                   Color{0.15f, 0.68f, 0.38f, 1}, Color::white(),
                   Spot::At(kCentre, {0, 100}, {820, 140})),
       screen, &ShareScreenScript::WhatsAppShare);
    On(kit::Action("FacebookShareButton", share->transform(), "Facebook", Palette::facebook,
                   Color::white(), Spot::At(kCentre, {0, -80}, {820, 140})),
       screen, &ShareScreenScript::FacebookShare);
}

// Every panel the first-start flow and the older screens open, wired to the manager.
void BuildRoot(Parts& b, AppTranslationManager* loader, AvailableLanguages_Countries* fetcher) {
    // Siblings made later are drawn over earlier ones, so the order of the calls in this function
    // is also the order of the layers, from this page at the back to the overlays in front. The
    // name is used again in Build, which finds this object by its path.
    GameObject* background = FullPanel("AfterSplashPanel", b.root, Palette::page);
    (void)background;
    // Over the page behind it, under the registration screens and the overlays.
    BuildMainMenu(b);
    // The parent of the registration screens is hidden as well as each screen, so showing one
    // takes two steps: this object and the screen itself. Hiding this one clears them all from
    // view.
    GameObject* api = Hidden(Node("aPIDataPanel", b.root));
    b.m->aPIDataPanel = api;
    BuildFirstSignUp(b, api->transform());
    BuildSignUp(b, api->transform());
    BuildSignIn(b, api->transform());
    BuildForgotPassword(b, api->transform());
    b.m->userDataPage = Hidden(Node("userDataPage", api->transform()));
    GameObject* rest = Node("panelNormalPos", api->transform());
    b.m->panelNormalPos = RectOf(rest);
    // BuildFirstPanels creates the pickers and hands them back through these pointers, because the
    // fetcher needs them while the panels in turn need the fetcher. The fetcher therefore exists
    // first and gets its pickers here.
    StepScrollPanel* langPicker = nullptr;
    StepScrollPanel* countryPicker = nullptr;
    BuildFirstPanels(b, fetcher, &langPicker, &countryPicker);
    fetcher->langStepScrollPanel = langPicker;
    fetcher->countryStepScrollPanel = countryPicker;
    BuildLegalPages(b);
    BuildFacebookAndShare(b);
    // Depends on BuildFirstPanels having set firstPanels; the pointer is used without a test.
    BuildOverlays(b, loader, b.m->firstPanels->GetComponent<LanguageCountrySelectionPanels>());
    // Comes last so that the manager's other panels are in place when the menu is built, though
    // the menu panel itself was made near the start for its layer.
    BuildLegacyMenu(b.m, b.m->mainMenuPanel.get());
}

}  // namespace

// Static state outlives the scene's objects, so it has to be cleared by hand to begin again as on
// a first start. A static added to one of these classes needs its reset here, or the old value
// carries over. The scene that games return to also goes back to its usual one, undoing what Build
// sets.
void LegacyScene::ResetStatics() {
    APIsManager::ResetStatics();
    AppTranslationManager::ResetStatics();
    AvailableLanguages_Countries::ResetStatics();
    LanguageCountrySelectionPanels::ResetStatics();
    RegisterationPanelsTranslation::ResetStatics();
    SplashShow::splashBool = false;
    ShareScreenScript::instance = nullptr;
    FirebaseNotificationController::fireBaseToken.clear();
    GameSelectionMenu::easyGames = {};
    GameSelectionMenu::intermidiateGames = {};
    GameSelectionMenu::challengingGames = {};
    GameSelectionMenu::launches = 0;
    CalendarController::_calendarInstance = nullptr;
    CalendarController::year.clear();
    CalendarController::month.clear();
    CalendarController::today.reset();
    gamesMenuScene = kGamesMenuScene;
}

// Cuts a final "api/auth/" from the address: "host/api/auth/" gives "host/", while "host/api/auth"
// without the last slash comes back unchanged. The length is tested first because the subtraction
// is unsigned and would wrap for a shorter address.
std::string ServiceRoot(const std::string& base) {
    const std::string prefix = "api/auth/";
    return base.size() >= prefix.size() &&
                   base.compare(base.size() - prefix.size(), prefix.size(), prefix) == 0
               ? base.substr(0, base.size() - prefix.size())
               : base;
}

// Builds the scene in a fixed order: camera, shared services, loader and binder, fetcher, root
// with its panels, and the splash last because it points at panels the root must already have. On
// a return from a game it stops early and reuses the first root.
void LegacyScene::Build() {
    const std::string base = serverBase;
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->backgroundColor = Palette::page;
    // Games started from the older menu come back here.
    gamesMenuScene = kLegacyScene;
    // Back from a game: the first root is still there, and brings its menu back.
    if (APIsManager* first = APIsManager::instance()) {
        first->ShowAfterGame();
        return;
    }
    if (!ArabicLineFixer::_instance) CreateArabicLineFixer();
    // Shared between scenes, so each is created only if none exists yet. An ApiHandler that is
    // already there keeps the address it has.
    if (!FirebaseHandler::Instance())
        GameObject::Create("FirebaseHandler")->AddComponent<FirebaseHandler>();
    // The current client: the older leaderboard asks its address.
    if (!ApiHandler::Instance())
        GameObject::Create("ApiHandler")->AddComponent<ApiHandler>()->baseUrl = base;

    // Beside the root: the text loader with the registration binder, and the list fetcher.
    GameObject* afterSplash = GameObject::Create("AppTranslationManager");
    afterSplash->tag = "AfterSplash";
    auto* loader = afterSplash->AddComponent<AppTranslationManager>();
    loader->basicURL = base;
    Parts b;
    // Must exist before BuildRoot, because the builders register their labels and twins with it as
    // they go.
    b.binder = afterSplash->AddComponent<RegisterationPanelsTranslation>();
    auto* fetcher = GameObject::Create("AvailableLanguages_Countries")
                        ->AddComponent<AvailableLanguages_Countries>();
    fetcher->basicUrl = base;

    Canvas* canvas = ui::CreateCanvas("APIsManager");
    b.root = canvas->transform();
    b.m = canvas->gameObject()->AddComponent<APIsManager>();
    b.m->basicURL = base;
    // Joined without a separator, so the base has to end in a slash. With "host/api/auth/" this
    // gives "host/api/auth/reset-password", and the geolocation address below becomes
    // "host/geo/json".
    b.m->resetPasswordURL = base + "reset-password";
    // The service's stand-in for a public geolocation service, beside its API prefix.
    b.m->geolocationURL = ServiceRoot(base) + "geo/json";
    canvas->gameObject()->AddComponent<FirebaseNotificationController>();
    AudioSource* click = canvas->gameObject()->AddComponent<AudioSource>();
    // The source holds the button click, which should sound on a press and not when the scene
    // starts.
    click->playOnAwake = false;
    click->clip = AudioClips::Get("button");
    BuildRoot(b, loader, fetcher);

    // The splash draws above everything until it opens the first panels.
    Canvas* splashCanvas = ui::CreateCanvas("SplashCanvas", 20);
    GameObject* board = Panel("splashBoardPanel", splashCanvas->transform(), Palette::brand);
    Image* frame = Fill("splashImage", board->transform(), Color::white(),
                        Spot::At(kCentre, {0, 0}, {1080, 1920}));
    auto* splash = splashCanvas->gameObject()->AddComponent<SplashShow>();
    splash->splashBoardPanel = board;
    splash->splashImage = frame;
    // Found by path, so it depends on the canvas being named APIsManager and the page
    // AfterSplashPanel. Renaming either one here or in BuildRoot leaves the splash without its
    // next page.
    splash->afterSplashPanel = GameObject::Find("APIsManager/AfterSplashPanel");
    splash->firstPanels = b.m->firstPanels;
    // Child 2 is the language panel by the order in BuildFirstPanels.
    if (GameObject* first = b.m->firstPanels.get())
        splash->languagSelectionPanel = first->transform()->GetChild(2)->gameObject();
    splash->gamesMenu = b.m->mainMenuPanel;
}

void LegacyScene::Register() {
    // Stores the builder under the scene's name; nothing is created until that scene is loaded.
    SceneManager::AddScene(kLegacyScene, [] { Build(); });
}

}  // namespace kq
