// The follow-the-lead scene: the shell with a one-minute clock, the scrolling sky, the play's two
// groups of formations (a row and a column of jets, the yellow lead at child 0), its three show
// places a group, the input on its own object, and the tutorial's twin formations with the ring
// and the four swipe hands.
#include "games/memory/follow_the_lead/Scene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "framework/GameShell.h"
#include "games/memory/follow_the_lead/FollowTheLead.h"
#include "games/memory/follow_the_lead/MovingBackground.h"
#include "games/memory/follow_the_lead/SwipeDetector.h"
#include "games/memory/follow_the_lead/TutorialFollowTheLead.h"

namespace kq {

namespace {

SpritePtr Picture(const std::string& name, int w, int h) {
    return Sprites::Load("follow_the_lead/" + name, w, h);
}

// A formation: the lead's angle and the wingmen's; planes laid out along the group's axis with
// the lead in the middle.
struct Formation {
    float lead;
    float wings[4];
};
// Row formations (the horizontal group) and column formations (the vertical group): every lead
// direction in each group, wingmen pointing elsewhere.
const Formation kRows[5] = {{0, {180, 180, 180, 180}},
                            {90, {270, 270, 270, 270}},
                            {180, {0, 0, 0, 0}},
                            {270, {90, 90, 90, 90}},
                            {0, {90, 270, 90, 270}}};
const Formation kColumns[5] = {{90, {180, 180, 180, 180}},
                               {270, {0, 0, 0, 0}},
                               {0, {270, 270, 270, 270}},
                               {180, {90, 90, 90, 90}},
                               {90, {0, 180, 0, 180}}};
// The wingmen's places beside the lead (offsets along the axis).
const float kWingOffsets[4] = {-340, -170, 170, 340};
const float kJet = 150;

// Builds one group of formations under `parent`, all hidden; `prefix` keeps names unique.
Transform* BuildGroup(Transform* parent, const std::string& name, const Formation (&set)[5],
                      bool vertical) {
    RectTransform* group = ui::CreateRect(name, parent, {1080, 1920});
    for (int f = 0; f < 5; ++f) {
        RectTransform* formation =
            ui::CreateRect(name + "Formation" + std::to_string(f), group, {kJet, kJet});
        auto jet = [&](const std::string& jetName, bool lead, float angle, float offset) {
            Image* i = ui::CreateImage(formation, jetName, Color::white(), {kJet, kJet},
                                       vertical ? Vector2{0, offset} : Vector2{offset, 0},
                                       Picture(lead ? "jet_lead" : "jet_wing", 160, 160));
            i->raycastTarget = false;
            i->transform()->set_localEulerAngles({0, 0, angle});
        };
        jet(name + "Lead" + std::to_string(f), true, set[f].lead, 0);
        for (int w = 0; w < 4; ++w)
            jet(name + "Wing" + std::to_string(f) + "_" + std::to_string(w), false, set[f].wings[w],
                kWingOffsets[w]);
        formation->gameObject()->SetActive(false);
    }
    return group;
}

// Three show places of a group: rows above, at and below the middle; columns left, middle, right.
std::vector<Ref<Transform>> Places(Transform* parent, const std::string& name, bool vertical) {
    std::vector<Ref<Transform>> places;
    const float at[3] = {-300, 0, 300};
    for (int k = 0; k < 3; ++k) {
        RectTransform* p = ui::CreateRect(name + std::to_string(k), parent, {10, 10},
                                          vertical ? Vector2{at[k], -60} : Vector2{0, at[k] - 60});
        places.push_back(Ref<Transform>(p));
    }
    return places;
}

void SetUpPlayer(FormationPlayer* p, Transform* area, const std::string& prefix, Image* response) {
    p->combinations[0] = Ref<Transform>(BuildGroup(area, prefix + "Rows", kRows, false));
    p->combinations[1] = Ref<Transform>(BuildGroup(area, prefix + "Columns", kColumns, true));
    p->showPositions[0] = Places(area, prefix + "RowPlace", false);
    p->showPositions[1] = Places(area, prefix + "ColumnPlace", true);
    p->responseImage = Ref<Image>(response);
}

// The scrolling sky: two tiles side by side moving right; the trigger past the right edge sends
// a tile that has left the screen back to the left of the other.
void BuildSky(Transform* area, const std::string& prefix) {
    RectTransform* sky = ui::CreateRect(prefix + "Sky", area, {1080, 1920});
    // A tile's collider keeps 40 px inside its edges: it meets the trigger at x = 1580 when its
    // centre is at 1080, fully off screen, and goes to 1080 - 2160, left of the other tile.
    RectTransform* edge = ui::CreateRect(prefix + "SkyEdge", sky, {20, 1920}, {1590, 0});
    auto* trigger = edge->gameObject()->AddComponent<BoxCollider2D>();
    trigger->set_size({20, 1920});
    trigger->set_isTrigger(true);
    auto* mover = edge->gameObject()->AddComponent<MovingBackground>();
    mover->movingSpeed = 40;
    for (int k = 0; k < 2; ++k) {
        Image* tile =
            ui::CreateImage(sky, prefix + "SkyTile" + std::to_string(k), Color::white(),
                            {1080, 1920}, {-1080.0f * float(k), 0}, Picture("sky", 1080, 1920));
        tile->raycastTarget = false;
        tile->gameObject()->tag = "flbg";
        tile->transform()->SetAsFirstSibling();
        auto* body = tile->gameObject()->AddComponent<Rigidbody2D>();
        body->set_gravityScale(0.0f);
        body->set_freezeRotation(true);
        auto* box = tile->gameObject()->AddComponent<BoxCollider2D>();
        box->set_size({1000, 1840});
        box->set_isTrigger(true);
        mover->bg[std::size_t(k)] = Ref<Transform>(tile->transform());
        RectTransform* p =
            ui::CreateRect(prefix + "SkyEntry" + std::to_string(k), sky, {10, 10}, {-1080.0f, 0});
        mover->iniPoint[std::size_t(k)] = Ref<Transform>(p);
    }
}

void BuildBirds(Transform* area, FollowTheLead* game) {
    const Vector2 at[3] = {{-380, 640}, {-300, 700}, {360, -760}};
    for (int k = 0; k < 3; ++k) {
        Image* b = ui::CreateImage(area, "Bird" + std::to_string(k), Color::white(), {90, 45},
                                   at[k], Picture("bird", 120, 60));
        b->raycastTarget = false;
        b->gameObject()->SetActive(false);
        game->birds.push_back(Ref<GameObject>(b->gameObject()));
    }
}

// A hand showing the swipe: an arrow along the direction and the hand sliding along it.
GameObject* BuildHand(Transform* area, int k) {
    static const char* kNames[4] = {"HandRight", "HandUp", "HandLeft", "HandDown"};
    RectTransform* root = ui::CreateRect(kNames[k], area, {300, 300}, {0, -640});
    Image* arrow = ui::CreateImage(root, std::string(kNames[k]) + "Arrow", Color::white(),
                                   {260, 104}, {}, Picture("arrow", 200, 80));
    arrow->raycastTarget = false;
    arrow->transform()->set_localEulerAngles({0, 0, 90.0f * float(k)});
    const Vector2 dir[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    Image* hand = ui::CreateImage(root, std::string(kNames[k]) + "Finger", Color::white(),
                                  {140, 140}, dir[k] * -110.0f, Picture("hand", 120, 120));
    hand->raycastTarget = false;
    auto* rt = static_cast<RectTransform*>(hand->transform());
    UITweens::AnchorPos(rt, dir[k] * 110.0f, 0.8f)
        ->SetLoops(-1, LoopType::Restart)
        ->SetUpdate(true);
    root->gameObject()->SetActive(false);
    return root->gameObject();
}

}  // namespace

void BuildFollowTheLeadScene() {
    GameShellOptions options;
    options.gameId = 5;
    options.tutorialPP = "TutorialFollowLead";
    options.highestScorePP = "FollowLeadHighScore";
    options.correctAnswersPP = "FollowLeadCorrectAnswers";
    options.gameTranslationPP = "FollowLeadTranslation";
    options.basicScoreIncrement = 10;
    options.levelBonusIndex = 9;
    options.gameTotalLevels = 1;  // no levels
    options.clockMinutes = 1;
    options.background = {0.42f, 0.68f, 0.92f, 1};
    GameShell shell = BuildGameShell(options);

    // The input sits outside the panels: it answers the tutorial and the play.
    GameObject::Create("SwipeDetector")->AddComponent<SwipeDetector>();

    // The play.
    Transform* area = shell.playArea;
    BuildSky(area, "");
    RectTransform* swipe = ui::CreateRect("SwipeArea", area, {1080, 1500}, {0, -100});
    (void)swipe;
    GameObject* gameObject = GameObject::Create("FollowTheLead", area);
    auto* game = gameObject->AddComponent<FollowTheLead>();
    SetUpPlayer(game, area, "", shell.responseImage);
    BuildBirds(area, game);

    // The tutorial: its own formations, ring and hands.
    Transform* tut = shell.tutorialArea;
    BuildSky(tut, "Tutorial");
    ui::CreateRect("TutorialSwipeArea", tut, {1080, 1500}, {0, -100});
    GameObject* tutorialObject = GameObject::Create("TutorialFollowTheLead", tut);
    auto* tutorial = tutorialObject->AddComponent<TutorialFollowTheLead>();
    SetUpPlayer(tutorial, tut, "Tutorial", shell.responseImage);
    Image* ring =
        ui::CreateImage(tut, "LeadRing", Color::white(), {210, 210}, {}, Picture("ring", 200, 200));
    ring->raycastTarget = false;
    tutorial->circleObject = Ref<GameObject>(ring->gameObject());
    for (int k = 0; k < 4; ++k)
        tutorial->handAnim[std::size_t(k)] = Ref<GameObject>(BuildHand(tut, k));
    // The ring and the hand show the way; the tutorial has no instruction line of its own.
    if (Transform* guide = shell.guideText->transform()->parent())
        guide->gameObject()->SetActive(false);
    tutorial->tutorialPlayObj = Ref<GameObject>(shell.tutorialPanel);
    tutorial->tutorialEndObj = Ref<GameObject>(shell.tutorialEndPanel);
}

GameRegistration games::follow_the_lead() {
    return {5, BuildFollowTheLeadScene};
}

}  // namespace kq
