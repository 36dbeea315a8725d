// The older menu's profile, settings and statistics pages (drawn in code, named after their
// fields): the account page with its editor, avatar chooser and password page; the settings page
// with both directions' switches and questions pages; the all-games page and the activity board.
#include "legacy/LegacyMenuPanels.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIFactory.h"
#include "legacy/APIsManager.h"
#include "legacy/GameSelectionMenu.h"
#include "legacy/LegacyMenuKit.h"
#include "services/ui/GameCatalog.h"
#include "services/ui/UiKit.h"

namespace kq::legacy {

using namespace kit;
using namespace menukit;

namespace {

// One label under both directions' field names.
Text* NamedBoth(GameSelectionMenu* m, const std::string& rtl, const std::string& ltr, Text* label) {
    // The binder's map gets two keys for one label, so a text written under either direction's
    // name shows in the same place. Named hands the label back even when the menu has no binder.
    Named(m, rtl, label);
    return Named(m, ltr, label);
}

// The box starts hidden with an empty text as its child. BuildProfilePages later looks that child
// up to register it, so the box should keep a single Text.
GameObject* Notice(const std::string& name, Transform* parent, Color fill, Vector2 at) {
    GameObject* box =
        Hidden(Fill(name, parent, fill, Spot::At(kCentre, at, {900, 90}))->gameObject());
    Label("Text", box->transform(), "", 34, Color::white(), TextAnchor::MiddleCenter, Spot::Fill());
    return box;
}

GameObject* Dot(const std::string& name, Transform* parent, Vector2 at) {
    Image* dot = Fill(name, parent, Color::white(), Spot::At(kCentre, at, {34, 34}));
    dot->sprite =
        Sprites::Generate({SpriteShape::Circle, Palette::dot, "", Color::white(), 34, 34});
    // The dot lies over input fields and rows, so it must not catch the taps meant for what is
    // under it.
    dot->raycastTarget = false;
    return Hidden(dot->gameObject());
}

// The built-in avatars: the same faces and numbering in both directions.
SpritePtr AvatarPicture(int index) {
    // Colours and faces are paired by position and wrap after six, so index 7 gives the same
    // picture as index 1. The index must not be negative, because % keeps the sign. The chooser
    // passes 0 to 5 and the account page starts with 0.
    static const Color colors[] = {{0.38f, 0.25f, 0.82f, 1}, {0.12f, 0.53f, 0.9f, 1},
                                   {0.0f, 0.54f, 0.48f, 1},  {0.98f, 0.55f, 0.0f, 1},
                                   {0.85f, 0.1f, 0.38f, 1},  {0.43f, 0.3f, 0.25f, 1}};
    static const char* faces[] = {"\u263A", "\u2600", "\u2605", "\u2663", "\u2665", "\u265B"};
    return Sprites::Generate(
        {SpriteShape::Circle, colors[index % 6], faces[index % 6], Color::white(), 220, 220});
}

// The editor lies over the name, age and e-mail rows; the gender switches below stay in reach.
void BuildEditor(GameSelectionMenu* m, Transform* account) {
    // Centred at y 330 and 380 high, the editor spans y 140 to 520 and so hides the account rows
    // at 430, 330 and 230. Moving those rows means moving or resizing this box as well.
    GameObject* editor =
        Hidden(Node("personalInfoPanel", account, Spot::At(kCentre, {0, 330}, {1040, 380})));
    editor->AddComponent<Image>()->color = Color::white();
    // The editor is off twice: its object is inactive and its canvas is disabled. Showing it takes
    // both, which is why the menu is given the object as well as the canvas.
    editor->AddComponent<Canvas>()->set_enabled(false);
    // Right to left the captions stand at the right, the age field first and the save last.
    editor->AddComponent<DirectionMirror>();
    // Both directions' fields point to the one editor. Code that handles the two as separate
    // panels, showing one and hiding the other, would act twice on the same object.
    m->personalInfoCanvas = m->personalInfoCanvasRTL = editor->GetComponent<Canvas>();
    Transform* e = editor->transform();
    Named(m, "editorNameWritingText",
          Line("NameCaption", e, "", 30, {-330, 160}, {320, 50}, Palette::muted,
               TextAnchor::MiddleLeft));
    m->nameInputField = m->nameInputFieldRTL =
        Input("nameInputField", e, false, Spot::At(kCentre, {0, 85}, {960, 100}));
    Named(m, "editorAgeWritingText",
          Line("AgeCaption", e, "", 30, {-330, -5}, {320, 50}, Palette::muted,
               TextAnchor::MiddleLeft));
    // The age is kept to three characters here, but no range is checked, so the code that saves it
    // must cope with an empty field and with values such as 0 or 999.
    InputField* age = Input("ageInputField", e, false, Spot::At(kCentre, {-240, -90}, {480, 100}));
    age->set_contentType(InputField::ContentType::IntegerNumber);
    age->characterLimit = 3;
    m->ageInputField = m->ageInputFieldRTL = age;
    Button* save = Action("SavePersonalInfoButton", e, "\u2713", Palette::brand, Color::white(),
                          Spot::At(kCentre, {250, -90}, {440, 100}));
    NamedBoth(m, "saveBtnText_RTL", "saveBtnText", LabelOf(save));
    Tap(save, OnMenu(m, [](GameSelectionMenu& menu) { menu.SavePersonalInfo(); }));
    m->personalInfoPanel = m->personalInfoPanelRTL = editor;
}

// Builds the dimmed pop-up with six built-in faces and a gallery button. A tap on a face or on the
// gallery goes to the menu, while the close button only hides the pop-up and tells the menu
// nothing.
void BuildAvatarChooser(GameSelectionMenu* m, Transform* profile) {
    GameObject* chooser = Hidden(Panel("editPicturePanel", profile, Color{0, 0, 0, 0.55f}));
    Transform* c = chooser->transform();
    Fill("ChooserBox", c, Color::white(), Spot::At(kCentre, {0, 0}, {960, 1100}));
    Named(m, "chooseAvatarText",
          Line("ChooseAvatarText", c, "", 46, {0, 460}, {880, 80}, Palette::brandDark));
    // The grid places and sizes the faces itself, so the spots given to them below do not decide
    // the layout. Three columns take 3 * 240 + 2 * 40 = 800 of the 860 width, and two rows take
    // 520 of the 540 height.
    GameObject* grid = Node("userAvatarsParent", c, Spot::At(kCentre, {0, 120}, {860, 540}));
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->cellSize = {240, 240};
    layout->spacing = {40, 40};
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 3;
    layout->childAlignment = TextAnchor::MiddleCenter;
    for (int i = 0; i < 6; ++i) {
        Image* face = Fill("Avatar" + std::to_string(i + 1), grid->transform(), Color::white(),
                           Spot::At(kCentre, {0, 0}, {220, 220}));
        face->sprite = AvatarPicture(i);
        // Each face carries its own hidden tick as a child, in the upper right corner. The tick
        // ignores taps so that the face under it still receives them.
        Image* marker = Fill("Selected", face->transform(), Color::white(),
                             Spot::At({1, 1}, {-30, -30}, {70, 70}));
        marker->sprite = Sprites::Generate(
            {SpriteShape::Circle, Color{0.2f, 0.66f, 0.42f, 1}, "\u2713", Color::white(), 70, 70});
        marker->raycastTarget = false;
        marker->gameObject()->SetActive(false);
        auto* pick = face->gameObject()->AddComponent<Button>();
        pick->targetGraphic = face;
        // The listener runs long after this loop, so it keeps a Ref to its own face rather than a
        // raw pointer. The menu is handed the tapped image itself, not a number.
        Ref<Image> faceRef(face);
        Tap(pick,
            OnMenu(m, [faceRef](GameSelectionMenu& menu) { menu.SelectAvatar(faceRef.get()); }));
    }
    m->userAvatarsParent = grid->transform();
    Named(m, "orProfileText",
          Line("OrProfileText", c, "", 36, {0, -250}, {880, 60}, Palette::muted));
    Button* gallery = Action("SelectGalaryAvatarButton", c, "\u25A3", Palette::brand,
                             Color::white(), Spot::At(kCentre, {0, -360}, {700, 120}));
    Named(m, "chooseProfileText", LabelOf(gallery));
    Tap(gallery, OnMenu(m, [](GameSelectionMenu& menu) { menu.SelectGalaryAvatar(); }));
    Ref<GameObject> chooserRef(chooser);
    Tap(Link("ChooserCloseButton", c, "\u2715", 60, Spot::At(kCentre, {400, 480}, {110, 110})),
        [chooserRef] {
            if (GameObject* p = chooserRef.get()) p->SetActive(false);
        });
    m->editPicturePanel = chooser;
}

// Builds the password page: three fields in one loop, a message line for each, the save button and
// the reset by phone. Like the editor, the page starts with its object inactive and its canvas
// disabled, and both must be switched on to show it.
void BuildPasswordPage(GameSelectionMenu* m, Transform* profile) {
    GameObject* page = Hidden(Panel("changePasswordPanel", profile, Palette::page));
    page->AddComponent<Canvas>()->set_enabled(false);
    m->changePasswordCanvas = page->GetComponent<Canvas>();
    Transform* p = page->transform();
    BackButton(m, p);
    Named(m, "changePasswordText2",
          Line("PasswordHeading", p, "", 56, {0, 700}, {880, 100}, Palette::brandDark));
    // Each entry holds a field's object name, the addresses of the menu's slots for the field and
    // its two markers, the caption's index and the field's height on the page. The loop writes the
    // new objects through those addresses, so the menu must exist before this runs.
    const std::tuple<const char*, Ref<InputField>*, Ref<GameObject>*, Ref<GameObject>*, int, float>
        fields[] = {{"currentPasswordInputField", &m->currentPasswordInputField,
                     &m->wrongPassAlertObj, &m->rtlWrongPassAlertObj, 0, 440},
                    {"newPasswordInputField", &m->newPasswordInputField, &m->wrongNewPassword,
                     &m->rtlWrongNewPassword, 1, 190},
                    {"confirmPasswordInputField", &m->confirmPasswordInputField,
                     &m->wrongConfirmPassword, &m->rtlWrongConfirmPassword, 2, -100}};
    // The caption stands 95 above its field and the message lines below the loop stand 90 under
    // theirs. For the second field at 190 that gives a caption at 285 and a message at 100. Change
    // a field's height here and its message must be moved by hand.
    for (const auto& [name, field, ltr, rtl, caption, y] : fields) {
        const char* captions[] = {"currentPasswordText", "newPasswordText", "confirmPasswordText"};
        Named(m, captions[caption],
              Line(std::string(name) + "Caption", p, "", 34, {0, y + 95}, {880, 56}, Palette::muted,
                   TextAnchor::MiddleLeft));
        InputField* f = Input(name, p, true, Spot::At(kCentre, {0, y}, {880, 120}));
        // An edit in any of the three fields leads to the same call, which is told neither the
        // field nor the new text. The menu has to read the fields through the slots filled here.
        f->onValueChanged.AddListener(
            OnMenuValue(m, [](GameSelectionMenu& menu) { menu.MobilePasswordReset(); }));
        *field = f;
        // The field's markers: left-to-right at its right end, right-to-left at its left end.
        *ltr = Dot("WrongMarker", f->transform(), {410, 0});
        *rtl = Dot("WrongMarkerRTL", f->transform(), {-410, 0});
    }
    m->currentPasswordResponseText =
        Line("currentPasswordResponseText", p, "", 30, {0, 350}, {880, 50}, Palette::error);
    // Each field's message sits under it, clear of the next caption.
    m->newPasswordResponseText =
        Line("newPasswordResponseText", p, "", 30, {0, 100}, {880, 50}, Palette::error);
    // This second line belongs to the confirmation field at -100, not to the new password's field,
    // whose message is the one above.
    m->newPasswordResponseText2 =
        Line("newPasswordResponseText2", p, "", 30, {0, -190}, {880, 50}, Palette::error);
    Button* save = Action("SaveNewPasswordButton", p, "\u2713", Palette::brand, Color::white(),
                          Spot::At(kCentre, {0, -330}, {700, 130}));
    // The caption is aligned to a side in each direction; sized to its text it stays centred.
    LabelOf(save)->gameObject()->AddComponent<ContentSizeFitter>()->horizontalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    Named(m, "savePasswordText", LabelOf(save));
    Tap(save, OnMenu(m, [](GameSelectionMenu& menu) { menu.SaveNewPassword(); }));
    // The link sits in a node of its own, and the menu holds that node rather than the button.
    // Hiding it removes the link and its caption together.
    GameObject* byPhone =
        Node("mobileResetPasswordObj", p, Spot::At(kCentre, {0, -500}, {880, 160}));
    Button* phone =
        Link("ResetPasswordByNumberButton", byPhone->transform(), "\u260E", 40, Spot::Fill());
    Named(m, "mobilePasswordStatmentText", LabelOf(phone));
    Tap(phone, OnMenu(m, [](GameSelectionMenu& menu) { menu.ResetPasswordByNumber(); }));
    m->mobileResetPasswordObj = byPhone;
    m->changePasswordPanel = page;
}

}  // namespace

// Shared by the password, settings, all-games and game board pages. The call does not say which
// page it came from, so the menu must itself know what is open and where to return.
void BackButton(GameSelectionMenu* m, Transform* page) {
    Button* back = Link("BackButton", page, "", 80, Spot::At({0, 1}, {90, -90}, {140, 140}));
    ArrowOn(back, "ui/arrow_back", Palette::brand, 80);
    Tap(back, OnMenu(m, [](GameSelectionMenu& menu) { menu.Back_InDepth(); }));
}

// Builds the account page first and then the pages and pop-ups that cover it. Most account widgets
// exist once and are stored in both directions' fields, so the menu can write through either name.
// Siblings built later are drawn on top, which makes the order of the calls below matter.
void BuildProfilePages(GameSelectionMenu* m, Transform* root, APIsManager* api) {
    GameObject* profile = Hidden(Panel("profilePanel", root, Palette::page));
    m->profilePanel = profile;
    GameObject* account = Node("accountPanel", profile->transform());
    m->accountPanel = account;
    m->accoutPage = RectOf(account);
    // An empty node made with the same default spot as the account page. It keeps that page's
    // starting position for comparison, even if the page itself is moved.
    m->accountNormalPos = RectOf(Node("accountNormalPos", profile->transform()));
    Transform* a = account->transform();
    Named(m, "accoutButtonText",
          Line("AccountHeading", a, "", 58, {0, 820}, {900, 100}, Palette::brandDark));
    Image* avatar =
        Fill("userAvatarImageLTR", a, Color::white(), Spot::At(kCentre, {0, 640}, {240, 240}));
    avatar->sprite = AvatarPicture(0);
    auto* change = avatar->gameObject()->AddComponent<Button>();
    change->targetGraphic = avatar;
    Tap(change, OnMenu(m, [](GameSelectionMenu& menu) { menu.EditProfilePic(); }));
    // Four menu fields share one image, so setting the picture through one of them changes it for
    // the others. Until the menu sets another, the image shows built-in avatar 0.
    m->userAvatarImageLTR = m->userAvatarImageRTL = avatar;
    m->userProfilePicLTR = m->userProfilePicRTL = avatar;
    Image* flag =
        Fill("profileCountryImageLTR", a, Color::white(), Spot::At(kCentre, {180, 550}, {110, 74}));
    m->profileCountryImageLTR = m->profileCountryImageRTL = flag;
    // Name, age and e-mail with their captions; the dots mark what is missing.
    struct Row {
        const char* name;
        Ref<Text>* value;
        float y;
        // Picks the caption's field name and also decides on registration: rows 0 and 1 go to the
        // binder with their values, while the e-mail, row 2, keeps the left alignment given here.
        int caption;
    } rows[] = {{"nameText", &m->nameText, 430, 0},
                {"ageText", &m->ageText, 330, 1},
                {"emailText", &m->emailText, 230, 2}};
    for (const Row& r : rows) {
        const char* captions[] = {"nameWritingText", "ageWritingText", "emailWritingText"};
        Named(m, captions[r.caption],
              Line(std::string(r.name) + "Caption", a, "", 30, {-280, r.y}, {360, 60},
                   Palette::muted, TextAnchor::MiddleLeft));
        *r.value =
            Line(r.name, a, "", 44, {160, r.y}, {560, 80}, Palette::ink, TextAnchor::MiddleLeft);
        // The binder aligns the name and the age by direction (the answer writes them).
        if (r.caption < 2) Named(m, r.name, r.value->get());
    }
    // The heights repeat those of the age row (330) and the gender row (100). A row that is moved
    // must take its dot along.
    m->dotAge = m->rtlDotAge = Dot("dotAge", a, {-470, 330});
    m->dotGender = m->rtlDotGender = Dot("dotGender", a, {-470, 100});
    for (auto [name, toggle] :
         {std::pair{"maleToggle", &m->maleToggle}, std::pair{"femaleToggle", &m->femaleToggle}}) {
        // The first letter tells the two toggles apart and sets both the side and the caption
        // names: maleToggle goes to x -200, femaleToggle to x 200.
        const bool male = name[0] == 'm';
        Toggle* t = Check(name, a, Spot::At(kCentre, {male ? -200.0f : 200.0f, 100}, {340, 90}));
        NamedBoth(m, male ? "maleGenderText_RTL" : "femaleGenderText_RTL",
                  male ? "maleGenderText" : "femaleGenderText", CheckLabel(t));
        t->onValueChanged.AddListener(
            OnMenuValue(m, [](GameSelectionMenu& menu) { menu.GenderToggle(); }));
        *toggle = t;
    }
    // These copies must follow the loop, since the loop is what fills the left-to-right fields.
    // Made earlier, they would copy whatever the fields held before.
    m->maleToggleRTL = m->maleToggle;
    m->femaleToggleRTL = m->femaleToggle;
    m->genderSelected = Node("genderSelected", a, Spot::At(kCentre, {0, 100}, {10, 10}));
    // The three notices share one spot and size, so only one can be read at a time. The menu
    // should hide one before showing another.
    m->incompleteProfileObj = Notice("incompleteProfileObj", a, Palette::error, {0, 0});
    m->completeProfileObj = Notice("completeProfileObj", a, Color{0.2f, 0.66f, 0.42f, 1}, {0, 0});
    m->newPasswordResponseObj =
        Notice("newPasswordResponseObj", a, Color{0.2f, 0.66f, 0.42f, 1}, {0, 0});
    // The true makes the search include inactive objects. Both boxes were hidden when built, and
    // without it their texts would not be found.
    Named(m, "inCompleteProfileTxt", m->incompleteProfileObj->GetComponentInChildren<Text>(true));
    Named(m, "completeProfileTxt", m->completeProfileObj->GetComponentInChildren<Text>(true));
    // The buttons: edit, password, language, settings, log-out.
    Button* edit = Action("EditAccountButton", a, "\u270E", Palette::brand, Color::white(),
                          Spot::At(kCentre, {-220, -130}, {420, 110}), 40);
    NamedBoth(m, "editBtnText_RTL", "editBtnText", LabelOf(edit));
    Tap(edit, OnMenu(m, [](GameSelectionMenu& menu) { menu.EditAccountButton(); }));
    m->editButton = m->rtlEditButton = edit->gameObject();
    Button* password = Action("ChangePasswordButton", a, "\u26BF", Palette::brandLight,
                              Palette::brandDark, Spot::At(kCentre, {220, -130}, {420, 110}), 34);
    Named(m, "changePasswordBtnText", LabelOf(password));
    Tap(password, OnMenu(m, [](GameSelectionMenu& menu) { menu.ChangePassword(); }));
    Button* language = Action("LanguageSelectionButton", a, "\u0639 / A", Palette::brandLight,
                              Palette::brandDark, Spot::At(kCentre, {0, -270}, {860, 110}), 40);
    Named(m, "languageButtonText", LabelOf(language));
    Tap(language, OnMenu(m, [](GameSelectionMenu& menu) { menu.LanguageSelection(); }));
    Button* settings = Action("SettingsButton", a, "\u2699", Palette::brandLight,
                              Palette::brandDark, Spot::At(kCentre, {0, -400}, {860, 110}), 40);
    Named(m, "settingsButtonText", LabelOf(settings));
    Tap(settings, OnMenu(m, [](GameSelectionMenu& menu) { menu.SettingsButton(); }));

    // The editor is the last child added to the account page, so it is drawn over the rows it
    // covers. The chooser, password and settings pages are siblings of the account page and come
    // after it for the same reason.
    BuildEditor(m, a);
    BuildAvatarChooser(m, profile->transform());
    BuildPasswordPage(m, profile->transform());
    BuildSettingsPage(m, profile->transform());

    // Built after the settings page because the button that opens it is on that page. As a later
    // sibling the question is drawn over the settings instead of behind them.
    GameObject* logOut = Hidden(Panel("logOutPanel", profile->transform(), Color{0, 0, 0, 0.55f}));
    Fill("LogOutBox", logOut->transform(), Color::white(), Spot::At(kCentre, {0, 0}, {900, 500}));
    Named(m, "logoutstatement1",
          Line("LogOutQuestion", logOut->transform(), "", 46, {0, 150}, {820, 90}, Palette::ink));
    Named(m, "logoutstatement2",
          Line("LogOutQuestion2", logOut->transform(), "", 34, {0, 60}, {820, 80}, Palette::muted));
    Button* yes = Action("LogOutYesButton", logOut->transform(), "\u2713", Palette::brand,
                         Color::white(), Spot::At(kCentre, {-210, -100}, {360, 130}));
    Named(m, "yesLogoutText", LabelOf(yes));
    Tap(yes, OnMenu(m, [](GameSelectionMenu& menu) { menu.LogOut(); }));
    // Declining only hides this panel and needs nothing from the menu, so the listener holds the
    // panel alone. Confirming goes through the menu's LogOut.
    Ref<GameObject> logOutRef(logOut);
    Button* no = Action("LogOutNoButton", logOut->transform(), "\u2715", Color::white(),
                        Palette::brand, Spot::At(kCentre, {210, -100}, {360, 130}));
    Named(m, "noLogoutText", LabelOf(no));
    Tap(no, [logOutRef] {
        if (GameObject* p = logOutRef.get()) p->SetActive(false);
    });
    m->logOutPanel = logOut;
    m->sharePanel = Hidden(Panel("sharePanel", profile->transform(), Color{0, 0, 0, 0.55f}));
    (void)api;
}

// Builds two sets of switches, one page per direction, under a heading, links and log-out button
// that both directions share. Each setting therefore has two toggles in two menu fields, and code
// that shows a stored value must reach the one on the visible page.
void BuildSettingsPage(GameSelectionMenu* m, Transform* profile) {
    GameObject* settings = Hidden(Panel("settingsPanel", profile, Palette::page));
    m->settingsPanel = settings;
    Transform* s = settings->transform();
    BackButton(m, s);
    Named(m, "settingsHeadingText",
          Line("SettingsHeading", s, "", 58, {0, 820}, {900, 100}, Palette::brandDark));
    struct Switch {
        const char* name;
        const char* field;  // the caption's field name, left to right
        Ref<Toggle>* ltr;
        Ref<Toggle>* rtl;
        // Chooses the menu call in the listener's switch below. It is not used for the position,
        // which comes from the row's place in the table.
        int kind;  // 0 sound, 1 tutorials, 2.. the four notifications
    } switches[] = {
        {"soundToggle", "soundSettingsText", &m->soundToggle, &m->rtlSoundToggle, 0},
        {"tutorialToggle", "tutorialSettingsText", &m->tutorialToggle, &m->rtlTutorialToggle, 1},
        {"dailyTrainingToggle", "dailyNotificationText", &m->dailyTrainingToggle,
         &m->rtlDailyTrainingToggle, 2},
        {"gameVersionToggle", "newGameVerText", &m->gameVersionToggle, &m->rtlGameVersionToggle, 3},
        {"appVersionToggle", "newAppVerText", &m->appVersionToggle, &m->rtlAppVersionToggle, 4},
        {"newGameToggle", "newGameText", &m->newGameToggle, &m->rtlNewGameToggle, 5},
    };
    for (const bool rtl : {false, true}) {
        GameObject* page = Node(rtl ? "rtlSettingsPage" : "ltrSettingsPage", s);
        (rtl ? m->rtlSettingsPage : m->ltrSettingsPage) = page;
        // The count must match the table. Rows go down by 120 from 640, so the sixth is at 640 -
        // 600 = 40, and one more would stand at -80, close above the first link at -180.
        for (size_t i = 0; i < 6; ++i) {
            const Switch& w = switches[i];
            const float y = 640.0f - 120.0f * float(i);
            std::string field = w.field;
            // The right-to-left key is made from the left-to-right one: soundSettingsText becomes
            // rtlSoundSettingsText. The binder finds labels by these exact strings, so renaming a
            // field in the table changes both keys.
            if (rtl) field = "rtl" + std::string(1, char(std::toupper(field[0]))) + field.substr(1);
            Named(m, field,
                  Line(std::string(rtl ? "rtl_" : "") + w.name + "Text", page->transform(), "", 38,
                       {rtl ? 80.0f : -80.0f, y}, {760, 90}, Palette::ink,
                       rtl ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft));
            std::string name = w.name;
            if (rtl) name = "rtl" + std::string(1, char(std::toupper(name[0]))) + name.substr(1);
            // The toggle stands opposite its text: at 420 with the text from -460 to 300 left to
            // right, and mirrored to -420 for right to left.
            Toggle* t = Check(name, page->transform(),
                              Spot::At(kCentre, {rtl ? -420.0f : 420.0f, y}, {100, 90}));
            Toggle* self = t;
            // The kind and the toggle's Ref are copied into the listener because the table is
            // local and is gone by the time a switch is tapped.
            const int kind = w.kind;
            Ref<Toggle> ref(self);
            t->onValueChanged.AddListener(OnMenuValue(m, [kind, ref](GameSelectionMenu& menu) {
                switch (kind) {
                    case 0:
                        menu.SetKivoSound();
                        break;
                    case 1:
                        menu.SetKivoTutorialStatus();
                        break;
                    case 2:
                        menu.NotificationDailyTraining(ref.get());
                        break;
                    case 3:
                        menu.NotificationGameVr(ref.get());
                        break;
                    case 4:
                        menu.NotificationAppVr(ref.get());
                        break;
                    // Kind 5 arrives here, and so would a new kind without a case of its own. Give
                    // a new row its case, or it will act as the new-game notification.
                    default:
                        menu.NotificationNewGame(ref.get());
                        break;
                }
            }));
            *(rtl ? w.rtl : w.ltr) = t;
        }
        // The left-to-right page is the one showing at first. For the other direction the menu has
        // to swap the two.
        page->SetActive(!rtl);
    }
    // The trailing underscore matters: a local type called Link would hide the kit's Link
    // function, which this function calls further down for the close buttons.
    struct Link_ {
        const char* name;
        const char* glyph;
        float y;
        int which;
    } links[] = {{"FAQsButton", "?", -180, 0},
                 {"PrivacyPolicyButton", "\u00A7", -320, 1},
                 {"TermsConditionButton", "\u2696", -460, 2}};
    for (const Link_& l : links) {
        Button* b = Action(l.name, s, l.glyph, Palette::brandLight, Palette::brandDark,
                           Spot::At(kCentre, {0, l.y}, {860, 120}), 40);
        const int which = l.which;
        const char* fields[] = {"fAQText", "privacyPolicyText", "termsText"};
        const char* rtlFields[] = {"rtlFAQText", "rtlPrivacyPolicyText", "rtlTermsText"};
        // Unlike the switches, each link is one button for both directions, so its caption is
        // registered under both names.
        NamedBoth(m, rtlFields[which], fields[which], LabelOf(b));
        Tap(b, OnMenu(m, [which](GameSelectionMenu& menu) {
                if (which == 0)
                    menu.FAQsButton();
                else if (which == 1)
                    menu.PrivacyPolicyButton();
                else
                    menu.TermsConditionButton();
            }));
    }
    Button* logOutButton = Action("LogOutButton", s, "\u23FB", Palette::error, Color::white(),
                                  Spot::At(kCentre, {0, -620}, {860, 120}), 40);
    NamedBoth(m, "logoutButtoText_RTL", "logoutButtoText", LabelOf(logOutButton));
    // The panel is looked up when the button is tapped, not now. BuildProfilePages creates the
    // log-out panel only after this function returns, so a pointer taken here would not be the new
    // panel.
    Tap(logOutButton,
        OnMenu(m, [](GameSelectionMenu& menu) { menu.panelActiveButton(menu.logOutPanel.get()); }));
    // The questions pages, one per direction.
    for (const bool rtl : {false, true}) {
        // These pages are added last under the settings page and so cover its switches and
        // buttons. Their close button hides just the page, without the menu's back step.
        GameObject* page = Hidden(Panel(rtl ? "rtlFAQs" : "ltrFAQs", s, Palette::page));
        (rtl ? m->rtlFAQs : m->ltrFAQs) = page;
        Ref<GameObject> pageRef(page);
        Tap(Link("FAQsCloseButton", page->transform(), "\u2715", 64,
                 Spot::At({1, 1}, {-90, -90}, {130, 130})),
            [pageRef] {
                if (GameObject* p = pageRef.get()) p->SetActive(false);
            });
        // The content must hold ten questions. The tenth starts at -280 - 390 * 9 = -3790 and its
        // answer ends 360 lower, at -4150, which fits in 4200. More or longer entries need a
        // taller content.
        ScrollRect* scroll =
            ui::CreateScrollView(page->transform(), rtl ? "rtlFAQScroll" : "FAQScroll",
                                 {1000, 1650}, {0, -40}, {1000, 4200});
        scroll->horizontal = false;
        Transform* c = scroll->content->transform();
        const TextAnchor side = rtl ? TextAnchor::UpperRight : TextAnchor::UpperLeft;
        const std::string prefix = rtl ? "rtl_" : "";
        Text* intro = Label(prefix + "faq_text", c, "", 34, Palette::brandDark, side,
                            Spot::At({0.5f, 1}, {0, -130}, {940, 240}));
        (rtl ? m->rtl_faq_text : m->faq_text) = intro;
        auto& questions = rtl ? m->rtl_question : m->question;
        auto& answers = rtl ? m->rtl_answer : m->answer;
        // Both lists get ten empty slots before the loop fills them, and a repeated build replaces
        // the old entries. Slot i holds the object numbered i + 1, so question_1 is at index 0.
        questions.assign(10, Ref<Text>());
        answers.assign(10, Ref<Text>());
        for (int i = 0; i < 10; ++i) {
            // A block takes 360 from its top: 120 for the question and 240 for the answer. The
            // step of 390 leaves 30 before the next question.
            const float top = -280.0f - 390.0f * float(i);
            Text* q = Label(prefix + "question_" + std::to_string(i + 1), c, "", 34, Palette::brand,
                            side, Spot::At({0.5f, 1}, {0, top - 60}, {940, 120}));
            q->fontStyle = FontStyle::Bold;
            Text* ans = Label(prefix + "answer_" + std::to_string(i + 1), c, "", 30, Palette::ink,
                              side, Spot::At({0.5f, 1}, {0, top - 240}, {940, 240}));
            questions[size_t(i)] = q;
            answers[size_t(i)] = ans;
        }
    }
}

// Builds the list of games and the board for one game, both hidden. A tap on a tile's icon passes
// the tile to the menu's SldGameStat, and the board's play button calls StatPlayNow without an
// argument, so the menu must remember which game was chosen.
void BuildStatisticsPages(GameSelectionMenu* m, Transform* root) {
    // The all-games page: one tile per game, once per direction.
    GameObject* all = Hidden(Panel("allGamesStatOption", root, Palette::page));
    m->allGamesStatOption = all;
    BackButton(m, all->transform());
    Named(m, "allgamesStatText",
          Line("AllGamesHeadingText", all->transform(), "", 54, {0, 820}, {860, 100},
               Palette::brandDark));
    for (const bool rtl : {false, true}) {
        ScrollRect* scroll = ui::CreateScrollView(
            all->transform(), rtl ? "userStatsGameParentRTL" : "userStatsGameParentLTR",
            {1000, 1450}, {0, -60}, {1000, 2900});
        scroll->horizontal = false;
        Transform* grid = scroll->content->transform();
        auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
        layout->cellSize = {300, 420};
        layout->spacing = {20, 20};
        layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        layout->constraintCount = 3;
        // Right to left the first game stands in the upper right corner and the next ones follow
        // to its left. Only the starting corner differs between the two grids.
        layout->startCorner =
            rtl ? GridLayoutGroup::Corner::UpperRight : GridLayoutGroup::Corner::UpperLeft;
        layout->childAlignment = TextAnchor::UpperCenter;
        for (int id = 1; id <= 19; ++id) {
            // An id the catalogue does not know still gets its tile, with an empty name, so the
            // tiles keep their order and numbering.
            const GameCatalogEntry* entry = FindGameEntry(id);
            GameObject* tile =
                Node((rtl ? "rtlStatGameTile" : "StatGameTile") + std::to_string(id), grid);
            // Child 0 the name, child 1 the description (the binder finds them there).
            Text* name =
                Label("GameName", tile->transform(), entry ? entry->name : "", 28, Palette::ink,
                      TextAnchor::MiddleCenter, Spot::At({0.5f, 0}, {0, 150}, {290, 70}));
            ShrinkToFit(name, 16);
            Text* description =
                Label("GameDescription", tile->transform(), "", 20, Palette::muted,
                      TextAnchor::UpperCenter, Spot::At({0.5f, 0}, {0, 60}, {290, 110}));
            ShrinkToFit(description, 12);
            // The icon is made third so that the name and description stay children 0 and 1.
            // Create anything new after these two labels.
            Image* icon =
                Fill((rtl ? "rtlStatGameIcon" : "StatGameIcon") + std::to_string(id),
                     tile->transform(), Color::white(), Spot::At({0.5f, 1}, {0, -100}, {180, 180}));
            // The menu's icons must be loaded before this runs, as they are read once here. Ids
            // start at 1 and the list at 0, so id 3 takes entry 2. An id beyond the list leaves
            // its icon a plain white square.
            if (size_t(id) <= m->gameIconsSprite.size())
                icon->sprite = m->gameIconsSprite[size_t(id - 1)];
            auto* pick = icon->gameObject()->AddComponent<Button>();
            pick->targetGraphic = icon;
            // The button is on the icon, but the menu is given the whole tile, from which it can
            // reach the name and description as well.
            Ref<Transform> tileRef(tile->transform());
            Tap(pick,
                OnMenu(m, [tileRef](GameSelectionMenu& menu) { menu.SldGameStat(tileRef.get()); }));
        }
        (rtl ? m->userStatsGameParentRTL : m->userStatsGameParentLTR) = scroll->transform();
        // The menu's parent field holds the scroll view, not the content with the tiles. Switching
        // it therefore hides the whole list, but code looking for tiles must go down to the
        // content.
        scroll->gameObject()->SetActive(!rtl);
    }

    // The selected game's board.
    GameObject* board = Hidden(Panel("sltdGameStat", root, Palette::page));
    m->sltdGameStat = board;
    Transform* b = board->transform();
    BackButton(m, b);
    m->gameIconImage =
        Fill("gameIconImage", b, Color::white(), Spot::At(kCentre, {-330, 720}, {220, 220}));
    m->gameNameState = Line("gameNameState", b, "", 52, {130, 720}, {640, 110}, Palette::brandDark,
                            TextAnchor::MiddleLeft);
    struct Total {
        const char* label;
        const char* value;
        Ref<Text>* labelRef;
        Ref<Text>* valueRef;
        float x;
    } totals[] = {
        {"totalPlayLabel", "totalGameplaysText", &m->totalPlayLabel, &m->totalGameplaysText, -330},
        {"totalTimeLabel", "totalTimeSpentText", &m->totalTimeLabel, &m->totalTimeSpentText, 0},
        {"totalCustomLabel", "statNameText", &m->totalCustomLabel, &m->statNameText, 330}};
    // The cards are 310 wide and 330 apart, which leaves 20 between them. Value and label are
    // placed relative to their card and start empty.
    for (const Total& t : totals) {
        Image* card = Fill(std::string(t.value) + "Card", b, Palette::brandLight,
                           Spot::At(kCentre, {t.x, 470}, {310, 240}));
        *t.valueRef =
            Line(t.value, card->transform(), "", 56, {0, 40}, {290, 90}, Palette::brandDark);
        *t.labelRef =
            Line(t.label, card->transform(), "", 26, {0, -60}, {290, 100}, Palette::muted);
    }
    // The score table, the no-statistics note and the skeleton overlap on the board and all start
    // hidden. The menu decides which of them is seen.
    GameObject* scores = Hidden(Node("scorePanel", b, Spot::At(kCentre, {0, -200}, {1000, 1000})));
    m->scorePanel = scores;
    Transform* s = scores->transform();
    m->topScoreLabel = Line("topScoreLabel", s, "", 38, {-250, 450}, {460, 70}, Palette::brand,
                            TextAnchor::UpperLeft);
    m->customListLabel = Line("customListLabel", s, "", 38, {250, 450}, {460, 70}, Palette::brand,
                              TextAnchor::UpperRight);
    // The bar has the size of a table row, 980 by 74, and starts at the first row's height of 340.
    // The empty nodes under topScorePosParent mark the same place for each of the ten rows.
    Image* highlight =
        Fill("scoreBGPanel", s, Palette::brandLight, Spot::At(kCentre, {0, 340}, {980, 74}));
    highlight->raycastTarget = false;
    m->scoreBGPanel = RectOf(highlight);
    struct Column {
        const char* name;
        Ref<Transform>* parent;
        float x, width;
    } columns[] = {{"countingParent", &m->countingParent, -430, 100},
                   {"topScoreTextParent", &m->topScoreTextParent, -200, 300},
                   {"datesTextParent", &m->datesTextParent, 100, 300},
                   {"topStatTextParent", &m->topStatTextParent, 380, 200},
                   {"topScorePosParent", &m->topScorePosParent, 0, 980}};
    for (const Column& col : columns) {
        // The holders share one centre and size, so row i has the same height in each column: row
        // 0 at 340 and row 9 at 340 - 720 = -380. An offset on one holder would break the lines of
        // the table.
        GameObject* holder = Node(col.name, s, Spot::At(kCentre, {0, 0}, {1000, 1000}));
        const bool positions = std::string(col.name) == "topScorePosParent";
        for (int i = 0; i < 10; ++i) {
            const float y = 340.0f - 80.0f * float(i);
            // This column holds bare nodes with no text. Code that goes through its children must
            // not expect a Text on them, as it can in the other four.
            if (positions) {
                Node("Row" + std::to_string(i), holder->transform(),
                     Spot::At(kCentre, {0, y}, {980, 74}));
            } else {
                Line("Row" + std::to_string(i), holder->transform(), "", 32, {col.x, y},
                     {col.width, 70}, Palette::ink);
            }
        }
        *col.parent = holder->transform();
    }
    // The first sibling is drawn first, so the bar stays behind the headings and the row texts
    // instead of covering them.
    highlight->transform()->SetAsFirstSibling();
    m->noStatPanel = Hidden(Node("noStatPanel", b, Spot::At(kCentre, {0, -100}, {940, 300})));
    Named(m, "playNowDescrpText",
          Line("NoStatText", m->noStatPanel->transform(), "", 40, {0, 0}, {900, 260},
               Palette::muted));
    GameObject* skeleton =
        Hidden(Node("statSkeletonPanel", b, Spot::At(kCentre, {0, 100}, {1000, 1400})));
    Fill("SkeletonPicture", skeleton->transform(), Color{1, 1, 1, 0.9f}, Spot::Fill());
    m->statSkeletonPanel = skeleton;
    // This picture is only stored for the menu; the skeleton panel above is filled with plain
    // white at 0.9 opacity and does not use it.
    m->gameStatSkelton = Sprites::Generate(
        {SpriteShape::RoundedRect, Palette::brandLight, "\u2026", Palette::muted, 300, 400});
    Button* play = Action("StatPlayNowButton", b, "\u25B6", Palette::accent, Color::white(),
                          Spot::At({0.5f, 0}, {0, 300}, {760, 130}), 44);
    Named(m, "playNowButtonText", LabelOf(play));
    Tap(play, OnMenu(m, [](GameSelectionMenu& menu) { menu.StatPlayNow(); }));
}

}  // namespace kq::legacy
