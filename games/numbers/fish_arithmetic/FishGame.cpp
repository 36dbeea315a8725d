// The fish game's play and tutorial: releases, answer checks, pops, misses, the keypad and the
// released fish.
#include "games/numbers/fish_arithmetic/FishGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/text/Arabic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"

namespace kq {

namespace {
// Runs the game as a ring of slots shared by balloon fish, answers and released fish. A release
// advances nextFishMovementIndex, draws a problem for that slot and activates its fish. The keypad
// puts the typed text in answerString and calls AnswerChecking, which pops the slots the rules
// report. Pops and misses both end in FishRepositioning, which puts the fish back and may ask for
// another release. Static members such as fishGameResult, currentFishNum and endTutorialBool carry
// values between the classes, so they must be set before the call that reads them.
bool Tutorial() {
    return GamePlayUIController::tutorialBool;
}
KivoScoringSystem* Scorer() {
    return KivoScoringSystem::instance();
}
}  // namespace

// ---------------------------------------------------------------- manager

void FishGameManager::Awake() {
    _instance = this;
    levelBar = fish::LevelBar{};
    if (GameObject* bar = levelControlBar.get())
        levelBar.position = bar->transform()->localPosition();
}

void FishGameManager::OnDestroy() {
    // Cleared only if it still points here, so destroying an old manager can't wipe out a newer
    // one.
    if (_instance.get() == this) _instance = nullptr;
}

void FishGameManager::Start() {
    currentAnswerIndex = 0;
    currentAnswer = 0;
    // Set before the draw, because the generator writes its problem to this slot.
    nextFishMovementIndex = 0;
    if (RandomNumberAssignment* gen = randomNumberAssignment.get())
        gen->AthimaticCombinationDisplay();
}

// The slot isn't checked here, so callers must pass 0 to kSlots - 1. An empty reference counts as
// off screen.
bool FishGameManager::OnScreen(int slot) const {
    GameObject* f = fish[size_t(slot)].get();
    return f && f->activeSelf();
}

void FishGameManager::FishMovementIndexController() {
    // Requests made while a release is pending are dropped, not queued, so a burst of them brings
    // out one fish.
    if (crowdedFishBool) return;
    StartCoroutine(Release());
}

Routine FishGameManager::Release() {
    crowdedFishBool = true;
    co_await WaitForSeconds{0.5f};
    // The index moves first, then the problem is drawn for it, then the fish appears, so it comes
    // up with its new label and answer already in place. After the last slot the index wraps to 0.
    nextFishMovementIndex = (nextFishMovementIndex + 1) % fish::kSlots;
    if (RandomNumberAssignment* gen = randomNumberAssignment.get())
        gen->AthimaticCombinationDisplay();
    if (GameObject* f = fish[size_t(nextFishMovementIndex)].get()) f->SetActive(true);
    crowdedFishBool = false;
}

// Returns a slot to its start and keeps the ring going. If slot 4 is cleared while 5 is still out,
// no release is asked for; if 5 is off screen, one is. Release picks its slot from
// nextFishMovementIndex, not from the slot tested here.
void FishGameManager::FishRepositioning(int slot) {
    if (slot < 0 || slot >= fish::kSlots) return;
    if (GameObject* f = fish[size_t(slot)].get()) {
        f->transform()->set_localPosition(iniPos[size_t(slot)]);
        f->SetActive(false);
    }
    const int following = (slot + 1) % fish::kSlots;
    if (!OnScreen(following)) FishMovementIndexController();
    currentAnswerIndex = following;
}

void FishGameManager::AnswerChecking() {
    goldenBaloonbool = false;
    // The screen state is captured before any pop, because each pop deactivates a fish and would
    // change what OnScreen reports.
    std::array<bool, fish::kSlots> onScreen{};
    for (int i = 0; i < fish::kSlots; ++i) onScreen[size_t(i)] = OnScreen(i);
    fish::CheckResult r = fish::CheckAnswer(onScreen, RandomNumberAssignment::fishGameResult,
                                            answerString, goldenBaloonIndex, Tutorial());
    // Text that gives no value leaves answerInt as it was.
    if (auto v = fish::EntryValue(answerString)) answerInt = *v;
    KivoScoringSystem* scorer = Scorer();
    for (int k = 0; k < r.wrongComments; ++k)
        if (scorer) scorer->CommentDisplay(false, guideText.get());
    for (const fish::Pop& pop : r.pops) {
        currentAnswer = RandomNumberAssignment::fishGameResult[size_t(pop.slot)];
        // This holds only until FishRepositioning, called inside the pop, moves it to the
        // following slot.
        currentAnswerIndex = pop.slot;
        if (pop.golden) {
            goldenBaloonbool = true;
            reversegoldIndex = r.reversegoldIndex;
            GoldenPop(pop.slot);
        } else {
            OrdinaryPop(pop.slot);
        }
    }
    if (r.praise && scorer) scorer->CommentDisplay(true, guideText.get());
}

// Must run before FishRepositioning, which moves the fish away from the place noted here. The
// position is stored before the swimming fish is enabled, and its splash later reads fish_x.
void FishGameManager::Released(int slot, bool splash) {
    GameObject* f = fish[size_t(slot)].get();
    Vector3 at = f ? f->transform()->localPosition() : Vector3{};
    fish_x = at.x;
    fish_y = at.y;
    if (GameObject* swim = swimingFish[size_t(slot)].get()) {
        swim->SetActive(false);  // a fish still swimming from an earlier pop starts over
        swim->SetActive(true);
    }
    if (splash)
        if (GameObject* s = waterSplashGameObjects[size_t(slot)].get()) s->SetActive(true);
}

// The burst and Released both need the balloon's position, so the fish is put back only after
// them. In play the pop then scores; in the tutorial it moves the guide on instead.
void FishGameManager::OrdinaryPop(int slot) {
    GameObject* f = fish[size_t(slot)].get();
    if (BaloonAnimation* anim = baloonAnimation.get())
        anim->BaloonExplosion(slot, f ? f->transform()->localPosition() : Vector3{});
    Released(slot, true);
    FishRepositioning(slot);
    KivoScoringSystem* scorer = Scorer();
    if (!Tutorial()) {
        // The bar steps with the total as it stands before CorrectAnswer is called.
        MoveLevelBar();
        if (scorer) scorer->CorrectAnswer();
        return;
    }
    if (!scorer) return;
    // From an index of 0, the first tutorial pop raises it to 1 and plays the praise sound, and
    // the second starts the closing panel.
    if (scorer->tutorialGuideIndex > 0) {
        StartCoroutine(FinishTutorialPanel());
    } else {
        scorer->tutorialGuideIndex += 1;
        scorer->PlaySound(
            scorer->correctAnswerSound.empty() ? nullptr : scorer->correctAnswerSound[0], 0.15f,
            "praise");
    }
}

// Handles each slot a golden answer clears. Only the golden slot gets the golden burst; the rest
// pop in their own colours. Each call moves the bar and scores once, and no splash object is
// switched on.
void FishGameManager::GoldenPop(int slot) {
    GameObject* f = fish[size_t(slot)].get();
    Vector3 at = f ? f->transform()->localPosition() : Vector3{};
    if (BaloonAnimation* anim = baloonAnimation.get()) {
        if (slot == goldenBaloonIndex)
            anim->GoldenBaloonExplosionAnimation(slot, at);
        else
            anim->BaloonExplosion(slot, at);
    }
    Released(slot, false);
    FishRepositioning(slot);
    MoveLevelBar();
    if (KivoScoringSystem* scorer = Scorer()) scorer->CorrectAnswer();
}

// levelBar keeps the bar's state between calls, and the scene object is then placed to match it.
// Without a scorer the total counts as 0.
void FishGameManager::MoveLevelBar() {
    KivoScoringSystem* scorer = Scorer();
    bool repositioned = false;
    levelControlIndex =
        fish::StepLevelBar(levelBar, scorer ? scorer->totalCorrectAnswers : 0, &repositioned);
    if (repositioned) Debug::Log("level bar repositioned");
    if (GameObject* bar = levelControlBar.get())
        bar->transform()->set_localPosition(levelBar.position);
}

// Expects FishMovement::currentFishNum to name the missed fish already, since that slot is put
// back at the end even when there is no scorer.
void FishGameManager::WrongAnswer() {
    KivoScoringSystem* scorer = Scorer();
    if (!Tutorial() && scorer) {
        scorer->WrongAnswer();
        // Read after the scorer has handled the miss. A negative index skips both the icon and the
        // health bar; one past the icon list skips only the animation.
        const int index = scorer->healthIndex;
        if (index >= 0) {
            Ref<Image> icon = size_t(index) < healthbarAnimImage.size()
                                  ? healthbarAnimImage[size_t(index)]
                                  : Ref<Image>();
            if (icon && !fishHealthAnimSprite.empty())
                scorer->StartCoroutine(
                    scorer->SpriteAnimation(icon, fishHealthAnimSprite, 0.07f, 0, nullptr));
            scorer->HealthBar();
        }
    }
    FishRepositioning(FishMovement::currentFishNum);
}

// Shows how to answer by typing each visible fish's result into the entry, with a quarter second
// per character and another before the last key. An answer of 12 takes 0.75 seconds. It doesn't
// call AnswerChecking; the entry is submitted through EnterButton.
Routine FishGameManager::TutorialButtonAnim() {
    Ref<FishGameManager> self(this);
    for (int x = 0; x <= 11; ++x) {
        if (!self) co_return;
        if (!OnScreen(x)) continue;
        currentAnswer = RandomNumberAssignment::fishGameResult[size_t(x)];
        if (!Tutorial()) continue;
        answerInt = currentAnswer;
        answerString = std::to_string(answerInt);
        const std::string typed = answerString;
        for (char c : typed) {
            if (Text* entry = inputText.get()) entry->set_text(entry->text() + c);
            // A character that isn't a digit, such as a minus sign, joins the text without a key
            // animation, since the digit is the index into keypadAnim.
            if (c >= '0' && c <= '9')
                Media::PlayClip(keypadAnim[size_t(c - '0')].get(), "KeyPress");
            co_await WaitForSeconds{0.25f};
            // The manager may have gone during the wait, so it is tested before its members are
            // used again.
            if (!self) co_return;
        }
        co_await WaitForSeconds{0.25f};
        if (!self) co_return;
        Media::PlayClip(keypadAnim[10].get(), "KeyPress");
    }
}

Routine FishGameManager::FinishTutorialPanel() {
    Ref<FishGameManager> self(this);
    if (KivoScoringSystem* scorer = Scorer())
        scorer->PlaySound(
            scorer->correctAnswerSound.empty() ? nullptr : scorer->correctAnswerSound[0], 0.15f,
            "praise");
    // Enabling the released fish clears this flag and its exit sets it. The pop releases its fish
    // before starting this coroutine, so a value left by an earlier fish doesn't open the panel
    // early.
    co_await WaitUntil{[] { return endTutorialBool; }};
    if (!self) co_return;
    if (KivoScoringSystem* scorer = Scorer())
        scorer->StartCoroutine(scorer->TutorialEndPanelShow(endTutorialPanel, playTutorialPanel));
}

// ---------------------------------------------------------------- balloon fish

void FishMovement::Awake() {
    iniPos = transform()->localPosition();
}

// Runs at each activation, which is what lets one fish object be used again for every round of its
// slot.
void FishMovement::OnEnable() {
    transform()->set_localPosition(iniPos);
    move = true;
    collisionIndex = 0;
}

void FishMovement::FixedUpdate() {
    // Steps in the play area's units, so the speed is the same whatever the window's size.
    if (move) transform()->set_localPosition(transform()->localPosition() + forwardVector);
}

// Finds the slot by comparing objects with the manager's list. A fish that isn't listed, or a
// missing manager, gives 0.
int FishMovement::Slot() const {
    if (FishGameManager* m = FishGameManager::instance())
        for (int i = 0; i < fish::kSlots; ++i)
            if (m->fish[size_t(i)].get() == gameObject()) return i;
    return 0;
}

// The tags mark stages of the flight: "NFT" asks for the next fish, "MM" halts the tutorial fish
// for the demonstration, and "e" counts as a miss.
void FishMovement::OnTriggerEnter2D(Collider2D* other) {
    FishGameManager* m = FishGameManager::instance();
    if (!m || !other) return;
    GameObject* mark = other->gameObject();
    if (mark->CompareTag("NFT")) {
        collisionIndex += 1;
        m->FishMovementIndexController();
    } else if (mark->CompareTag("MM") && tutorialFishBool && GamePlayUIController::tutorialBool) {
        // The halted fish stays put until its slot is answered and enabled again. Clearing
        // tutorialFishBool keeps the guide and the typing from starting a second time.
        move = false;
        tutorialFishBool = false;
        if (Text* guide = tutorialGuideText.get()) {
            std::string line;
            if (GamesTranslationManager::game_Translation)
                line =
                    GamesTranslationManager::game_Translation->games.gameInfo.tutorialstatment1_1;
            if (line.empty()) line = "Type the answer on the keypad, then press ENTER";
            guide->set_text(GlobalScript::RightToLeft() ? text::ShapeArabic(line) : line);
            if (KivoScoringSystem* scorer = KivoScoringSystem::instance())
                scorer->StartCoroutine(scorer->TutorialGuideTextOff(guide, 3.0f));
        }
        m->StartCoroutine(m->TutorialButtonAnim());
    } else if (mark->CompareTag("e") && move) {
        // Stored before WrongAnswer, which reads it to know which fish to put back. Clearing move
        // means another "e" contact isn't counted as a second miss.
        currentFishNum = Slot();
        move = false;
        if (GamePlayUIController::tutorialBool)
            m->FishRepositioning(currentFishNum);  // the tutorial's misses cost nothing
        else
            m->WrongAnswer();
    }
}

// ---------------------------------------------------------------- keypad

void FishUIController::Awake() {
    SetEntry("");
}

void FishUIController::OnEnable() {
    // Lifts the Enter lock, so a keypad that is shown again accepts an answer at once.
    enterBool = true;
}

std::string FishUIController::Entry() const {
    Text* t = inputText.get();
    return t ? t->text() : "";
}

void FishUIController::SetEntry(const std::string& text) {
    if (Text* t = inputText.get()) t->set_text(text);
}

// Expects 0 to 9, since the character is found by counting up from '0': 7 gives '7'. It is
// appended as text, so leading zeros stay.
void FishUIController::Digit(int d) {
    SetEntry(Entry() + char('0' + d));
    Media::PlaySound(gameObject(), buttonPressClip, 1.0f, "key");
}

void FishUIController::Erase() {
    SetEntry("");
}

void FishUIController::BackSpace() {
    const std::string entry = Entry();
    if (entry.empty()) return;
    // Holds the length before the deletion, so erasing from "12" stores 2.
    textLength = int(entry.size());
    SetEntry(fish::BackSpace(entry));
    Media::PlaySound(gameObject(), buttonPressClip, 1.0f, "key");
}

// Submits the entry, then ignores further presses for 0.2 seconds, so a double press doesn't check
// the emptied field as a second answer. Digits aren't held back by this lock.
void FishUIController::EnterButton() {
    if (!enterBool) return;
    FishGameManager* m = fishGameManager.get();
    if (!m) return;
    // Copied before the field is cleared, because AnswerChecking reads answerString and not the
    // field.
    m->answerString = Entry();
    SetEntry("");
    Media::PlaySound(gameObject(), buttonPressClip, 1.0f, "key");
    m->AnswerChecking();
    enterBool = false;
    Ref<FishUIController> self(this);
    Invoke(
        [self] {
            if (self) self->enterBool = true;
        },
        0.2f);
}

void FishUIController::Update() {
    for (int d = 0; d <= 9; ++d)
        if (Input::GetKeyDown(KeyCode(int(KeyCode::Alpha0) + d))) Digit(d);
    if (Input::GetKeyDown(KeyCode::Backspace)) BackSpace();
    if (Input::GetKeyDown(KeyCode::Return)) EnterButton();
}

// ---------------------------------------------------------------- pops

void BaloonAnimation::Start() {
    // Ordinary pops are capped at this count, which is 0 until Start has run.
    baloontotalSprite = int(orangeBalloonExplosionSprites.size());
}

// Alpha alone shows and hides the image, so its object stays active for the next pop. An empty
// list reveals and hides it in the same step.
Routine BaloonAnimation::Frames(Ref<Image> image, std::vector<SpritePtr> frames, float step) {
    if (!image) co_return;
    image->color = {1, 1, 1, 1};
    for (const SpritePtr& frame : frames) {
        if (!image) co_return;
        image->sprite = frame;
        co_await WaitForSeconds{step};
    }
    if (image) image->color = {1, 1, 1, 0};
}

void BaloonAnimation::BaloonExplosion(int slot, Vector3 localPosition) {
    if (slot < 0 || slot >= fish::kSlots) return;
    Ref<Image> image = ExplodingBaloon[size_t(slot)];
    if (image) image->transform()->set_localPosition(localPosition);
    const std::vector<SpritePtr>* set = nullptr;
    // Slots 0 to 10 and 12 to 17 each have a colour set. Slot 11 reaches the default and starts no
    // animation, though its image has already been moved.
    switch (slot) {
        case 0:
        case 5:
        case 6:
        case 13:
            set = &yellowBalloonExplosionSprites;
            break;
        case 1:
        case 7:
        case 14:
            set = &orangeBalloonExplosionSprites;
            break;
        case 2:
        case 8:
        case 15:
            set = &pinkBalloonExplosionSprites;
            break;
        case 3:
        case 9:
        case 12:
        case 16:
            set = &purpleBalloonExplosionSprites;
            break;
        case 4:
        case 10:
        case 17:
            set = &redBalloonExplosionSprites;
            break;
        default:
            return;  // the golden slot has no ordinary pop
    }
    std::vector<SpritePtr> frames(
        set->begin(), set->begin() + std::min<long>(long(set->size()), baloontotalSprite));
    StartCoroutine(Frames(image, frames, 0.03f));
}

void BaloonAnimation::GoldenBaloonExplosionAnimation(int slot, Vector3 localPosition) {
    Debug::Log("GoldenBaloonExplosionAnimation Called");
    Debug::Log("currentBaloonNumber = " + std::to_string(slot));
    if (slot < 0 || slot >= fish::kSlots) return;
    Ref<Image> image = ExplodingBaloon[size_t(slot)];
    if (image) image->transform()->set_localPosition(localPosition);
    // Takes the whole golden list without the ordinary frame limit, at 0.06 seconds a frame
    // against 0.03.
    StartCoroutine(Frames(image, goldenBaloonExplosionSprite, 0.06f));
}

// ---------------------------------------------------------------- released fish

void FishAnimation::OnEnable() {
    if (GameObject* anchor = fishPos.get()) {
        transform()->set_position(anchor->transform()->position());
        Vector3 p = transform()->localPosition();
        // The offset is added in local units after the world position is copied, so the 200 units
        // follow the parent's scale. Depth is reset to 0.
        transform()->set_localPosition({p.x, p.y + 200.0f, 0});
    }
    _IsAnimationCompleted = false;
    animFishBool = true;
    movementDir = {0, -1, 0};
    sinceFall_ = 0.0f;
    // A new run is not finished, so a tutorial ending that is waiting holds until this fish
    // reaches "ne".
    FishGameManager::endTutorialBool = false;
}

void FishAnimation::Update() {
    if (!animFishBool) return;
    if (!_IsAnimationCompleted) {
        Media::PlayClip(gameObject(), fishFallAnim);
        _IsAnimationCompleted = true;
        // The frame that starts the clip adds nothing to sinceFall_, so the fall begins at least a
        // quarter second after it.
        return;
    }
    // A quarter second behind, at 1500 units a second.
    sinceFall_ += Time::deltaTime;
    if (sinceFall_ >= 0.25f)
        transform()->set_localPosition(transform()->localPosition() +
                                       movementDir * (1500.0f * Time::deltaTime));
}

void FishAnimation::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    GameObject* mark = other->gameObject();
    if (mark->CompareTag("fl")) {
        // Only the direction changes; the speed in Update stays the same.
        movementDir = {1, 0, 0};
    } else if (mark->CompareTag("sea")) {
        FishGameManager* m = fishGameManager.get();
        if (Image* splash = waterSplashImage.get()) {
            splash->transform()->set_localPosition({m ? m->fish_x : 0, -270, 0});
            splash->color = {1, 1, 1, 1};
            Ref<Image> shown(splash);
            // The splash goes once its frames are done, so nothing stays on the water.
            auto hide = [shown] {
                if (shown) shown->color = {1, 1, 1, 0};
            };
            if (KivoScoringSystem* scorer = KivoScoringSystem::instance())
                if (m && !m->waterSplash.empty())
                    scorer->StartCoroutine(
                        scorer->SpriteAnimation(splash, m->waterSplash, 0.07f, 0, hide));
        }
        Media::PlayClip(gameObject(), swimAnimName);
        Media::PlaySound(gameObject(), waterSplashClip, 1.0f, "splash");
    } else if (mark->CompareTag("ne")) {
        gameObject()->SetActive(false);
        // Lets FinishTutorialPanel go on to the end panel once the fish has left.
        FishGameManager::endTutorialBool = true;
    }
}

