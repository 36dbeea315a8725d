// Builds the shell's panels of a game scene with generated pictures, and links the frame's
// components to them as a scene would.
#include "framework/GameShell.h"

#include <climits>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "framework/AccessGameTranslation.h"
#include "framework/CountDownScript.h"
#include "framework/GameInput.h"
#include "framework/GamePlayUIController.h"
#include "framework/GameScoreBoardHandler.h"
#include "framework/GuideBox.h"
#include "framework/KivoScoringSystem.h"
#include "framework/PanelWorldLink.h"
#include "framework/PlayStartHook.h"
#include "framework/Timer.h"
#include "framework/mainMenuScript.h"
#include "services/GamesTranslationManager.h"
#include "services/ui/UiKit.h"

namespace kq {

namespace {

// Colours shared by the panels below. The dim one is partly transparent, so what lies behind a
// panel stays faintly visible.
const Color kPanelDim{0.05f, 0.1f, 0.2f, 0.85f};
const Color kCard{0.98f, 0.96f, 0.9f, 1};
const Color kBlue{0.2f, 0.45f, 0.85f, 1};
const Color kGreen{0.2f, 0.65f, 0.35f, 1};
const Color kOrange{0.95f, 0.55f, 0.15f, 1};
const Color kRed{0.85f, 0.25f, 0.25f, 1};
const Color kInk{0.1f, 0.12f, 0.2f, 1};

// Creates the panel at the 1080 x 1920 layout size, stretches it over its parent and sets whether
// it starts visible. It returns the Image so that a caller can also turn off its raycastTarget.
Image* FullPanel(Transform* parent, const std::string& name, Color color, bool active) {
    Image* panel = ui::CreateImage(parent, name, color, {1080, 1920});
    ui::Stretch(panel->rectTransform());
    panel->gameObject()->SetActive(active);
    return panel;
}

// Adds what ui::CreateText does not take, the alignment. By default a label is centred and in ink
// colour.
Text* Label(Transform* parent, const std::string& name, const std::string& text, int size,
            Vector2 box, Vector2 pos, Color color = kInk,
            TextAnchor align = TextAnchor::MiddleCenter) {
    Text* t = ui::CreateText(parent, name, text, size, box, pos, color);
    t->alignment = align;
    return t;
}

// The caption inside a button made by kit::Action, wanted where a component changes that caption
// later. Passing true also finds a label that is inactive.
Text* LabelOf(Button* button) {
    return button->gameObject()->GetComponentInChildren<Text>(true);
}

// A picture of the frame's: the file under assets/ when there is one, else drawn in code.
SpritePtr Picture(const std::string& path, const SpriteRecipe& fallback) {
    if (SpritePtr file = Sprites::TryLoad(path)) return file;
    return Sprites::Generate(fallback);
}

// A required option left unset: said in the log, and the safe value used instead.
int Required(const std::optional<int>& value, const char* name, int gameId, int safe,
             const char* meaning) {
    // Only an unset option is replaced: a 0 that the game set on purpose is returned as it is and
    // logs nothing.
    if (value) return *value;
    Debug::LogError(std::string("GameShellOptions.") + name + " is not set for game " +
                    std::to_string(gameId) + ": " + meaning);
    return safe;
}

}  // namespace

// Builds from back to front, since later siblings draw over earlier ones: play, start, tutorial,
// count-down, pause, retry, level selection, score board. The scorer, menu and text components
// come after the panels because they need links to them. The returned struct holds pointers to the
// scene's objects, so they are only good while that scene is loaded.
GameShell BuildGameShell(const GameShellOptions& o) {
    GameShell s;
    // A copy of the text manager rides with every game scene: the scene then waits for its own
    // game's texts (a second copy stands down after resetting the flag).
    GameObject::Create("GamesTranslationManager")->AddComponent<GamesTranslationManager>();

    s.canvas = ui::CreateCanvas("GameCanvas");
    Transform* root = s.canvas->transform();
    // The camera's clear colour is the background: no full-screen picture to blend each frame.
    Camera* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->backgroundColor = o.background;

    // Objects of the frame that the panels' buttons call.
    GameObject* shellObject = GameObject::Create("GameShell");
    // Created before the panels because their buttons call it. Its own links to the panels are
    // filled near the end, once those exist.
    s.controller = shellObject->AddComponent<GamePlayUIController>();
    s.controller->tutorialPP = o.tutorialPP;
    GamePlayUIController* ui = s.controller;
    // The callbacks hold this Ref and test it at each press, so a press that comes after the
    // controller is gone does nothing.
    Ref<GamePlayUIController> ctl(ui);
    // Turns a member function of the controller into a callback without arguments, the form
    // kit::Action takes for its buttons.
    auto call = [ctl](void (GamePlayUIController::*fn)()) {
        return [ctl, fn] {
            if (GamePlayUIController* c = ctl.get()) (c->*fn)();
        };
    };

    // --- Gameplay: the play area and the HUD on top ---
    Image* play = FullPanel(root, "GamePlayPanel", Color::clear(), false);
    // The panel covers the whole screen but shows nothing of its own, so it must not catch the
    // taps meant for what lies under it.
    play->raycastTarget = false;
    s.gamePlayPanel = play->gameObject();
    s.gamePlayPanel->tag = "GPP";
    // Created before the HUD, so whatever a game puts here is drawn beneath the header.
    s.playArea = ui::CreateRect("PlayArea", play->transform(), {1080, 1920});
    ui::Stretch(s.playArea);
    s.playArea->gameObject()->AddComponent<GameInputGate>();  // no taps while paused or ended
    // Positions count from the centre, so a height of 170 at y 875 spans 790 to 960, the top edge
    // of a 1920-high layout.
    Image* hud = ui::CreateImage(play->transform(), "Hud", {1, 1, 1, 0.8f}, {1080, 170}, {0, 875});
    // Right to left the header reads from the right: score first, the clock after it, the pause
    // button at the far end.
    hud->gameObject()->AddComponent<kit::DirectionMirror>();
    Transform* h = hud->transform();
    Text* scoreCaption =
        Label(h, "ScoreCaption", "SCORE", 40, {200, 70}, {-420, 30}, kInk, TextAnchor::MiddleLeft);
    // Aligned right in a box from -300 to -100, so a growing score extends towards its caption and
    // its last digit stays next to the multiplier, whose box starts at -100.
    Text* score =
        Label(h, "ScoreText", "0", 60, {200, 80}, {-200, 30}, kInk, TextAnchor::MiddleRight);
    score->gameObject()->tag = "ST";
    Text* multiplier = Label(h, "MultiplierText", "", 52, {160, 80}, {-20, 30}, kOrange);
    multiplier->gameObject()->tag = "SMT";
    Text* bonus = Label(h, "BonusText", "", 40, {520, 60}, {0, -50}, kGreen);
    bonus->gameObject()->tag = "BT";
    Text* timeCaption =
        Label(h, "TimeCaption", "TIME", 40, {180, 70}, {130, 30}, kInk, TextAnchor::MiddleLeft);
    Text* timeText =
        Label(h, "TimeText", "", 56, {170, 80}, {325, 30}, kInk, TextAnchor::MiddleRight);
    kit::Action("PauseButton", h, "II", kBlue, kit::Spot::Centre({470, 30}, {110, 110}),
                call(&GamePlayUIController::Pause));
    GameObject* lives = ui::CreateRect("Lives", h, {400, 60}, {-330, -50})->gameObject();
    // Icons run from left to right, 70 apart: Life0 at -160, Life1 at -90, Life2 at -20. At 56
    // wide they leave gaps of 14. With no lives the loop adds nothing and lifeIcons stays empty.
    for (int i = 0; i < o.lives; ++i) {
        SpritePtr heart =
            Sprites::Generate({SpriteShape::Circle, kRed, "\u2665", Color::white(), 64, 64});
        Image* icon =
            ui::CreateImage(lives->transform(), "Life" + std::to_string(i), Color::white(),
                            {56, 56}, {-160.0f + 70.0f * float(i), 0}, heart);
        s.lifeIcons.push_back(icon);
    }
    s.timeCaption = timeCaption;
    s.timeText = timeText;
    // Only a negative number of minutes means no clock. Zero still makes one, so 0 minutes and 45
    // seconds is a valid setting.
    const bool clock = o.clockMinutes >= 0;
    if (clock) {
        // A child of the HUD, so the clock becomes inactive together with the gameplay panel.
        GameObject* clockObject = GameObject::Create("Clock", h);
        s.timer = clockObject->AddComponent<Timer>();
        s.timer->timerText = timeText;
        s.timer->min = o.clockMinutes;
        s.timer->sec = o.clockSeconds;
        s.timer->tickClip = AudioClips::Get("tick");
    } else if (!o.timeCaptionWithoutClock) {
        // With neither a clock nor the option to keep the caption, both labels are hidden. With
        // the option alone they stay visible and no Timer writes to them, which leaves them to the
        // game.
        timeCaption->gameObject()->SetActive(false);
        timeText->gameObject()->SetActive(false);
    }

    // The shared right/wrong picture, over the play, hidden (transparent) until an answer.
    s.responseImage =
        ui::CreateImage(play->transform(), "ResponseImage", {1, 1, 1, 0}, {320, 320}, {0, 250});
    // It is invisible between answers but still lies over the middle of the play, where it would
    // swallow taps if it were a raycast target.
    s.responseImage->raycastTarget = false;

    // --- Start panel (hidden until the replies are in; a game with a demo opens on it) ---
    Image* start = FullPanel(root, "MainMenu", o.startPanelColor.value_or(kPanelDim), true);
    s.startPanel = start->gameObject();
    // The first child of the start panel, so it lies under StartArea and under the labels. Both
    // areas are passed to the controller as demo roots at the end.
    s.demoArea = ui::CreateRect("DemoArea", start->transform(), {1080, 1920});
    ui::Stretch(s.demoArea);
    // Under the panel's labels: where a game puts its demo.
    s.startArea = ui::CreateRect("StartArea", start->transform(), {1080, 1920});
    ui::Stretch(s.startArea);
    Text* gameName =
        Label(start->transform(), "GameName", "", 80, {1000, 140}, {0, 500}, Color::white());
    Text* gameType =
        Label(start->transform(), "GameType", "", 44, {1000, 80}, {0, 400}, Color::white());
    Text* bestCaption = Label(start->transform(), "BestScoreCaption", "BEST SCORE", 44, {600, 70},
                              {0, 200}, Color::white());
    // The dash stands until the menu component, which gets this label and BestStat below, has a
    // value to write.
    Text* bestScore =
        Label(start->transform(), "BestScore", "-", 60, {600, 80}, {0, 120}, Color::white());
    Text* statCaption = Label(start->transform(), "BestStatCaption", "CORRECT ANSWERS", 44,
                              {600, 70}, {0, 20}, Color::white());
    Text* bestStat =
        Label(start->transform(), "BestStat", "-", 60, {600, 80}, {0, -60}, Color::white());
    // Calls PlayButton and not OnPlay, because a game with a demo may have to wait for the
    // server's replies before it starts.
    Button* playButton = kit::Action("PlayButton", start->transform(), "PLAY", kGreen,
                                     kit::Spot::Centre({0, -300}, {500, 140}),
                                     call(&GamePlayUIController::PlayButton));
    Button* changeButton = kit::Action("ChangeGameButton", start->transform(), "CHANGE GAME", kBlue,
                                       kit::Spot::Centre({0, -480}, {500, 120}),
                                       call(&GamePlayUIController::ChangeTheGames));

    // --- Tutorial and its end ---
    Image* tutorial = FullPanel(root, "TutorialPanel", Color::clear(), false);
    tutorial->raycastTarget = false;
    s.tutorialPanel = tutorial->gameObject();
    s.tutorialArea = ui::CreateRect("TutorialArea", tutorial->transform(), {1080, 1920});
    ui::Stretch(s.tutorialArea);
    Image* guideBox =
        ui::CreateImage(tutorial->transform(), "GuideBox", {1, 1, 1, 0.85f}, {1000, 200}, {0, 820});
    s.guideText = Label(guideBox->transform(), "GuideText", "", 46, {960, 190}, {}, kInk);
    // Sits on the box itself and gets both the box and its line of text, the two things it works
    // on.
    auto* follow = guideBox->gameObject()->AddComponent<GuideBox>();
    follow->box = guideBox;
    follow->line = s.guideText;
    // Created after TutorialArea, so the button stays on top of whatever a game puts in there.
    Button* skip = kit::Action("SkipTutorialButton", tutorial->transform(), "SKIP TUTORIAL",
                               kOrange, kit::Spot::Centre({300, 650}, {420, 110}),
                               call(&GamePlayUIController::SkipTutorial));
    // A sibling of the tutorial panel, not a child, so the closing card can stay up while the
    // tutorial itself is hidden.
    Image* tutorialEnd = FullPanel(root, "TutorialEndPanel", kPanelDim, false);
    s.tutorialEndPanel = tutorialEnd->gameObject();
    Image* endCard = ui::CreateImage(tutorialEnd->transform(), "Card", kCard, {900, 700}, {0, 0});
    Text* endStatement = Label(endCard->transform(), "TutorialEndStatement",
                               "Well done! You are ready to play.", 52, {820, 380}, {0, 100}, kInk);
    // Calls the same method as the skip button: finishing the tutorial and skipping it leave by
    // one path.
    Button* endButton = kit::Action("TutorialEndButton", endCard->transform(), "START", kGreen,
                                    kit::Spot::Centre({0, -220}, {500, 140}),
                                    call(&GamePlayUIController::SkipTutorial));

    // --- Count-down ---
    Image* countPanel = FullPanel(root, "CountDownPanel", {0.05f, 0.1f, 0.2f, 0.55f}, false);
    s.countDownPanel = countPanel->gameObject();
    Image* glow = ui::CreateImage(countPanel->transform(), "CountDownGlow", Color::white(),
                                  {1000, 1000}, {}, Sprites::Load("framework/shell/count_glow"));
    glow->raycastTarget = false;
    Image* countImage =
        ui::CreateImage(countPanel->transform(), "CountDownImage", Color::white(), {420, 420});
    CountDownScript* countDown = countPanel->gameObject()->AddComponent<CountDownScript>();
    countDown->countDownTransform = countImage->gameObject();
    countDown->countDownImage = countImage;
    const Color countColors[3] = {kRed, kOrange, kGreen};
    // The pictures go in counting order: index 0 is a red 3, index 1 an orange 2, index 2 a green
    // 1. The same digit names the file and is drawn when that file is absent.
    for (int i = 0; i < 3; ++i)
        countDown->countDown.push_back(Picture("framework/shell/count_" + std::to_string(3 - i),
                                               {SpriteShape::Circle, countColors[i],
                                                std::to_string(3 - i), Color::white(), 256, 256}));
    countDown->animationClip = "CountPop";
    countDown->gamePlayPanel = s.gamePlayPanel;
    countDown->countingClip = {AudioClips::Get("countdown1"), AudioClips::Get("countdown2"),
                               AudioClips::Get("countdown3")};

    // --- Pause and retry ---
    Image* pause = FullPanel(root, "PausePanel", kPanelDim, false);
    s.pausePanel = pause->gameObject();
    Label(pause->transform(), "PauseTitle", "PAUSED", 90, {800, 140}, {0, 520}, Color::white());
    Button* resume =
        kit::Action("ResumeButton", pause->transform(), "RESUME", kGreen,
                    kit::Spot::Centre({0, 250}, {560, 140}), call(&GamePlayUIController::Resume));
    Button* replay = kit::Action("ReplayButton", pause->transform(), "REPLAY", kBlue,
                                 kit::Spot::Centre({0, 70}, {560, 140}),
                                 call(&GamePlayUIController::RePlayButton));
    Button* tut = kit::Action("TutorialButton", pause->transform(), "TUTORIAL", kOrange,
                              kit::Spot::Centre({0, -110}, {560, 140}),
                              call(&GamePlayUIController::Tutorial));
    Button* quit =
        kit::Action("QuitButton", pause->transform(), "QUIT", kRed,
                    kit::Spot::Centre({0, -290}, {560, 140}), call(&GamePlayUIController::Quit));
    // Kept only in a local variable here: the menu and the controller receive it further down.
    Image* retry = FullPanel(root, "RetryPanel", kPanelDim, false);
    kit::Action("RetryReplayButton", retry->transform(), "REPLAY", kBlue,
                kit::Spot::Centre({0, 80}, {560, 140}), call(&GamePlayUIController::RePlayButton));
    kit::Action("RetryQuitButton", retry->transform(), "QUIT", kRed,
                kit::Spot::Centre({0, -100}, {560, 140}), call(&GamePlayUIController::Quit));

    // --- Level selection (games with levels to choose): the game fills the area ---
    if (o.levelSelectionPanel) {
        Image* levels = FullPanel(root, "LevelSelectionPanel", {0.08f, 0.16f, 0.3f, 0.96f}, false);
        s.levelSelectionPanel = levels->gameObject();
        s.levelSelectionArea =
            ui::CreateRect("LevelSelectionArea", levels->transform(), {1080, 1920});
        ui::Stretch(s.levelSelectionArea);
    }

    // --- Score board: the normal board and the new-top-score screen ---
    Image* boardPanel = FullPanel(root, "ScoreBoardPanel", kPanelDim, true);
    s.scoreBoardPanel = boardPanel->gameObject();
    // The handler must sit on the panel itself: OpenScreen activates its own object to show the
    // board and runs the advertisement timer on it.
    s.board = s.scoreBoardPanel->AddComponent<GameScoreBoardHandler>();
    GameScoreBoardHandler* board = s.board;
    Ref<GameScoreBoardHandler> boardRef(board);
    // The same kind of callback as `call` above, for the board's methods. It too does nothing once
    // the board is gone.
    auto boardCall = [boardRef](void (GameScoreBoardHandler::*fn)()) {
        return [boardRef, fn] {
            if (GameScoreBoardHandler* b = boardRef.get()) (b->*fn)();
        };
    };
    // Shares its parent and size with the legend card below. The handler's OpenPart shows one of
    // the two and hides the other.
    Image* finalBoard =
        ui::CreateImage(boardPanel->transform(), "FinalScoreBoard", kCard, {940, 1400});
    board->FinalScoreBoard = finalBoard->gameObject();
    Transform* fb = finalBoard->transform();
    // The trophy stands on the board's top edge.
    Image* trophy = ui::CreateImage(fb, "BoardTrophy", Color::white(), {220, 220}, {0, 790},
                                    Sprites::Load("framework/shell/trophy"));
    trophy->raycastTarget = false;
    board->gameName_Text = Label(fb, "BoardGameName", "", 64, {880, 110}, {0, 600}, kInk);
    board->earnedPoint_Lable_Text =
        Label(fb, "EarnedPointsCaption", "POINTS EARNED", 44, {880, 70}, {0, 470}, kInk);
    board->earnedPoint_Text = Label(fb, "EarnedPoints", "0", 110, {880, 150}, {0, 350}, kOrange);
    // The order of this list is the order of appearance, 0.2 s apart: name at once, points at 0.2
    // s, rows at 0.4, 0.6 and 0.8 s. The buttons added last do not pop in. The points caption is
    // not listed, so it stands from the start.
    board->finalScreenElements.push_back(board->gameName_Text->gameObject());
    board->finalScreenElements.push_back(board->earnedPoint_Text->gameObject());
    for (int i = 0; i < 3; ++i) {
        // Rows lie at y 160, 20 and -120, which leaves gaps of 20 between them. Row 0 is on top
        // and takes the first entry of the score table, so the order of pointDatas must follow the
        // screen.
        Image* row = ui::CreateImage(fb, "ScoreRow" + std::to_string(i), Color::white(), {800, 120},
                                     {0, 160.0f - 140.0f * float(i)});
        // Right to left a row starts with its rank at the right and ends with the points word.
        row->gameObject()->AddComponent<kit::DirectionMirror>();
        PointData p;
        p.scoreBg = row;
        // Names unique in the scene, so that scripts and tests can name each row's labels.
        const std::string n = std::to_string(i);
        p.numberText = Label(row->transform(), "Rank" + n, "", 52, {140, 110}, {-310, 0}, kInk);
        p.scoreText = Label(row->transform(), "Score" + n, "-", 56, {360, 110}, {0, 0}, kInk);
        p.ptsText = Label(row->transform(), "Points" + n, "", 40, {200, 110}, {280, 0}, kInk);
        board->pointDatas.push_back(p);
        board->finalScreenElements.push_back(row->gameObject());
    }
    Button* boardReplay = kit::Action("BoardReplayButton", fb, "REPLAY", kGreen,
                                      kit::Spot::Centre({0, -360}, {600, 140}),
                                      boardCall(&GameScoreBoardHandler::ClickToReplay));
    // The handler may change this caption to done, next or replay, while the button's action stays
    // ClickToReplay.
    board->replayButtonText = LabelOf(boardReplay);
    Button* boardChange = kit::Action("BoardChangeGameButton", fb, "CHANGE GAME", kBlue,
                                      kit::Spot::Centre({0, -540}, {600, 130}),
                                      boardCall(&GameScoreBoardHandler::ClickToChangeGame));
    // Kept as an object as well as a label, because the handler hides the whole button during
    // training.
    board->changeGameBtn = boardChange->gameObject();
    board->change_Text = LabelOf(boardChange);
    board->finalScreenElements.push_back(boardReplay->gameObject());
    board->finalScreenElements.push_back(boardChange->gameObject());
    // One line under the buttons while the play's result waits to be sent.
    board->resultWaitingText =
        Label(fb, "ResultWaitingText", "", 32, {880, 70}, {0, -650}, kOrange);
    // Translations differ in length: the size may shrink from 32 down to 18 to keep the sentence
    // within its 880 x 70 box.
    board->resultWaitingText->resizeTextForBestFit = true;
    board->resultWaitingText->resizeTextMinSize = 18;
    board->resultWaitingText->resizeTextMaxSize = 32;
    // Starts hidden and empty. The handler's Update writes the text at the moment it shows the
    // line.
    board->resultWaitingText->gameObject()->SetActive(false);

    Image* legend =
        ui::CreateImage(boardPanel->transform(), "LegendScoreBoard", kCard, {940, 1400});
    board->LegendScoreBoard = legend->gameObject();
    Transform* lb = legend->transform();
    board->legendText = Label(lb, "LegendTitle", "LEGEND!", 80, {880, 120}, {0, 560}, kOrange);
    board->newTopScoreLable_Text =
        Label(lb, "NewTopScoreCaption", "NEW TOP SCORE", 52, {880, 90}, {0, 440}, kInk);
    // Created before the avatar and at the same position, so it forms a ring behind it: 460
    // against 320 leaves 70 visible on each side.
    Image* laurel = ui::CreateImage(lb, "AvatarLaurel", Color::white(), {460, 460}, {0, 160},
                                    Sprites::Load("framework/shell/laurel"));
    laurel->raycastTarget = false;
    // The drawn face remains when the player has no picture; otherwise OpenScreen replaces the
    // sprite.
    board->PlayerAvtar = ui::CreateImage(
        lb, "PlayerAvatar", Color::white(), {320, 320}, {0, 160},
        Sprites::Generate({SpriteShape::Circle, kBlue, "\u263A", Color::white(), 256, 256}));
    board->newTopScoreLegendText =
        Label(lb, "NewTopScore", "0", 110, {880, 150}, {0, -100}, kOrange);
    board->legendPtsText = Label(lb, "LegendPoints", "pts", 44, {880, 70}, {0, -200}, kInk);
    Button* cont = kit::Action("ContinueButton", lb, "CONTINUE", kGreen,
                               kit::Spot::Centre({0, -420}, {600, 140}),
                               boardCall(&GameScoreBoardHandler::ClickToContinue));
    board->continueLegendText = LabelOf(cont);
    // Title, avatar and score pop in at 0, 0.2 and 0.4 s. The continue button is listed too but
    // stands at full size from the first frame. The caption and the points word are left out and
    // do not move.
    for (GameObject* e : {board->legendText->gameObject(), board->PlayerAvtar->gameObject(),
                          board->newTopScoreLegendText->gameObject(), cont->gameObject()})
        board->legendScreenElements.push_back(e);

    // --- The scorer and the start script ---
    GameObject* scorerObject = GameObject::Create("ScoringSystem");
    // On an object of its own, outside the panels, so hiding the play or opening the board does
    // not deactivate the scorer.
    s.scorer = scorerObject->AddComponent<KivoScoringSystem>();
    KivoScoringSystem* k = s.scorer;
    k->scoreText = score;
    k->scoreMultiplierText = multiplier;
    k->bonusText = bonus;
    k->scoreBoardPanel = s.scoreBoardPanel;
    k->gameplayPanel = s.gamePlayPanel;
    // The menu gets the same two keys further down. They have to match, or the start panel would
    // look for the best score and statistic under other names than the scorer uses.
    k->highestScorePP = o.highestScorePP;
    k->correctAnswersPP = o.correctAnswersPP;
    k->basicScoreIncrement = o.basicScoreIncrement;
    // Unset, a streak length of 0 would give the bonus on every correct answer, and 0 levels
    // would upload level 0: both are required, and the safe values stand in when they are not.
    k->levelBonusIndex = Required(o.levelBonusIndex, "levelBonusIndex", o.gameId, INT_MAX,
                                  "no streak bonus in this game");
    k->gameTotalLevels = Required(o.gameTotalLevels, "gameTotalLevels", o.gameId, INT_MAX,
                                  "the uploaded levels are not capped");
    k->levelBonusPoints = o.levelBonusPoints;
    k->saveLevels = o.saveLevels;
    k->gameLevels = o.gameLevels;
    k->trainingLevelPP = o.trainingLevelPP;
    k->hasRating = o.hasRating;
    k->levelsPanelBool = o.levelsPanelBool;
    k->scoreboardDelay = o.scoreboardDelay;
    // Left unset in games without level selection. The score board also reads this link when it
    // chooses the caption of its main button, so setting it changes more than the panel.
    if (s.levelSelectionPanel) k->levelSelectionPanel = s.levelSelectionPanel;
    k->responseImage = s.responseImage;
    k->responseAnimBool = true;
    k->correctSprite = Picture("framework/answer_right",
                               {SpriteShape::Circle, kGreen, "\u2714", Color::white(), 256, 256});
    k->wrongSprite = Picture("framework/answer_wrong",
                             {SpriteShape::Circle, kRed, "\u2716", Color::white(), 256, 256});
    // Index of the last heart, not a count: 3 lives give 2, the last entry of healthBar. With no
    // lives it is -1 and healthBar is empty.
    k->healthIndex = o.lives - 1;
    k->healthAnimIndex = o.healthAnimIndex;
    // Same order as on screen, so an index into healthBar and the icon's number agree.
    for (Image* icon : s.lifeIcons) k->healthBar.push_back(icon->gameObject());
    k->generaicAnimClip = "AnswerPop";
    k->correctAnswerSound = {AudioClips::Get("correct"), AudioClips::Get("correct2"),
                             AudioClips::Get("correct3")};
    k->wrongAnswerSound = AudioClips::Get("wrong");
    k->powerSound = AudioClips::Get("power");
    k->buttonSound = AudioClips::Get("button");
    k->gameEndSound = AudioClips::Get("gameEnd");
    ui->clickClip = AudioClips::Get("button");

    // Shares the object with the controller, outside the canvas, so it stays active whichever
    // panel is hidden.
    s.menu = shellObject->AddComponent<mainMenuScript>();
    s.menu->highestScorePP = o.highestScorePP;
    s.menu->totalStatsPP = o.correctAnswersPP;
    s.menu->mainMenuScoreText = bestScore;
    s.menu->bestStatText = bestStat;
    s.menu->countDownPanel = s.countDownPanel;
    s.menu->pausePanel = s.pausePanel;
    s.menu->retryPanel = retry->gameObject();
    s.menu->MainMenu = start->gameObject();

    // Completes the controller created at the top. It gets the same panel objects as the menu, so
    // both act on one set of panels.
    ui->pausePanel = s.pausePanel;
    ui->retryPanel = retry->gameObject();
    ui->countDownPanel = s.countDownPanel;
    ui->mainMenu = start->gameObject();
    ui->gamePlayPanel = s.gamePlayPanel;
    ui->tutorialPanel = s.tutorialPanel;
    if (s.levelSelectionPanel) ui->levelSelectionPanel = s.levelSelectionPanel;
    ui->multilevelReplayBool = o.multilevelReplayBool;

    // Receives the labels whose texts depend on the language. The English words given at creation
    // are what they hold until this component changes them.
    s.texts = shellObject->AddComponent<AccessGameTranslation>();
    AccessGameTranslation* t = s.texts;
    t->gameTranslationPP = o.gameTranslationPP;
    t->gameNameText = gameName;
    t->gameTypText = gameType;
    t->main_bestScoreText = bestCaption;
    t->main_bestStatText = statCaption;
    t->main_playButtonText = LabelOf(playButton);
    t->main_changeGameBtnText = LabelOf(changeButton);
    t->resumeText = LabelOf(resume);
    t->replayText = LabelOf(replay);
    t->tutorialText = LabelOf(tut);
    t->quitText = LabelOf(quit);
    t->gamePlayscoreWritingText = scoreCaption;
    t->gamePlayScoreText = score;
    t->gamePlayTimeWritingText = timeCaption;
    // The time label is passed on only when it is in use. Otherwise it was hidden above, and this
    // link stays unset.
    if (clock || o.timeCaptionWithoutClock) t->gamePlayTimeText = timeText;
    t->skipTutorialText = LabelOf(skip);
    t->gamePlayTutorialEndStatment = endStatement;
    t->tutorialEndBtnText = LabelOf(endButton);

    // World roots that live and hide with their panels, and the once-per-load play start.
    s.playWorld = GameObject::Create("PlayWorld");
    s.demoWorld = GameObject::Create("DemoWorld");
    // Linked to two panels because the tutorial and the real play share this world. The demo world
    // belongs to the start panel alone.
    PanelWorldLink::Link(s.playWorld, {s.gamePlayPanel, s.tutorialPanel}, shellObject);
    PanelWorldLink::Link(s.demoWorld, {s.startPanel}, shellObject);
    // The three places a demo can be put. They exist in every game, so their presence proves
    // nothing: HasDemo has to look for something inside them.
    ui->demoRoots = {s.startArea->gameObject(), s.demoArea->gameObject(), s.demoWorld};
    // A game that sets no callback gets no hook component at all.
    if (o.onPlayStart) s.gamePlayPanel->AddComponent<PlayStartHook>()->onPlayStart = o.onPlayStart;
    return s;
}

}  // namespace kq
