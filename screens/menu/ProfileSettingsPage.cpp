// The profile settings page: the avatar, the e-mail, five expandable fields, the save button, the
// password page and the status bar.
#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"
#include "screens/menu/MenuPageKit.h"
#include "screens/menu/MenuPages.h"
#include "screens/menu/ProfileRules.h"
#include "screens/menu/ProfileSettingsHandler.h"
#include "services/GlobalScript.h"
#include "services/ui/UiKit.h"

namespace kq {

using namespace kit;
using menu::Glyph;
using menu::Reading;

namespace {

// Widgets of the kit laid out left to right, mirrored for right-to-left reading when shown.
template <class T>
T* Mirrored(T* widget) {
    // The widget's type depends on T, so the template keyword is needed for the compiler to read
    // AddComponent<...> as a template call. The same widget is returned, which lets calls be
    // wrapped around its creation.
    widget->gameObject()->template AddComponent<DirectionMirror>();
    return widget;
}

// What one expandable field hands back to the builder. The data part is copied into the handler
// for the animation, while the pointers serve only to wire up the widgets during building.
struct Field {
    ProfileSettingsHandler::FieldData data;
    Button* header;
    Text* label;
    Text* value;
    Transform* body;
};

// An expandable field: a header (label and value) of the closed height, and its entries below.
Field Expandable(const std::string& name, Transform* parent, float openHeight) {
    Field f;
    // The card starts at the closed height, which agrees with the handler's selectedField of -1.
    // OpenField later animates this rect, stored below as content.
    Image* card = Fill("ProfileField_" + name, parent, Palette::card,
                       Spot::Centre({}, {1020, menu::kClosedFieldHeight}));
    Sized(card->gameObject(), 1020, menu::kClosedFieldHeight);
    f.data.name = name;
    f.data.content = RectOf(card->gameObject());
    f.data.heightTarget = openHeight;
    f.header = Action("FieldHeader", card->transform(), "", Palette::brandLight, Palette::ink,
                      Spot::Top(menu::kClosedFieldHeight));
    f.label = Caption("Label", f.header->transform(), "", 30, Palette::ink, TextAnchor::MiddleLeft,
                      Reading(Spot::At({0, 0.5f}, {230, 0}, {420, 50})));
    f.label->fontStyle = FontStyle::Bold;
    f.value = Caption("Value", f.header->transform(), "", 30, Palette::brandDark,
                      TextAnchor::MiddleRight, Reading(Spot::At({1, 0.5f}, {-290, 0}, {520, 50})));
    // The body hangs from the card's top edge, just under the header, and fills the rest of the
    // open height: for 190 it is 190 - 50 = 140 high. The plain 50 is the closed height and has to
    // change together with kClosedFieldHeight.
    GameObject* body =
        Node("Data", card->transform(),
             {{0, 1}, {1, 1}, {0, -menu::kClosedFieldHeight}, {0, openHeight - 50}, {0.5f, 1}});
    f.data.data = body;
    f.body = body->transform();
    // Hidden until the opening tween completes, since the body has its full height from the start
    // and would reach below the closed card.
    body->SetActive(false);
    return f;
}

InputField* Entry(const std::string& name, Transform* parent, bool password = false,
                  float y = -70) {
    // y is measured from the parent's top edge. The default of -70 is the middle of the 140 high
    // body of a field that opens to 190, and the password page passes its own rows.
    return Mirrored(Input(name, parent, password, Spot::At({0.5f, 1}, {0, y}, {900, 100})));
}

}  // namespace

// Builds the widget tree, stores the widgets in the handler's references and connects taps and
// typing to its methods. No profile value is read here: captions stay empty until SetAllText runs,
// and values until Setdata is called on the returned handler.
ProfileSettingsHandler* BuildProfileSettingsPage(Transform* body) {
    GameObject* page = Node("ProfileSettingsPage", body);
    auto* h = page->AddComponent<ProfileSettingsHandler>();
    // Listeners capture this Ref instead of the bare pointer and test it before each call.
    Ref<ProfileSettingsHandler> self(h);
    Transform* content = menu::ScrollPage("ProfileSettingsScroll", page->transform(), 16);

    // The avatar and its change button.
    GameObject* avatar = Node("AvatarBlock", content, Spot::Centre({}, {1020, 330}));
    Sized(avatar, 1020, 330);
    Image* ring = Fill("AvatarRing", avatar->transform(), Palette::brand,
                       Spot::At({0.5f, 1}, {0, -120}, {236, 236}));
    ring->sprite = Glyph("", Color::white(), SpriteShape::Circle, 128);
    // The 220 picture centred in the 236 ring leaves a visible rim of 8 on each side.
    Image* picture =
        Fill("ProfileAvatar", ring->transform(), Palette::brandLight, Spot::Centre({}, {220, 220}));
    // The question mark stays until Setdata finds a stored avatar or an upload succeeds.
    picture->sprite = Glyph("?", Palette::brandLight, SpriteShape::Circle, 128, Palette::brand);
    h->playerAvtar = picture;
    h->avtarLoader = Caption("AvatarLoader", picture->transform(), "...", 60, Palette::brand,
                             TextAnchor::MiddleCenter, Spot::Fill())
                         ->gameObject();
    // SelectGalaryAvatar switches the loader on for the upload, and AvatarAnswer switches it off.
    h->avtarLoader->SetActive(false);
    Button* change = Link("ChangeAvatarButton", avatar->transform(), "", 34,
                          Spot::At({0.5f, 0}, {0, 40}, {600, 70}));
    h->changeAvtar_Text = LabelOf(change);
    Bind(change, h, &ProfileSettingsHandler::SelectGalaryAvatar);

    // The e-mail, shown only.
    Image* email = Fill("ProfileEmail", content, Palette::card, Spot::Centre({}, {1020, 90}));
    Sized(email->gameObject(), 1020, 90);
    h->emailLable_Text =
        Caption("Label", email->transform(), "", 30, Palette::ink, TextAnchor::MiddleLeft,
                Reading(Spot::At({0, 0.5f}, {230, 0}, {420, 60})));
    h->emailLable_Text->fontStyle = FontStyle::Bold;
    h->email_Text =
        Caption("Value", email->transform(), "", 30, Palette::muted, TextAnchor::MiddleRight,
                Reading(Spot::At({1, 0.5f}, {-290, 0}, {560, 60})));

    Field name = Expandable("Name", content, 190);
    h->nameLable_Text = name.label, h->playerName_Text = name.value;
    h->playerName_InputField = Entry("NameInput", name.body);
    Field age = Expandable("Age", content, 190);
    h->ageLable_Text = age.label, h->age_Text = age.value;
    h->age_InputField = Entry("AgeInput", age.body);
    // Limits the number of characters only; the text is sent as typed.
    h->age_InputField->characterLimit = 3;
    // Opens to 170, which leaves a body of 120, and the two boxes sit at its middle, 60 below the
    // top.
    Field gender = Expandable("Gender", content, 170);
    h->genderLable_Text = gender.label;
    auto* group = gender.body->gameObject()->AddComponent<ToggleGroup>();
    // Both boxes must be able to be off, because a profile may have no gender stored. The group
    // still keeps them from being on together.
    group->allowSwitchOff = true;
    h->male_Toggle = Mirrored(
        Check("MaleToggle", gender.body, Reading(Spot::At({0, 1}, {280, -60}, {420, 90}))));
    h->female_Toggle = Mirrored(
        Check("FemaleToggle", gender.body, Reading(Spot::At({1, 1}, {-280, -60}, {420, 90}))));
    h->male_Toggle->set_group(group);
    h->female_Toggle->set_group(group);
    h->maleLabel_Text = CheckLabel(h->male_Toggle.get());
    h->feMaleLabel_Text = CheckLabel(h->female_Toggle.get());
    Field country = Expandable("Country", content, 190);
    h->countryLable_Text = country.label;
    // Left without options here. Setdata fills it once the country list is available.
    h->countryDropDown = menu::MenuDropdown("ProfileCountryDropDown", country.body,
                                            Spot::At({0.5f, 1}, {0, -70}, {900, 100}));
    Field phone = Expandable("Phone", content, 190);
    h->phoneNumberLable_Text = phone.label, h->phoneNumer_Text = phone.value;
    h->number_InputField = Entry("NumberInput", phone.body);
    h->number_InputField->characterLimit = 40;
    // The position in this array is the field's number: name 0, age 1, gender 2, country 3, phone
    // 4. The same number indexes fieldDatas and is passed to ClickToField, so pushing the data and
    // adding the listener belong in one loop.
    Field* fields[] = {&name, &age, &gender, &country, &phone};
    for (int i = 0; i < 5; ++i) {
        h->fieldDatas.push_back(fields[i]->data);
        // i is captured by value, since the loop variable is gone by the time a header is tapped.
        fields[i]->header->onClick.AddListener([self, i] {
            if (self.get()) self->ClickToField(i);
        });
    }
    // Entries show in the fields' values as they are typed.
    h->playerName_InputField->onValueChanged.AddListener([self](const std::string&) {
        if (self.get()) self->ChangeName();
    });
    h->age_InputField->onValueChanged.AddListener([self](const std::string&) {
        if (self.get()) self->ChangeAge();
    });
    h->number_InputField->onValueChanged.AddListener([self](const std::string&) {
        if (self.get()) self->ChangeNumber();
    });
    // The list holds copies of the references, but each copy leads to the same toggle, so the
    // listeners land on the real boxes. The new state passed to them is ignored because SetGender
    // reads both boxes itself.
    for (const Ref<Toggle>& t : {h->male_Toggle, h->female_Toggle})
        t->onValueChanged.AddListener([self](bool) {
            if (self.get()) self->SetGender();
        });

    Button* save = Action("SaveChangesButton", content, "", Palette::accent, Color::white(),
                          Spot::Centre({}, {800, 120}), 42);
    Sized(save->gameObject(), 800, 120);
    h->saveChanges_Text = LabelOf(save);
    Bind(save, h, &ProfileSettingsHandler::SaveChanges);
    Button* password = Action("ChangePasswordButton", content, "", Palette::brandLight,
                              Palette::brand, Spot::Centre({}, {800, 110}), 38);
    Sized(password->gameObject(), 800, 110);
    h->passwordLable_Text = LabelOf(password);
    Bind(password, h, &ProfileSettingsHandler::ChangePassword);

    // The password page over the settings.
    Image* pass = Fill("ChangePasswordPage", page->transform(), Palette::page);
    h->ChangePassword_Page = pass->gameObject();
    Transform* p = pass->transform();
    // The four arrays that follow share one index: 0 current, 1 new, 2 confirmation. They point at
    // the handler's members, so the loop below fills these directly. Reordering one array alone
    // would put a message under the wrong entry.
    const char* inputs[] = {"CurrentPasswordInput", "NewPasswordInput", "ConfirmPasswordInput"};
    Ref<InputField>* fieldsOut[] = {&h->currentPassword_InputField, &h->newPassword_InputField,
                                    &h->confirmPassword_InputField};
    Ref<Text>* errors[] = {&h->currentPasswordError_Text, &h->newPassError_Text,
                           &h->confirmPassError_Text};
    Ref<Text>* captions[] = {&h->currentPasswordCaption_Text, &h->newPasswordCaption_Text,
                             &h->confirmPasswordCaption_Text};
    h->passwordTitle_Text =
        Caption("ChangePasswordTitle", p, "", 44, Palette::ink, TextAnchor::MiddleLeft,
                Reading(Spot::At({0, 1}, {500, -70}, {820, 80})));
    for (int i = 0; i < 3; ++i) {
        // Rows lie at -250, -480 and -710. Each caption sits 82 above its row's y and each error
        // 85 below it, so the first row has them at -168 and -335. The save button at -950 comes
        // under the last error at -795.
        const float y = -250 - float(i) * 230;
        *captions[i] =
            Caption(std::string(inputs[i]) + "Caption", p, "", 32, Palette::ink,
                    TextAnchor::MiddleLeft, Reading(Spot::At({0, 1}, {540, y + 82}, {900, 50})));
        InputField* field = Entry(inputs[i], p, true, y);
        *fieldsOut[i] = field;
        // Each eye keeps a reference to its own input, so revealing one password leaves the other
        // two hidden.
        Ref<InputField> ref(field);
        Button* eye = Action("Eye", field->transform(), "", Color::clear(), Palette::brand,
                             Spot::At({1, 0.5f}, {-50, 0}, {80, 80}));
        Image* icon = Fill("Icon", eye->transform(), Palette::brand, Spot::Fill());
        icon->sprite = Glyph("\u25C9", Color::white(), SpriteShape::Circle, 80, Palette::brand);
        // The icon covers the whole button, so it must not take the taps meant for the button.
        icon->raycastTarget = false;
        eye->onClick.AddListener([self, ref] {
            if (!self.get() || !ref.get()) return;
            // The field's own content type is the state, so no separate flag can get out of step
            // with it.
            if (ref->contentType() == InputField::ContentType::Password)
                self->ShowPassword(ref.get());
            else
                self->HidePassword(ref.get());
        });
        *errors[i] =
            Caption(std::string(inputs[i]) + "Error", p, "", 28, Palette::error,
                    TextAnchor::MiddleLeft, Reading(Spot::At({0, 1}, {540, y - 85}, {900, 50})));
    }
    Button* savePassword = Action("SavePasswordButton", p, "", Palette::accent, Color::white(),
                                  Spot::At({0.5f, 1}, {0, -950}, {800, 120}), 42);
    h->save_Text = LabelOf(savePassword);
    Bind(savePassword, h, &ProfileSettingsHandler::SavePassword);
    Button* closePassword =
        Link("ClosePasswordButton", p, "X", 44, Reading(Spot::At({1, 1}, {-70, -30}, {90, 80})));
    Bind(closePassword, h, &ProfileSettingsHandler::ClosePasswordPage);
    // Hidden only after everything in it is built and wired. ChangePassword shows it, and
    // ClosePasswordPage hides it again.
    pass->gameObject()->SetActive(false);

    // The status bar, over the top of the page for two seconds.
    Image* bar = Fill("ProfileStatusBar", page->transform(), Color::white(),
                      Spot::At({0.5f, 1}, {0, -60}, {960, 96}));
    h->ProfileEdit_StatusBar = bar->gameObject();
    // SetProfileStatusBar looks this child up by the name "text" and the tick by "right_icon".
    // Renaming either here makes the lookup fail, and that part is then no longer updated.
    Caption("text", bar->transform(), "", 34, Color::white(), TextAnchor::MiddleCenter,
            Spot::Centre({}, {760, 80}))
        ->fontStyle = FontStyle::Bold;
    Image* tick = Fill("right_icon", bar->transform(), Color::white(),
                       Reading(Spot::At({1, 0.5f}, {-60, 0}, {64, 64})));
    tick->sprite = Sprites::Load("menu/domain_tick_on");
    // SetProfileStatusBar shows the bar when there is a state to report.
    bar->gameObject()->SetActive(false);
    return h;
}

}  // namespace kq
