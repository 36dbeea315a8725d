// The squirrel's menu demo.
#include "games/memory/squirrel/SquirrelMainAnimController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "framework/Media.h"
#include "games/memory/squirrel/PeanutMovements.h"

namespace kq {

namespace {

// The exit the demo picks for each of its puzzles: the one its peanut reaches.
constexpr int kChoices[3] = {0, 8, 6};

}  // namespace

// The board is looked up here because the round begun in Start already needs the puzzles and
// markers.
void SquirrelMainAnimController::Awake() {
    _instance = Ref<SquirrelMainAnimController>(this);
    LookUpBoard();
}

void SquirrelMainAnimController::OnDestroy() {
    // Cleared only while it still points here, so a controller that registered later keeps its
    // place.
    if (_instance.get() == this) _instance = {};
}

void SquirrelMainAnimController::OnEnable() {
    mainMenuAnimBool = true;
}

void SquirrelMainAnimController::Start() {
    currentLevel = 0;
    StartCoroutine(SquirrelAppear());
}

// Sets the flag to false, whatever the name suggests; OnEnable sets it to true. The coroutines in
// this class do not read it.
void SquirrelMainAnimController::MainAnimBoolOn() {
    mainMenuAnimBool = false;
}

Routine SquirrelMainAnimController::SquirrelAppear() {
    // Copied before the waits, so the whole round stays with the puzzle it opened even if
    // currentLevel changes meanwhile.
    const int c = currentLevel;
    const std::size_t i = std::size_t(c);
    buttonClicked = false;
    OpenPuzzle(c);
    ShowBranches(c);
    // OpenPuzzle hid every puzzle, so this one appears only now, with its branches already on.
    SetShown(easyLevel[i], true);
    co_await WaitForSeconds{2.0f};
    HideBranchPictures(c, true);
    SetShown(easySquirrel[i], true);
    SetShown(easyBlindImage[i], true);
    SetShown(easyPeanut[i], true);
    co_await WaitForSeconds{3.0f};
    ButtonPressed(kChoices[c]);
}

void SquirrelMainAnimController::ButtonPressed(int x) {
    // An index without a marker changes nothing, and buttonClicked stays false. The choice 8
    // therefore needs at least nine markers.
    if (x < 0 || x >= totalEasyMarkers) return;
    if (Image* i = easyImages[std::size_t(x)].get()) i->sprite = pressedImage;
    currentSelectedIndex = x;
    buttonClicked = true;
}

// The mark shows for 0.5 s while LevelReseting waits 1 s, so it is gone before the next puzzle
// opens. A null peanut is accepted, but exit is used unchecked when there is a response image.
void SquirrelMainAnimController::ExitReached(PeanutMovements* peanut, GameObject* exit) {
    // The demo's puzzles lead to its choices: the exit is not compared.
    StartCoroutine(LevelReseting());
    if (peanut) peanut->peanutDir = peanut->iniDir;
    if (Image* r = responseImage.get()) r->transform()->set_position(exit->transform()->position());
    CorrectAnswerResponseImage(0.5f);
    cycles += 1;
}

void SquirrelMainAnimController::CorrectAnswerResponseImage(float time) {
    Media::PlaySound(gameObject(), correctSound, 0.3f, "correct");
    Image* r = responseImage.get();
    if (!r) return;
    r->sprite = correctSprite;
    Media::PlayClip(r->gameObject(), generaicAnimClipName);
    r->color = visibleColor;
    StartCoroutine(ResponseImageDisplayOff(time));
}

// Hides the mark through its colour alone; the object stays active for the next answer.
Routine SquirrelMainAnimController::ResponseImageDisplayOff(float time) {
    co_await WaitForSeconds{time};
    if (Image* r = responseImage.get()) r->color = invisibleColor;
}

void SquirrelMainAnimController::LevelReset() {
    StartCoroutine(LevelReseting());
}

// Starts a round with the puzzle at currentLevel; moving on to another one is done in
// LevelReseting.
void SquirrelMainAnimController::NextLevel() {
    StartCoroutine(SquirrelAppear());
}

// Closes the loop: an exit leads here, and from here the next SquirrelAppear starts.
Routine SquirrelMainAnimController::LevelReseting() {
    co_await WaitForSeconds{1.0f};
    const int c = currentLevel;
    ClearPuzzle(c);
    // OpenPuzzle does not hide the squirrel, so without this it would already be there with the
    // branches next time round.
    SetShown(easySquirrel[std::size_t(c)], false);
    // Runs 0, 1, 2, 0 and must be set before SquirrelAppear, which reads it at its start.
    currentLevel = (c + 1) % 3;
    StartCoroutine(SquirrelAppear());
}

}  // namespace kq
