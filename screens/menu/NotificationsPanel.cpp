// The notifications panel over the menu: its title bar and the day groups of rows.
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Layout.h"
#include "screens/menu/MenuPageKit.h"
#include "screens/menu/MenuPages.h"
#include "screens/menu/NotificationDataHandler.h"
#include "screens/menu/NotificationHandler.h"
#include "screens/menu/NotificationPart.h"
#include "services/GlobalScript.h"
#include "services/ui/UiKit.h"

namespace kq {

using namespace kit;
using menu::Glyph;
using menu::Reading;

namespace {

// Builds the notifications panel, hidden, and wires it to its handler. Group and Part are stored
// as the handler's two prefabs, so they run when Setdata and SetNotifications instantiate them,
// not while the panel is built. Each adds its component and sets the references that the
// component's SetData fills later.
GameObject* Group() {
    GameObject* group = menu::Column("NotificationGroup", nullptr, 1020, 14);
    auto* h = group->AddComponent<NotificationDataHandler>();
    h->dayText = menu::Heading("DayText", group->transform(), 38, 70);
    return group;
}

// A row: the highlight behind it, the dot on the reading side, the two lines and the time.
GameObject* Part() {
    Image* card = Fill("Notification", nullptr, Palette::card, Spot::Centre({}, {1020, 160}));
    GameObject* root = card->gameObject();
    Sized(root, 1020, 160);
    auto* h = root->AddComponent<NotificationPart>();
    Image* bg = Fill("Highlight", root->transform(), Palette::brandLight);
    // The highlight is decoration, so it must not catch touches meant for what lies under the row;
    // the icon and the dot follow the same rule.
    bg->raycastTarget = false;
    h->bg = bg;
    Image* icon = Fill("Icon", root->transform(), Color::white(),
                       Reading(Spot::At({0, 0.5f}, {80, 0}, {90, 90})));
    icon->sprite = Sprites::Load("menu/bell");
    icon->raycastTarget = false;
    Image* dot = Fill("dot", root->transform(), Palette::dot,
                      Reading(Spot::At({0, 1}, {30, -30}, {26, 26})));
    dot->sprite = Glyph("", Palette::dot);
    dot->raycastTarget = false;
    // The dot is held as a GameObject because the row switches it with SetActive, while the
    // highlight is an Image that is enabled or disabled.
    h->dot = dot->gameObject();
    h->decsription =
        Caption("Description", root->transform(), "", 32, Palette::ink, TextAnchor::MiddleLeft,
                Reading(Spot::At({0, 0.5f}, {530, 0}, {720, 140})));
    // Title and description share this box, so a long text shrinks from size 32 down to 22 at the
    // least.
    h->decsription->resizeTextForBestFit = true;
    h->decsription->resizeTextMinSize = 22;
    h->decsription->resizeTextMaxSize = 32;
    // "HH:MM" is digits: never shaped or mirrored.
    h->time = Label("Time", root->transform(), "", 28, Palette::muted,
                    GlobalScript::RightToLeft() ? TextAnchor::UpperLeft : TextAnchor::UpperRight,
                    Reading(Spot::At({1, 1}, {-90, -40}, {140, 44})));
    return root;
}

}  // namespace

NotificationHandler* BuildNotificationsPanel(Transform* root) {
    menu::PanelFrame frame = menu::OverlayPanel("NotificationsPanel", root);
    auto* h = frame.root->AddComponent<NotificationHandler>();
    h->notificationText = frame.title;
    frame.back->gameObject()->name = "NotificationsBack";
    Bind(frame.back, h, &NotificationHandler::ClickToBack);
    Transform* content = menu::ScrollPage("NotificationsScroll", frame.body, 24);
    // The handler needs the layout group itself: it hangs the day groups under its transform and
    // also passes it to Adjust.
    h->content = content->gameObject()->GetComponent<VerticalLayoutGroup>();
    h->Notification_Data = Group;
    h->Notification_PartPrefab = Part;
    // OpenPanel does not activate the panel, so whoever shows it must do that as well.
    frame.root->SetActive(false);
    return h;
}

}  // namespace kq
