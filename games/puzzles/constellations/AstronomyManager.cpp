// The constellation game's manager.
#include "games/puzzles/constellations/AstronomyManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Arabic.h"
#include "engine/text/Case.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/AnswerMark.h"
#include "framework/KivoScoringSystem.h"
#include "framework/LevelLoadingHandler.h"
#include "framework/Media.h"
#include "framework/Timer.h"
#include "games/puzzles/constellations/AstronomyLineScript.h"
#include "games/puzzles/constellations/AttemptHandler.h"
#include "games/puzzles/constellations/TutorialAN.h"
#include "services/ApiHandler.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"
#include "services/records/PlayRecords.h"
#include "services/rtl/ArabicLineFixer.h"

namespace kq {

namespace {

using namespace constellations;

// Takes the play from the splash to its end. The splash leads to LevelGenerate, which picks the
// level's attempts; SetAttempts starts one at random, and once its demonstration is drawn
// SetAllowToDraw opens the input and the clock. The attempt reports its stars and its verdict
// back, and after a verdict the play moves to another attempt, to NewLevel or to GameOver. Two
// flags gate the drawing: allowToDraw for the input, startDrawing for a verdict that may count.
std::string GameText(const std::string& key) {
    if (!GamesTranslationManager::game_Translation) return "";
    return GamesTranslationManager::game_Translation->games.gameInfo.Get(key);
}

// Right to left through the line fixer (`words` a line), otherwise as it stands.
void MultiLine(Text* label, const std::string& text, int words) {
    if (!label) return;
    if (GlobalScript::RightToLeft()) {
        // With no fixer in the scene the label keeps the text it had.
        if (ArabicLineFixer* fixer = ArabicLineFixer::instance())
            fixer->SetArabicText(label, text, words);
    } else {
        label->set_text(text);
    }
}

KivoScoringSystem* Scorer() {
    return KivoScoringSystem::instance();
}

}  // namespace

void AstronomyManager::Awake() {
    instance_ = Ref<AstronomyManager>(this);
    if (ApiHandler* api = ApiHandler::Instance()) {
        // The service can hold this function longer than the scene lives, so it captures a
        // reference that is checked on each call, not a bare pointer.
        Ref<AstronomyManager> self(this);
        api->SetDataFromServer = [self](const GamePlayData& data) {
            if (AstronomyManager* m = self.get()) m->SetDataFromServer(data);
        };
    }
}

void AstronomyManager::Start() {
    // The time scale is global, so a value left by an earlier scene would otherwise still hold
    // here.
    Time::timeScale = 1.0f;
}

void AstronomyManager::OnDestroy() {
    // Another manager may have registered itself in Awake before this one is destroyed; its
    // registration must stay.
    if (instance_.get() == this) instance_ = nullptr;
}

void AstronomyManager::Update() {
    // Once the play is over (the board may take a moment to open) nothing more is drawn.
    if (GameObject* over = gameOverScreen.get();
        (over && over->activeInHierarchy()) || (gameStateAN == GameStateAN::Real && PlayOver())) {
        allowToDraw = false;
        startDrawing = false;
    }
}

int AstronomyManager::currentLevel() const {
    return PlayerPrefs::GetInt("currentLevelAN", 1);
}

void AstronomyManager::set_currentLevel(int level) {
    PlayerPrefs::SetInt("currentLevelAN", level);
    // Only a copy: currentLevel() reads the stored setting.
    _currentLevel = level;
}

std::string AstronomyManager::savedDataStr() const {
    return JoinSaved({PlayerPrefs::GetString(kSavedKeys[0], ""),
                      PlayerPrefs::GetString(kSavedKeys[1], ""),
                      PlayerPrefs::GetString(kSavedKeys[2], "")});
}

bool AstronomyManager::PlayOver() const {
    const KivoScoringSystem* s = Scorer();
    return s && s->playEnded();
}

const std::vector<Ref<AttemptHandler>>& AstronomyManager::Pool(int pool) const {
    // Any number other than 0 or 1 means the hard pool.
    return pool == 0 ? easyAttempts : pool == 1 ? midAttempts : hardAttempts;
}

void AstronomyManager::SetButton(Ref<Button>& button, bool on) {
    if (Button* b = button.get()) b->set_interactable(on);
}

// ---- Start ----

void AstronomyManager::StartGame() {
    gameStateAN = GameStateAN::Real;
    if (tapToContinueBtn)
        if (Transform* label = tapToContinueBtn->transform()->Find("Text"))
            MultiLine(label->gameObject()->GetComponent<Text>(), GameText("tap_to_continue_19"), 5);
    std::vector<int>* indexes[3] = {&easyAttemptsIndexes, &midAttemptsIndexes,
                                    &hardAttemptsIndexes};
    for (int p = 0; p < 3; ++p) {
        indexes[p]->clear();
        const auto& pool = Pool(p);
        for (std::size_t i = 0; i < pool.size(); ++i) {
            // The texts are fetched for the whole pool up front, because ShowConstellation reads
            // them from the attempt.
            if (AttemptHandler* a = pool[i].get()) a->SetSetails();
            indexes[p]->push_back(int(i));
        }
    }
    remainLives = maxLives;
    // The clock stands still behind the splash and the demonstration; SetAllowToDraw starts it.
    Timer::timerBool = false;
    if (LevelLoadingAN* splash = levelLoadingAN.get()) {
        splash->LevelNum = currentLevel();
        Ref<AstronomyManager> self(this);
        // Set once for the whole play: NewLevel only shows the splash again and relies on this
        // function to build the next level.
        splash->CompleteAction = [self] {
            if (AstronomyManager* m = self.get()) m->LevelGenerate();
        };
        splash->gameObject()->SetActive(true);
    }
}

void AstronomyManager::StartTutorial() {
    gameStateAN = GameStateAN::Tutorial;
}

void AstronomyManager::Restart() {
    SceneManager::LoadSceneAsync(SceneManager::GetActiveScene().buildIndex);
}

// ---- Levels ----

void AstronomyManager::LevelGenerate() {
    // A splash that ends after the play (the clock ran out behind it) builds nothing.
    if (PlayOver()) return;
    // The clock is refilled here and not in SetAttempts, so the attempts of a level share one
    // 1:30.
    if (Timer* t = timer.get()) {
        t->min = 1;
        t->sec = 30;
    }
    Timer::timerBool = false;
    _attemptHandlers.clear();
    correctAttemptsInd.clear();
    _localAttempH.clear();
    attemptCounter = kAttemptsPerLevel;
    if (AttemptHandler* a = attemptHandler.get()) a->gameObject()->SetActive(false);
    // Forgotten before the new picks, or SetAttempts would treat the previous level's attempt as
    // the one just played.
    attemptHandler = {};
    SelectAttempts();
    if (_attemptHandlers.empty()) {
        Debug::LogError("Constellations: no attempt to play");
        return;
    }
    SetAttempts();
    // Taken from the first attempt drawn and kept for the whole level; the later attempts don't
    // change it.
    if (AttemptHandler* a = attemptHandler.get()) withColor = a->withColor;
    if (KivoScoringSystem* s = Scorer()) s->unlock_level = currentLevel();
}

void AstronomyManager::SelectAttempts() {
    Saved saved;
    for (int p = 0; p < 3; ++p) saved[p] = PlayerPrefs::GetString(kSavedKeys[p], "");
    const std::array<int, 3> sizes = {int(easyAttempts.size()), int(midAttempts.size()),
                                      int(hardAttempts.size())};
    const Selection s = constellations::SelectAttempts(saved, sizes);
    // The selection works on a copy of the stored lists, so a hard list it has cleared must also
    // go from the settings, or the old one would be read again next time.
    if (s.hardCleared) PlayerPrefs::DeleteKey(kSavedKeys[2]);
    for (const Pick& pick : s.picks)
        _attemptHandlers.push_back(Pool(pick.pool)[std::size_t(pick.index)]);
}

void AstronomyManager::SetAttempts() {
    // The first call of a level copies its attempts. Should the copy run out later it is refilled,
    // and the attempt just played is taken out below, so the same one can't come twice in a row.
    if (_localAttempH.empty()) _localAttempH = _attemptHandlers;
    if (AttemptHandler* a = attemptHandler.get()) {
        a->gameObject()->SetActive(false);
        auto it = std::find(_localAttempH.begin(), _localAttempH.end(), attemptHandler);
        if (it != _localAttempH.end()) _localAttempH.erase(it);
    }
    Timer::timerBool = false;
    SetButton(hintBtn, false);
    SetButton(resetBtn, false);
    if (AstronomyLineScript* ls = lineScript.get()) ls->DestroyAllLine();
    if (_localAttempH.empty()) return;
    // With three attempts left the draw is from 0 to 2. The chosen one leaves the list, so it
    // isn't drawn again while others remain.
    const int k = ProcessDrawInt()(0, int(_localAttempH.size()) - 1);
    attemptHandler = _localAttempH[std::size_t(k)];
    _localAttempH.erase(_localAttempH.begin() + k);
    AttemptHandler* a = attemptHandler.get();
    if (!a) return;
    a->gameObject()->SetActive(true);
    // Starts the demonstration, which calls SetAllowToDraw when its last line arrives. Until then
    // the buttons stay off and the clock stopped.
    a->SetData();
    // The telescope shows the hardest type among the level's attempts, not the current one's, so
    // it is the same for the whole level. The type serves as an index and has to stay within the
    // three telescopes.
    int hardest = 0;
    for (auto& h : _attemptHandlers)
        if (h) hardest = std::max(hardest, int(h->attemptType));
    if (Image* img = telescopeImg.get()) {
        img->sprite = telescopes[std::size_t(hardest)];
        img->SetNativeSize();
    }
}

void AstronomyManager::SetAllowToDraw() {
    allowToDraw = true;
    // The tutorial has no hint, no undo and no clock: it sets no current attempt, and a clock
    // running under it could end (and report) a play.
    if (gameStateAN == GameStateAN::Tutorial) return;
    SetHintBtn();
    SetUndoBtn();
    // The play may have ended during the demonstration, and the clock must not run again after
    // that.
    if (!PlayOver()) Timer::timerBool = true;
}

void AstronomyManager::SetHintBtn() {
    const KivoScoringSystem* s = Scorer();
    SetButton(hintBtn, s && HintAvailable(s->gamePlayScore));
}

void AstronomyManager::SetUndoBtn() {
    // Enabled even when no line is drawn; ClickToUndo answers that case with a warning.
    SetButton(resetBtn, true);
}

void AstronomyManager::PlayStarSound() {
    Media::PlaySound(gameObject(), nullptr, 0.3f, "star");
}

void AstronomyManager::StarPassed(int selectedNumCount, Vector3 pos, bool playSound) {
    // The attempt passes true for a star already marked as clicked, so the sound is left to the
    // fresh ones.
    if (!playSound) PlayStarSound();
    // Marks that a star has been reached since the last verdict; without it DeclareResult and
    // Tutorialresult ignore what they are told.
    startDrawing = true;
    if (AstronomyLineScript* ls = lineScript.get()) ls->lineCreate(selectedNumCount, pos);
}

void AstronomyManager::DeclareResult(bool correct, int lastLine) {
    // The flag is cleared just below, so one figure can't be counted twice, and a verdict after
    // the end of the play costs no life.
    if (!startDrawing || PlayOver()) return;
    allowToDraw = false;
    startDrawing = false;
    Timer::timerBool = false;
    // A right and a wrong answer each use up one of the level's attempts.
    attemptCounter -= 1;
    SetButton(hintBtn, false);
    SetButton(resetBtn, false);
    KivoScoringSystem* s = Scorer();
    AnswerMark::Options sign;
    sign.space = AnswerMark::Space::Anchored;
    Transform* panel = GamePlayPanel.get();
    if (correct) {
        // Held in memory until the level is passed; only then does SetCorrectAtm write it to the
        // settings.
        correctAttemptsInd.push_back(attemptHandler);
        if (s) s->CorrectAnswer();
        // Reaching the last star has already opened a loose line from it. Removing that line
        // leaves just the finished figure.
        if (AstronomyLineScript* ls = lineScript.get()) ls->DestroySingleLine(lastLine);
        ShowConstellation();
        if (panel) AnswerMark::Show(rightWrongTemplate, panel, {0, 150, 0}, correctImg, sign);
        return;
    }
    if (panel) AnswerMark::Show(rightWrongTemplate, panel, {0, 150, 0}, wrongImg, sign);
    if (s) s->WrongAnswer();
    // Lives are refilled only in StartGame, so a loss carries over to the next levels.
    remainLives -= 1;
    SetLives();
    // The judged attempt is handed over, so that the reset after the wait reaches it whatever the
    // current attempt is by then.
    StartCoroutine(AfterWrong(attemptHandler));
}

Routine AstronomyManager::AfterWrong(Ref<AttemptHandler> attempt) {
    co_await WaitForSeconds{1.5f};
    if (AstronomyLineScript* ls = lineScript.get()) ls->DestroyAllLine();
    if (AttemptHandler* a = attempt.get()) a->Resetdata();
    // Lives come first: losing the last one on the level's last attempt ends the play instead of
    // leading to another level.
    if (remainLives <= 0)
        GameOver();
    else if (PlayOver())
        co_return;  // the clock ended the play meanwhile
    else if (attemptCounter <= 0)
        NewLevel();
    else
        SetAttempts();
}

void AstronomyManager::SetLives() {
    Transform* row = lives.get();
    if (!row) return;
    // With five lives and three remaining, the children 3 and 4 get the lost picture. The earlier
    // ones are left as they are.
    for (int i = 0; i < maxLives && i < row->childCount(); ++i)
        if (i >= remainLives)
            if (auto* img = row->GetChild(i)->gameObject()->GetComponent<Image>())
                img->sprite = destroyedLive;
}

void AstronomyManager::GameOver() {
    KivoScoringSystem* s = Scorer();
    if (!s) return;
    // Set before EndPlay, so that the ending play already has the level reached.
    s->unlock_level = currentLevel();
    s->EndPlay();
}

void AstronomyManager::ShowConstellation() {
    AttemptHandler* a = attemptHandler.get();
    if (!a) return;
    if (Image* img = telescopeImg.get()) img->gameObject()->SetActive(false);
    // Only left-to-right names are put in capitals.
    if (Text* name = constellationName.get())
        name->set_text(GlobalScript::RightToLeft() ? a->constellationName
                                                   : text::ToUpper(a->constellationName));
    MultiLine(constellationDetails.get(), a->constellationDetails, 9);
    if (GameObject* info = constellationInfo.get()) info->SetActive(true);
    StartCoroutine(ShowContinueLater());
}

Routine AstronomyManager::ShowContinueLater() {
    Ref<GameObject> button = tapToContinueBtn;
    // At zero scale the button is out of sight until the tween grows it, three seconds after the
    // info opens.
    if (GameObject* b = button.get()) b->transform()->set_localScale({0, 0, 1});
    co_await WaitForSeconds{3.0f};
    if (GameObject* b = button.get())
        Tweens::Scale(b->transform(), 1.0f, 0.5f)->SetEase(Ease::OutBack);
}

void AstronomyManager::ClickToNext() {
    // The info closes even when the clock has ended the play meanwhile; only the step to the next
    // attempt is dropped.
    if (GameObject* info = constellationInfo.get()) info->SetActive(false);
    if (PlayOver()) return;
    if (attemptCounter == 0)
        NewLevel();
    else
        SetAttempts();
}

void AstronomyManager::NewLevel() {
    if (PlayOver()) return;
    KivoScoringSystem* s = Scorer();
    ApiHandler* api = ApiHandler::Instance();
    const bool training = api && api->trainingBool;
    if (LevelPassed(int(correctAttemptsInd.size()))) {
        // The passed attempts are stored before the level goes up and before anything is saved or
        // ended, so that a result built from the settings holds both.
        SetCorrectAtm();
        set_currentLevel(currentLevel() + 1);
        if (s) s->unlock_level = currentLevel();
        // A training play lasts one level: it ends here after a pass and below after a failure.
        if (training) {
            if (s) s->EndPlay();
            return;
        }
        if (s) s->SaveDataOnLevelCompleted();
    } else if (training) {
        if (s) s->EndPlay();
        return;
    }
    // Reached after a pass or a failure alike. A failed level keeps its number, and the splash
    // leads to a fresh selection of attempts for it.
    if (LevelLoadingAN* splash = levelLoadingAN.get()) {
        splash->LevelNum = currentLevel();
        splash->gameObject()->SetActive(true);
    }
}

void AstronomyManager::SetCorrectAtm() {
    for (auto& ref : correctAttemptsInd) {
        AttemptHandler* a = ref.get();
        if (!a) continue;
        // A value outside 0 to 2 is drawn to the nearest pool, which keeps the key's index in
        // range.
        const int pool = std::clamp(a->easyMidHard, 0, 2);
        const auto& list = Pool(pool);
        // What is stored is the attempt's position in its pool, so reordering a pool in the scene
        // changes what players' stored progress refers to.
        auto it = std::find(list.begin(), list.end(), ref);
        if (it == list.end()) continue;
        const std::string key = kSavedKeys[pool];
        PlayerPrefs::SetString(key,
                               AddPassed(PlayerPrefs::GetString(key, ""), int(it - list.begin())));
    }
}

void AstronomyManager::ClickToNextLvl() {
    if (gameStateAN != GameStateAN::Real || PlayOver()) return;
    if (GameObject* info = constellationInfo.get()) info->SetActive(false);
    allowToDraw = false;
    startDrawing = false;
    Timer::timerBool = false;
    // A running demonstration or undo would reopen drawing when its tween completes, and a waiting
    // AfterWrong would move the play on a second time. Both have to be stopped before the level is
    // changed.
    Tweens::KillAll();
    StopAllCoroutines();
    // Skipping enters every attempt of the level as right, so NewLevel gets the full count and
    // stores them all as passed.
    correctAttemptsInd = _attemptHandlers;
    // Also brings back to normal size a star whose pulse was cut off by KillAll.
    if (AttemptHandler* a = attemptHandler.get()) a->Resetdata();
    if (AstronomyLineScript* ls = lineScript.get()) ls->DestroyAllLine();
    NewLevel();
}

// ---- Hint and undo ----

void AstronomyManager::ClickToHint() {
    // The tutorial sets no current attempt; below 200 points the hint would leave a negative
    // score, which the service refuses with the whole result.
    KivoScoringSystem* s = Scorer();
    if (gameStateAN != GameStateAN::Real || !s || !HintAvailable(s->gamePlayScore)) return;
    AttemptHandler* a = attemptHandler.get();
    if (!a) return;
    // The clock waits while the solution is shown again; SetAllowToDraw starts it and sets both
    // buttons anew.
    Timer::timerBool = false;
    SetButton(hintBtn, false);
    SetButton(resetBtn, false);
    allowToDraw = false;
    startDrawing = false;
    if (AstronomyLineScript* ls = lineScript.get()) ls->DestroyAllLine();
    // Clears the lines the player has made so far and replays the whole solution, so the figure is
    // drawn from the beginning afterwards.
    a->SetData();
    // Charged before the demonstration ends, so SetAllowToDraw judges the next hint by the new
    // score.
    s->SetScore(kHintPrice);
}

void AstronomyManager::ClickToUndo() {
    if (gameStateAN != GameStateAN::Real || !attemptHandler) return;
    AstronomyLineScript* ls = lineScript.get();
    const KivoScoringSystem* s = Scorer();
    // The free undos are counted for the whole play: nothing refills them at a new level.
    switch (DecideUndo(ls && !ls->lines.empty(), _freeAtempts, s ? s->gamePlayScore : 0)) {
        case UndoOutcome::NoLine:
            ShowWarning("undoWarning_noLine_19");
            return;
        case UndoOutcome::Free:
            --_freeAtempts;
            StartUndo(false);
            return;
        case UndoOutcome::Paid:
            StartUndo(true);
            return;
        case UndoOutcome::PointsWarning:
            ShowWarning("undoWarning_10_Points_19");
            return;
    }
}

void AstronomyManager::StartUndo(bool paid) {
    if (Text* w = undoWaning.get()) w->transform()->set_localScale({0, 0, 1});
    // Off until the line has shrunk, so that a second undo can't start on top of this one.
    SetButton(resetBtn, false);
    allowToDraw = false;
    AttemptHandler* a = attemptHandler.get();
    // Must come before UndoLine: it takes the last pair off the attempt's list and keeps it for
    // UndoEnd, which the callback runs once the line is gone.
    if (a) a->UndoStart();
    Ref<AstronomyManager> self(this);
    Ref<AttemptHandler> attempt(a);
    if (AstronomyLineScript* ls = lineScript.get())
        ls->UndoLine([self, attempt] {
            AstronomyManager* m = self.get();
            if (!m) return;
            if (AttemptHandler* h = attempt.get()) h->UndoEnd();
            m->SetUndoBtn();
            m->SetHintBtn();
            m->allowToDraw = true;
        });
    if (paid)
        if (KivoScoringSystem* s = Scorer()) {
            s->SetScore(kUndoPrice);
            SetHintBtn();  // a paid undo can take the score below the hint's price
        }
}

void AstronomyManager::ShowWarning(const std::string& key) {
    Text* w = undoWaning.get();
    if (!w) return;
    // The delayed shrinking of an earlier warning would otherwise hide this one too soon.
    Tweens::Kill(w->transform());
    w->transform()->set_localScale({0, 0, 1});
    // The label lays right-to-left text out by itself.
    w->set_text(GameText(key));
    Tweens::Scale(w->transform(), 1.0f, 0.5f);
    // The delay counts from now: the text is full size after 0.5 s, starts to shrink at 3 s and is
    // gone at 3.5 s.
    Tweens::Scale(w->transform(), 0.0f, 0.5f)->SetDelay(3.0f);
}

// ---- Tutorial ----

void AstronomyManager::Tutorialresult(bool correct, int lastLine) {
    // The tutorial's counterpart of DeclareResult: it touches no lives, score, attempt count or
    // clock.
    if (!startDrawing) return;
    allowToDraw = false;
    startDrawing = false;
    if (AstronomyLineScript* ls = lineScript.get()) {
        // A right figure stays and loses just the loose line; a wrong one is wiped whole.
        if (correct)
            ls->DestroySingleLine(lastLine);
        else
            ls->DestroyAllLine();
    }
    if (TutorialAN* t = TutorialAN::Instance()) t->TutorialAttemptCorrect(correct);
}

// ---- Server ----

void AstronomyManager::SetDataFromServer(const GamePlayData& data) {
    // The level is merged first, so it takes effect even when the progress text is empty or can't
    // be read.
    set_currentLevel(MergeServerLevel(currentLevel(), data.unlock_level));
    if (data.gameplay_stat_1.empty()) return;
    if (auto saved = ParseSaved(data.gameplay_stat_1)) {
        // The server's lists replace the stored ones; they are not joined with them.
        for (int p = 0; p < 3; ++p) PlayerPrefs::SetString(kSavedKeys[p], (*saved)[p]);
    } else {
        Debug::LogWarning("Constellations: the server's progress \"" + data.gameplay_stat_1 +
                          "\" is not three lists of numbers; the stored progress is kept");
    }
}

}  // namespace kq
