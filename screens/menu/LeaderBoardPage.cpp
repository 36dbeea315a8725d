// The score-board tab's page: the three view buttons, the podium, the ranking rows, the prizes
// view and the winners panel.
#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"
#include "screens/menu/LeaderBoardHandler.h"
#include "screens/menu/LeaderboardPlayerHandler.h"
#include "screens/menu/MenuPageKit.h"
#include "screens/menu/MenuPages.h"
#include "services/GlobalScript.h"
#include "services/ui/UiKit.h"

namespace kq {

using namespace kit;
using menu::Glyph;
using menu::Reading;

namespace {

// Builds the object tree of the score board in code and wires it to a LeaderBoardHandler, which
// later fills in the texts, players and pictures. Slot makes the cards used by both the podium and
// the winners panel, and Row makes the list entries on demand. Page parts are added back to front:
// the ranking, then the prizes view over it, then the winners panel over everything. The two
// covering parts and the page itself are left inactive, and positions passed through Reading
// follow the reading direction of the language.
constexpr Color kGold{1.0f, 0.78f, 0.2f, 1}, kSilver{0.72f, 0.75f, 0.82f, 1},
    kBronze{0.82f, 0.5f, 0.26f, 1};

SpritePtr EmptyAvatar() {
    return Glyph("?", Palette::brandLight, SpriteShape::Circle, 128, Palette::brand);
}

// A podium or winner slot: the avatar with its loader, the rank on a medal, name and points.
LeaderboardPlayerHandler* Slot(const std::string& name, Transform* parent, const Spot& spot,
                               float avatar, Color medal) {
    // Everything in the card hangs from its top edge at offsets derived from the avatar size, so
    // one function serves cards with avatars of 170, 140 and 120.
    Image* card = Fill(name, parent, Palette::card, spot);
    card->sprite = Glyph("", Color::white(), SpriteShape::RoundedRect, 96);
    auto* h = card->gameObject()->AddComponent<LeaderboardPlayerHandler>();
    // The ring is 16 larger than the avatar, which leaves a rim of 8 in the medal's colour. For an
    // avatar of 170 it is 186 wide, with its offset at -20 - 85 = -105.
    Image* ring = Fill("Ring", card->transform(), medal,
                       Spot::At({0.5f, 1}, {0, -20 - avatar / 2}, {avatar + 16, avatar + 16}));
    ring->sprite = Glyph("", Color::white(), SpriteShape::Circle, 128);
    Image* picture =
        Fill("Avatar", ring->transform(), Color::white(), Spot::Centre({}, {avatar, avatar}));
    // The handler keeps the placeholder as well as showing it, because Clear puts it back when a
    // slot loses its player.
    h->emptyAvatar = EmptyAvatar();
    picture->sprite = h->emptyAvatar;
    h->playerImg = picture;
    // The loader sits on the picture and stays off until SetData starts a download.
    h->loader = Caption("Loader", picture->transform(), "...", 40, Palette::brand,
                        TextAnchor::MiddleCenter, Spot::Fill())
                    ->gameObject();
    h->loader->SetActive(false);
    // The offset lands on the avatar's lower edge, so the medal overlaps the rim: -190 for an
    // avatar of 170.
    Image* badge =
        Fill("Medal", card->transform(), medal, Spot::At({0.5f, 1}, {0, -20 - avatar}, {64, 64}));
    badge->sprite = Glyph("", Color::white(), SpriteShape::Circle, 64);
    h->rankText = Label("Rank", badge->transform(), "", 32, Color::white(),
                        TextAnchor::MiddleCenter, Spot::Fill());
    h->rankText->fontStyle = FontStyle::Bold;
    // Name and points move down with the avatar: 170 gives -267 and -327, 120 gives -217 and -277.
    const float nameY = -(20 + avatar + 77);
    h->nameText = Caption("Name", card->transform(), "", 32, Palette::ink, TextAnchor::MiddleCenter,
                          Spot::At({0.5f, 1}, {0, nameY}, {spot.size.x - 20, 70}));
    h->nameText->fontStyle = FontStyle::Bold;
    // A long name shrinks from 32 down to 20 to fit the card's width less 20, which is 300 on the
    // podium and 290 in the winners panel.
    h->nameText->resizeTextForBestFit = true;
    h->nameText->resizeTextMinSize = 20;
    h->nameText->resizeTextMaxSize = 32;
    // Points are digits and commas: never shaped or mirrored.
    h->pointText =
        Label("Points", card->transform(), "", 34, Palette::brand, TextAnchor::MiddleCenter,
              Spot::At({0.5f, 1}, {0, nameY - 60}, {spot.size.x, 50}));
    h->pointText->fontStyle = FontStyle::Bold;
    return h;
}

// A ranking row: the rank on the reading side, then the name, the points on the far side.
GameObject* Row() {
    // Built without a parent; Instantiate in SetPlayersdata is given the list column to put it in.
    Image* card = Fill("LeaderboardRow", nullptr, Palette::card, Spot::Centre({}, {1020, 110}));
    GameObject* root = card->gameObject();
    Sized(root, 1020, 110);
    // A row has no avatar, loader or placeholder, so it must be filled with the avatar flag off;
    // the handler tests those references before using them.
    auto* h = root->AddComponent<LeaderboardPlayerHandler>();
    Image* badge = Fill("Badge", root->transform(), Palette::brandLight,
                        Reading(Spot::At({0, 0.5f}, {70, 0}, {80, 80})));
    badge->sprite = Glyph("", Color::white(), SpriteShape::Circle, 64);
    h->rankText = Label("Rank", badge->transform(), "", 32, Palette::brand,
                        TextAnchor::MiddleCenter, Spot::Fill());
    h->rankText->fontStyle = FontStyle::Bold;
    // In a row 1020 wide the name covers 170 to 730 and the points 750 to 990, so the two stay 20
    // apart.
    h->nameText = Caption("Name", root->transform(), "", 34, Palette::ink, TextAnchor::MiddleLeft,
                          Reading(Spot::At({0, 0.5f}, {450, 0}, {560, 80})));
    // Reading moves the label to the other side, but the text inside it needs its alignment
    // switched by hand to keep the digits at the row's outer edge.
    h->pointText =
        Label("Points", root->transform(), "", 34, Palette::brand,
              GlobalScript::RightToLeft() ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight,
              Reading(Spot::At({1, 0.5f}, {-150, 0}, {240, 80})));
    h->pointText->fontStyle = FontStyle::Bold;
    return root;
}

}  // namespace

// Returns the handler with its references set, on a page that is still hidden. Labels are created
// empty and get their words from SetAllTexts.
LeaderBoardHandler* BuildLeaderBoardPage(Transform* pages) {
    Image* page = Fill("ScoreBoardPage", pages, Palette::page);
    auto* h = page->gameObject()->AddComponent<LeaderBoardHandler>();
    // The button callbacks capture this Ref and test it, so a click after the page is gone does
    // nothing.
    Ref<LeaderBoardHandler> self(h);
    Transform* t = page->transform();

    // The three views, in reading order: my country (the drop-down), global, prizes.
    // As wide as the reference, centred: on a wider window the views stay on their strip.
    GameObject* views =
        Node("LeaderBoardViews", t, {{0.5f, 1}, {0.5f, 1}, {0, -20}, {1080, 120}, {0.5f, 1}});
    Fill("Strip", views->transform(), Palette::card, Spot::Centre({}, {1020, 120}));
    GameObject* mine = Node("MyCountryView", views->transform(),
                            Reading(Spot::At({0, 0.5f}, {60 + 220, 0}, {420, 110})));
    Dropdown* countries = menu::MenuDropdown("MyCountry_DropDown", mine->transform(),
                                             Spot::Centre({}, {400, 96}), 30);
    // The drop-down's own background is made clear so that the strip behind it shows.
    if (auto* bg = countries->gameObject()->GetComponent<Image>()) bg->color = Color::clear();
    h->MyCountry_DropDown = countries;
    // The bar under the caption is a child of the caption, as with the two labels below, so the
    // three views have the same structure when ShowView passes their labels to SelectTab. It takes
    // no touches.
    Image* dot = Fill("dot", countries->captionText->transform(), Palette::brand,
                      Spot::At({0.5f, 0}, {0, 4}, {70, 8}));
    dot->raycastTarget = false;
    // An invisible button over the whole drop-down. ShowView decides which of the two gets the
    // touch.
    Button* mineButton =
        Action("MyCountry_btn", mine->transform(), "", Color::clear(), Palette::ink, Spot::Fill());
    mineButton->onClick.AddListener([self] {
        if (self.get()) self->ClickToButton("MyCountry");
    });
    h->MyCountry_btn = mineButton;
    const char* names[] = {"Global_btn", "Prizes_btn"};
    const char* views2[] = {"Global", "Prizes"};
    // Pointers to the handler's members let one loop build both buttons and store each label in
    // its own field; the three arrays must keep the same order.
    Ref<Text>* labels[] = {&h->Global_Text, &h->Prizes_Text};
    for (int i = 0; i < 2; ++i) {
        Button* b =
            Action(names[i], views->transform(), "", Color::clear(), Palette::muted,
                   Reading(Spot::At({0, 0.5f}, {520 + 150 + float(i) * 300, 0}, {290, 110})), 30);
        // A string of its own is copied into the callback. The text must match a name that
        // ClickToButton tests for, or the click does nothing.
        std::string view = views2[i];
        b->onClick.AddListener([self, view] {
            if (self.get()) self->ClickToButton(view);
        });
        Text* label = LabelOf(b);
        // Translated words differ in length, so the label may shrink to 18. SetAllTexts can lower
        // the upper limit of 30 further for some languages.
        label->resizeTextForBestFit = true;
        label->resizeTextMinSize = 18;
        label->resizeTextMaxSize = 30;
        Image* d =
            Fill("dot", label->transform(), Palette::brand, Spot::At({0.5f, 0}, {0, 4}, {70, 8}));
        d->raycastTarget = false;
        *labels[i] = label;
    }

    // The ranking below the views.
    GameObject* area =
        Node("LeaderBoardArea", t, {{0, 0}, {1, 1}, {0, -80}, {0, -160}, {0.5f, 0.5f}});
    // The area stretches over the page but is 160 shorter and moved down by 80, so its bottom edge
    // stays on the page's and its top lies 160 below. The views end at 20 + 120 = 140, which
    // leaves a gap of 20.
    Transform* content = menu::ScrollPage("LeaderBoardScroll", area->transform(), 22);
    // The scroll view's background is two levels above its content; clearing it lets the page
    // colour through.
    if (auto* bg = content->parent()->parent()->gameObject()->GetComponent<Image>())
        bg->color = Color::clear();
    // SetPlayersdata passes this layout group to CommanResources::Adjust after adding rows.
    h->content = content->gameObject()->GetComponent<VerticalLayoutGroup>();
    h->TopPlayerText = menu::Heading("TopPlayerText", content);
    // The cards are 420 high in a box of 470. The middle one reaches 20 + 210 = 230 above the
    // centre and the side ones 25 + 210 = 235 below it, so both stay within the box's half height
    // of 235.
    GameObject* podium = Node("Podium", content, Spot::Centre({}, {1020, 470}));
    Sized(podium, 1020, 470);
    // First in the middle and raised, second on the reading side, third on the far side.
    const float xs[] = {0, -340, 340};
    const float ys[] = {20, -25, -25};
    const float avatars[] = {170, 140, 140};
    const Color medals[] = {kGold, kSilver, kBronze};
    for (int i = 0; i < 3; ++i) {
        Spot spot = Reading(Spot::Centre({xs[i], ys[i]}, {320, 420}));
        // Pushed in ranking order, not from left to right: index 0 must be the first place, since
        // SetPlayersdata pairs slots and players by index.
        h->topPlayers.push_back(Slot("TopPlayer_" + std::to_string(i), podium->transform(), spot,
                                     avatars[i], medals[i]));
    }
    h->ScoreBoardText = menu::Heading("ScoreBoardText", content);
    h->PlayersDataContent = menu::Column("PlayersDataContent", content, 1020, 14)->transform();
    // The function itself is stored as the prefab, so a row is built when an entry needs one.
    h->LeaderBoard_Player_Item = Row;

    // The prizes view over the ranking.
    Image* prizes = Fill("PrizesInfo", area->transform(), Palette::page);
    // It fills the same area as the scroll view and is added after it, so it covers the ranking
    // without hiding or clearing it.
    h->PrizesInfo = prizes->gameObject();
    GameObject* row =
        Node("PrizePictures", prizes->transform(), Spot::At({0.5f, 1}, {0, -230}, {1020, 360}));
    for (int i = 0; i < 3; ++i) {
        // Tiles 310 wide with centres at 170, 510 and 850 leave gaps of 30 and a margin of 15 at
        // both ends of the 1020 row.
        Image* tile = Fill("Prize" + std::to_string(i), row->transform(), Palette::card,
                           Reading(Spot::At({0, 0.5f}, {170 + float(i) * 340, 0}, {310, 340})));
        tile->sprite = Glyph("", Color::white(), SpriteShape::RoundedRect, 96);
        Image* medal =
            Fill("Medal", tile->transform(), medals[i], Spot::At({0.5f, 1}, {0, -36}, {56, 56}));
        medal->sprite =
            Glyph(std::to_string(i + 1), Color::white(), SpriteShape::Circle, 64, Color::white());
        Image* picture = Fill("Picture", tile->transform(), Palette::brandLight,
                              Spot::At({0.5f, 0}, {0, 135}, {240, 240}));
        // Stored in the order of the places, because SetPrizesData matches pictures to images by
        // index.
        h->prizesImages.push_back(picture);
    }
    h->prizeDescription =
        Caption("PrizeDescription", prizes->transform(), "", 34, Palette::ink,
                TextAnchor::UpperCenter, Spot::At({0.5f, 1}, {0, -530}, {960, 200}));
    Button* won = Action("CheckWonPrizes", prizes->transform(), "", Palette::accent, Color::white(),
                         Spot::At({0.5f, 1}, {0, -720}, {700, 120}), 38);
    h->CheckWonPrizes_Text = LabelOf(won);
    Bind(won, h, &LeaderBoardHandler::CheckWonPrizes);
    // Hidden until ShowView selects the prizes view.
    prizes->gameObject()->SetActive(false);

    // The winners panel over the whole page.
    Image* shade = Fill("WonPrizes", t, Color{0.1f, 0.08f, 0.2f, 0.6f});
    // A child of the page, not of the ranking area, so the shade also covers the view buttons.
    h->WonPrizes = shade->gameObject();
    Image* card =
        Fill("WonPrizesCard", shade->transform(), Palette::page, Spot::Centre({}, {1020, 760}));
    Ref<Text>* wonTexts[] = {&h->_1st_prizeWonText, &h->_2nd_prizeWonText, &h->_3rd_prizeWonText};
    for (int i = 0; i < 3; ++i) {
        // The podium's side positions are reused at 95 percent: 340 becomes 323, which leaves 13
        // between cards 310 wide. All three have the same height and avatar size here.
        LeaderboardPlayerHandler* slot =
            Slot("Winner_" + std::to_string(i), card->transform(),
                 Reading(Spot::Centre({xs[i] * 0.95f, 60}, {310, 470})), 120, medals[i]);
        // Same order as topPlayers, since CheckWonPrizes takes the picture for a winner from the
        // podium slot with the same index.
        h->wonPlayers.push_back(slot);
        *wonTexts[i] = Caption("PrizeWon", slot->transform(), "", 28, Palette::muted,
                               TextAnchor::MiddleCenter, Spot::At({0.5f, 1}, {0, -345}, {290, 60}));
        (*wonTexts[i])->resizeTextForBestFit = true;
        (*wonTexts[i])->resizeTextMinSize = 18;
        (*wonTexts[i])->resizeTextMaxSize = 28;
    }
    Button* back = Action("WonPrizesBack", card->transform(), "", Palette::brand, Color::white(),
                          Spot::At({0.5f, 0}, {0, 80}, {500, 100}), 36);
    h->backText = LabelOf(back);
    Bind(back, h, &LeaderBoardHandler::CloseWonPrizes);
    shade->gameObject()->SetActive(false);

    // Hidden until the tab is opened; OpenScreen runs Start itself if that has not happened yet.
    page->gameObject()->SetActive(false);
    return h;
}

}  // namespace kq
