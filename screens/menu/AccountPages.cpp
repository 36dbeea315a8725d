// The settings tab's ways out of an account: the log-out question, the deletion page with its five
// reasons, its confirmation and the panel that confirms the deletion.
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Layout.h"
#include "screens/menu/AccountDeletionConfirmationPanel.h"
#include "screens/menu/AccountDeletionHandler.h"
#include "screens/menu/FeedbackRadioButtons.h"
#include "screens/menu/LogOutHandler.h"
#include "screens/menu/MenuPageKit.h"
#include "screens/menu/MenuPages.h"
#include "screens/menu/SettingsHandler.h"
#include "services/ui/UiKit.h"

namespace kq {

using namespace kit;
using menu::Glyph;
using menu::Reading;

namespace {

// Builds the log-out question and the account-deletion page in code under the settings tab, both
// hidden, and stores them in the SettingsHandler. Most captions are created empty; the handler
// components on the pages receive references to them so that they can fill in the texts. On the
// deletion page the delete button opens a confirmation, whose yes button closes it and passes the
// request to FeedbackRadioButtons. The click handlers that show or hide panels hold Ref copies and
// test them first, so a click after the target is gone does nothing.
void Closes(Button* button, GameObject* page) {
    Ref<GameObject> target(page);
    button->onClick.AddListener([target] {
        if (target.get()) target->SetActive(false);
    });
}

// A dimmed cover over the tab with a card in its middle; returns the card.
Transform* Modal(const std::string& name, Transform* parent, Vector2 cardSize, GameObject*& root) {
    // root receives the cover, not the card: hiding it takes the card along, and the callers put
    // their handler component on it.
    Image* cover = Fill(name, parent, Color{0.1f, 0.08f, 0.2f, 0.55f});
    root = cover->gameObject();
    Image* card = Fill("Card", cover->transform(), Palette::card, Spot::Centre({}, cardSize));
    root->SetActive(false);
    return card->transform();
}

Text* Line(const std::string& name, Transform* parent, int size, Color colour, float y,
           float height, bool bold = false) {
    // Anchored to the middle of the parent's top edge, so y is negative downwards: the log-out
    // question uses -230 and the statement below it -330.
    Text* t = Caption(name, parent, "", size, colour, TextAnchor::MiddleCenter,
                      Spot::At({0.5f, 1}, {0, y}, {820, height}));
    if (bold) t->fontStyle = FontStyle::Bold;
    return t;
}

// Yes and no side by side at the card's foot, yes on the reading side.
std::pair<Button*, Button*> YesNo(const std::string& prefix, Transform* card) {
    // The two positions are 400 apart and each button is 340 wide, which leaves a gap of 60. The
    // labels start empty; callers fetch them with LabelOf.
    Button* yes = Action(prefix + "YesButton", card, "", Palette::dot, Color::white(),
                         Reading(Spot::At({0.5f, 0}, {-200, 110}, {340, 120})));
    Button* no = Action(prefix + "NoButton", card, "", Palette::brandLight, Palette::brand,
                        Reading(Spot::At({0.5f, 0}, {200, 110}, {340, 120})));
    return {yes, no};
}

void BuildLogOutPage(SettingsHandler* settings, Transform* parent) {
    GameObject* page = nullptr;
    Transform* card = Modal("LogOutPage", parent, {900, 640}, page);
    auto* h = page->AddComponent<LogOutHandler>();
    Image* icon = Fill("Icon", card, Color::white(), Spot::At({0.5f, 1}, {0, -100}, {120, 120}));
    icon->sprite = Glyph("\u2192", Palette::dot, SpriteShape::Circle, 128);
    h->logOut_Des_text = Line("LogOutQuestion", card, 42, Palette::ink, -230, 110, true);
    h->logOut_AreYouSure_Text = Line("LogOutStatement", card, 34, Palette::muted, -330, 80);
    auto [yes, no] = YesNo("LogOut", card);
    h->logOut_Yes_Text = LabelOf(yes);
    h->logOut_No_Text = LabelOf(no);
    // Yes goes to the handler; no only hides the page.
    Bind(yes, h, &LogOutHandler::LogoutYes);
    Closes(no, page);
    settings->LogOut_Page = page;
}

// A reason: its radio mark (first child) and its label (second child), one row of the group.
Toggle* Reason(const std::string& name, Transform* parent, ToggleGroup* group) {
    Image* row = Fill(name, parent, Palette::card, Spot::Centre({}, {960, 96}));
    Sized(row->gameObject(), 960, 96);
    Image* ring = Fill("Radio", row->transform(), Color::white(),
                       Reading(Spot::At({0, 0.5f}, {56, 0}, {56, 56})));
    ring->sprite = Glyph("", Palette::fieldBorder, SpriteShape::Circle, 64);
    // Ring and dot ignore touches so that the row, which is the toggle's target graphic, receives
    // them over its whole width.
    ring->raycastTarget = false;
    Image* dot = Fill("Dot", ring->transform(), Color::white(), Spot::Centre({}, {30, 30}));
    dot->sprite = Glyph("", Palette::brand, SpriteShape::Circle, 32);
    dot->raycastTarget = false;
    // Has to be created after the ring: BuildDeletionPage picks the label up as child 1 of the
    // row.
    Caption("Label", row->transform(), "", 34, Palette::ink, TextAnchor::MiddleLeft,
            Reading(Spot::At({0, 0.5f}, {530, 0}, {840, 90})));
    auto* toggle = row->gameObject()->AddComponent<Toggle>();
    toggle->targetGraphic = row;
    // The toggle shows this graphic while it is on, so the dot marks the chosen reason inside the
    // ring.
    toggle->graphic = dot;
    toggle->set_group(group);
    toggle->SetIsOnWithoutNotify(false);
    return toggle;
}

void BuildDeletionPage(SettingsHandler* settings, Transform* parent) {
    Image* bg = Fill("DeleteAccountPage", parent, Palette::page);
    GameObject* page = bg->gameObject();
    auto* h = page->AddComponent<AccountDeletionHandler>();
    auto* radio = page->AddComponent<FeedbackRadioButtons>();
    GameObject* area =
        Node("DeleteArea", page->transform(), {{0, 0}, {1, 1}, {0, 90}, {0, -180}, {0.5f, 0.5f}});
    Transform* content = menu::ScrollPage("DeleteScroll", area->transform(), 14);

    // Adds one line to the scrolled content and fixes its size at 960 by the given height. Lines
    // are added in the order of the calls, so AccDel_Title_text_2 comes after the warnings despite
    // its number.
    auto text = [&](const std::string& name, int size, Color colour, float height, bool bold) {
        Text* t = Caption(name, content, "", size, colour, TextAnchor::MiddleLeft,
                          Spot::Centre({}, {960, height}));
        if (bold) t->fontStyle = FontStyle::Bold;
        Sized(t->gameObject(), 960, height);
        return t;
    };
    h->AccDel_Title_text = text("DeleteTitle", 48, Palette::brandDark, 80, true);
    h->AccDel_Title_text_1 = text("DeleteSorry", 36, Palette::ink, 60, false);
    h->AccDel_warning_text = text("DeleteWarning", 32, Palette::error, 90, false);
    h->AccDel_warning_text_1 = text("DeleteWarning1", 32, Palette::error, 50, true);
    h->AccDel_Title_text_2 = text("DeleteWhy", 38, Palette::ink, 70, true);

    GameObject* reasons = menu::Column("Reasons", content, 960, 12);
    auto* group = reasons->AddComponent<ToggleGroup>();
    // Tapping the chosen reason again does not clear it; once one is picked, one stays picked.
    group->allowSwitchOff = false;
    radio->_toggleGroup = group;
    const char* names[] = {"Option A", "Option B", "Option C", "Option D", "Option E"};
    // Addresses of the handler's fields, matched to names by position: Option A fills
    // user_Feedback_Option_1 and Option E fills user_Feedback_Option_5.
    Ref<Text>* labels[] = {&h->user_Feedback_Option_1, &h->user_Feedback_Option_2,
                           &h->user_Feedback_Option_3, &h->user_Feedback_Option_4,
                           &h->user_Feedback_Option_5};
    for (int i = 0; i < 5; ++i) {
        Toggle* toggle = Reason(names[i], reasons->transform(), group);
        *labels[i] = toggle->transform()->GetChild(1)->gameObject()->GetComponent<Text>();
    }
    InputField* other = Input("OtherFeedbackInput", content, false, Spot::Centre({}, {960, 110}));
    Sized(other->gameObject(), 960, 110);
    other->gameObject()->AddComponent<DirectionMirror>();
    radio->_otherFeedbackText = other;

    Button* remove = Action("DeleteAccountButton", content, "", Palette::dot, Color::white(),
                            Spot::Centre({}, {860, 130}));
    Sized(remove->gameObject(), 860, 130);
    h->DelAcc_Btn_text = LabelOf(remove);
    // A child of the page rather than of content, so it does not scroll away with the text.
    Button* close = Link("DeleteAccountClose", page->transform(), "X", 56,
                         Reading(Spot::At({1, 1}, {-80, -70}, {120, 120})));
    Closes(close, page);

    // The confirmation.
    GameObject* confirm = nullptr;
    // Sits under the page, so it disappears with it when the close button is used.
    Transform* card =
        Modal("AccountDeletionConfirmationPanel", page->transform(), {940, 700}, confirm);
    auto* c = confirm->AddComponent<AccountDeletionConfirmationPanel>();
    Image* icon = Fill("Icon", card, Color::white(), Spot::At({0.5f, 1}, {0, -100}, {120, 120}));
    icon->sprite = Glyph("\u2715", Palette::error, SpriteShape::Circle, 128);
    c->AccDel_Des_text = Line("DeleteQuestion", card, 40, Palette::ink, -230, 100, true);
    c->AccDel_AreYouSure_Text = Line("DeleteStatement", card, 32, Palette::muted, -360, 150);
    c->AccDel_AreYouSure_Text->horizontalOverflow = HorizontalWrapMode::Wrap;
    auto [yes, no] = YesNo("Delete", card);
    c->AccDel_Yes_Text = LabelOf(yes);
    c->AccDel_No_Text = LabelOf(no);
    Ref<GameObject> confirmRef(confirm);
    // Deletes nothing yet; it only raises the question, and the yes button below does the rest.
    remove->onClick.AddListener([confirmRef] {
        if (confirmRef.get()) confirmRef->SetActive(true);
    });
    Ref<FeedbackRadioButtons> radioRef(radio);
    Ref<AccountDeletionHandler> handlerRef(h);
    // The question closes first, then comes the handler's call, whose body is empty, and last the
    // call on the radio component, which takes the request further. Each reference is tested on
    // its own, so a missing one does not stop the others.
    yes->onClick.AddListener([confirmRef, radioRef, handlerRef] {
        if (confirmRef.get()) confirmRef->SetActive(false);
        if (handlerRef.get()) handlerRef->DeleteAccount();
        if (radioRef.get()) radioRef->DeleteAccountAndSubmitUserFeedback();
    });
    Closes(no, confirm);

    // The panel that confirms the deletion.
    Image* done = Fill("AccountDeletedPanel", page->transform(), Palette::page);
    Image* tick = Fill("Tick", done->transform(), Color::white(),
                       Spot::At({0.5f, 0.5f}, {0, 260}, {220, 220}));
    tick->sprite = Sprites::Load("menu/status_completed");
    h->AccountDeletedSuccessText =
        Caption("DeletedText", done->transform(), "", 48, Palette::brandDark,
                TextAnchor::MiddleCenter, Spot::Centre({0, 40}, {960, 100}));
    h->AccountDeletedSuccessText->fontStyle = FontStyle::Bold;
    h->AccountDeletedSuccessText_1 =
        Caption("DeletedText1", done->transform(), "", 36, Palette::muted, TextAnchor::MiddleCenter,
                Spot::Centre({0, -60}, {960, 80}));
    done->gameObject()->SetActive(false);
    // Both components get the same panel. As a child of the page it can be seen only while the
    // page itself is active.
    h->accountDelSuccessPanel = done->gameObject();
    radio->accountDelSuccessPanel = done->gameObject();

    page->SetActive(false);
    settings->DeleteAccount_Page = page;
}

}  // namespace

// settings must not be null, as both builders write their page into it. The two pages are siblings
// under one parent and do not depend on each other.
void BuildAccountPages(SettingsHandler* settings, Transform* page) {
    BuildLogOutPage(settings, page);
    BuildDeletionPage(settings, page);
}

}  // namespace kq