// ---------------------------------------------------------------- generator

void RandomNumberAssignment::Awake() {
    // The manager's Awake must already have set the instance. Otherwise no labels are found, and
    // problems are drawn without being shown.
    FishGameManager* m = FishGameManager::instance();
    if (!m) return;
    for (int i = 0; i < fish::kSlots; ++i) {
        GameObject* f = m->fish[size_t(i)].get();
        // The label is the third child, so a fish with fewer children is skipped and its label
        // reference stays empty.
        if (!f || f->transform()->childCount() < 3) continue;
        baloonText[size_t(i)] = f->transform()->GetChild(2)->gameObject()->GetComponent<Text>();
    }
}

void RandomNumberAssignment::NumberSelection() {
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    // The fish:: prefix is needed, as the plain name would find this method. The rules work on
    // this object's own state, with a total of 0 when there is no scorer.
    fish::NumberSelection(*this, scorer ? scorer->totalCorrectAnswers : 0, fish::ProcessDraw());
}

void RandomNumberAssignment::AthimaticCombinationDisplay() {
    // Callers set this index first, as Release does before asking for a problem.
    const int slot = FishGameManager::nextFishMovementIndex;
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    fish::Problem p =
        fish::DrawProblem(*this, scorer ? scorer->totalCorrectAnswers : 0, fish::ProcessDraw());
    if (Text* label = baloonText[size_t(slot)].get()) label->set_text(p.label);
    // Stored with the label from the same draw, so the answer checked is the one for the sum on
    // show. It is kept even when the slot has no label.
    fishGameResult[size_t(slot)] = p.value;
}

}  // namespace kq
