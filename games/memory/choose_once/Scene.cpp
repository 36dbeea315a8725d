// Choose once's scene: the shell without a clock (the right choices of the meal stand where the
// time would), the kitchen tinted by the meal's colour, the table of eight places, the meal's
// lives, the meal splash, and the tutorial's own table.
#include "games/memory/choose_once/Scene.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "framework/AnswerMark.h"
#include "framework/GameShell.h"
#include "framework/KivoScoringSystem.h"
#include "framework/LevelLoadingHandler.h"
#include "framework/LifeIcons.h"
#include "games/memory/choose_once/ChooseOnceManager.h"
#include "games/memory/choose_once/ChooseOnceStarter.h"
#include "games/memory/choose_once/ElementHandlerCO.h"
#include "games/memory/choose_once/TutorialCO.h"

namespace kq {

namespace {

// Codes and picture names count from 1 to this number, "pink-1" to "pink-8". Table sets its number
// of places by its own loops, so changing this value alone does not add places.
constexpr int kSetSize = 8;

SpritePtr Picture(const std::string& name) {
    return Sprites::Load("choose_once/" + name);
}

// An element of a set: a picture with a button, named after its code ("pink-3").
Prefab Element(const std::string& set, int k) {
    // The captures are copies, so the prefab can still be run after this function has returned.
    // Each run builds a fresh object without a parent.
    return [set, k]() -> GameObject* {
        // The code joins set and number with a hyphen, the picture's name with an underscore: set
        // "pink" and k 3 give code "pink-3" and picture "choose_once/pink_3".
        const std::string code = set + "-" + std::to_string(k);
        Image* image = ui::CreateImage(nullptr, "Element_" + code, Color::white(), {210, 210}, {},
                                       Picture(set + "_" + std::to_string(k)));
        image->gameObject()->AddComponent<Button>();
        image->gameObject()->AddComponent<ElementHandlerCO>()->code = code;
        return image->gameObject();
    };
}

// Returns recipes in the order 1 to 8, not objects: nothing is created until one of them is run.
std::vector<Prefab> Set(const std::string& set) {
    std::vector<Prefab> out;
    for (int k = 1; k <= kSetSize; ++k) out.push_back(Element(set, k));
    return out;
}

// The table with its eight places (three rows of three, the middle of the last row left free),
// under `parent`; returns the places.
std::vector<Ref<Transform>> Table(Transform* parent, const std::string& prefix, Vector2 at,
                                  Image** table) {
    // Table and places are children of this one area and positioned relative to it, so `at` moves
    // them together.
    RectTransform* area = ui::CreateRect(prefix + "Elements", parent, {1000, 1000}, at);
    *table =
        ui::CreateImage(area, prefix + "Table", Color::white(), {820, 1000}, {}, Picture("table"));
    (*table)->raycastTarget = false;
    std::vector<Ref<Transform>> places;
    // Steps of 270 across and 320 down leave gaps of 50 and 100 between places of 220. The outer
    // edges reach 380 and 430 from the centre, inside the table's half sizes of 410 and 500.
    const float xs[3] = {-270, 0, 270};
    const float ys[3] = {320, 0, -320};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Leaves out the cell at (0, -320), which brings nine cells down to eight places.
            if (row == 2 && col == 1) continue;
            // The name takes the count before the push, so numbers stay without a gap and match
            // the index: the last row holds Place6 on the left and Place7 on the right.
            places.push_back(
                Ref<Transform>(ui::CreateRect(prefix + "Place" + std::to_string(places.size()),
                                              area, {220, 220}, {xs[col], ys[row]})));
        }
    return places;
}

// Fills the tutorial's fields by hand. It shares the element prefabs with the main game but gets
// its own table and places, so the two boards do not mix.
void BuildTutorial(const GameShell& shell, const std::vector<Prefab>& blue) {
    Transform* area = shell.tutorialArea;
    // The same colour as the blue entry of the manager's bgColor, since the tutorial plays with
    // the blue set; change both together.
    Image* tint =
        ui::CreateImage(area, "TutorialMealBackground", {0.82f, 0.9f, 1, 1}, {1080, 1920});
    tint->raycastTarget = false;
    ui::Stretch(static_cast<RectTransform*>(tint->transform()));
    GameObject* holder = ui::CreateRect("TutorialCO", area, {1080, 1920})->gameObject();
    ui::Stretch(static_cast<RectTransform*>(holder->transform()));
    // The fields are filled after the component is added. TutorialCO::Awake reads none of them,
    // but its Start deals from blueElements and elementsPlaces, so they must be set before Start
    // runs.
    auto* t = holder->AddComponent<TutorialCO>();
    Image* table = nullptr;
    t->elementsPlaces = Table(holder->transform(), "Tutorial", {0, -80}, &table);
    t->blueElements = blue;
    t->rightWrongTemplate = AnswerMark::Template({150, 150});
    t->correctImg = shell.scorer->correctSprite;
    t->wrongImg = shell.scorer->wrongSprite;
    t->InstructionText = Ref<Text>(shell.guideText);
    // At the end the tutorial hands this panel and the end panel to the scorer's
    // TutorialEndPanelShow.
    t->tutorialPlayObj = Ref<GameObject>(shell.tutorialPanel);
    t->tutorialEndObj = Ref<GameObject>(shell.tutorialEndPanel);
    t->correctClip = AudioClips::Get("correct");
    t->wrongClip = AudioClips::Get("wrong");
}

}  // namespace

