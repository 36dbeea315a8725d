// The older leaderboard's objects on the menu (drawn in code, named after their fields): the
// user's league card and bars, the league buttons and lists, the country choice, the unlocked-
// league pop-up and last month's winners; the league badges are drawn as shields.
#include "legacy/LeaderboardScene.h"

#include <cstdio>

#include "engine/render/Texture2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIFactory.h"
#include "legacy/KivoLeaderBoard.h"
#include "legacy/LegacyMenuKit.h"
#include "legacy/LegacyMenuPanels.h"

namespace kq::legacy {

using namespace kit;
using namespace menukit;

namespace {

// Wood, silver, bronze, gold, champion, and the champion's "next".
constexpr Color kLeagueColors[6] = {{0.55f, 0.36f, 0.2f, 1}, {0.62f, 0.66f, 0.72f, 1},
                                    {0.8f, 0.5f, 0.25f, 1},  {0.96f, 0.76f, 0.15f, 1},
                                    {0.45f, 0.2f, 0.75f, 1}, {0.45f, 0.2f, 0.75f, 1}};

// Turns a colour into the "#rrggbb" form that SVG takes; alpha is dropped. Channels must lie in 0
// to 1, since the buffer holds exactly seven characters and the terminator. Fractions are cut, not
// rounded: the wood colour gives 140, 91 and 51, so "#8c5b33".
std::string Hex(Color c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", int(c.r * 255), int(c.g * 255), int(c.b * 255));
    return buf;
}

// A league's badge: a shield in its colour with as many stars as its rank.
SpritePtr Badge(int league) {
    // The index is not checked here, so it must be 0 to 5, the range of kLeagueColors.
    const Color c = kLeagueColors[league];
    std::string stars;
    // The remainder keeps the count within one to five: league 0 gets one star, league 4 gets
    // five, and entry 5 wraps round to one.
    const int n = league % 5 + 1;
    for (int i = 0; i < n; ++i) {
        // Spreads the stars 18 units apart around the middle, x = 64. Three stars land at 46, 64
        // and 82; a single star lands at 64.
        const float x = 64 + (float(i) - float(n - 1) / 2) * 18;
        char star[160];
        std::snprintf(star, sizeof star,
                      "<circle cx='%.1f' cy='66' r='7' fill='white' stroke='%s' stroke-width='2'/>",
                      x, "#00000033");
        stars += star;
    }
    const std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='128' height='128' viewBox='0 0 128 128'>"
        "<path d='M64 6 L114 24 L108 78 Q100 108 64 122 Q28 108 20 78 L14 24 Z' fill='" +
        Hex(c) + "' stroke='#ffffff' stroke-width='6'/>" +
        "<path d='M64 18 L102 32 L97 76 Q90 100 64 110 Q38 100 31 76 L26 32 Z' fill='#ffffff' "
        "fill-opacity='0.18'/>" +
        stars + "</svg>";
    Texture2DPtr t = Texture2D::FromSvg(svg, 128, 128);
    // A drawing that gives no texture yields a null sprite. The page builder still pushes that
    // result, so the sprite list keeps its league order.
    return t ? Sprite::Create(t, Rect{0, 0, 128, 128}, {0, 0}, 100.0f) : nullptr;
}

// The winner card's motion: the rays turn for ever, the crown breathes; both stop with the card.
class WinnerAnimation : public Behaviour {
  public:
    // Only stores the two targets. OnEnable reads them, so Set has to come before the card is
    // first shown, or that showing starts no motion.
    void Set(Transform* rays, Transform* crown) {
        rays_ = rays;
        crown_ = crown;
    }
    // Starts fresh endless tweens on each showing; OnDisable is their counterpart and has to kill
    // them, or every reopening would stack another pair on the same transforms.
    void OnEnable() override {
        // One full turn takes 12 seconds, 30 degrees a second. The turn ends at the angle where it
        // began and the easing is linear, so the restart shows neither a jump nor a change of
        // speed.
        if (Transform* r = rays_.get())
            Tweens::RotateBy(r, {0, 0, -360}, 12.0f)
                ->SetEase(Ease::Linear)
                ->SetLoops(-1, LoopType::Restart);
        // Yoyo plays the growth backwards on every second pass, so a whole breath from normal size
        // to 1.12 and back takes 1.6 seconds.
        if (Transform* c = crown_.get())
            Tweens::Scale(c, 1.12f, 0.8f)->SetEase(Ease::InOutSine)->SetLoops(-1, LoopType::Yoyo);
    }
    // The tweens go first and the scale is reset afterwards. A crown stopped in mid-breath would
    // otherwise keep its enlarged size as the starting point of the next showing. The rays need no
    // reset, as their turn is relative to the angle they have.
    void OnDisable() override {
        for (Transform* t : {rays_.get(), crown_.get()})
            if (t) Tweens::Kill(t);
        if (Transform* c = crown_.get()) c->set_localScale({1, 1, 1});
    }

