// The pipes scene: the shell with its level screen (14 buttons under their locks), the 14 level
// layouts read from assets/PipeItUp/levels.json (pipes, valves, fixed bends, jars), the tap with
// its two drips, the pool of ten streams, the answer marks, the board's edge that catches lost
// streams, the tutorial's ring, and the start panel's self-playing demo.
#include "games/puzzles/pipe_it_up/Scene.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UIFactory.h"
#include "framework/GamePlayUIController.h"
#include "framework/GameShell.h"
#include "framework/KivoScoringSystem.h"
#include "framework/Timer.h"
#include "games/puzzles/pipe_it_up/ContainerController.h"
#include "games/puzzles/pipe_it_up/PipeItUpGameController.h"
#include "games/puzzles/pipe_it_up/PipeItUpLevelController.h"
#include "games/puzzles/pipe_it_up/PipesLayout.h"
#include "games/puzzles/pipe_it_up/PipesRules.h"
#include "games/puzzles/pipe_it_up/StreamWaterController.h"
#include "games/puzzles/pipe_it_up/TapWaterDrops.h"
#include "games/puzzles/pipe_it_up/ValveHandler.h"
#include "services/ui/UiKit.h"

namespace kq {

namespace {

using pipes::PipesContent;

const Color kInk{0.1f, 0.15f, 0.25f, 1};

// The plain types' colours, and the ink of each patterned type's motif (for its jar's water).
const std::array<Color, 7> kPlain = {Color{0.9f, 0.22f, 0.21f, 1},  Color{0.12f, 0.53f, 0.9f, 1},
                                     Color{0.26f, 0.63f, 0.28f, 1}, Color{0.99f, 0.85f, 0.21f, 1},
                                     Color{0.56f, 0.14f, 0.67f, 1}, Color{0.98f, 0.55f, 0.0f, 1},
                                     Color{0.0f, 0.67f, 0.76f, 1}};
// Indexed by type minus 7, so type 9 takes entry 2. The order has to follow the patterned pictures
// drip_7 to drip_13, or a jar's water stops matching the badge on its front.
const std::array<Color, 7> kPatternInk = {
    Color{0.9f, 0.22f, 0.21f, 1}, Color{0.56f, 0.14f, 0.67f, 1}, Color{0.12f, 0.53f, 0.9f, 1},
    Color{0.0f, 0.54f, 0.48f, 1}, Color{0.96f, 0.32f, 0.12f, 1}, Color{0.22f, 0.29f, 0.67f, 1},
    Color{0.43f, 0.3f, 0.25f, 1}};

SpritePtr Pic(const std::string& name) {
    return Sprites::Load("pipe_it_up/" + name);
}

// Pictures made here let taps through. A valve's shut and open pictures lie over the body that
// carries its button, and they would take the tap first if they were raycast targets.
Image* Picture(Transform* parent, const std::string& name, const std::string& picture, Vector2 size,
               Vector2 at, Color color = Color::white()) {
    Image* i = ui::CreateImage(parent, name, color, size, at, Pic(picture));
    i->raycastTarget = false;
    return i;
}

// The cast is unchecked, so it must be given the transform of a UI object.
RectTransform* Rt(Transform* t) {
    return static_cast<RectTransform*>(t);
}

Vector2 V(pipes::Point p) {
    return {p.x, p.y};
}

// The bend picture turns from its top edge to its right edge: the rotation and mirror that turn
// it from `from` to `to`.
void OrientBend(Transform* bends, int from, int to) {
    // Tries eight ways to lay the picture, four quarter turns plain and four mirrored, and keeps
    // the first that sends its entry and exit along the wanted directions. Unturned, the flow
    // comes in heading down, {0, -1}, and leaves heading right, {1, 0}. For water coming down and
    // leaving left no plain turn fits, but the mirror with quarter 0 gives {0, -1} and {-1, 0}, so
    // the x scale becomes -1 and the angle 0. Directions that lie on one line match nothing and
    // leave the transform as it was.
    for (int flip = 0; flip < 2; ++flip)
        for (int quarter = 0; quarter < 4; ++quarter) {
            auto turn = [&](pipes::Point p) {
                // Mirror first, then turn counter-clockwise, the order in which a transform
                // applies scale and rotation. With the two swapped, some mirrored bends would get
                // the wrong angle.
                if (flip) p.x = -p.x;
                for (int k = 0; k < quarter; ++k) p = {-p.y, p.x};
                return p;
            };
            const pipes::Point in = turn({0, -1}), out = turn({1, 0});
            const pipes::Point wantIn = pipes::DirectionVector(from),
                               wantOut = pipes::DirectionVector(to);
            // Exact comparison works because the turns only swap and negate 0 and 1, without
            // rounding. It relies on DirectionVector giving exact unit vectors too.
            if (in.x == wantIn.x && in.y == wantIn.y && out.x == wantOut.x && out.y == wantOut.y) {
                bends->set_localEulerAngles({0, 0, 90.0f * float(quarter)});
                bends->set_localScale({flip ? -1.0f : 1.0f, 1, 1});
                return;
            }
        }
}

struct Board {
    PipeItUpGameController* controller = nullptr;
    Transform* layouts = nullptr;
    Transform* marks = nullptr;
    std::vector<ValveHandler*> firstLevelValves;
};

// A negative type loads the plain frames drip_0 to drip_5, which are left to be tinted. Otherwise
// the type is part of the name: 9 loads drip_9_0 to drip_9_5, whose motif is already in the
// picture.
std::vector<SpritePtr> DripFrames(int type) {
    std::vector<SpritePtr> frames;
    for (int f = 0; f < 6; ++f)
        frames.push_back(type < 0 ? Pic("drip_" + std::to_string(f))
                                  : Pic("drip_" + std::to_string(type) + "_" + std::to_string(f)));
    return frames;
}

// One level's layout: pipes, valves and bends, jars; hidden until its level starts.
void BuildLayout(Transform* root, const PipesContent& c, const pipes::LevelLayout& l,
                 PipeItUpGameController* controller, Transform* marks, const std::string& suffix,
                 bool demo, Text* scoreLabel = nullptr, Timer* clock = nullptr) {
    for (size_t i = 0; i < l.pipes.size(); ++i) {
        const auto [a, b] = l.pipes[i];
        // Pipes are expected to run along one axis. A slanted pair of ends would count as
        // horizontal and be measured by its x distance alone.
        const bool vertical = a.x == b.x;
        const float length = vertical ? std::abs(a.y - b.y) : std::abs(a.x - b.x);
        // The picture is drawn lying down and runs 22 past both ends, half its thickness, so that
        // pipes meeting at a corner overlap without a notch. Ends at y 300 and y 100 give a length
        // of 200 and a picture 244 long centred at y 200, then turned upright.
        Image* pipe = Picture(root, "Pipe" + suffix + "_" + std::to_string(i), "pipe",
                              {length + 44, 44}, {(a.x + b.x) / 2, (a.y + b.y) / 2});
        pipe->type = Image::Type::Sliced;
        if (vertical) pipe->transform()->set_localEulerAngles({0, 0, 90});
    }
    // The places the pool and the tap move to.
    RectTransform* pool = ui::CreateRect("PoolPlace" + suffix, root, {10, 10}, V(l.tap));
    // Both places stand on the tap's point; their tags tell the pool's place from the tap's.
    pool->gameObject()->tag = "fl";
    RectTransform* tap = ui::CreateRect("TapPlace" + suffix, root, {10, 10}, V(l.tap));
    tap->gameObject()->tag = "flbg";

    Ref<PipeItUpGameController> ctl(controller);
    for (size_t i = 0; i < l.valves.size(); ++i) {
        const pipes::ValveSpec& v = l.valves[i];
        const std::string vname = (v.fixed ? "Turn" : "Valve") + suffix + "_" + std::to_string(i);
        const float size = v.fixed ? 76 : 110;
        // The body is clear and draws nothing itself. It is there to carry the trigger area and,
        // on a valve that can be worked, to receive the taps.
        Image* body = ui::CreateImage(root, vname, Color::clear(), {size, size}, V(v.at));
        GameObject* go = body->gameObject();
        // StreamWaterController tests for these two tags to count the areas a stream is in and to
        // call the ValveHandler, so a change here must be made there as well.
        go->tag = v.fixed ? "turn" : "be";
        auto* area = go->AddComponent<BoxCollider2D>();
        // Valves and fixed bends get the same area although their pictures differ in size, 110
        // against 76. As a trigger it reports the stream without stopping it.
        area->set_size({c.valveArea, c.valveArea});
        area->set_isTrigger(true);
        auto* valve = go->AddComponent<ValveHandler>();
        // A fixed bend uses the joint picture for both states, so switching its shape changes
        // nothing on screen.
        const std::string shut = v.fixed ? "joint" : "valve_closed";
        const std::string open = v.fixed ? "joint" : "valve_open";
        valve->shape[0] =
            Picture(body->transform(), vname + "Shut", shut, {size, size}, {})->gameObject();
        valve->shape[1] =
            Picture(body->transform(), vname + "Open", open, {size, size}, {})->gameObject();
        valve->shape[1]->SetActive(false);
        RectTransform* bends = ui::CreateRect(vname + "Bends", body->transform(), {100, 100});
        OrientBend(bends, v.from, v.direction);
        // Ten bend pictures, as many as there are streams in the pool that BuildFlow makes.
        for (int k = 0; k < 10; ++k) {
            Image* bend =
                Picture(bends, vname + "Bend" + std::to_string(k), "bend", {100, 100}, {});
            bend->type = Image::Type::Filled;
            // The fill sweeps a quarter circle about the top right corner, which lies between the
            // picture's entry edge and its exit edge, so the water seems to run round the bend.
            // OrientBend turns the parent, and the sweep turns with it.
            bend->fillMethod = Image::FillMethod::Radial90;
            bend->fillOrigin = Image::TopRight;
            bend->set_fillAmount(0);
            bend->gameObject()->SetActive(false);
        }
        valve->bendStreamParent = bends->gameObject();
        // This point is a child of the body, so the layout's board position is made relative to
        // the valve. A valve at (100, 200) with its next point at (100, 140) gets (0, -60).
        RectTransform* next = ui::CreateRect(vname + "Next", body->transform(), {4, 4},
                                             {v.next.x - v.at.x, v.next.y - v.at.y});
        next->set_localEulerAngles({0, 0, v.nextRot});
        valve->nextPosition = Ref<Transform>(next);
        valve->normalbendSprite = Pic("bend");
        // Entry k is the bend for type 7 + k, the same offset as in the stream and drip lists that
        // BuildFlow fills.
        for (int k = 0; k < 7; ++k)
            valve->highLevelBendSprite.push_back(Pic("bend_" + std::to_string(7 + k)));
        valve->currentDirectionIndex = v.direction;
        valve->controller = ctl;
        // Fixed bends have nothing to work, and the demo plays by itself, so neither gets a
        // button.
        if (!v.fixed && !demo) {
            auto* button = go->AddComponent<Button>();
            button->targetGraphic = Ref<Graphic>(body);
            Ref<ValveHandler> handler(valve);
            const int direction = v.direction;
            // The listener keeps a Ref and checks it at the tap instead of holding a bare pointer
            // to the valve. The direction is copied, since v belongs to the loop.
            button->onClick.AddListener([handler, direction] {
                if (ValveHandler* h = handler.get()) h->ValveFunction(direction);
            });
        }
    }
    for (size_t i = 0; i < l.containers.size(); ++i) {
        const pipes::ContainerSpec& j = l.containers[i];
        const std::string jname = "Jar" + suffix + "_" + std::to_string(i);
        RectTransform* jar = ui::CreateRect(jname, root, {c.container.x, c.container.y}, V(j.at));
        auto* mouth = jar->gameObject()->AddComponent<BoxCollider2D>();
        mouth->set_size({c.mouth.x, c.mouth.y});
        // Moves the trigger up until its top edge meets the jar's. With a jar 200 high and a mouth
        // 40 high the offset is 80, so the mouth covers 60 to 100 above the centre, and a stream
        // counts as arrived at the rim.
        mouth->set_offset({0, c.container.y / 2 - c.mouth.y / 2});
        mouth->set_isTrigger(true);
        // Child 0: the inside, where the marks appear, holding the water (clipped to it).
        RectTransform* inside = ui::CreateRect(jname + "Inside", jar,
                                               {c.container.x - 16, c.container.y - 20}, {0, -6});
        // The mask hides whatever lies outside this rectangle, which is what lets the water wait
        // out of sight below it.
        inside->gameObject()->AddComponent<RectMask2D>();
        const Color water = j.type < 7 ? kPlain[size_t(j.type)] : kPatternInk[size_t(j.type - 7)];
        const float h = c.container.y - 20;
        // The water is as high as the inside and starts one full height lower, so its top edge
        // touches the inside's bottom and the jar looks empty. For a jar 220 high, h is 200: the
        // inside ends at -100 and the water reaches from -300 to -100.
        Picture(inside, jname + "Water", "container_water", {c.container.x - 16, h}, {0, -h},
                {water.r, water.g, water.b, 0.9f});
        // Made after the inside, so the glass is drawn over the water and the inside stays child
        // 0.
        Picture(jar, jname + "Glass", "container", {c.container.x, c.container.y}, {});
        // The drop it takes, on its front.
        if (j.type < 7)
            Picture(jar, jname + "Badge", "drip_5", {40, 60}, {0, -8}, kPlain[size_t(j.type)]);
        else
            Picture(jar, jname + "Badge", "drip_" + std::to_string(j.type) + "_5", {40, 60},
                    {0, -8});
        auto* cc = jar->gameObject()->AddComponent<ContainerController>();
        cc->containerID = j.type;
        cc->controller = ctl;
        cc->responseParent = Ref<Transform>(marks);
        // Demo jars are given no score label and no clock, which keeps the start panel's play
        // apart from the real score and time.
        if (!demo) {
            cc->scoreLabel = Ref<Text>(scoreLabel);
            cc->sceneClock = Ref<Timer>(clock);
        }
    }
}

// The tap, its drips, the pool of streams and the controller, over the layouts.
PipeItUpGameController* BuildFlow(Transform* board, const PipesContent& c, bool demo,
                                  const std::string& suffix, Transform* layouts) {
    // An inactive, clear rectangle with the measurements of a pooled stream, handed to the
    // controller as its sample.
    Image* sample = ui::CreateImage(board, "SampleStream" + suffix, Color::clear(),
                                    {c.streamWidth, c.streamLength});
    sample->gameObject()->SetActive(false);
    RectTransform* pool = ui::CreateRect("PipeStreamDrops" + suffix, board, {10, 10});
    RectTransform* taps = ui::CreateRect("TapDrops" + suffix, board, {10, 10});
    GameObject* controllerObject = GameObject::Create("PipeItUpGameController" + suffix, board);
    auto* ctl = controllerObject->AddComponent<PipeItUpGameController>();
    Ref<PipeItUpGameController> ref(ctl);
    // Streams read this flag when they restart: in the demo they do not take over the controller's
    // current drop index as their own.
    ctl->mainMenuAnim = demo;
    ctl->pipeStreamDrops = pool->gameObject();
    ctl->sampleStream = sample->gameObject();
    ctl->TapDrops = taps->gameObject();
    ctl->layoutsRoot = Ref<Transform>(layouts);
    ctl->speed = c.speed;
    ctl->colorOption = kPlain;
    ctl->normalSprite = Pic("stream");
    // Entry k belongs to type 7 + k; the seven types below that share the one normal sprite and
    // differ by colour.
    for (int k = 0; k < 7; ++k)
        ctl->highLevelSprites.push_back(Pic("stream_" + std::to_string(7 + k)));

    for (int i = 0; i < 10; ++i) {
        Image* s = ui::CreateImage(pool, "Stream" + suffix + std::to_string(i), Color::white(),
                                   {c.streamWidth, c.streamLength}, {}, Pic("stream"));
        s->raycastTarget = false;
        // Filling from the bottom uncovers the leading end first and then grows back towards the
        // tail, so the water appears to lengthen out of the tap.
        s->type = Image::Type::Filled;
        s->fillMethod = Image::FillMethod::Vertical;
        s->fillOrigin = Image::Bottom;
        s->set_fillAmount(0);
        RectTransform* rt = Rt(s->transform());
        // With the pivot on the top edge, the stream's position is that of its tail and it turns
        // about that end. For a length of 200 the tail below is put at 160, which leaves the tip
        // at -40.
        rt->set_pivot({0.5f, 1});
        // The tail starts above the mouth, so the first fifth shows just under it.
        rt->set_anchoredPosition({0, 0.8f * c.streamLength});
        GameObject* go = s->gameObject();
        go->tag = demo ? "1" : "sea";
        auto* body = go->AddComponent<Rigidbody2D>();
        // StreamWaterController moves the stream by setting its position at each fixed step.
        // Gravity or spin from physics would add a second motion to that; the body is here so that
        // the triggers report.
        body->set_gravityScale(0);
        body->set_freezeRotation(true);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->set_size({c.streamWidth, c.streamLength});
        // The box is placed from the pivot on the top edge, so its centre has to go half a length
        // down to cover the picture. Without the offset half of it would stand above the tail.
        box->set_offset({0, -c.streamLength / 2});
        box->set_isTrigger(true);
        // The stream's Awake records its position and angles as the place each restart returns to,
        // so the placing above has to be done before that runs.
        auto* stream = go->AddComponent<StreamWaterController>();
        stream->controller = ref;
        go->SetActive(false);
    }
    for (int i = 0; i < 2; ++i) {
        Image* d = ui::CreateImage(taps, "Drip" + suffix + std::to_string(i), Color::white(),
                                   {40, 60}, {0, -30}, Pic("drip_0"));
        d->raycastTarget = false;
        auto* drip = d->gameObject()->AddComponent<TapWaterDrops>();
        drip->dropImage = Ref<Image>(d);
        drip->dropSprite = DripFrames(-1);
        // One set of six frames per patterned type, with set k for type 7 + k; the plain frames
        // above serve types 0 to 6.
        for (int k = 0; k < 7; ++k) drip->higherLevelSprites.push_back({DripFrames(7 + k)});
        drip->controller = ref;
        drip->tapClip = AudioClips::Get("tap");
        d->gameObject()->SetActive(false);
    }
    // The tap over the streams' hidden tails, its spout's mouth on the place.
    ctl->tapPicture =
        Ref<Transform>(Picture(taps, "Tap" + suffix, "tap", {180, 144}, {-29, 63})->transform());
    return ctl;
}

// Beyond the board's edges: a stream that gets there is lost at once.
void BuildCatch(Transform* board, const PipesContent& c) {
    // The board's four numbers come in the order left, bottom, right, top.
    const float l = c.board[0], b = c.board[1], r = c.board[2], t = c.board[3];
    const float deep = 300;
    struct Edge {
        const char* name;
        Vector2 at, size;
    } edges[] = {{"CatchLeft", {l - deep / 2, (b + t) / 2}, {deep, t - b + 2 * deep}},
                 {"CatchRight", {r + deep / 2, (b + t) / 2}, {deep, t - b + 2 * deep}},
                 {"CatchBottom", {(l + r) / 2, b - deep / 2}, {r - l + 2 * deep, deep}},
                 {"CatchTop", {(l + r) / 2, t + deep / 2}, {r - l + 2 * deep, deep}}};
    // The slabs lie wholly outside the board and reach 300 past its corners, so there is no gap
    // for a stream to slip through diagonally. With the left edge at -500, CatchLeft is centred at
    // -650 and covers -800 to -500. Streams recognise the tag and hide themselves.
    for (const Edge& e : edges) {
        RectTransform* rt = ui::CreateRect(e.name, board, e.size, e.at);
        rt->gameObject()->tag = "catch";
        auto* box = rt->gameObject()->AddComponent<BoxCollider2D>();
        box->set_size(e.size);
        box->set_isTrigger(true);
    }
}

// Makes a fixed set of marks in the invisible colour, to be shown when an answer is judged. In the
// play they lie over the whole board, so they must not be raycast targets or they could take taps
// meant for a valve.
Transform* BuildMarks(Transform* parent, const std::string& name, int count) {
    RectTransform* marks = ui::CreateRect(name, parent, {10, 10});
    marks->gameObject()->tag = "e";
    for (int i = 0; i < count; ++i)
        ui::CreateImage(marks, name + std::to_string(i), KivoScoringSystem::invisibleColor(),
                        {70, 70})
            ->raycastTarget = false;
    return marks;
}

// The demo on the start panel: one type running round two bends into its jar. Built before the
// play, so the play's controller is the last one made.
void BuildDemo(Transform* startArea, const PipesContent& c) {
    // Under the start panel's buttons, clear of them.
    RectTransform* area = ui::CreateRect("PipesDemo", startArea, {1080, 1000}, {0, -770});
    // The demo is laid out at full size and shrunk as a whole, so its 1080 by 1000 area takes 540
    // by 500 on the panel while the layout keeps its own units.
    area->set_localScale({0.5f, 0.5f, 1});
    RectTransform* layouts = ui::CreateRect("PipesDemoLayouts", area, {1080, 1000});
    Transform* marks = BuildMarks(area, "DemoMarks", 10);
    // The flow comes before the layout because valves and jars need the controller. The layouts'
    // parent is made earlier still, which keeps it beneath the streams and the tap.
    PipeItUpGameController* ctl = BuildFlow(area, c, true, "Demo", layouts);
    RectTransform* layout = ui::CreateRect("PipesDemoLayout", layouts, {1080, 1000});
    BuildLayout(layout, c, c.demo, ctl, marks, "Demo", true);
}

PipeItUpLevelController* BuildLevelScreen(const GameShell& shell, Transform* layouts,
                                          Transform* marks) {
    Transform* area = shell.levelSelectionArea;
    // The buttons' parent is made before the locks' parent, so the locks are drawn on top and get
    // the tap first. Both are filled in level order, so child i of either one belongs to level i +
    // 1.
    RectTransform* buttons = ui::CreateRect("LevelButtons", area, {1080, 1920});
    RectTransform* locks = ui::CreateRect("LevelLocks", area, {1080, 1920});
    auto* levels = shell.levelSelectionPanel->AddComponent<PipeItUpLevelController>();
    Ref<PipeItUpLevelController> ref(levels);
    for (int i = 0; i < pipes::kLevels; ++i) {
        const int row = i / 4, col = i % 4;
        // Four to a row, 240 apart, with the last two centred in row 3. Index 5 is row 1, column
        // 1, at (-120, 170); index 13 is row 3, column 1, at (120, -330).
        const float x = row == 3 ? -120.0f + 240.0f * float(col) : -360.0f + 240.0f * float(col);
        const Vector2 at{x, 420.0f - 250.0f * float(row)};
        const std::string n = std::to_string(i + 1);
        Image* face = ui::CreateImage(buttons, "LevelButton" + n, Color::white(), {200, 200}, at,
                                      Pic("level_button"));
        auto* button = face->gameObject()->AddComponent<Button>();
        button->targetGraphic = Ref<Graphic>(face);
        // LevelPlay is given the index from 0, while the label shows the number from 1. The
        // listener captures i by value, so each button keeps its own.
        button->onClick.AddListener([ref, i] {
            if (PipeItUpLevelController* l = ref.get()) l->LevelPlay(i);
        });
        Text* label = ui::CreateText(face->transform(), "LevelNumber" + n, n, 84, {180, 150}, {},
                                     Color::white());
        label->alignment = TextAnchor::MiddleCenter;
        label->raycastTarget = false;
        // The lock covers its button (and takes its taps) until the level is open.
        Image* cover =
            ui::CreateImage(locks, "LevelLock" + n, {0.05f, 0.1f, 0.2f, 0.85f}, {200, 200}, at);
        Picture(cover->transform(), "LevelLockPicture" + n, "level_lock", {96, 112}, {0, 0});
        // Level 1 is open from the start, so its lock is made, keeping the children in step with
        // the levels, and then hidden.
        if (i == 0) cover->gameObject()->SetActive(false);
    }
    Button* back = kit::Action("PipesBackButton", area, "", Color{0.2f, 0.45f, 0.85f, 1},
                               kit::Spot::Centre({-420, 800}, {150, 120}), [ref] {
                                   if (PipeItUpLevelController* l = ref.get()) l->Back();
                               });
    kit::ArrowOn(back, "ui/arrow_back", Color::white(), 76);
    levels->countDownPanel = shell.countDownPanel;
    levels->gamePlayLevelParent = Ref<Transform>(layouts);
    levels->locksParent = Ref<Transform>(locks);
    levels->levelButtonsParent = Ref<Transform>(buttons);
    levels->normalColor = Color::white();
    levels->pressedColor = {0.6f, 0.75f, 0.95f, 1};
    levels->responseImageParent = Ref<Transform>(marks);
    return levels;
}

// Adds `action` to a shell button found under `panel`.
void AlsoOn(GameObject* panel, const std::string& name, std::function<void()> action) {
    if (!panel) return;
    // The action is added beside the listeners the button already has. If the button or its
    // component is not found, nothing is added and nothing is reported.
    if (Transform* t = panel->transform()->Find(name))
        if (auto* b = t->gameObject()->GetComponent<Button>())
            b->onClick.AddListener(std::move(action));
}

}  // namespace

// Builds everything in the order its parts depend on: the shell, the level content, the demo, then
// the board with its controller, and last the level screen and the pause panel's extra actions,
// which need that controller. Level layouts are left as empty places, filled through the
// fillLayout callback.
void BuildPipeItUpScene() {
    GameShellOptions options;
    options.gameId = 13;
    options.tutorialPP = "TutorialPipes";
    options.highestScorePP = "PipeItUpHighScore";
    options.correctAnswersPP = "PipeItUpCorrectAnswers";
    options.gameTranslationPP = "PipeItUpTranslation";
    options.basicScoreIncrement = 10;
    options.levelBonusIndex = 9;
    options.clockMinutes = 1;  // set per level by the jars
    options.gameTotalLevels = pipes::kLevels;
    // The jars store the levels; the level's end only raises the count the play uploads.
    options.saveLevels = false;
    options.gameLevels = "pipeItUpLevels";
    options.trainingLevelPP = "PipeItUpTrainingLevels";
    options.levelSelectionPanel = true;
    options.multilevelReplayBool = true;
    options.background = {0.78f, 0.9f, 0.96f, 1};
    GameShell shell = BuildGameShell(options);
    if (shell.timer) shell.timer->gameObject()->tag = "T";

    PipesContent content;
    std::string error;
    auto text = Resources::LoadText("PipeItUp/levels");
    auto parsed = text ? pipes::ParseContent(text->text, &error) : std::nullopt;
    if (!text) error = "missing";
    // Content is taken whole or not at all: a file that is missing, fails to parse or has a number
    // of levels other than 14 is replaced entirely by the generated layouts. Later code indexes
    // levels by number and relies on this.
    if (parsed && int(parsed->levels.size()) == pipes::kLevels) {
        content = *parsed;
    } else {
        Debug::LogError("PipeItUp/levels: " + (error.empty() ? "not 14 levels" : error) +
                        "; the built-in layouts are used");
        content = pipes::GenerateContent();
    }

    BuildDemo(shell.startArea, content);

    RectTransform* board = ui::CreateRect("PipesBoard", shell.playArea, {1080, 1920});
    ui::Stretch(board);
    RectTransform* layouts = ui::CreateRect("PipesLevels", board, {1080, 1920});
    ui::Stretch(layouts);
    Transform* marks = BuildMarks(board, "ResponseMarks", 20);
    // The empty suffix leaves the pool and the tap with the plain names that the lookups below
    // search for under the board.
    PipeItUpGameController* ctl = BuildFlow(board, content, false, "", layouts);
    Text* scoreLabel = nullptr;
    if (Transform* t = shell.gamePlayPanel->transform()->Find("Hud/ScoreText")) {
        // It holds "right of judged": wider, a little smaller.
        scoreLabel = t->gameObject()->GetComponent<Text>();
        Rt(t)->set_sizeDelta({300, 80});
        Rt(t)->set_anchoredPosition({-180, 30});
        scoreLabel->fontSize = 50;
    }
    // The 14 layouts' places; a layout's pipes, valves and jars are made when its level first
    // starts, so that the scene carries only the levels played.
    auto shared = std::make_shared<PipesContent>(content);
    for (int l = 0; l < pipes::kLevels; ++l) {
        RectTransform* place =
            ui::CreateRect("PipesLevel" + std::to_string(l + 1), layouts, {1080, 1920});
        ui::Stretch(place);
        place->gameObject()->SetActive(false);
    }
    // The streams and the tap over the layouts, the marks over everything.
    if (Transform* pool = board->Find("PipeStreamDrops")) pool->SetAsLastSibling();
    if (Transform* taps = board->Find("TapDrops")) taps->SetAsLastSibling();
    // Later siblings are drawn on top, so the final order upwards is layouts, streams, tap, marks.
    // Anything added to the board after this point, such as the tutorial's ring, lands above the
    // marks.
    marks->SetAsLastSibling();
    BuildCatch(board, content);

    // The tutorial: level 1, the guide line and skip of the shell's tutorial panel over it, a
    // ring on the valve to work; the score and clock stay hidden.
    ctl->guideText = Ref<Text>(shell.guideText);
    ctl->skipButton = shell.tutorialPanel;
    if (Transform* hud = shell.gamePlayPanel->transform()->Find("Hud"))
        ctl->gamePropsTutorial = hud->gameObject();
    ctl->tutorialEndPanel = shell.tutorialEndPanel;
    Vector2 ringAt{};
    // The ring goes to level 1's valve that can be worked. If there were several the last would
    // win, and with none it would stay at the board's centre.
    for (const pipes::ValveSpec& v : content.levels[0].valves)
        if (!v.fixed) ringAt = V(v.at);
    Image* ring = Picture(board, "TutorialCircle", "highlight", {170, 170}, ringAt);
    ring->gameObject()->SetActive(false);
    ctl->circleObj = ring->gameObject();

    auto* levels = BuildLevelScreen(shell, layouts, marks);
    Ref<PipeItUpGameController> owner(ctl);
    Ref<Text> label(scoreLabel);
    Ref<Timer> clock(shell.timer);
    Ref<Transform> marksRef(marks);
    // Makes a level's parts on its first start. A place that already has children is left alone,
    // so a replay does not stack a second set of pipes and valves on the first; a null place or an
    // index out of range is ignored as well.
    levels->fillLayout = [shared, owner, label, clock, marksRef](int index, Transform* place) {
        if (!place || place->childCount() > 0 || index < 0 ||
            size_t(index) >= shared->levels.size())
            return;
        // The level number becomes the suffix, so level 3's first entry is named Valve3_0 or
        // Turn3_0, and names do not clash between levels.
        BuildLayout(place, *shared, shared->levels[size_t(index)], owner.get(), marksRef.get(),
                    std::to_string(index + 1), false, label.get(), clock.get());
    };

    Ref<PipeItUpGameController> ref(ctl);
    // These actions run in addition to what the shell's own buttons do, so quitting also resets
    // the levels.
    AlsoOn(shell.pausePanel, "QuitButton", [ref] {
        if (PipeItUpGameController* c = ref.get()) c->ResetLevelsOnQuit();
    });
    AlsoOn(shell.pausePanel, "TutorialButton", [ref] {
        if (PipeItUpGameController* c = ref.get()) c->TutorialPlay();
    });
}

GameRegistration games::pipe_it_up() {
    // The same id as options.gameId in the scene builder; the two have to stay equal.
    return {13, BuildPipeItUpScene};
}

}  // namespace kq
