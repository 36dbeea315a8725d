// The toolbox-packing scene: the shell with its clock, one box per layout of the content file (all
// but the one on screen hidden), the level manager, the level splash, the tutorial's prepared
// boxes with the pointing hand and its ring, and the start panel's self-playing demo.
#include "games/puzzles/toolbox_packing/Scene.h"

#include <random>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "framework/AnswerMark.h"
#include "framework/GameShell.h"
#include "framework/KivoScoringSystem.h"
#include "framework/LevelLoadingHandler.h"
#include "framework/Timer.h"
#include "games/puzzles/toolbox_packing/BoxBuilder.h"
#include "games/puzzles/toolbox_packing/BoxHandlerPTT.h"
#include "games/puzzles/toolbox_packing/ElementHandlerPTT.h"
#include "games/puzzles/toolbox_packing/LevelHandlerPTT.h"
#include "games/puzzles/toolbox_packing/MainMenuHandlerPTT.h"
#include "games/puzzles/toolbox_packing/TutorialPTT.h"

namespace kq {

namespace {

// Reads the toolbox content once and builds the demo, the level manager, the play boxes, the
// splash and the tutorial from it. Demo and tutorial boxes are filled here, at build time, while
// play boxes stay empty until the level manager fills them. BuildBox makes the box objects for all
// three uses and ApplyFill places tools and helmet in the prepared ones. Every box starts hidden
// and is shown by whoever runs it. If the content fails to load, the same code runs over empty
// lists and makes no boxes.
SpritePtr Picture(const std::string& name) {
    return Sprites::Load("toolbox_packing/" + name);
}

// The content file; a broken file is logged and leaves the game without boxes.
toolbox::Content LoadContent() {
    const auto file = Resources::LoadText("Toolbox/boxes");
    if (!file) {
        Debug::LogError("Toolbox packing: assets/Toolbox/boxes.json is missing");
        return {};
    }
    try {
        toolbox::Content content = toolbox::ParseContent(file->text);
        const auto errors = toolbox::ValidateContent(content);
        // Every error is logged before the content is dropped, so one run shows all that is wrong
        // with the file.
        for (const std::string& e : errors) Debug::LogError("Toolbox packing: " + e);
        if (!errors.empty()) return {};
        return content;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Toolbox packing: ") + e.what());
        return {};
    }
}

std::vector<ToolTemplate> Tools(const toolbox::Content& content) {
    std::vector<ToolTemplate> tools;
    // The tool's name doubles as its picture's name, so a new tool in the content needs a picture
    // of that name.
    for (const toolbox::Tool& t : content.tools) tools.push_back({t, Picture(t.name)});
    return tools;
}

Vector2 HelmetSize(const toolbox::Content& content) {
    return {content.helmetSize.x, content.helmetSize.y};
}

BoxLook Look() {
    return {Picture("pack"), Picture("cell"), Picture("cell_highlight"), true};
}

// Each valid demo entry becomes a filled box plus the lists MainMenuHandlerPTT plays from: the
// helmet, its target cell, and the packs to fold with their end and start turns.
void BuildDemo(const GameShell& shell, const toolbox::Content& content) {
    RectTransform* area = ui::CreateRect("ToolboxDemo", shell.startArea, {1000, 600}, {0, -760});
    area->set_localScale({0.6f, 0.6f, 1});
    auto* demo = area->gameObject()->AddComponent<MainMenuHandlerPTT>();
    demo->correctAudioClip = {AudioClips::Get("correct")};
    BoxLook look = Look();
    // The demo plays itself, so its cells take no taps.
    look.tappable = false;
    const std::vector<ToolTemplate> tools = Tools(content);
    // A fixed seed makes the demo draw the same tools each time the scene is built.
    std::mt19937 rng(17);
    const DrawInt draw = [&rng](int lo, int hi) {
        // Both bounds are included: lo 0 and hi 2 can give 0, 1 or 2.
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    for (std::size_t k = 0; k < content.demo.size(); ++k) {
        const toolbox::DemoBox& d = content.demo[k];
        // An entry naming a layout that doesn't exist is left out, and the other demo boxes are
        // still built.
        if (d.layout < 0 || d.layout >= int(content.layouts.size())) continue;
        toolbox::Layout layout = content.layouts[std::size_t(d.layout)];
        const int last = int(layout.packs.size()) - 1;
        // Start and target are both cells of the last pack, so both are checked against its size;
        // back() needs a layout with at least one pack.
        const int cells = int(layout.packs.back().cells.size());
        if (d.helmetCell < 0 || d.helmetCell >= cells || d.target < 0 || d.target >= cells)
            continue;
        // A single zero rotation replaces the layout's own choices, so the demo box isn't tilted.
        layout.rotations = {0};
        BoxHandlerPTT* box = BuildBox(area, "DemoBox" + std::to_string(k), layout, d.layout, look);
        // MainMenuHandlerPTT moves the helmet and folds the packs, so the box's own handler is
        // switched off.
        box->set_enabled(false);
        // Tools that keep the target's index free in every pack and the helmet's start clear.
        toolbox::Layout kept = layout;
        // Set on a copy used just for the fill; the box itself was built from the unchanged
        // layout.
        kept.packs.back().helmetFixedCell = d.target;
        toolbox::BoxFill fill =
            toolbox::FillBox(kept, content.tools, content.helmetSize, 5, true, draw);
        std::vector<toolbox::Placement> tools;
        for (const toolbox::Placement& p : fill.tools) {
            bool clear = true;
            if (p.pack == last)
                for (int i : p.covered) clear = clear && i != d.helmetCell;
            // The fill reserved the target but knows nothing of the start cell. With the helmet
            // starting in cell 2, a long tool over cells 1 and 2 of the last pack is dropped,
            // while a tool over cell 2 of another pack stays, because the helmet has moved on
            // before the packs fold.
            if (clear) tools.push_back(p);
        }
        fill.tools = tools;
        fill.helmetPack = last;
        // Replaces the place the fill chose, so that the helmet begins away from its target and
        // has somewhere to glide.
        fill.helmetCell = d.helmetCell;
        ApplyFill(*box, fill, Tools(content), Picture("helmet"), HelmetSize(content), 0);
        MainMenuHandlerPTT::BoxData data;
        data.box = Ref<Transform>(box->transform());
        data.helmet = box->helmet;
        if (ElementHandlerPTT* target = box->CellAt(last, d.target))
            data.helmetTargetPos = Ref<Transform>(target->transform());
        for (const BoxHandlerPTT::BoxData& p : box->boxDatas)
            if (p.needRotate && !p.lastPack) {
                data.packTransform.push_back(p.pack);
                data.packRotateVal.push_back(p.rotateEndValue);
                data.packOriginalRotateVal.push_back(p.originalEulerVal);
            }
        // Added after the folding packs as the place for the right mark. With two folding packs
        // the list holds three transforms but two turns, and RotatePack relies on that extra entry
        // to know when to stop.
        data.packTransform.push_back(box->boxDatas[std::size_t(last)].pack);
        box->gameObject()->SetActive(false);
        demo->boxDatas.push_back(std::move(data));
    }
}

// The fills come ready from the content, with no random draw, so the pointing hand can be tied to
// a known target cell in each box.
void BuildTutorial(const GameShell& shell, const toolbox::Content& content) {
    Transform* area = shell.tutorialArea;
    RectTransform* holder = ui::CreateRect("TutorialPTT", area, {1080, 1400}, {0, -60});
    auto* t = holder->gameObject()->AddComponent<TutorialPTT>();
    const std::vector<ToolTemplate> tools = Tools(content);
    for (std::size_t k = 0; k < content.tutorial.size(); ++k) {
        const toolbox::TutorialBox& tb = content.tutorial[k];
        if (tb.layout < 0 || tb.layout >= int(content.layouts.size())) continue;
        toolbox::Layout layout = content.layouts[std::size_t(tb.layout)];
        layout.rotations = {0};
        toolbox::BoxFill fill;
        try {
            // Done before BuildBox, so an entry that throws is logged and skipped without leaving
            // a half-made box in the holder.
            fill = toolbox::TutorialFill(content, tb);
        } catch (const std::exception& e) {
            Debug::LogError("Toolbox packing: tutorial box " + std::to_string(k) + ": " + e.what());
            continue;
        }
        BoxHandlerPTT* box =
            BuildBox(holder, "TutorialBox" + std::to_string(k), layout, tb.layout, Look());
        ApplyFill(*box, fill, tools, Picture("helmet"), HelmetSize(content), 0);
        TutorialPTT::BoxData data;
        data.box = Ref<GameObject>(box->gameObject());
        // If the target names no cell, handPos simply stays unset.
        if (ElementHandlerPTT* target = box->CellAt(tb.target.pack, tb.target.cell))
            data.handPos = Ref<Transform>(target->transform());
        data.helmet = box->helmet;
        box->gameObject()->SetActive(false);
        t->boxes.push_back(std::move(data));
    }
    // Hand and ring are both children of this small holder, so moving it carries the two together.
    RectTransform* pointer = ui::CreateRect("TutorialPointer", holder, {10, 10});
    Image* ring =
        ui::CreateImage(pointer, "TutorialCircle", Color::white(), {150, 150}, {}, Picture("ring"));
    // Ring and hand lie over the cell to be tapped; they take no raycasts, so the tap goes through
    // to it.
    ring->raycastTarget = false;
    // Scaled to nothing, so the ring can't be seen until something scales it up.
    ring->transform()->set_localScale({0, 0, 0});
    // The fingertip at the pointer's place.
    Image* hand = ui::CreateImage(pointer, "TutorialHand", Color::white(), {120, 120}, {30, -55},
                                  Picture("hand"));
    hand->raycastTarget = false;
    t->handParent = Ref<Transform>(pointer);
    t->hand = Ref<Transform>(hand->transform());
    t->circle = Ref<Transform>(ring->transform());
    t->instructionText = Ref<Text>(shell.guideText);
    t->tutorialPlayObj = Ref<GameObject>(shell.tutorialPanel);
    t->tutorialEndObj = Ref<GameObject>(shell.tutorialEndPanel);
    t->correctClips = {AudioClips::Get("correct")};
    t->wrongClip = AudioClips::Get("wrong");
}

}  // namespace

void BuildToolboxPackingScene() {
    GameShellOptions options;
    // The same number as in the registration at the end; the two must change together.
    options.gameId = 17;
    options.tutorialPP = "TutorialToolbox";
    options.highestScorePP = "ToolboxHighScore";
    options.correctAnswersPP = "ToolboxCorrectAnswers";
    options.gameTranslationPP = "ToolboxTranslation";
    options.basicScoreIncrement = 10;
    options.levelBonusIndex = 9;
    options.gameTotalLevels = 1000;  // no last level: the service keeps levels up to 1000
    options.clockMinutes = 1;        // set per level by the game
    options.clockSeconds = 30;
    options.background = {0.93f, 0.95f, 0.97f, 1};
    options.onPlayStart = [] {
        // Looks the manager up at the moment the play starts, because it doesn't exist yet when
        // these options are filled in.
        if (LevelHandlerPTT* m = LevelHandlerPTT::Instance()) m->StartGame();
    };
    GameShell shell = BuildGameShell(options);
    Transform* area = shell.playArea;
    const toolbox::Content content = LoadContent();

    // The demo's objects come before the play's.
    BuildDemo(shell, content);

    // The manager lives outside the panels: it takes the server's reply before the play shows.
    GameObject* managerObject = GameObject::Create("LevelHandlerPTT");
    auto* m = managerObject->AddComponent<LevelHandlerPTT>();
    // The manager keeps its own copy, because it fills boxes and slides out copies long after this
    // function has returned.
    m->content = content;
    m->elementTemplates = Tools(content);
    m->helmetTemplate = Picture("helmet");
    m->helmetSize = HelmetSize(content);
    m->rightWrongTemplate = AnswerMark::Template({200, 200});
    // The verdict pictures are the scorer's own; the demo takes its right mark from the manager
    // too.
    m->right = shell.scorer->correctSprite;
    m->wrong = shell.scorer->wrongSprite;
    m->boxLook = Look();
    m->gameOverScreen = Ref<GameObject>(shell.scoreBoardPanel);
    m->timer = Ref<Timer>(shell.timer);

    RectTransform* boxes = ui::CreateRect("ToolboxBoxes", area, {1080, 1300}, {0, -40});
    for (std::size_t l = 0; l < content.layouts.size(); ++l) {
        BoxHandlerPTT* box =
            BuildBox(boxes, "ToolBox" + std::to_string(l), content.layouts[l], int(l), Look());
        box->gameObject()->SetActive(false);
        m->boxHandlerPtts.push_back(Ref<BoxHandlerPTT>(box));
    }

    auto* splash = BuildLevelSplash<LevelLoadingPTT>(area, "LevelLoadingPTT");
    // No CompleteAction is set here; StartGame adds it before it first shows the splash.
    splash->LoadingTimer = 2.0f;
    m->levelLoadingCC = Ref<LevelLoadingPTT>(splash);

    BuildTutorial(shell, content);
}

GameRegistration games::toolbox_packing() {
    return {17, BuildToolboxPackingScene};
}

}  // namespace kq