  private:
    Ref<Transform> rays_, crown_;
};

// The size sets only the pixels of the texture; the view box stays 128 by 128, so the shapes are
// always written in those units. At size 256 each unit covers two pixels, at 64 half a pixel. The
// result is null when the drawing gives no texture.
SpritePtr FromSvg(const std::string& body, int size) {
    const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='" +
                            std::to_string(size) + "' height='" + std::to_string(size) +
                            "' viewBox='0 0 128 128'>" + body + "</svg>";
    Texture2DPtr t = Texture2D::FromSvg(svg, size, size);
    return t ? Sprite::Create(t, Rect{0, 0, float(size), float(size)}, {0, 0}, 100.0f) : nullptr;
}

// Twelve white rays around the middle; the image's colour tints them.
SpritePtr Rays() {
    std::string rays;
    // Twelve steps of 30 degrees close the circle. Each copy is the same thin triangle, with its
    // point in the middle and its 12 unit wide end near the top, turned about (64, 64).
    for (int i = 0; i < 12; ++i) {
        char ray[200];
        std::snprintf(ray, sizeof ray,
                      "<path d='M64 64 L58 2 L70 2 Z' fill='white' fill-opacity='0.85' "
                      "transform='rotate(%d 64 64)'/>",
                      i * 30);
        rays += ray;
    }
    return FromSvg(rays, 256);
}

SpritePtr Crown() {
    return FromSvg(
        "<path d='M14 96 L8 34 L40 62 L64 18 L88 62 L120 34 L114 96 Z' fill='white' "
        "stroke='#00000040' stroke-width='4'/><rect x='14' y='100' width='100' height='14' "
        "rx='4' fill='white' stroke='#00000040' stroke-width='4'/>",
        128);
}

SpritePtr Sparkle() {
    return FromSvg(
        "<path d='M64 4 L76 52 L124 64 L76 76 L64 124 L52 76 L4 64 L52 52 Z' "
        "fill='white'/>",
        64);
}

// Builds a background with the fill as its child and returns the fill, because that is the part
// whose amount changes. A caller that needs the background passes a Ref for it or goes through the
// fill's parent, as the league buttons do.
Image* Bar(const std::string& name, Transform* parent, Vector2 at, Vector2 size, Color back,
           Ref<Image>* background = nullptr) {
    Image* bg = Fill(name + "BG", parent, back, Spot::At(kCentre, at, size));
    if (background) *background = bg;
    Image* fill = Fill(name, bg->transform(), Palette::brand, Spot::Fill());
    // The fill spans its whole background and is cut horizontally by the fill amount, so progress
    // is set as a fraction and not as a width. It starts empty.
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->set_fillAmount(0);
    // Keeps the fill from catching touches meant for what it is part of.
    fill->raycastTarget = false;
    return fill;
}

// Returns a factory: no row exists until the result is called, and each call makes a new one. The
// direction is captured by value because the factory outlives this call. The child order is
// number, name, points, ring and picture holder in both directions.
Prefab RowTemplate(bool rtl) {
    return [rtl] {
        GameObject* row = GameObject::CreateWith<RectTransform>(rtl ? "rtlPlayerRow" : "playerRow");
        RectOf(row)->set_sizeDelta({960, 120});
        // The list's layout group does not stretch its children, so the row states its size here
        // as well; these figures have to stay equal to the size set above.
        auto* fit = row->AddComponent<LayoutElement>();
        fit->preferredWidth = 960;
        fit->preferredHeight = 120;
        // Mirrors the row by flipping the sign of each x: the number sits at -430 left to right
        // and at 430 right to left, and the picture moves from -320 to 320.
        const float side = rtl ? -1.0f : 1.0f;
        Label("Number", row->transform(), "", 36, Palette::brandDark, TextAnchor::MiddleCenter,
              Spot::Centre({-430 * side, 0}, {90, 100}));
        Label("Name", row->transform(), "", 36, Palette::ink,
              rtl ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft,
              Spot::Centre({20 * side, 0}, {440, 100}));
        Label("Points", row->transform(), "", 34, Palette::brand, TextAnchor::MiddleCenter,
              Spot::Centre({360 * side, 0}, {200, 100}));
        // Created before the picture holder, so it is drawn behind it. The ring is 104 wide and
        // the picture 90, which leaves a rim of 7 on each side.
        Image* ring = Fill("Ring", row->transform(), Color::white(),
                           Spot::Centre({-320 * side, 0}, {104, 104}));
        ring->sprite =
            Sprites::Generate({SpriteShape::Circle, Color::white(), "", Color::white(), 104, 104});
        GameObject* holder =
            Node("PictureHolder", row->transform(), Spot::Centre({-320 * side, 0}, {90, 90}));
        Image* picture = Fill("Picture", holder->transform(), Palette::brandLight, Spot::Fill());
        picture->sprite = Sprites::Generate(
            {SpriteShape::Circle, Palette::brandLight, "\u263A", Palette::brandDark, 90, 90});
        // Runs once the labels exist and covers this row only. The pass at the end of
        // BuildLeaderboardPage cannot reach rows made later, so each one clears the flag for
        // itself.
        for (Text* t : row->GetComponentsInChildren<Text>(true)) t->rightToLeft = false;
        return row;
    };
}

// Like RowTemplate, a factory with the direction captured by value. The item is made without a
// parent, so the caller has to place it under a list. The toggle gets no group here.
Prefab CountryItem(bool rtl) {
    return [rtl] {
        Toggle* t = Check(rtl ? "rtlCountryItem" : "CountryItem", nullptr,
                          Spot::Centre({0, 0}, {900, 100}));
        GameObject* item = t->gameObject();
        auto* fit = item->AddComponent<LayoutElement>();
        fit->preferredWidth = 900;
        fit->preferredHeight = 100;
        // Child 1 is the name (the check's own label).
        if (Text* name = CheckLabel(t)) {
            // Cleared for each item, as items are made after the page's own pass over its labels.
            // Right to left changes only the alignment; the children keep their positions.
            name->rightToLeft = false;
            if (rtl) name->alignment = TextAnchor::MiddleRight;
        }
        return item;
    };
}

// A league's list, in the page's lower part; the league buttons switch between the five.
GameObject* LeaguePanel(const std::string& name, Transform* board, Ref<Transform>& content,
                        Color color) {
    // Created hidden, so five panels can share the same place on the board. The content comes back
    // through the reference parameter, which the caller binds to the matching field of the
    // component.
    GameObject* panel = Hidden(Node(name, board, Spot::At(kCentre, {0, -420}, {1000, 620})));
    Fill(name + "Edge", panel->transform(), color, Spot::At({0.5f, 1}, {0, -4}, {1000, 8}));
    // At 120 a row and 12 between rows, 19 rows take 19 * 120 + 18 * 12 = 2496 of the content's
    // starting height of 2600.
    ScrollRect* scroll = ui::CreateScrollView(panel->transform(), name + "Scroll", {1000, 600},
                                              {0, -10}, {1000, 2600});
    scroll->horizontal = false;
    auto* rows = scroll->content->gameObject()->AddComponent<VerticalLayoutGroup>();
    rows->childAlignment = TextAnchor::UpperCenter;
    rows->spacing = 12;
    // Without forced expansion the rows keep the preferred size from their layout element; with
    // it, a short list would be pulled apart over the whole content height.
    rows->childForceExpandWidth = rows->childForceExpandHeight = false;
    content = scroll->content->transform();
    return panel;
}

}  // namespace

// Adds the KivoLeaderBoard component to the menu's object, then builds the page and stores each
// part in the component's fields as it goes. What belongs to the page hangs under board; the three
// overlays (countries, unlocked league, winners) hang under root, so they are not tied to the
// board's area. Must run before BuildMainLeagueCard, which looks this component up and uses its
// badges.
void BuildLeaderboardPage(GameSelectionMenu* m, Transform* root, Transform* board) {
    GameObject* menuObject = m->gameObject();
    auto* lb = menuObject->AddComponent<KivoLeaderBoard>();
    lb->offset = 0.0f;
    // Both lists are filled in step, so one index gives a league's colour and its badge. The
    // league buttons use 0 to 4.
    for (int i = 0; i < 6; ++i) {
        lb->rankColor.push_back(kLeagueColors[i]);
        lb->rankSprites.push_back(Badge(i));
    }
    lb->leaderBoardPanel = board->gameObject();
    // The user's card: badge (the league button), name, league, points and the bars.
    Image* card = Fill("RankCard", board, Color::white(), Spot::At(kCentre, {0, 420}, {1000, 340}));
    Transform* c = card->transform();
    // Drawn before the badge and on the same centre: 230 against 190 leaves a visible rim of 20,
    // which can be coloured apart from the badge.
    Image* ring = Fill("rankRing", c, Color::white(), Spot::At(kCentre, {-330, 40}, {230, 230}));
    ring->sprite =
        Sprites::Generate({SpriteShape::Circle, Color::white(), "", Color::white(), 230, 230});
    lb->rankRing = ring;
    Image* badge =
        Fill("RankCheckButton", c, Color::white(), Spot::At(kCentre, {-330, 40}, {190, 190}));
    auto* check = badge->gameObject()->AddComponent<Button>();
    check->targetGraphic = badge;
    // The taps capture this Ref and test it when they run, so a tap that finds it empty does
    // nothing.
    Ref<KivoLeaderBoard> lbRef(lb);
    Tap(check, [lbRef] {
        if (KivoLeaderBoard* l = lbRef.get()) l->RankCheckButton();
    });
    // Both fields refer to the same image, so a sprite set through one also shows through the
    // other.
    lb->rankImage = badge;
    lb->currentLeagueImage = badge;
    lb->nameText =
        Line("lbNameText", c, "", 46, {130, 120}, {620, 80}, Palette::ink, TextAnchor::MiddleLeft);
    lb->rankDetailsText = Line("rankDetailsText", c, "", 38, {130, 45}, {620, 70}, Palette::brand,
                               TextAnchor::MiddleLeft);
    lb->pointsText = Line("lbPointsText", c, "", 40, {0, -30}, {300, 70}, Palette::brandDark,
                          TextAnchor::MiddleLeft);
    lb->mainPointsText = Line("mainPointsText", c, "", 30, {330, -30}, {200, 70}, Palette::muted);
    lb->rankText = Line("lbRankText", c, "", 30, {130, -30}, {100, 70}, Palette::muted);
    lb->usersPerformanceImage =
        Bar("usersPerformanceImage", c, {130, -100}, {620, 30}, Palette::brandLight);
    // Unlike the bar above, this one also hands its background to the component, so both layers
    // can be changed from there.
    lb->levelFilledBar =
        Bar("levelFilledBar", c, {0, -160}, {940, 26}, Palette::brandLight, &lb->levelFilledBarBG);
    lb->remainingPointsText =
        Line("remainingPointsText", c, "", 28, {380, 40}, {200, 60}, Palette::muted);
    // What the three numbers are: the total points, the user's rank and the points still needed
    // for the next league.
    Named(m, "totalPtsWriting",
          Line("totalPtsWriting", c, "", 20, {0, -66}, {300, 30}, Palette::muted,
               TextAnchor::MiddleLeft, 12));
    // Each caption shares its x with the number it explains: the rank is at (130, -30) and this
    // text at (130, -66). Move such a pair together.
    Named(m, "youText",
          Line("youText", c, "", 20, {130, -66}, {110, 30}, Palette::muted,
               TextAnchor::MiddleCenter, 12));
    Named(m, "levelUpWriting",
          Line("levelUpWriting", c, "", 18, {380, -4}, {200, 66}, Palette::muted,
               TextAnchor::MiddleCenter, 10));
    // The user's own picture, as the board's answer links it.
    Image* avatar =
        Fill("lbUserAvatar", c, Color::white(), Spot::At(kCentre, {415, 118}, {92, 92}));
    avatar->sprite = Sprites::Generate(
        {SpriteShape::Circle, Palette::brandLight, "\u263A", Palette::brandDark, 92, 92});
    lb->userAvatar = avatar;
    // The league buttons: each shows its list; its bar fills with the user's points.
    GameObject* buttons =
        Node("ranksMainButtonsParent", board, Spot::At(kCentre, {0, -5}, {1000, 250}));
    // The group places the five buttons, so their own positions stay zero. Five of 180 and four
    // gaps of 16 take 964 of the 1000 available.
    auto* row = buttons->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 16;
    row->childAlignment = TextAnchor::MiddleCenter;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    // This array and the three below run in the same league order as kLeagueColors. Reordering one
    // alone would give a button another league's name, list or colour.
    const char* panelNames[] = {"woodPanel", "silverPanel", "bronzePanel", "goldPanel",
                                "champPanel"};
    const char* leagueNames[] = {"Wood", "Silver", "Bronze", "Gold", "Champion"};
    // Pointers to the component's own fields, so the loop below fills them directly, and the last
    // pass of this function finds the panels through the same array.
    Ref<GameObject>* panels[] = {&lb->woodPanel, &lb->silverPanel, &lb->bronzePanel, &lb->goldPanel,
                                 &lb->champPanel};
    Ref<Transform>* contents[] = {&lb->woodPanelContent, &lb->silverPanelContent,
                                  &lb->bronzePanelContent, &lb->goldPanelContent,
                                  &lb->champPanelContent};
    for (int i = 0; i < 5; ++i) {
        GameObject* b = Node(std::string(leagueNames[i]) + "LeagueButton", buttons->transform(),
                             Spot::Centre({0, 0}, {180, 250}));
        auto* fit = b->AddComponent<LayoutElement>();
        fit->preferredWidth = 180;
        fit->preferredHeight = 250;
        Image* fill = Bar("Fill", b->transform(), {0, -112}, {160, 16}, Palette::brandLight);
        // Replaces the brand colour that Bar gives, so that each button's progress shows in its
        // league's colour.
        fill->color = kLeagueColors[i];
        // Pushed in loop order, so the position in this list is the league's index.
        lb->filledRankImages.push_back(fill);
        Image* face = Fill(std::string(leagueNames[i]) + "LeagueBadge", b->transform(),
                           Color::white(), Spot::At(kCentre, {0, 48}, {130, 130}));
        face->sprite = lb->rankSprites[size_t(i)];
        auto* tap = face->gameObject()->AddComponent<Button>();
        tap->targetGraphic = face;
        // Captured by value, so each button keeps its own league number after the loop has moved
        // on.
        const int league = i;
        Tap(tap, [lbRef, league] {
            if (KivoLeaderBoard* l = lbRef.get()) l->ShowLeague(league);
        });
        // The bar first, so the button's image is the fill; then the league's name and points.
        fill->transform()->parent()->SetAsFirstSibling();
        Line(std::string(leagueNames[i]) + "RankName", b->transform(), leagueNames[i], 22, {0, -42},
             {170, 40}, Palette::brandDark, TextAnchor::MiddleCenter, 10)
            ->fontStyle = FontStyle::Bold;
        Line(std::string(leagueNames[i]) + "RankValue", b->transform(), "", 18, {0, -80}, {178, 34},
             Palette::muted, TextAnchor::MiddleCenter, 10);
        *panels[i] = LeaguePanel(panelNames[i], board, *contents[i], kLeagueColors[i]);
    }
    lb->ranksMainButtonsParent = buttons->transform();
    // The country: the label, the choice and its save.
    lb->countryLabel = Line("countryLabelText", board, "", 36, {-280, 180}, {440, 80}, Palette::ink,
                            TextAnchor::MiddleLeft);
    // Starts hidden and lies under root; the dark, half transparent backdrop dims what is behind
    // it while the choice is open.
    GameObject* countries = Hidden(Panel("countrySelectionPanel", root, Color{0, 0, 0, 0.55f}));
    Fill("CountryBox", countries->transform(), Color::white(),
         Spot::At(kCentre, {0, 0}, {980, 1500}));
    lb->chooseCountryText = Line("chooseCountryText", countries->transform(), "", 44, {0, 660},
                                 {880, 90}, Palette::brandDark);
    ScrollRect* list = ui::CreateScrollView(countries->transform(), "countrySelectionPanelContent",
                                            {920, 1050}, {0, 30}, {920, 1500});
    list->horizontal = false;
    auto* items = list->content->gameObject()->AddComponent<VerticalLayoutGroup>();
    items->spacing = 10;
    items->childForceExpandWidth = items->childForceExpandHeight = false;
    items->childAlignment = TextAnchor::UpperCenter;
    // The two fields name the same transform, the scrolled content, so clearing or filling one
    // list changes the other too.
    lb->countriesToggleParent = list->content->transform();
    lb->countrySelectionPanelContent = list->content->transform();
    // Sits on the content, not on the items. It can hold the choice to one country only for
    // toggles that are assigned to it, and CountryItem assigns none.
    lb->countriesGroup = list->content->gameObject()->AddComponent<ToggleGroup>();
    lb->countrySelectionPanel = countries;
    Button* save = Action("SaveCountryButton", countries->transform(), "\u2713", Palette::brand,
                          Color::white(), Spot::At(kCentre, {0, -620}, {600, 120}));
    lb->saveButtonText = LabelOf(save);
    // Passes the tap on to SaveCountry and does nothing else; this handler does not hide the panel
    // itself.
    Tap(save, [lbRef] {
        if (KivoLeaderBoard* l = lbRef.get()) l->SaveCountry();
    });
    // The opening tap holds the panel itself, so showing it does not depend on the component.
    Ref<GameObject> countriesRef(countries);
    Tap(Action("CountryButton", board, "\u2691", Palette::brandLight, Palette::brandDark,
               Spot::At(kCentre, {130, 180}, {240, 100}), 40),
        [countriesRef] {
            if (GameObject* p = countriesRef.get()) p->SetActive(true);
        });
    // These four fields receive factories, not objects. Nothing is added to the lists until one of
    // them is called.
    lb->countryItemLTR = CountryItem(false);
    lb->countryItemRTL = CountryItem(true);
    lb->rowTemplateLTR = RowTemplate(false);
    lb->rowTemplateRTL = RowTemplate(true);
    // Loading skeleton and the failure line.
    GameObject* skeleton =
        Hidden(Node("lbSkeletonPanel", board, Spot::At(kCentre, {0, 0}, {1000, 1300})));
    // A nearly opaque veil over the skeleton's area. The skeleton is added to the board after the
    // card, the buttons and the lists, so it covers them while it is shown.
    Fill("SkeletonPicture", skeleton->transform(), Color{1, 1, 1, 0.85f}, Spot::Fill());
    lb->skeletonPanel = skeleton;
    lb->leaderboardSkelton = Sprites::Generate(
        {SpriteShape::RoundedRect, Palette::brandLight, "\u2026", Palette::muted, 300, 200});
    // Added after the skeleton, so the line stays readable on top of it if both are shown.
    GameObject* notice = Hidden(Fill("leaderboardErrorNotice", board, Palette::error,
                                     Spot::At(kCentre, {0, -160}, {960, 90}))
                                    ->gameObject());
    // The component receives only the notice object, so a message has to be written through this
    // child label.
    Label("Text", notice->transform(), "", 32, Color::white(), TextAnchor::MiddleCenter,
          Spot::Fill());
    lb->errorNotice = notice;
    // The unlocked-league pop-up.
    GameObject* unlocked = Hidden(Panel("unlockedRankPanel", root, Color{0, 0, 0, 0.6f}));
    Transform* u = unlocked->transform();
    Fill("UnlockedBox", u, Palette::brandDark, Spot::At(kCentre, {0, 0}, {940, 1100}));
    // The texts start empty and have fields in the component, which lets the same pop-up serve for
    // whichever league was reached. Only the star caption below has fixed content.
    lb->unlockedRankText1 =
        Line("unlockedRankText1", u, "", 56, {0, 430}, {860, 100}, Color::white());
    Image* picture =
        Fill("unlockedRankImage", u, Color::white(), Spot::At(kCentre, {0, 200}, {280, 280}));
    lb->unlockedRankImage = picture;
    lb->unlockedRankText2 =
        Line("unlockedRankText2", u, "", 38, {0, -20}, {860, 140}, Color::white());
    lb->unlockedRankText3 =
        Line("unlockedRankText3", u, "", 32, {0, -140}, {860, 100}, Palette::brandLight);
    lb->unlockedScoreCaption =
        Line("unlockedScoreCaption", u, "\u2605", 40, {-120, -260}, {200, 80}, Color::white());
    lb->unlockedScoreText =
        Line("unlockedScoreText", u, "", 48, {80, -260}, {300, 80}, Palette::accent);
    Ref<GameObject> unlockedRef(unlocked);
    // Closing hides the pop-up and keeps its objects, so it can be shown again with new texts and
    // another badge.
    Tap(Action("UnlockedRankCloseButton", u, "\u2713", Palette::accent, Color::white(),
               Spot::At(kCentre, {0, -420}, {400, 120})),
        [unlockedRef] {
            if (GameObject* p = unlockedRef.get()) p->SetActive(false);
        });
    lb->unlockedRankPanel = unlocked;
    // Last month's winners: five rows a direction (child 5 of a row holds its picture, child 6
    // names the row's league), the colour buttons and the user's own winner card.
    GameObject* winners = Hidden(Panel("monthlyWinnerPanelParent", root, Color{0, 0, 0, 0.6f}));
    Transform* w = winners->transform();
    Fill("WinnersBox", w, Color::white(), Spot::At(kCentre, {0, 0}, {960, 1400}));
    Line("WinnersHeading", w, "\u265B", 70, {0, 625}, {800, 90}, kLeagueColors[3]);
    Named(m, "monthWinnerText",
          Line("monthWinnerText", w, "", 44, {0, 545}, {820, 70}, Palette::brandDark));
    // These are parts of lookup names, not captions: the last one is "Champ" here, while the
    // league buttons use "Champion".
    const char* rowLeagues[] = {"Wood", "Silver", "Bronze", "Gold", "Champ"};
    // Both directions are built in full, with the same child order and mirrored x positions, so a
    // change of direction needs only a switch of visibility.
    for (const bool rtl : {false, true}) {
        GameObject* rows = Node(rtl ? "monthlyWinnerDataPanelRTL" : "monthlyWinnerDataPanelLTR", w,
                                Spot::At(kCentre, {0, 190}, {900, 640}));
        const float side = rtl ? -1.0f : 1.0f;
        for (int i = 0; i < 5; ++i) {
            // The rows stand at y 256, 128, 0, -128 and -256. The step of 128 against a height of
            // 120 leaves 8 between them.
            GameObject* r = Node("WinnerRow" + std::to_string(i + 1), rows->transform(),
                                 Spot::At(kCentre, {0, 256.0f - 128.0f * float(i)}, {900, 120}));
            Label("Place", r->transform(), std::to_string(i + 1), 44, Palette::accent,
                  TextAnchor::MiddleCenter, Spot::Centre({-400 * side, 0}, {90, 110}));
            Label("Name", r->transform(), "", 36, Palette::ink,
                  rtl ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft,
                  Spot::Centre({40 * side, 14}, {400, 60}));
            Label("Points", r->transform(), "", 36, Palette::brand, TextAnchor::MiddleCenter,
                  Spot::Centre({340 * side, 0}, {200, 110}));
            // The two spacers hold places 3 and 4. After place, name and points (0 to 2) they
            // bring the picture holder to 5 and the caption to 6; without them both would move up
            // by two and lookups by child number would hit the wrong object.
            Node("Spacer3", r->transform(), Spot::Centre({0, 0}, {1, 1}));
            Node("Spacer4", r->transform(), Spot::Centre({0, 0}, {1, 1}));
            GameObject* holder =
                Node("PictureHolder", r->transform(), Spot::Centre({-260 * side, 0}, {100, 100}));
            Image* face = Fill("Picture", holder->transform(), Color::white(), Spot::Fill());
            face->sprite = Sprites::Generate(
                {SpriteShape::Circle, Palette::brandLight, "\u263A", Palette::brandDark, 100, 100});
            Text* league = Label("LeagueCaption", r->transform(), "", 24, Palette::muted,
                                 rtl ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft,
                                 Spot::Centre({40 * side, -30}, {400, 40}));
            // Combines league and direction into one name: the first row gives "firstInWoodLTR"
            // and "firstInWoodRTL". Each direction has its own caption, so a text has to be set on
            // the one that is shown.
            Named(m, std::string("firstIn") + rowLeagues[i] + (rtl ? "RTL" : "LTR"), league);
        }
        // Left to right is the starting state; the other set stays inactive until the direction is
        // switched.
        rows->SetActive(!rtl);
        (rtl ? lb->monthlyWinnerDataPanelRTL : lb->monthlyWinnerDataPanelLTR) = rows;
    }
    GameObject* colours = Node("colorsButtonParent", w, Spot::At(kCentre, {0, -620}, {900, 80}));
    // Five dots of 70 and four gaps of 20 take 430 of the 900 available, and the group centres
    // them.
    auto* colourRow = colours->AddComponent<HorizontalLayoutGroup>();
    colourRow->spacing = 20;
    colourRow->childAlignment = TextAnchor::MiddleCenter;
    colourRow->childForceExpandWidth = colourRow->childForceExpandHeight = false;
    for (int i = 0; i < 5; ++i) {
        Image* dot = Fill("Colour" + std::to_string(i), colours->transform(), kLeagueColors[i],
                          Spot::Centre({0, 0}, {70, 70}));
        dot->sprite =
            Sprites::Generate({SpriteShape::Circle, Color::white(), "", Color::white(), 70, 70});
        auto* fit = dot->gameObject()->AddComponent<LayoutElement>();
        fit->preferredWidth = fit->preferredHeight = 70;
        auto* tap = dot->gameObject()->AddComponent<Button>();
        tap->targetGraphic = dot;
        // The handler passes on the tapped dot itself rather than an index, so what it receives is
        // the image with its colour.
        Ref<Image> dotRef(dot);
        Tap(tap, [lbRef, dotRef] {
            if (KivoLeaderBoard* l = lbRef.get()) l->ColorTest(dotRef.get());
        });
    }
    lb->colorsButtonParent = colours->transform();
    // The user's winner card: the picture in a ring under a crown, turning rays behind.
    GameObject* you = Hidden(Node("youWinnerPanel", w, Spot::At(kCentre, {0, -350}, {900, 400})));
    Transform* y = you->transform();
    // The background goes on the panel's own object, so it is drawn behind the children added
    // below.
    you->AddComponent<Image>()->color = Palette::brandLight;
    lb->youIstWinnerText = Line("youIstWinnerText", y, "", 36, {150, 100}, {560, 70},
                                Palette::brandDark, TextAnchor::MiddleCenter);
    GameObject* anim = Node("WinnerAnim", y, Spot::At(kCentre, {-260, -10}, {360, 360}));
    // This node is the one that turns. The sparkles are its children and travel round with the
    // rays, while the ring, crown and picture hang directly under the card and stay upright.
    GameObject* rays = Node("istWinnerAnimParent", anim->transform(), Spot::Fill());
    Image* burst = Fill("WinnerRays", rays->transform(), Color::white(),
                        Spot::At(kCentre, {0, 0}, {340, 340}));
    burst->sprite = Rays();
    const Vector2 sparkles[] = {{-140, 120}, {150, 100}, {130, -140}};
    for (int i = 0; i < 3; ++i) {
        Image* sparkle = Fill("WinnerSparkle" + std::to_string(i + 1), rays->transform(),
                              Color::white(), Spot::At(kCentre, sparkles[i], {44, 44}));
        sparkle->sprite = Sparkle();
    }
    // Added after the rays, so it hides their middle. The picture that follows is 170 wide on the
    // same centre, which leaves a rim of 15 on each side.
    Image* winnerRing =
        Fill("WinnerRing", y, Color::white(), Spot::At(kCentre, {-260, -20}, {200, 200}));
    winnerRing->sprite =
        Sprites::Generate({SpriteShape::Circle, Color::white(), "", Color::white(), 200, 200});
    Image* crown =
        Fill("WinnerCrown", y, Color::white(), Spot::At(kCentre, {-260, 125}, {120, 100}));
    crown->sprite = Crown();
    GameObject* pictureHolder =
        Node("WinnerPictureHolder", y, Spot::At(kCentre, {-260, -20}, {170, 170}));
    Image* winnerPicture =
        Fill("WinnerPicture", pictureHolder->transform(), Color::white(), Spot::Fill());
    winnerPicture->sprite = Sprites::Generate(
        {SpriteShape::Circle, Palette::brandLight, "\u263A", Palette::brandDark, 170, 170});
    lb->istWinnercongratsText = Line("istWinnercongratsText", y, "", 60, {150, 0}, {560, 100},
                                     kLeagueColors[3], TextAnchor::MiddleCenter);
    lb->istWinnercongratsText->fontStyle = FontStyle::Bold;
    Named(m, "winnerCongratsText",
          Line("winnerCongratsText", y, "", 28, {150, -110}, {560, 60}, Palette::muted));
    // The rays turn and the crown breathes while the card shows (the tweens die with them).
    you->AddComponent<WinnerAnimation>()->Set(rays->transform(), crown->transform());
    lb->youWinnerPanel = you;
    // Closing hides the whole overlay. The winner card inside goes inactive with it, and that
    // stops its tweens through OnDisable.
    Ref<GameObject> winnersRef(winners);
    Tap(Link("WinnersCloseButton", w, "\u2715", 60, Spot::At(kCentre, {410, 630}, {110, 110})),
        [winnersRef] {
            if (GameObject* p = winnersRef.get()) p->SetActive(false);
        });
    lb->monthlyWinnerPanelParent = winners;
    // Has to stay behind the building of the three overlays, since it reaches only labels that
    // already exist; passing true includes those in hidden parts. Country items made later clear
    // the flag in their own factory.
    for (GameObject* owner : {unlocked, winners, countries})
        for (Text* label : owner->GetComponentsInChildren<Text>(true)) label->rightToLeft = false;
    for (int i = 0; i < 5; ++i)
        for (Text* label : (*panels[i])->GetComponentsInChildren<Text>(true))
            label->rightToLeft = false;  // rows come shaped
}

// Builds the small league card on the given tab and hands its parts to the component that
// BuildLeaderboardPage added. Without that component it returns before creating anything, so the
// order of the two calls decides whether the card appears.
void BuildMainLeagueCard(GameSelectionMenu* m, Transform* tab) {
    auto* lb = m->gameObject()->GetComponent<KivoLeaderBoard>();
    if (!lb) return;
    // A white card; on its left the league's tile with the badge in a ring, then the texts.
    Image* card =
        Fill("mainRankCard", tab, Color::white(), Spot::At(kCentre, {245, 545}, {450, 170}));
    Transform* c = card->transform();
    // The tile is as high as the card and flush with its left edge: centred at -140 and 170 wide,
    // it begins at -225, half the card's width of 450.
    Image* tile =
        Fill("mainRankBackground", c, kLeagueColors[0], Spot::At(kCentre, {-140, 0}, {170, 170}));
    lb->mainRankBackground = tile;
    Image* disc = Fill("mainRankDisc", c, Color::white(), Spot::At(kCentre, {-140, 0}, {136, 136}));
    disc->sprite =
        Sprites::Generate({SpriteShape::Circle, Color::white(), "", Color::white(), 136, 136});
    Image* ring =
        Fill("mainRankRing", c, kLeagueColors[0], Spot::At(kCentre, {-140, 0}, {148, 148}));
    // The stroke is white so that the image colour can tint it to the league. It runs from 53 to
    // 63 units, which at size 148 is a radius of about 61 to 73: it covers the disc's edge at 68
    // and stays clear of the badge's half width of 52.
    ring->sprite = FromSvg(
        "<circle cx='64' cy='64' r='58' fill='none' stroke='white' "
        "stroke-width='10'/>",
        148);
    lb->mainRankRing = ring;
    Image* badge =
        Fill("mainRankImage", c, Color::white(), Spot::At(kCentre, {-140, 0}, {104, 104}));
    // Needs the sprite list to be filled already. Tile and ring start with the colour of the same
    // index 0, so the card is consistent before the user's league is known.
    badge->sprite = lb->rankSprites[0];
    lb->mainRankImage = badge;
    // The button sits on the card's own object, so the whole white area opens the league and not
    // just the badge. It calls the same method as the badge on the leaderboard page.
    auto* open = card->gameObject()->AddComponent<Button>();
    open->targetGraphic = card;
    Ref<KivoLeaderBoard> lbRef(lb);
    Tap(open, [lbRef] {
        if (KivoLeaderBoard* l = lbRef.get()) l->RankCheckButton();
    });
    lb->mainRankText = Line("mainRankText", c, "", 34, {85, 52}, {250, 50}, Palette::brandDark,
                            TextAnchor::MiddleLeft);
    lb->mainRankText->fontStyle = FontStyle::Bold;
    Named(m, "mainTotalPtsWriting",
          Line("mainTotalPtsWriting", c, "", 22, {30, 10}, {140, 36}, Palette::muted,
               TextAnchor::MiddleLeft, 12));
    lb->mainPointsText = Line("mainPointsText", c, "", 34, {160, 10}, {110, 44}, Palette::brand,
                              TextAnchor::MiddleRight);
    lb->mainPointsText->fontStyle = FontStyle::Bold;
    // The background is handed over too, as for the large bar on the page, so the component can
    // treat both pairs alike.
    lb->mainlevelFilledBar = Bar("mainlevelFilledBar", c, {85, -28}, {250, 16}, Palette::brandLight,
                                 &lb->mainlevelFilledBarBG);
    lb->mainRemainingPointsText = Line("mainRemainingPointsText", c, "", 22, {-5, -60}, {70, 40},
                                       Palette::brandDark, TextAnchor::MiddleLeft, 12);
    Named(m, "mainLevelUpWriting",
          Line("mainLevelUpWriting", c, "", 18, {120, -60}, {180, 44}, Palette::muted,
               TextAnchor::MiddleLeft, 10));
    // Kept last so that it reaches the labels added above, including the captions given to Named.
    // It is limited to this card and leaves the rest of the tab as it is.
    for (Text* label : card->gameObject()->GetComponentsInChildren<Text>(true))
        label->rightToLeft = false;
}

}  // namespace kq::legacy
