// The settings tab's page: the list of settings rows and its sub-pages (language, about, feedback,
// the legal pages), wired to SettingsHandler; the log-out and deletion pages come from
// AccountPages.cpp, the FAQ page from FaqPage.cpp.
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Layout.h"
#include "screens/menu/MenuPageKit.h"
#include "screens/menu/MenuPages.h"
#include "screens/menu/SettingsHandler.h"
#include "services/GlobalScript.h"
#include "services/ui/CommanResources.h"
#include "services/ui/LanguageSelectionBtn.h"
#include "services/ui/LegalPages.h"
#include "services/ui/UiKit.h"

namespace kq {

using namespace kit;
using menu::Glyph;
using menu::Reading;

namespace {

// The pages area between the header and the bottom bar.
constexpr float kPageHeight = 1440;
// Rows and headings small enough for the whole list to fit the tab.
constexpr float kRowHeight = 90;
// The list holds four headings and eleven rows, counting the account row: 4 x 54 + 11 x 90 = 1206
// of the page's 1440, which leaves 234 for the gaps. Another row or a taller heading comes out of
// that remainder.
constexpr float kHeadingHeight = 54;

// Hands back the heading's text so that the caller can store it in the handler, which supplies the
// wording.
Text* Heading(const std::string& name, Transform* content) {
    return menu::Heading(name, content, 36, kHeadingHeight);
}

// What SettingRow gives back: the button for the caller to bind and the label to store in the
// handler. The pointers serve only while the page is being built; the handler keeps its own Refs.
struct Row {
    Button* button;
    Text* label;
};

// A settings row: an icon on the reading side, its label, and an arrow on the far side.
Row SettingRow(const std::string& name, Transform* parent, const std::string& glyph, Color tint,
               bool arrow = true, float width = 1020, const Spot* spot = nullptr) {
    // Without a spot the row is centred at its full size. The two account rows pass one because
    // they share a single parent. The spot is read during this call only, so a caller's local will
    // do.
    Button* row = Action(name, parent, "", Palette::card, Palette::ink,
                         spot ? *spot : Spot::Centre({}, {width, kRowHeight}));
    Sized(row->gameObject(), width, kRowHeight);
    // The button's built-in label is switched off because the row draws its own caption further
    // down, beside the icon.
    if (Text* unused = LabelOf(row)) unused->gameObject()->SetActive(false);
    // Centred 60 in from the edge and 70 wide, the icon covers 25 to 95; the label starts at 115,
    // which leaves a gap of 20.
    Image* icon = Fill("Icon", row->transform(), Color::white(),
                       Reading(Spot::At({0, 0.5f}, {60, 0}, {70, 70})));
    icon->sprite = Glyph(glyph, tint, SpriteShape::Circle, 96);
    icon->raycastTarget = false;
    // With an arrow a 1020 row gives its label 540, so it ends at 655 and leaves the far end for
    // the arrow and a value such as the selected language. Without one the label gets 870, or 350
    // in a 500 wide account row.
    const float labelWidth = arrow ? width - 480 : width - 150;
    Text* label =
        Caption("Label", row->transform(), "", 34, Palette::ink, TextAnchor::MiddleLeft,
                Reading(Spot::At({0, 0.5f}, {115 + labelWidth / 2, 0}, {labelWidth, 80})));
    ShrinkToFit(label, 24);
    label->raycastTarget = false;
    if (arrow) {
        Image* mark = Fill("Arrow", row->transform(), Palette::muted,
                           Reading(Spot::At({1, 0.5f}, {-50, 0}, {44, 44})));
        mark->sprite = Sprites::Load("ui/arrow_next", 44, 44);
        mark->preserveAspect = true;
        // Reading moves the arrow to the other side in a right-to-left language; the picture must
        // be flipped as well, or it would point back at the label.
        mark->mirrorInRightToLeft = true;
        mark->raycastTarget = false;
    }
    return {row, label};
}

// Keeps a switch's knob at the end of its track while on, at the start while off (a state set
// without notifying included).
class SwitchKnob : public Behaviour {
  public:
    Ref<Toggle> toggle;
    Ref<RectTransform> knob;
    // Distance from the track's centre to the knob's resting place at either end.
    float travel = 0;
    void LateUpdate() override {
        // The fields are filled one by one after the component is added, so a frame with either of
        // them empty is skipped.
        if (!toggle.get() || !knob.get()) return;
        const float side = GlobalScript::RightToLeft() ? -1.0f : 1.0f;
        // The place is worked out anew each frame from the toggle and the reading direction, so no
        // change event is needed. With a travel of 28 the knob sits at +28 while on and -28 while
        // off, and the other way round in a right-to-left language.
        knob->set_anchoredPosition({(toggle->isOn() ? side : -side) * travel, 0});
    }
};

// An on/off switch: a grey track, a coloured one over it while on, and the knob.
Toggle* Switch(const std::string& name, Transform* parent, const Spot& spot) {
    // Of the three images only the track keeps its raycast target; the coloured fill and the knob
    // lie over it and must let taps through.
    Image* track = Fill(name, parent, Color::white(), spot);
    track->sprite = Glyph("", Palette::fieldBorder, SpriteShape::RoundedRect, 96);
    Image* on = Fill("On", track->transform(), Color::white(), Spot::Fill());
    on->sprite = Glyph("", Palette::brand, SpriteShape::RoundedRect, 96);
    on->raycastTarget = false;
    // A knob 12 smaller than the track's height keeps a margin of 6 above and below: a 64 high
    // track gets a 52 knob.
    const float size = spot.size.y - 12;
    Image* knob = Fill("Knob", track->transform(), Color::white(), Spot::Centre({}, {size, size}));
    knob->sprite = Glyph("", Color::white(), SpriteShape::Circle, 64);
    knob->raycastTarget = false;
    auto* toggle = track->gameObject()->AddComponent<Toggle>();
    toggle->targetGraphic = track;
    // The toggle shows this image only while it is on, which uncovers the grey track when it is
    // off.
    toggle->graphic = on;
    toggle->SetIsOnWithoutNotify(false);
    auto* mover = track->gameObject()->AddComponent<SwitchKnob>();
    mover->toggle = toggle;
    mover->knob = RectOf(knob->gameObject());
    // For a 120 x 64 switch this is 28. The knob's outer edge then reaches 28 + 26 = 54 of the
    // track's half width of 60, the same margin of 6 as above and below.
    mover->travel = (spot.size.x - spot.size.y) / 2;
    return toggle;
}

// T is deduced from the method pointer. A method inherited from a base class yields that base, and
// the cast converts the handler to match.
template <class T>
void OnClick(Button* button, SettingsHandler* h, void (T::*method)()) {
    Bind(button, static_cast<T*>(h), method);
}

// A page over the settings list, filling the tab.
GameObject* SubPage(const std::string& name, Transform* parent) {
    Image* page = Fill(name, parent, Palette::page);
    // Pages made here start hidden, so the settings list is what shows until the handler opens one
    // of them.
    page->gameObject()->SetActive(false);
    return page->gameObject();
}

// Builds the language panel and stores its parts in the handler. The texts are created empty,
// since their wording depends on the language.
void BuildLanguagePage(SettingsHandler* h, Transform* parent) {
    GameObject* page = SubPage("LanguageSelectionPanel", parent);
    h->LanguageSelectionPanel = page;
    Transform* p = page->transform();
    Image* globe =
        Fill("LanguageGlobe", p, Color::white(), Spot::At({0.5f, 1}, {0, -200}, {220, 220}));
    globe->sprite = Sprites::Generate(
        {SpriteShape::Circle, Palette::brand, "A \u0639", Color::white(), 256, 256});
    Text* title = Label("ChooseLanguageText", p, "", 56, Palette::brandDark,
                        TextAnchor::MiddleCenter, Spot::At({0.5f, 1}, {0, -400}, {940, 100}));
    title->fontStyle = FontStyle::Bold;
    ShrinkToFit(title, 30);
    h->chooseYourLangText = title;
    // Buttons sit at -580, -750 and -920; a step of 170 for a height of 140 leaves 30 between
    // them. They are pushed from top to bottom, so a button's place in languageButtons is its
    // 0-based position on the page.
    for (int i = 0; i < 3; ++i)
        h->languageButtons.push_back(CreateLanguageButton(
            "SettingsLanguageButton" + std::to_string(i), p,
            Spot::At({0.5f, 1}, {0, -580.0f - 170.0f * float(i)}, {760, 140})));
    Button* proceed = Action("LanguageProceedButton", p, "", Palette::brand, Color::white(),
                             Spot::At({0.5f, 0}, {0, 150}, {860, 140}));
    // The button and its label are stored separately: one to be enabled or disabled, the other to
    // be translated.
    h->proceedBtn = proceed;
    h->proceedText = LabelOf(proceed);
    OnClick(proceed, h, &SettingsHandler::LanguageSelection);
}

void BuildAboutPage(SettingsHandler* h, Transform* parent) {
    GameObject* page = SubPage("AboutUsPage", parent);
    h->AboutUs_Page = page;
    // Stretched over the page but 160 shorter and moved up by 80, so the top stays flush and the
    // bottom 160 are free. The back button fills 30 to 150 of that strip and stays put while the
    // text scrolls.
    GameObject* area =
        Node("AboutArea", page->transform(), {{0, 0}, {1, 1}, {0, 80}, {0, -160}, {0.5f, 0.5f}});
    h->AboutUs_Content = menu::ScrollPage("AboutScroll", area->transform(), 18);
    // Both templates are functions that build a fresh, parentless row at each call. They capture
    // nothing, so they remain valid after this function returns. The child's name "text" is what
    // the label is found by, so keep it.
    h->AboutTitle_Prefab = [] {
        Image* card =
            Fill("AboutTitle", nullptr, Palette::brandLight, Spot::Centre({}, {1020, 90}));
        Sized(card->gameObject(), 1020, 90);
        Text* text = Caption("text", card->transform(), "", 40, Palette::brandDark,
                             TextAnchor::MiddleLeft, Spot::Centre({}, {960, 80}));
        text->fontStyle = FontStyle::Bold;
        return card->gameObject();
    };
    h->AboutDes_Text_Prefab = [] {
        GameObject* row = Node("AboutDescription", nullptr, Spot::Centre({}, {1020, 100}));
        Text* text = Caption("text", row->transform(), "", 34, Palette::ink, TextAnchor::UpperLeft,
                             Spot::Fill());
        // The paragraph's height follows its lines.
        auto* fitter = row->AddComponent<VerticalLayoutGroup>();
        // Side padding of 30 each leaves 1020 - 60 = 960 for the text, the preferred width set on
        // it below. The two widths must change together.
        fitter->padding = {30, 30, 0, 0};
        fitter->childForceExpandHeight = false;
        fitter->childControlHeight = true;
        fitter->childControlWidth = true;
        text->gameObject()->AddComponent<LayoutElement>()->preferredWidth = 960;
        // The group passes on the text's preferred height and the fitter applies it to the row, so
        // the 100 given above is only a starting height.
        row->AddComponent<ContentSizeFitter>()->verticalFit =
            ContentSizeFitter::FitMode::PreferredSize;
        row->AddComponent<LayoutElement>()->preferredWidth = 1020;
        return row;
    };
    Button* back = Action("AboutBackButton", page->transform(), "", Palette::brandLight,
                          Palette::brand, Spot::At({0.5f, 0}, {0, 90}, {600, 120}));
    h->BackBottonText = LabelOf(back);
    OnClick(back, h, &SettingsHandler::BackFromAboutUs);
}

void BuildFeedbackPage(SettingsHandler* h, Transform* parent) {
    GameObject* page = SubPage("FeedbackPage", parent);
    h->Feedback_Page = page;
    Transform* p = page->transform();
    h->FedbackTop_Text = Caption("FeedbackTitle", p, "", 44, Palette::brandDark,
                                 TextAnchor::MiddleLeft, Spot::At({0.5f, 1}, {0, -110}, {960, 90}));
    h->FedbackTop_Text->fontStyle = FontStyle::Bold;
    // The frame is 4 larger than the field each way, so 2 of it show on every side as a border.
    Image* frame =
        Fill("FeedbackBox", p, Palette::fieldBorder, Spot::At({0.5f, 1}, {0, -480}, {964, 564}));
    InputField* field =
        Input("FeedbackMessageInput", frame->transform(), false, Spot::Centre({}, {960, 560}));
    // The return key starts a new line in the message instead of submitting it.
    field->lineType = InputField::LineType::MultiLineNewline;
    field->characterLimit = 10000;
    // Both the typed text and the hint move to the top left, so the hint stands where the typing
    // will begin.
    if (Text* text = field->textComponent.get()) text->alignment = TextAnchor::UpperLeft;
    if (Text* hint = PlaceholderOf(field)) hint->alignment = TextAnchor::UpperLeft;
    field->gameObject()->AddComponent<DirectionMirror>();
    h->FeedbackMessage_InputField = field;
    Button* send = Action("SendFeedbackButton", p, "", Palette::brand, Color::white(),
                          Spot::At({0.5f, 1}, {0, -880}, {860, 140}));
    h->SendFeedback_Text = LabelOf(send);
    OnClick(send, h, &SettingsHandler::SendFeedBack);

    Image* bar =
        Fill("FeedbackStatusBar", p, Color::white(), Spot::At({0.5f, 1}, {0, -1060}, {960, 120}));
    // When the shared resources are not there yet, the bar keeps its plain fill.
    if (CommanResources::Instance) bar->sprite = CommanResources::Instance->completedBarSprite;
    // The names "text" and "right_icon" are part of the handler's contract for this bar. The label
    // is shifted by 30 and covers 110 to 910, clear of the icon at 32 to 108.
    Label("text", bar->transform(), "", 34, Color::white(), TextAnchor::MiddleCenter,
          Spot::Centre({30, 0}, {800, 100}))
        ->fontStyle = FontStyle::Bold;
    Image* tick = Fill("right_icon", bar->transform(), Color::white(),
                       Spot::At({0, 0.5f}, {70, 0}, {76, 76}));
    tick->sprite = Sprites::Load("menu/status_completed");
    bar->gameObject()->AddComponent<DirectionMirror>();
    // The bar starts hidden on its own, so opening the page for the first time shows no result.
    bar->gameObject()->SetActive(false);
    h->Feedback_StatusBar = bar->gameObject();
}

// The share row: the row opens the sheet; three round buttons share straight to an app.
void BuildShareRow(SettingsHandler* h, Transform* content) {
    // No arrow here: the three direct buttons take the far end of the row.
    Row share = SettingRow("ShareRow", content, "\u2197", Color{0.16f, 0.62f, 0.5f, 1}, false);
    h->ShareApplication_Text = share.label;
    OnClick(share.button, h, &SettingsHandler::ClickToShareApplication);
    struct Direct {
        const char* name;
        const char* glyph;
        Color colour;
        void (SettingsHandler::*method)();
    };
    const Direct direct[] = {
        {"WhatsAppShare", "W", Color{0.15f, 0.75f, 0.35f, 1}, &SettingsHandler::WhatsAppShare},
        {"FacebookShare", "f", Palette::facebook, &SettingsHandler::FacebookShare},
        {"InstagramShare", "I", Color{0.85f, 0.25f, 0.55f, 1}, &SettingsHandler::InstagramShare},
    };
    // The buttons sit at -260, -160 and -60 from the far edge, 84 wide with 16 between them, so
    // the table's order is the reading order. The -60 and the factor 2 fit exactly three entries.
    for (int i = 0; i < 3; ++i) {
        Button* b =
            Action(direct[i].name, share.button->transform(), "", Color::white(), Color::white(),
                   Reading(Spot::At({1, 0.5f}, {-60.0f - 100.0f * float(2 - i), 0}, {84, 84})));
        if (Text* unused = LabelOf(b)) unused->gameObject()->SetActive(false);
        if (auto* image = b->gameObject()->GetComponent<Image>())
            image->sprite = Glyph(direct[i].glyph, direct[i].colour, SpriteShape::Circle, 96);
        OnClick(b, h, direct[i].method);
    }
}

// The three legal pages differ only in their handler type and object name; height and options are
// shared here.
template <class Page>
GameObject* MenuLegalPage(const std::string& name, Transform* parent) {
    return BuildLegalPage<Page>(name, parent, kPageHeight, false)->gameObject();
}

}  // namespace

// Builds the tab from back to front: background, scrolling list, then the sub-pages. The handler
// is added first because every builder fills its fields or binds to its methods. The caller
// receives it with the page still hidden.
SettingsHandler* BuildSettingsPage(Transform* pages) {
    Image* bg = Fill("SettingsPage", pages, Palette::page);
    GameObject* root = bg->gameObject();
    auto* h = root->AddComponent<SettingsHandler>();
    Transform* content = menu::ScrollPage("SettingsScroll", root->transform(), 8);

    h->PreferencesTitleText = Heading("PreferencesTitle", content);
    Row language = SettingRow("LanguageRow", content, "A", Palette::brand);
    h->Language_Text = language.label;
    // Covers 370 to 90 in from the far edge, just short of the arrow, which begins at 72.
    h->Selected_Language_Text =
        Caption("SelectedLanguage", language.button->transform(), "", 34, Palette::brand,
                TextAnchor::MiddleRight, Reading(Spot::At({1, 0.5f}, {-230, 0}, {280, 80})));
    OnClick(language.button, h, &SettingsHandler::ClickToLanguage);

    Row sound = SettingRow("SoundRow", content, "\u266A", Palette::accent, false);
    h->Sound_Text = sound.label;
    Toggle* toggle = Switch("SoundToggle", sound.button->transform(),
                            Reading(Spot::At({1, 0.5f}, {-90, 0}, {120, 64})));
    h->soundToggle = toggle;
    {
        Ref<SettingsHandler> self(h);
        // The new value is ignored because SetKivoSound takes no argument. The Ref is checked
        // first, so a change arriving after the handler is gone does nothing.
        toggle->onValueChanged.AddListener([self](bool) {
            if (self.get()) self->SetKivoSound();
        });
        // A tap anywhere on the row flips the switch, as a tap on it does.
        Ref<Toggle> switchRef(toggle);
        sound.button->onClick.AddListener([switchRef] {
            // The notifying setter is needed here: it raises onValueChanged, and through it
            // SetKivoSound runs just as for a tap on the switch.
            if (switchRef.get()) switchRef->set_isOn(!switchRef->isOn());
        });
    }

    h->NotificationTitle_Text = Heading("NotificationTitle", content);
    Row reminder = SettingRow("ReminderRow", content, "\u25F7", Color{0.2f, 0.55f, 0.85f, 1});
    h->SendReminder_Text = reminder.label;
    OnClick(reminder.button, h, &SettingsHandler::ClickToReminder);

    h->otherSettings_Text = Heading("ShareAndFeedbackTitle", content);
    Row about = SettingRow("AboutRow", content, "i", Palette::brand);
    h->AboutGame_Text = about.label;
    OnClick(about.button, h, &SettingsHandler::ClickToAboutUs);
    Row feedback = SettingRow("FeedbackRow", content, "\u2709", Palette::accent);
    h->GiveFeedback_Text = feedback.label;
    OnClick(feedback.button, h, &SettingsHandler::ClickToFeedback);
    BuildShareRow(h, content);

    h->legalDocument_Text = Heading("LegalDocumentsTitle", content);
    Row privacy = SettingRow("PrivacyPolicyRow", content, "\u00A7", Palette::muted);
    h->privacyPolicy_Text = privacy.label;
    // The legal rows bind to the Open methods, which also set the header's back step.
    OnClick(privacy.button, h, &SettingsHandler::OpenPrivacyPolicy);
    Row eula = SettingRow("EulaRow", content, "\u00A7", Palette::muted);
    h->EULA_Text = eula.label;
    OnClick(eula.button, h, &SettingsHandler::OpenEula);
    Row terms = SettingRow("TermsRow", content, "\u00A7", Palette::muted);
    h->termsAndConditions_Text = terms.label;
    OnClick(terms.button, h, &SettingsHandler::OpenTermsAndConditions);
    Row faq = SettingRow("FaqRow", content, "?", Palette::brand);
    h->faq_Text = faq.label;
    OnClick(faq.button, h, &SettingsHandler::OpenFaq);

    // Log-out and deletion side by side, log-out on the reading side.
    GameObject* account = Node("AccountRow", content, Spot::Centre({}, {1020, kRowHeight}));
    Sized(account, 1020, kRowHeight);
    // Two halves of 500, each centred 250 from its own edge, leave 20 between them in the 1020
    // row.
    const Spot left = Reading(Spot::At({0, 0.5f}, {250, 0}, {500, kRowHeight}));
    const Spot right = Reading(Spot::At({1, 0.5f}, {-250, 0}, {500, kRowHeight}));
    Row logOut =
        SettingRow("LogOutRow", account->transform(), "\u2192", Palette::dot, false, 500, &left);
    h->logOut_Text = logOut.label;
    OnClick(logOut.button, h, &SettingsHandler::ClickToLogout);
    Row deletion = SettingRow("DeleteAccountRow", account->transform(), "\u2715", Palette::error,
                              false, 500, &right);
    h->deleteAccount_Text = deletion.label;
    // SettingRow colours its labels alike, so the warning colour is set afterwards.
    deletion.label->color = Palette::error;
    OnClick(deletion.button, h, &SettingsHandler::ClickToDeleteAccount);

    // The sub-pages, over the list.
    Transform* t = root->transform();
    // The sub-pages are added to the root after the list so that they are drawn over it.
    BuildLanguagePage(h, t);
    BuildAboutPage(h, t);
    BuildFeedbackPage(h, t);
    h->PrivacyPolicy_Page = MenuLegalPage<PrivacyPolicyHandler>("SettingsPrivacyPage", t);
    h->EULA_Page = MenuLegalPage<EulaHandler>("SettingsEulaPage", t);
    h->TermsAndConditions_Page = MenuLegalPage<TermsAndCondition>("SettingsTermsPage", t);
    BuildAccountPages(h, t);
    // Hidden last, once the whole tree is in place; showing the tab is left to the caller.
    root->SetActive(false);
    return h;
}

}  // namespace kq
