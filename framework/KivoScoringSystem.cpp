// The scorer component: the rules of ScoreRules on the scene's labels, sounds, panels and stored
// settings, and the once-per-play end with its upload and board.
#include "framework/KivoScoringSystem.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Arabic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GamePlayUIController.h"
#include "framework/GameScoreBoardHandler.h"
#include "framework/Timer.h"
#include "services/ApiHandler.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"

namespace kq {

namespace {
Text* TextOfTag(const std::string& tag) {
    GameObject* go = GameObject::FindWithTag(tag);
    return go ? go->GetComponent<Text>() : nullptr;
}
// Finds a tagged object below `root`, inactive ones included.
GameObject* FindTagBelow(GameObject* root, const std::string& tag) {
    if (!root) return nullptr;
    if (root->CompareTag(tag)) return root;
    // Searches depth first in child order, so of several objects with the same tag the first one
    // met wins.
    for (Transform* child : root->transform()->children())
        if (GameObject* found = FindTagBelow(child->gameObject(), tag)) return found;
    return nullptr;
}
}  // namespace

void KivoScoringSystem::Awake() {
    instance_ = this;
    if (GamesTranslationManager* texts = GamesTranslationManager::instance()) {
        // The translation manager keeps this callback after Awake returns, so it captures a Ref
        // that can be tested instead of a raw `this`. Texts that arrive later reach the comments
        // this way; texts already present are read at the end of Awake.
        Ref<KivoScoringSystem> self(this);
        texts->SetComlementsAndWrongCommets = [self] {
            if (self) self->SetComlementsAndWrongCommets();
        };
    }
    if (Text* st = TextOfTag("ST")) scoreText = st;
    // The bonus label is looked up only together with the multiplier label. A scene that assigns
    // the multiplier label itself must assign `bonusText` as well.
    if (!scoreMultiplierText) {
        if (Text* smt = TextOfTag("SMT")) {
            scoreMultiplierText = smt;
            bonusText = TextOfTag("BT");
        }
    }
    if (!gameplayPanel) gameplayPanel = GameObject::FindWithTag("GPP");
    if (GameObject* board = scoreBoardPanel.get()) {
        // Tagged children are looked up on the board before it is hidden.
        highestScoreObject = FindTagBelow(board, "BestScore");
        bestStatObject = FindTagBelow(board, "BestStat");
        // A LastAnim object on the board makes the best-score objects start hidden. Without one
        // they keep the state the scene gave them.
        if (FindTagBelow(board, "LastAnim") && highestScoreObject) {
            highestScoreObject->SetActive(false);
            if (bestStatObject) bestStatObject->SetActive(false);
        }
        board->SetActive(false);
    }
    if (Image* image = responseImage.get()) image->color = invisibleColor();
    generaicAnimClipName = generaicAnimClip;
    generaicAnimLength = Media::ClipLength(generaicAnimClip);
    totalCorrectAnswerSound = int(correctAnswerSound.size());
    // Exactly zero means unset for the volume and the delay, so neither a silent praise sound nor
    // an immediate board can be asked for by leaving 0 here before Awake.
    if (audioVolume == 0.0f) audioVolume = 0.15f;
    if (scoreboardDelay == 0.0f) scoreboardDelay = 0.583f;
    if (GamesTranslationManager::game_Translation) SetComlementsAndWrongCommets();
}

// Starts a fresh play: enabling the component again clears the counters and the end flags, so the
// next end can be reported and its board opened. Levels, `healthIndex` and the label texts are not
// reset here.
void KivoScoringSystem::OnEnable() {
    gamePlayScore = 0;
    totalCorrectAnswers = 0;
    countedCorrectAnswers = 0;
    scoreMulitplier = 1;
    if (responseAnimBool && responseImage) responseImage->color = invisibleColor();
    gameTimeSec = 0;
    gameTimeMinINT = 0;
    gameTimeSecINT = 0;
    scoreBoardBool = false;
    replayCountBool = false;
    endReported_ = false;
    boardOpening_ = false;
}

void KivoScoringSystem::Update() {
    gameTimeSec += Time::deltaTime;
}

void KivoScoringSystem::OnDisable() {
    Debug::Log("scorer disabled");
}

void KivoScoringSystem::OnDestroy() {
    if (GamesTranslationManager* texts = GamesTranslationManager::instance())
        texts->SetComlementsAndWrongCommets = nullptr;
}

void KivoScoringSystem::RefreshScore() {
    if (Text* t = scoreText.get()) t->set_text(std::to_string(gamePlayScore));
}

void KivoScoringSystem::PlaySound(const AudioClipPtr& clip, float volume,
                                  const std::string& purpose) {
    Media::PlaySound(KivoAudioSounce(), clip, volume, purpose);
}

// CountCorrectAnswer changes the counters on this object and returns what should be shown; the
// rest turns that outcome into labels and sounds. `powerSoundBool` notes whether this answer has
// already triggered a power sound, which keeps the praise from playing on top of it.
void KivoScoringSystem::CorrectAnswer() {
    powerSoundBool = false;
    CorrectOutcome o = CountCorrectAnswer(*this);
    if (o.multiplierLabel) {
        if (Text* t = scoreMultiplierText.get()) {
            t->set_text(*o.multiplierLabel);
            Media::PlayClip(t->gameObject(), generaicAnimClipName);
        }
        PlaySound(powerSound, 0.1f, "power");
        powerSoundBool = true;
    }
    RefreshScore();
    if (o.bonus) {
        std::optional<std::string> word;
        if (GamesTranslationManager::game_Translation)
            word = GamesTranslationManager::game_Translation->gamePlayData.OtherGameInformation
                       .bonusText;
        if (Text* t = bonusText.get()) {
            t->set_text(BonusText(levelBonusPoints, word, GlobalScript::RightToLeft()));
            Media::PlayClip(t->gameObject(), generaicAnimClipName);
            Ref<Text> label(t);
            // The label is blanked half a second after the clip's length, so a clip of 1 second
            // leaves the bonus up for 1.5 seconds. The Ref covers a label destroyed in the
            // meantime.
            Invoke(
                [label] {
                    if (label) label->set_text("");
                },
                generaicAnimLength + 0.5f);
        }
        powerSoundBool = true;
        PlaySound(powerSound, 0.1f, "power");
    }
    if (o.praiseSound && !powerSoundBool && totalCorrectAnswerSound > 0) {
        // The count was taken from the list in Awake. Code that shortens `correctAnswerSound`
        // later must lower the count too, or the pick can index past the end.
        int pick = Random::Range(0, totalCorrectAnswerSound);
        PlaySound(correctAnswerSound[size_t(pick)], audioVolume, "praise");
    }
}

void KivoScoringSystem::WrongAnswer() {
    PlaySound(wrongAnswerSound, audioVolume, "wrong");
    WrongOutcome o = CountWrongAnswer(*this);
    if (o.multiplierLabel)
        if (Text* t = scoreMultiplierText.get()) t->set_text(*o.multiplierLabel);
}

void KivoScoringSystem::ScoreDecrement() {
    // There is no lower limit: a score of 5 with a decrement of 10 becomes -5 and is shown that
    // way.
    gamePlayScore -= scoreDecrementAmount;
    RefreshScore();
}

void KivoScoringSystem::SetScore(int Val) {
    gamePlayScore -= Val;
    RefreshScore();
}

void KivoScoringSystem::HealthBar() {
    HealthOutcome o = LoseLife(*this);
    // The icon index is checked against the list because a game may have fewer icons than lives,
    // or none. LoseLife has done its counting by then, so a missing icon changes only the display.
    if (o.hideIcon >= 0 && size_t(o.hideIcon) < healthBar.size())
        if (GameObject* icon = healthBar[size_t(o.hideIcon)].get()) icon->SetActive(false);
    if (o.endPlay) EndPlay();
}

// The single way to end a play with both its report and its board. The report goes first, so the
// best score is stored before the board opens after its delay. Once the play has ended, further
// calls do nothing.
void KivoScoringSystem::EndPlay() {
    if (playEnded()) return;
    ScoreBoard();
    StartCoroutine(ScoreBoardDisplay());
    scoreBoardBool = true;
}

bool KivoScoringSystem::LevelControl() {
    LevelContext c;
    c.storedUnlocked = PlayerPrefs::GetInt(gameLevels, 0);
    c.saveLevels = saveLevels;
    ApiHandler* api = ApiHandler::Instance();
    c.training = api && api->trainingBool;
    c.tutorial = GamePlayUIController::tutorialBool;
    c.hasLevelPanel = bool(levelSelectionPanel);
    c.levelsPanelBool = levelsPanelBool;
    // CompleteLevel works on this object's level fields and on the context gathered above, and
    // hands back decisions only. Storing, uploading and switching panels happen below, and are
    // skipped altogether when `storeLevels` is false.
    LevelOutcome o = CompleteLevel(*this, c);
    if (!o.storeLevels) return o.completed;
    if (o.addTrainingLevel)
        PlayerPrefs::SetInt(trainingLevelPP, PlayerPrefs::GetInt(trainingLevelPP) + 1);
    PlayerPrefs::SetInt(gameLevels, unlock_level);
    if (api) api->totalUnlockedLevels = unlock_level;
    // Once the play has ended, a completed level is still stored locally but no longer uploaded
    // from here.
    if (!playEnded()) Report(true);  // a level's report; the play goes on
    if (o.showLevelPanel) {
        // The panel is used without a check, so CompleteLevel may set `showLevelPanel` only when
        // the context's `hasLevelPanel` was true.
        levelSelectionPanel->SetActive(true);
        if (gameplayPanel) gameplayPanel->SetActive(false);
        // Restores normal speed in case the level finished while time was slowed or stopped.
        Time::timeScale = 1.0f;
    }
    return o.completed;
}

// Uploads in the middle of a play. Report(false) neither adds to the stored total of correct
// answers nor caps the levels, so the best score is saved here first: a stored 300 with a score of
// 450 becomes 450, and that value is uploaded.
void KivoScoringSystem::SaveDataOnLevelCompleted() {
    if (playEnded()) return;
    if (PlayerPrefs::GetInt(highestScorePP) < gamePlayScore)
        PlayerPrefs::SetInt(highestScorePP, gamePlayScore);
    Report(false);
}

void KivoScoringSystem::ScoreBoard() {
    if (endReported_) {
        Debug::Log("play already reported; a second end is ignored");
        return;
    }
    // Raised before the report so that any later call takes the early return. OnEnable lowers it
    // for the next play.
    endReported_ = true;
    Timer::timerBool = false;
    Report(true);
}

void KivoScoringSystem::Report(bool endOfPlay) {
    if (endOfPlay) {
        // Levels reported earlier in this play already added their answers.
        int fresh = TakeUncountedCorrectAnswers(*this);
        // With 12 correct answers, 8 of them already added by a level's report, `fresh` is 4 and a
        // stored total of 40 becomes 44.
        PlayerPrefs::SetInt(correctAnswersPP, PlayerPrefs::GetInt(correctAnswersPP) + fresh);
        if (PlayerPrefs::GetInt(highestScorePP) < gamePlayScore)
            PlayerPrefs::SetInt(highestScorePP, gamePlayScore);
        // Must come before the upload below reads `unlock_level` and `level`, so that the capped
        // values are the ones sent.
        ClampLevels(*this);
    }
    ApiHandler* api = ApiHandler::Instance();
    std::string group = TrainingGroup(api && api->trainingBool, api ? api->trainingTypeIndex : 0);
    game_id = GlobalScript::gameData.GameId(0);
    if (game_id == 9) {
        gameplay_stat_1 = std::to_string(PlayerPrefs::GetInt("Spacegun_BPS", 1));
        gameplay_stat_2 = std::to_string(PlayerPrefs::GetInt("Spacegun_firePower", 1));
    } else if (game_id == 19) {
        // Three stored strings share one upload field, separated by asterisks: "3", "2" and "1"
        // are sent as "3*2*1". An empty string still keeps its place between the separators.
        gameplay_stat_1 = PlayerPrefs::GetString("EasyCompletedAtm") + "*" +
                          PlayerPrefs::GetString("MidCompletedAtm") + "*" +
                          PlayerPrefs::GetString("hardCompletedAtm");
    }
    std::string time = CurrentGameTimeFeed();
    // Counts reports, including those that stay local because there is no client.
    uploadsStarted += 1;
    if (!api) {
        Debug::Log("no REST client: the result of game " + std::to_string(game_id) +
                   " stays local");
        return;
    }
    StartCoroutine(api->UserGameStatus(game_id, PlayerPrefs::GetInt(highestScorePP), gamePlayScore,
                                       unlock_level, level, levelRating, totalCorrectAnswers, time,
                                       level_performance, hasRating, group, gameplay_stat_1,
                                       gameplay_stat_2));
}

// Formats the time gathered since OnEnable without resetting it, so a level's report carries the
// play time so far, not the time of that level alone. The parts are also kept in the fields.
std::string KivoScoringSystem::CurrentGameTimeFeed() {
    PlayTime t = FormatPlayTime(gameTimeSec);
    gameTimeHr = t.hours;
    gameTimeMin = t.minutes;
    gameTimeHrINT = t.hourInt;
    gameTimeMinINT = t.minInt;
    gameTimeSecINT = t.secInt;
    gameTimeHrStrg = t.hourText;
    gameTimeMinStrg = t.minText;
    gameTimeSecStrg = t.secText;
    gameTimeString = t.text;
    return t.text;
}

Routine KivoScoringSystem::ScoreBoardDisplay() {
    // A second start while the board is opening, or after it has opened, ends at once; otherwise
    // the sound and the board would be repeated. OnEnable clears the flag.
    if (boardOpening_) co_return;
    boardOpening_ = true;
    Timer::timerBool = false;
    Ref<KivoScoringSystem> self(this);
    co_await WaitForSeconds{scoreboardDelay};
    if (!self) co_return;
    PlaySound(gameEndSound, 0.1f, "end");
    // Time is slowed rather than stopped because the next wait runs on scaled time: 0.0445 at a
    // scale of 0.01 lasts about 4.45 real seconds, which gives the board time to appear. A scale
    // of 0 here would keep that wait from ever finishing.
    Time::timeScale = 0.01f;
    boardsOpened += 1;
    if (GameObject* panel = scoreBoardPanel.get())
        if (auto* board = panel->GetComponent<GameScoreBoardHandler>())
            board->OpenScreen(gamePlayScore);
    // Report has normally stored the best score by now. This also catches points added during the
    // delay, and a display started without ScoreBoard.
    if (PlayerPrefs::GetInt(highestScorePP) < gamePlayScore)
        PlayerPrefs::SetInt(highestScorePP, gamePlayScore);
    co_await WaitForSeconds{0.0445f};
    if (!self) co_return;
    Time::timeScale = 0.0f;
    Media::PauseAll(true);
}

// Shared by the four response methods below, which differ only in picture and target image. The
// image is shown and hidden through its colour, so its object stays active throughout.
void KivoScoringSystem::ShowResponse(Image* image, const SpritePtr& sprite, float time,
                                     bool restartClip) {
    if (!image) return;
    image->sprite = sprite;
    if (restartClip) Media::PlayClip(image->gameObject(), generaicAnimClipName);
    image->color = visibleColor();
    Ref<Image> target(image);
    Invoke(
        [target] {
            if (target) target->color = invisibleColor();
        },
        time);
}

void KivoScoringSystem::CorrectAnswerResponseImage(float _time) {
    ShowResponse(responseImage.get(), correctSprite, _time, true);
}
void KivoScoringSystem::WrongeAnswerResponseImage(float _time) {
    ShowResponse(responseImage.get(), wrongSprite, _time, true);
}
void KivoScoringSystem::CorrectAnswerResponseImage1(Image* resImage, float _time) {
    ShowResponse(resImage, correctSprite, _time, true);
}
void KivoScoringSystem::WrongeAnswerResponseImage1(Image* resImage, float _time) {
    ShowResponse(resImage, wrongSprite, _time, true);
}

Routine KivoScoringSystem::SpriteAnimation(Ref<Image> displayImage, std::vector<SpritePtr> sprite,
                                           float delaytime, float animTimerIncrement,
                                           AfterAnimMethod afterAnimMethod) {
    Ref<KivoScoringSystem> self(this);
    if (sprite.empty()) co_return;
    if (displayImage) displayImage->sprite = sprite[0];
    // With no frames or a single one, the routine ends without calling `afterAnimMethod` and
    // without the end-of-play check at the bottom.
    if (sprite.size() == 1) co_return;
    float wait = delaytime;
    for (size_t k = 1; k < sprite.size(); ++k) {
        co_await WaitForSeconds{wait};
        if (displayImage) displayImage->sprite = sprite[k];
        // Each wait is longer than the last by the increment. With a delay of 0.1, an increment of
        // 0.05 and three frames, the second frame comes at 0.1 seconds, the third at 0.25, and the
        // callback at 0.45.
        wait += animTimerIncrement;
    }
    co_await WaitForSeconds{wait};
    if (afterAnimMethod) afterAnimMethod();
    // Ends the play after the animation of the last lost life has been seen in full. EndPlay's own
    // guard covers a play that has ended in the meantime.
    if (self && self->healthAnimIndex && self->healthIndex < 0) self->EndPlay();
}

Routine KivoScoringSystem::RepeatedSpriteAnim(Ref<Image> displayImage,
                                              std::vector<SpritePtr> sprite, float time,
                                              float animTimerIncrement,
                                              Ref<GameObject> animObject) {
    if (sprite.empty()) co_return;
    if (displayImage) displayImage->sprite = sprite[0];
    float wait = time;
    size_t k = 1;
    while (true) {
        if (k >= sprite.size()) {
            // Checked only after a full pass, so an object that becomes active midway still lets
            // the remaining frames play. A missing object also stops the loop.
            if (!animObject || animObject->activeSelf()) co_return;
            k = 1;  // starts over at frame 1 while the object is hidden
            // With one frame there is no index 1, so going on would read past the end.
            if (sprite.size() == 1) co_return;
        }
        co_await WaitForSeconds{wait};
        if (displayImage) displayImage->sprite = sprite[k];
        // The wait is not reset between passes. With a time of 0.1, an increment of 0.05 and three
        // frames, the first pass waits 0.1 and 0.15, and the second begins with 0.2.
        wait += animTimerIncrement;
        ++k;
    }
}

Routine KivoScoringSystem::AnimPlay(Ref<Animation> anim, std::string animClip,
                                    AfterAnimMethod afterAnimMethod) {
    GameObject* on = anim ? anim->gameObject() : nullptr;
    const float length = Media::ClipLength(on, animClip);
    const bool realTime = Media::ClipIsRealTime(on, animClip);
    Media::PlayClip(on, animClip);
    // The wait must use the same clock as the clip. While the game is slowed or stopped, a scaled
    // wait would end long after a real-time clip, or not at all.
    if (realTime)
        co_await WaitForSecondsRealtime{length};
    else
        co_await WaitForSeconds{length};
    if (afterAnimMethod) afterAnimMethod();
}

Routine KivoScoringSystem::TutorialGuideTextOff(Ref<Text> guideText, float delay) {
    co_await WaitForSeconds{delay};
    if (guideText) guideText->set_text("");
}

void KivoScoringSystem::SetComlementsAndWrongCommets() {
    if (!GamesTranslationManager::game_Translation) return;
    const TutorialData& t = GamesTranslationManager::game_Translation->tutorialData;
    // An empty first compliment counts as texts not yet loaded, and both comment lists then keep
    // their current entries.
    if (t.correctAnsComment.empty() || t.correctAnsComment[0].empty()) return;
    // Only five compliments and four wrong comments are taken. A shorter download replaces the
    // first entries and leaves the others as they were.
    for (size_t i = 0; i < 5 && i < t.correctAnsComment.size(); ++i)
        compliment[i] = t.correctAnsComment[i];
    for (size_t i = 0; i < 4 && i < t.wrongAnsComment.size(); ++i)
        tutorialWrongComment[i] = t.wrongAnsComment[i];
}

void KivoScoringSystem::CommentDisplay(bool correctCommentBool, Text* guideText) {
    if (!guideText) return;
    // One draw serves both lists, so its range must fit the shorter one, the four wrong comments.
    int pick = Random::Range(0, 4);
    const std::string& text =
        correctCommentBool ? compliment[size_t(pick)] : tutorialWrongComment[size_t(pick)];
    // The stored comments are already shaped for right-to-left languages.
    guideText->set_text(text);
}

Routine KivoScoringSystem::TutorialEndPanelShow(Ref<GameObject> tutorialEndPanel, Ref<GameObject>) {
    Ref<KivoScoringSystem> self(this);
    Time::timeScale = 0.01f;
    if (tutorialEndPanel) tutorialEndPanel->SetActive(true);
    PlaySound(gameEndSound, 0.1f, "end");
    // At a scale of 0.01 this lasts about 1.5 real seconds, after which time stops completely.
    co_await WaitForSeconds{0.015f};
    // Cleared only after the wait, so code that reads the flag meanwhile, such as LevelControl,
    // still sees a tutorial. The flag and the time scale are set even if the scorer is gone by
    // then; only its own index needs the check.
    GamePlayUIController::tutorialBool = false;
    if (self) self->tutorialGuideIndex = 0;
    Time::timeScale = 0.0f;
}

void KivoScoringSystem::ArrayElementNumberShuffling(std::vector<int>& array, int arrayLenght) {
    // The `kq::` prefix is needed: inside the class the member of the same name hides the free
    // function, and the call with three arguments would not compile. The same holds for the two
    // methods below.
    kq::ArrayElementNumberShuffling(array, arrayLenght, ProcessDrawInt());
}
void KivoScoringSystem::NonRepetativeRandomNumbers_INT(std::vector<int>& array, int arrayLength) {
    kq::NonRepetativeRandomNumbers_INT(array, arrayLength, ProcessDrawInt());
}
void KivoScoringSystem::NonRepetativeRandomNumbers_FLT(std::vector<float>& array, int arrayLength) {
    kq::NonRepetativeRandomNumbers_FLT(array, arrayLength, ProcessDrawInt());
}

}  // namespace kq