// The order matters: the shell supplies the parents, texts and sprites used below, the manager
// must exist before the life row reads its life count, and the tutorial comes last because it
// takes the manager's blue set.
void BuildChooseOnceScene() {
    GameShellOptions options;
    // The id must stay equal to the one in the registration at the end of the file.
    options.gameId = 20;
    options.tutorialPP = "TutorialChooseOnce";
    options.highestScorePP = "ChooseOnceHighScore";
    options.correctAnswersPP = "ChooseOnceCorrectAnswers";
    options.gameTranslationPP = "ChooseOnceTranslation";
    options.basicScoreIncrement = 10;
    options.levelBonusIndex = 9;
    options.gameTotalLevels = 1;  // meals, no levels
    options.clockMinutes = -1;    // no clock: the meal's right choices stand in its place
    options.timeCaptionWithoutClock = true;
    options.background = {1.0f, 0.95f, 0.9f, 1};
    GameShell shell = BuildGameShell(options);
    Transform* area = shell.playArea;
    // This text later becomes the manager's correctCounterText, so it starts as a count of zero
    // and not as a time.
    shell.timeText->set_text("00");

    GameObject* managerObject = GameObject::Create("ChooseOnceManager");
    auto* m = managerObject->AddComponent<ChooseOnceManager>();
    m->pinkElements = Set("pink");
    m->blueElements = Set("blue");
    m->greenElements = Set("green");
    // The tints stand in the same order as the sets above: pink, blue, green.
    m->bgColor = {{1.0f, 0.86f, 0.92f, 1}, {0.82f, 0.9f, 1.0f, 1}, {0.85f, 0.96f, 0.84f, 1}};

    Image* tint = ui::CreateImage(area, "MealBackground", Color::white(), {1080, 1920});
    tint->raycastTarget = false;
    ui::Stretch(static_cast<RectTransform*>(tint->transform()));
    m->gamePlayPanelImage = Ref<Image>(tint);
    // Drawn at 45 percent opacity over the tint, so the meal's colour shows through the picture.
    Image* kitchen =
        ui::CreateImage(area, "Kitchen", {1, 1, 1, 0.45f}, {1080, 1920}, {}, Picture("kitchen"));
    kitchen->raycastTarget = false;
    m->homePageBg = Ref<Transform>(kitchen->transform());

    RectTransform* lives = ui::CreateRect("LifeParent", area, {500, 80}, {0, 720});
    // Stars stand 80 apart from x = -160, so five of them end at 160 and the row is centred. With
    // another value of _1MealMaxLife the start must change too, or the row sits off centre.
    for (int i = 0; i < m->_1MealMaxLife; ++i) {
        Image* star = ui::CreateImage(lives, "MealLife" + std::to_string(i), Color::white(),
                                      {70, 70}, {-160.0f + 80.0f * float(i), 0}, Picture("life"));
        star->raycastTarget = false;
    }
    m->lifeParent = Ref<Transform>(lives);

    Image* table = nullptr;
    m->elementsPlaces = Table(area, "", {0, -80}, &table);
    m->elements_backgroundPause = Ref<Image>(table);
    // Table returns only the places, so the area that holds them is reached as the table image's
    // parent.
    m->elementsTransform = Ref<Transform>(table->transform()->parent());

    // Made after the table, so this layer comes later among the area's children than the element
    // pictures.
    RectTransform* marks = ui::CreateRect("Marks", area, {1080, 1920});
    ui::Stretch(marks);
    m->GamePlayPanel = Ref<Transform>(marks);
    m->rightWrongTemplate = AnswerMark::Template({150, 150});
    m->correctImg = shell.scorer->correctSprite;
    m->wrongImg = shell.scorer->wrongSprite;
    m->correctCounterText = Ref<Text>(shell.timeText);
    // Placed at the same point as the row of lives, (0, 720).
    m->lifeDestoryPS = Ref<Image>(CreateLifeBurst(area, Picture("life"), {0, 720}));

    auto* splash = BuildLevelSplash<LevelLoadingCO>(area, "LevelLoadingCO");
    splash->LoadingTimer = 2.0f;
    m->levelLoadingCo = Ref<LevelLoadingCO>(splash);
    shell.gamePlayPanel->AddComponent<ChooseOnceStarter>();

    // Passing the manager's list is enough, because each run of a prefab makes a separate object.
    BuildTutorial(shell, m->blueElements);
}

GameRegistration games::choose_once() {
    return {20, BuildChooseOnceScene};
}

}  // namespace kq
