// The language panel, the walkthrough and the legal pages.
#include "engine/render/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "screens/registration/FirstScreensRules.h"
#include "screens/registration/LanguageFirstHandler.h"
#include "screens/registration/PanelBuilders.h"
#include "screens/registration/WalkThroughHandler.h"
#include "services/ui/LegalPages.h"
#include "services/ui/UiKit.h"

namespace kq::regscene {

using namespace kit;

namespace {
// Builds the first screens in code: the language panel, the walkthrough and the legal pages. The
// two panel builders create the objects, store them in the fields of a handler on the panel and
// bind the buttons to that handler's methods, then return it with the panel still hidden. Button
// and text labels are created empty and are reached through the handler's fields. The legal pages
// have no such return value and are reached through shared handles instead.
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr int kLanguageButtons = 6;
}  // namespace

LanguageFirstHandler* BuildLanguagePanel(Transform* parent) {
    GameObject* panel = Panel("LanguagePanel", parent, Palette::page);
    Transform* p = panel->transform();
    Image* globe =
        Fill("LanguageGlobe", p, Color::white(), Spot::At(kCentre, {0, 640}, {260, 260}));
    globe->sprite = Sprites::Generate(
        {SpriteShape::Circle, Palette::brand, "A \u0639", Color::white(), 256, 256});
    Text* title = Label("ChooseLanguageText", p, "", 60, Palette::brandDark,
                        TextAnchor::MiddleCenter, Spot::At(kCentre, {0, 430}, {940, 110}));
    title->fontStyle = FontStyle::Bold;
    // Best fit lets a long translation shrink from size 60 down to 30 to stay within its box.
    title->resizeTextForBestFit = true;
    title->resizeTextMinSize = 30;
    title->resizeTextMaxSize = 60;
    // Built hidden: the scene entry shows it, and its buttons then make their entrance.
    panel->SetActive(false);
    auto* h = panel->AddComponent<LanguageFirstHandler>();
    h->chooseYourLangText = title;
    // The rows go down in steps of 170 from y = 240, so the sixth sits at 240 - 850 = -610; a
    // height of 140 leaves gaps of 30. The handler's list follows the same order from top to
    // bottom.
    for (int i = 0; i < kLanguageButtons; ++i) {
        LanguageSelectionBtn* language =
            CreateLanguageButton("LanguageButton" + std::to_string(i), p,
                                 Spot::At(kCentre, {0, 240.0f - 170.0f * float(i)}, {760, 140}));
        h->languageButtons.push_back(language);
    }
    Button* proceed = Action("LanguageProceed", p, "", Palette::brand, Color::white(),
                             Spot::At({0.5f, 0}, {0, 220}, {860, 150}));
    h->proceedText = LabelOf(proceed);
    Bind(proceed, h, &LanguageFirstHandler::LanguageSelection);
    return h;
}

WalkThroughHandler* BuildWalkThrough(Transform* parent, RectTransform* screen) {
    GameObject* panel = Panel("WalkThroughPanel", parent, Palette::page);
    panel->AddComponent<DirectionMirror>();
    // Hidden before the handler is added, so the handler does not wake until the fields set below
    // are in place.
    panel->SetActive(false);
    auto* h = panel->AddComponent<WalkThroughHandler>();
    Transform* p = panel->transform();

    ScrollRect* scroll = ui::CreateScrollView(p, "WalkPages", {1080, 1920}, {0, 0},
                                              {1080.0f * kWalkThroughPages, 1920});
    scroll->vertical = false;
    scroll->horizontal = true;
    // Without inertia the strip does not glide on by itself after a drag.
    scroll->inertia = false;
    // Anchors at opposite corners with a zero size delta stretch the scroll view over the whole
    // panel, replacing the fixed 1080 x 1920 it was created with.
    RectOf(scroll->gameObject())->set_anchorMin({0, 0});
    RectOf(scroll->gameObject())->set_anchorMax({1, 1});
    RectOf(scroll->gameObject())->set_sizeDelta({0, 0});
    scroll->gameObject()->AddComponent<KeepLayout>();
    if (scroll->viewport) scroll->viewport->gameObject()->AddComponent<KeepLayout>();
    RectTransform* content = scroll->content;
    content->gameObject()->AddComponent<KeepLayout>();
    // Anchor and pivot both lie at the left middle, so offset 0 shows the first page and an offset
    // of -1080 * i brings page i to the left edge.
    content->set_anchorMin({0, 0.5f});
    content->set_anchorMax({0, 0.5f});
    content->set_pivot({0, 0.5f});
    content->set_sizeDelta({1080.0f * kWalkThroughPages, 1920});
    content->set_anchoredPosition({0, 0});

    auto* points = scroll->gameObject()->AddComponent<TransitionPoints>();
    points->scroll = scroll;
    points->screens = kWalkThroughPages;
    points->content = content;
    // This takes the rect passed in as `screen`, not the panel's own.
    points->canvas = screen;
    h->transitionPoints = points;

    const Color art[kWalkThroughPages] = {Palette::brand, Palette::accent, Palette::google,
                                          Palette::facebook};
    const char* glyphs[kWalkThroughPages] = {"\u2605", "\u2691", "\u2699", "\u2714"};
    // Pointers to the handler's fields let the page loop fill them by index. There are three, so
    // the test i < 3 below also keeps the index in range.
    Ref<Text>* texts[3] = {&h->walkThroughtTxt1, &h->walkThroughtTxt2, &h->walkThroughtTxt3};
    for (int i = 0; i < kWalkThroughPages; ++i) {
        GameObject* page =
            GameObject::CreateWith<RectTransform>("WalkPage" + std::to_string(i), content);
        // The scroll view, its viewport, the content and each page carry KeepLayout; the parts
        // inside the pages do not.
        page->AddComponent<KeepLayout>();
        RectTransform* rt = RectOf(page);
        rt->set_anchorMin({0, 0.5f});
        rt->set_anchorMax({0, 0.5f});
        rt->set_pivot({0, 0.5f});
        rt->set_sizeDelta({1080, 1920});
        // Pages stand side by side: page 2 starts at x = 2160. The step must equal the page width
        // and the 1080 used for the content's size, or pages would overlap or leave gaps.
        rt->set_anchoredPosition({1080.0f * float(i), 0});
        // The visible things go into a part below the page, so animating or hiding the part leaves
        // the page in its place in the strip.
        GameObject* part = Node("WalkArt" + std::to_string(i), page->transform());
        part->AddComponent<CanvasGroup>();
        // Added once per page, so an index into AnimationParts is also the page number.
        h->AnimationParts.push_back(part->AddComponent<ScreenAnimator>());
        Image* picture = Fill("Picture", part->transform(), Color::white(),
                              Spot::At(kCentre, {0, 380}, {520, 520}));
        picture->sprite =
            Sprites::Generate({SpriteShape::Circle, art[i], glyphs[i], Color::white(), 256, 256});
        // The picture takes no touches, so it does not get in the way of a drag on the pages.
        picture->raycastTarget = false;
        if (i < 3) {
            Text* t =
                Label("WalkText" + std::to_string(i + 1), part->transform(), "", 52, Palette::ink,
                      TextAnchor::MiddleCenter, Spot::At(kCentre, {0, -50}, {900, 260}));
            t->resizeTextForBestFit = true;
            t->resizeTextMinSize = 28;
            t->resizeTextMaxSize = 52;
            *texts[i] = t;
        } else {
            Button* start = Action("WalkStartTraining", part->transform(), "", Palette::brand,
                                   Color::white(), Spot::At(kCentre, {0, -80}, {860, 150}));
            h->walkThroughtTrainingBtnTxt = LabelOf(start);
            Bind(start, h, &WalkThroughHandler::StartTraining);
        }
        // Only the first page's part starts active. This comes last in the loop, once the part is
        // complete.
        if (i != 0) part->SetActive(false);
    }

    // Page dots and the dot of the page shown.
    SpritePtr dot =
        Sprites::Generate({SpriteShape::Circle, Color::white(), "", Color::white(), 64, 64});
    // Dots are 80 apart from x = -120, so the first four stand at -120, -40, 40 and 120, centred
    // on the screen. dotPos keeps them in page order.
    for (int i = 0; i < kWalkThroughPages; ++i) {
        Image* d = Fill("WalkDot" + std::to_string(i), p, Palette::fieldBorder,
                        Spot::At({0.5f, 0}, {-120.0f + 80.0f * float(i), 420}, {36, 36}));
        d->sprite = dot;
        d->raycastTarget = false;
        h->dotPos.push_back(d->transform());
    }
    // Starts on the first dot's position and, at 52 against 36, covers it. It is created after the
    // row so that it draws on top.
    Image* current =
        Fill("WalkCurrentDot", p, Palette::brand, Spot::At({0.5f, 0}, {-120, 420}, {52, 52}));
    current->sprite = dot;
    current->raycastTarget = false;
    h->currentDot = current->transform();

    // Offsets count from the top right corner, so negative values move the link inward.
    Button* skip = Link("WalkSkip", p, "", 40, Spot::At({1, 1}, {-140, -90}, {240, 100}));
    h->skipText = LabelOf(skip);
    h->skipBtn = skip->gameObject();
    Bind(skip, h, &WalkThroughHandler::Skip);
    h->alreadyMemberText =
        Label("WalkAlreadyMember", p, "", 38, Palette::muted, TextAnchor::MiddleCenter,
              Spot::At({0.5f, 0}, {0, 280}, {900, 70}));
    Button* signIn = Link("WalkSignIn", p, "", 46, Spot::At({0.5f, 0}, {0, 180}, {600, 100}));
    h->signInText = LabelOf(signIn);
    Bind(signIn, h, &WalkThroughHandler::SignIn);
    return h;
}

// A further call replaces both handles, so links then reach the pages built last.
void BuildLegalPages(Transform* parent) {
    // The pages start hidden, so they do not wake before they are first shown: the shared handles
    // are set here, as the scene sets them, for the links that open them and the answers that
    // fill them.
    LegalPages::terms = BuildLegalPage<TermsAndCondition>("TermsPage", parent);
    LegalPages::eula = BuildLegalPage<EulaTermsConditionsPresenter>("EulaPage", parent);
}

}  // namespace kq::regscene
