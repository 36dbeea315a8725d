// The constellations scene: the shell with its 1:30 clock, the night sky, one hidden object per
// attempt of the content file (its own stars and the "E" stars around them), the line drawer,
// the lives, hint, undo and skip buttons, the info panel, the level splash, and the tutorial with
// its own attempt and hand.
#include "games/puzzles/constellations/Scene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "framework/AnswerMark.h"
#include "framework/GameShell.h"
#include "framework/KivoScoringSystem.h"
#include "framework/LevelLoadingHandler.h"
#include "framework/Timer.h"
#include "games/puzzles/constellations/AstronomyLineScript.h"
#include "games/puzzles/constellations/AstronomyManager.h"
#include "games/puzzles/constellations/AttemptHandler.h"
#include "games/puzzles/constellations/GameStarterAN.h"
#include "games/puzzles/constellations/MainMenuAN.h"
#include "games/puzzles/constellations/StarHandlerAN.h"
#include "games/puzzles/constellations/TutorialAN.h"
#include "services/ui/UiKit.h"

namespace kq {

namespace {

using namespace constellations;

// Text colours on the night sky: this one for the info panel's running text, the gold one for
// names, prices, warnings and the demo's lines.
const Color kInk{0.92f, 0.94f, 1.0f, 1};
const Color kGoldInk{1.0f, 0.86f, 0.45f, 1};

SpritePtr Picture(const std::string& name, int w, int h) {
    return Sprites::Load("constellations/" + name, w, h);
}

// A world sprite `units` tall.
GameObject* WorldSprite(const std::string& name, Transform* parent, const SpritePtr& sprite,
                        Vector3 at, float units, int order) {
    // The uniform scale keeps the picture's proportions: a sprite whose size().y is 2, asked for
    // at 0.5 units, gets k = 0.25 on both axes. A missing or zero-height sprite skips the scaling,
    // which avoids a division by zero and still leaves a usable object.
    GameObject* go = GameObject::Create(name, parent);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = sprite;
    r->sortingOrder = order;
    go->transform()->set_localPosition(at);
    if (sprite && sprite->size().y > 0) {
        const float k = units / sprite->size().y;
        go->transform()->set_localScale({k, k, 1});
    }
    return go;
}

// One attempt: hidden until the manager (or the tutorial) makes it current.
AttemptHandler* BuildAttempt(const Attempt& a, const std::string& name, int pool,
                             const SpritePtr& plain) {
    // Stars keep the order of the content file in numList, whichever of the two groups they are
    // parented to, so the list mixes both kinds. The groups exist as separate transforms so that
    // the handler can reach one kind without testing names again.
    GameObject* root = GameObject::Create(name);
    auto* h = root->AddComponent<AttemptHandler>();
    GameObject* own = GameObject::Create("CorrectStars", root->transform());
    GameObject* other = GameObject::Create("OtherStars", root->transform());
    for (const Star& s : a.stars) {
        // A capital E anywhere in the name, not just at its start, puts the star in the outside
        // group, so a star of the constellation itself must not have one in its name.
        const bool outside = s.name.find('E') != std::string::npos;
        // Coordinates of the file are taken unscaled as units relative to the attempt's root.
        // Sorting order 1 puts the stars above the sky (-10) and below the tutorial hand (5).
        GameObject* star = WorldSprite(s.name, (outside ? other : own)->transform(), plain,
                                       {float(s.x), float(s.y), 0}, 0.5f, 1);
        star->AddComponent<StarHandlerAN>();
        h->numList.push_back(Ref<GameObject>(star));
    }
    h->solution = a.solution;
    h->correctStars = Ref<Transform>(own->transform());
    h->otherStars = Ref<Transform>(other->transform());
    h->attemptType = a.type;
    // The stem of the content entry yields both text keys; the handler holds keys rather than
    // finished text.
    h->constellationNameKey = NameKey(a.stem);
    h->constellationDetailsKey = DetailsKey(a.stem);
    h->withColor = a.withColor;
    // 0 is easy, 1 mid and 2 hard, matching the pool order used by BuildConstellationsScene. The
    // tutorial's attempt passes 0.
    h->easyMidHard = pool;
    root->SetActive(false);
    return h;
}

// Gives nullopt, after logging the reason, when the file is missing, does not parse or has a pool
// that is too short. The caller then still builds the scene, without attempts or demo, so a null
// result must be tolerated wherever content is used.
std::optional<Content> LoadContent() {
    const auto file = Resources::LoadText("Constellations/attempts");
    if (!file) {
        Debug::LogError("Constellations: assets/Constellations/attempts.json is missing");
        return std::nullopt;
    }
    std::string error;
    auto content = ParseContent(file->text, &error);
    if (!content) {
        Debug::LogError("Constellations: attempts.json does not read: " + error);
        return std::nullopt;
    }
    // A level takes three attempts of a pool: a shorter pool could never fill one.
    for (const auto& pool : content->pools)
        if (pool.size() < kAttemptsPerLevel) {
            // One short pool rejects the whole content, even if the other two are long enough. The
            // number in the message is literal text while the test uses kAttemptsPerLevel, so the
            // two have to change together.
            Debug::LogError("Constellations: each pool needs at least three attempts");
            return std::nullopt;
        }
    return content;
}

// The button gets an empty caption and the face picture replaces its image sprite, so the picture
// alone tells the player what it does.
Button* RoundButton(const std::string& name, Transform* parent, Vector2 at, const SpritePtr& face,
                    std::function<void()> onClick) {
    Button* b = kit::Action(name, parent, "", Color::white(), kit::Spot::Centre(at, {170, 170}),
                            std::move(onClick));
    if (auto* img = b->gameObject()->GetComponent<Image>()) img->sprite = face;
    return b;
}

Text* Label(Transform* parent, const std::string& name, const std::string& text, int size,
            Vector2 box, Vector2 at, Color colour) {
    return ui::CreateLabel(parent, name, text, size, box, at, colour);
}

// The start panel's demo, made before the play's objects: the content's demo figure on a card.
MainMenuAN* BuildDemo(Transform* startArea, const Attempt& demo) {
    // Below the start panel's buttons.
    Image* card = ui::CreateImage(startArea, "ConstellationDemo", Color::white(), {700, 340},
                                  {0, -760}, Picture("demo_sky", 700, 340));
    // Raycasts are turned off on the card and on each image placed on it, so the demo does not
    // take touches meant for the start panel.
    card->raycastTarget = false;
    auto* d = card->gameObject()->AddComponent<MainMenuAN>();
    d->solution = demo.solution;
    // World units of the figure to the card's pixels.
    const float k = 192.0f * 0.8f;
    // One line per solution entry, in the same order, starting with zero width. MainMenuAN
    // receives the line rects and the star rects as two separate lists and the solution that links
    // them.
    for (std::size_t i = 0; i < demo.solution.size(); ++i) {
        RectTransform* line =
            ui::CreateRect("DemoLine" + std::to_string(i), card->transform(), {0, 10});
        // With the pivot at the middle of the left edge, a line stays anchored at its start point
        // when its width or rotation changes, instead of spreading both ways from its centre.
        line->set_pivot({0, 0.5f});
        ui::CreateImage(line, "DemoLineFill" + std::to_string(i), kGoldInk, {0, 10})
            ->raycastTarget = false;
        // The fill is the line's first and sole child at this point, and stretching it makes it
        // follow the width of the line.
        ui::Stretch(static_cast<RectTransform*>(line->GetChild(0)));
        d->lines.push_back(Ref<RectTransform>(line));
    }
    // The factor is 192 px per world unit, reduced to 80 percent to fit the card: 153.6 px per
    // unit. A star at (1, 0.5) lands at (153.6, 76.8) from the card's centre.
    for (const Star& s : demo.stars) {
        Image* star =
            ui::CreateImage(card->transform(), s.name, Color::white(), {64, 64},
                            {float(s.x) * k, float(s.y) * k}, Picture("star_glow", 100, 100));
        star->raycastTarget = false;
        d->numList.push_back(Ref<RectTransform>(static_cast<RectTransform*>(star->transform())));
    }
    Image* meteor = ui::CreateImage(card->transform(), "DemoMeteor", Color::white(), {150, 60},
                                    {-260, 120}, Picture("meteor", 300, 120));
    meteor->raycastTarget = false;
    meteor->transform()->set_localEulerAngles({0, 0, -12});
    // The target is a rect without an image that just marks a position. From (-260, 120) to (300,
    // -60) the way leads down to the right, which the meteor's tilt of -12 degrees roughly
    // follows.
    d->metereos = Ref<RectTransform>(static_cast<RectTransform*>(meteor->transform()));
    d->metereosTarget = Ref<RectTransform>(
        ui::CreateRect("DemoMeteorTarget", card->transform(), {10, 10}, {300, -60}));
    return d;
}

}  // namespace

// The shell comes first because the later parts hang from its areas and panels. The manager is
// then created and its fields are filled piece by piece as the widgets appear; the starter and the
// tutorial are added after that. With no content the shell, sky, manager and buttons are still
// made, but the pools stay empty and the demo and the tutorial attempt are left out.
void BuildConstellationsScene() {
    GameShellOptions options;
    options.gameId = 19;
    options.tutorialPP = "TutorialConstellations";
    options.highestScorePP = "ConstellationsHighScore";
    options.correctAnswersPP = "ConstellationsCorrectAnswers";
    options.gameTranslationPP = "ConstellationsTranslation";
    options.basicScoreIncrement = 50;
    options.levelBonusIndex = 9;
    options.clockMinutes = 1;  // set per level by the game
    options.clockSeconds = 30;
    options.background = {0.03f, 0.05f, 0.14f, 1};
    // No last level: the service keeps levels up to 1000.
    options.gameTotalLevels = 1000;
    GameShell shell = BuildGameShell(options);
    Transform* area = shell.playArea;

    const std::optional<Content> content = LoadContent();
    // The demo exists only with content, and the lookup of the button by name may fail; in either
    // case no listener is added and the play button keeps just what the shell gave it.
    if (MainMenuAN* demo = content ? BuildDemo(shell.startArea, content->demo) : nullptr)
        if (Transform* play = shell.startPanel->transform()->Find("PlayButton"))
            if (auto* b = play->gameObject()->GetComponent<Button>()) {
                // The listener holds a Ref instead of the raw pointer, so a click after the demo
                // is gone finds null and does nothing.
                Ref<MainMenuAN> ref(demo);
                b->onClick.AddListener([ref] {
                    if (MainMenuAN* m = ref.get()) m->ClickOnPlay();
                });
            }

    // The sky fills the camera's view behind everything.
    WorldSprite("Sky", nullptr, Picture("sky", 1080, 1920), {0, 0, 20}, 10.0f, -10);

    // A single sprite is shared by the attempts' stars and the manager's withoutGlowStar, so a
    // star switched back from the glow gets exactly the picture it was built with.
    const SpritePtr plain = Picture("star_plain", 100, 100);
    GameObject* managerObject = GameObject::Create("AstronomyManager");
    auto* m = managerObject->AddComponent<AstronomyManager>();
    m->glowStar = Picture("star_glow", 100, 100);
    m->withoutGlowStar = plain;
    auto* lines = GameObject::Create("AstronomyLineScript")->AddComponent<AstronomyLineScript>();
    m->lineScript = Ref<AstronomyLineScript>(lines);

    if (content) {
        // The array ties the pool index of the content to the manager's lists: 0 easy, 1 mid, 2
        // hard. The order must stay the same as in content->pools.
        std::vector<Ref<AttemptHandler>>* pools[3] = {&m->easyAttempts, &m->midAttempts,
                                                      &m->hardAttempts};
        for (int p = 0; p < 3; ++p)
            for (std::size_t i = 0; i < content->pools[p].size(); ++i) {
                // The attempts are all built up front and hidden. The pool index in the object
                // name keeps names apart when the same stem occurs in two pools.
                const Attempt& a = content->pools[p][i];
                pools[p]->push_back(Ref<AttemptHandler>(
                    BuildAttempt(a, "Attempt" + std::to_string(p) + "_" + a.stem, p, plain)));
            }
    }

    // Under the HUD: the lives and the difficulty's telescope.
    RectTransform* livesRow = ui::CreateRect("AstronomyLives", area, {420, 80}, {-300, 730});
    // The icons stand 84 px apart starting at -168, so five of them end at 168 and are centred in
    // the row. Another value of maxLives would need another start offset to stay centred.
    for (int i = 0; i < m->maxLives; ++i)
        ui::CreateImage(livesRow, "AstronomyLife" + std::to_string(i), Color::white(), {72, 72},
                        {-168.0f + 84.0f * float(i), 0}, Picture("life", 80, 80))
            ->raycastTarget = false;
    // The manager gets the row rather than the icons, which makes the creation order, left to
    // right, the order in which it finds them as children.
    m->lives = Ref<Transform>(livesRow);
    m->destroyedLive = Picture("life_lost", 80, 80);
    // Same order as the pools, easy to hard. The image below starts with entry 0, the easy one.
    m->telescopes = {Picture("telescope_easy", 160, 160), Picture("telescope_mid", 160, 160),
                     Picture("telescope_hard", 160, 160)};
    Image* telescope = ui::CreateImage(area, "TelescopeImage", Color::white(), {160, 160},
                                       {400, 700}, m->telescopes[0]);
    telescope->raycastTarget = false;
    m->telescopeImg = Ref<Image>(telescope);

    // Hint, undo and skip under the sky.
    Ref<AstronomyManager> mgr(m);
    // Each of the three buttons captures its own copy of the manager's Ref and checks it on click,
    // so a click that comes after the manager is destroyed is ignored.
    Button* hint = RoundButton("HintButton", area, {-300, -770}, Picture("hint", 170, 170), [mgr] {
        if (AstronomyManager* a = mgr.get()) a->ClickToHint();
    });
    // The price shown is fixed text, and no reference to this label is kept here, so a changed
    // price has to be entered here as well.
    Label(hint->transform(), "HintPriceText", "200", 40, {170, 50}, {0, -110}, kGoldInk);
    Button* undo = RoundButton("UndoButton", area, {0, -770}, Picture("undo", 170, 170), [mgr] {
        if (AstronomyManager* a = mgr.get()) a->ClickToUndo();
    });
    RoundButton("NextLevelButton", area, {300, -770}, Picture("skip", 170, 170), [mgr] {
        if (AstronomyManager* a = mgr.get()) a->ClickToNextLvl();
    });
    // Hint and undo start disabled and are handed to the manager, which has the references to
    // enable them. The skip button is not handed over and can be pressed from the start.
    hint->set_interactable(false);
    undo->set_interactable(false);
    m->hintBtn = Ref<Button>(hint);
    m->resetBtn = Ref<Button>(undo);
    Text* warning = Label(area, "UndoWarningText", "", 44, {960, 90}, {0, -600}, kGoldInk);
    // A scale of zero hides the warning while its object stays active.
    warning->transform()->set_localScale({0, 0, 1});
    m->undoWaning = Ref<Text>(warning);

    // The info panel shown after a correct drawing.
    // Below the sky's figures (their lowest stars stand at -2.1 units, 403 px), over the buttons.
    Image* card = ui::CreateImage(area, "ConstellationInfo", Color::white(), {960, 400}, {0, -710},
                                  Picture("card", 960, 400));
    // The card spans y -910 to -510, which leaves about 107 px below the lowest star and covers
    // the buttons at -855 to -685. Inside it, measured from its centre, the name takes 103 to 183,
    // the details -35 to 95 and the button -180 to -70, so a taller text box would run into its
    // neighbour.
    Text* name =
        Label(card->transform(), "ConstellationNameText", "", 60, {860, 80}, {0, 143}, kGoldInk);
    Text* details =
        Label(card->transform(), "ConstellationDetailsText", "", 40, {880, 130}, {0, 30}, kInk);
    Button* next = kit::Action("TapToContinueButton", card->transform(), "Tap to continue",
                               Color::white(), kit::Spot::Centre({0, -125}, {460, 110}), [mgr] {
                                   if (AstronomyManager* a = mgr.get()) a->ClickToNext();
                               });
    if (auto* img = next->gameObject()->GetComponent<Image>())
        img->sprite = Picture("continue", 520, 130);
    // The caption is a child named "Text" made by the kit. It is recoloured dark to stand out from
    // the button picture; if the name does not match, the caption just keeps its colour.
    if (Transform* label = next->transform()->Find("Text"))
        if (auto* t = label->gameObject()->GetComponent<Text>()) t->color = {0.12f, 0.1f, 0.2f, 1};
    // Only the card is deactivated. Its children keep their own active state, so activating the
    // card brings back the texts and the button together.
    card->gameObject()->SetActive(false);
    m->constellationInfo = Ref<GameObject>(card->gameObject());
    m->tapToContinueBtn = Ref<GameObject>(next->gameObject());
    m->constellationName = Ref<Text>(name);
    m->constellationDetails = Ref<Text>(details);

    // The right and wrong sign over the sky.
    m->rightWrongTemplate = AnswerMark::Template({220, 220});
    m->correctImg = Picture("sign_right", 200, 200);
    m->wrongImg = Picture("sign_wrong", 200, 200);
    // GamePlayPanel is the play area here, not shell.gamePlayPanel, and gameOverScreen is the
    // shell's score board.
    m->GamePlayPanel = Ref<Transform>(area);
    m->gameOverScreen = Ref<GameObject>(shell.scoreBoardPanel);
    m->timer = Ref<Timer>(shell.timer);

    auto* splash = BuildLevelSplash<LevelLoadingAN>(area, "LevelLoadingAN");
    splash->LoadingTimer = 2.0f;
    m->levelLoadingAN = Ref<LevelLoadingAN>(splash);
    // Added after the manager's fields above are set, so the starter cannot meet a half-filled
    // manager.
    shell.gamePlayPanel->AddComponent<GameStarterAN>();

    // The tutorial: its own attempt, the instruction in the guide line, a hand on the stars.
    auto* tutorial = shell.tutorialPanel->AddComponent<TutorialAN>();
    // Without content attemptHandler stays empty; StartDrawing and MoveHand both test for that,
    // leaving the instruction text without stars or hand movement.
    if (content)
        tutorial->attemptHandler =
            Ref<AttemptHandler>(BuildAttempt(content->tutorial, "TutorialAttempt", 0, plain));
    tutorial->tutorialPlayObj = Ref<GameObject>(shell.tutorialPanel);
    tutorial->tutorialEndObj = Ref<GameObject>(shell.tutorialEndPanel);
    tutorial->InstructionText = Ref<Text>(shell.guideText);
    // The fingertip of the picture is its point.
    SpritePtr handPicture = Picture("hand", 120, 120);
    // The sprite is made again from the same texture and rect with a new pivot, given as
    // fractions: in a 120 by 120 rect it is the point (45.6, 103.2). Positioning the hand on a
    // star therefore puts the fingertip on it, not the picture's middle. A missing picture is
    // passed on as null, which WorldSprite accepts.
    SpritePtr hand = handPicture ? Sprite::Create(handPicture->texture, handPicture->rect,
                                                  {0.38f, 0.86f}, handPicture->pixelsPerUnit)
                                 : handPicture;
    // It has no parent because MoveHand places it by world position, and order 5 draws it over the
    // stars. It stays hidden until TutorialAN::SetHandActive(true).
    GameObject* handObject = WorldSprite("TutorialHand", nullptr, hand, {0, 0, 0}, 0.8f, 5);
    handObject->SetActive(false);
    tutorial->handTrans = Ref<Transform>(handObject->transform());
}

// Pairs the id with the builder without running it. The id must equal options.gameId above.
GameRegistration games::constellations() {
    return {19, BuildConstellationsScene};
}

}  // namespace kq
