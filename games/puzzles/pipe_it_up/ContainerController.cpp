/*
 * Takes the streams that reach one jar, compares each with the jar's own ID and turns the result
 * into sound, score, an answer mark and higher water. StreamArrived sorts the arrivals: some
 * merely fill the jar, the others each start a Judge coroutine, and several may overlap. Awake
 * gathers the child objects that OnEnable then resets for each showing. The total of judged
 * streams and the flag for the pending level result are static, so the jars share them, and
 * LateUpdate lets the first jar to see the clock at -1 settle the level.
 */
#include "games/puzzles/pipe_it_up/ContainerController.h"

#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Arabic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GamePlayUIController.h"
#include "framework/KivoScoringSystem.h"
#include "framework/Timer.h"
#include "games/puzzles/pipe_it_up/PipeItUpGameController.h"
#include "games/puzzles/pipe_it_up/PipeItUpLevelController.h"
#include "games/puzzles/pipe_it_up/PipesRules.h"
#include "games/puzzles/pipe_it_up/StreamWaterController.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"

namespace kq {

namespace {
const char* kStoredLevels = "pipeItUpLevels";
}

bool ContainerController::Demo() const {
    // A jar without a controller counts as a demo jar: it fills but does not score. The null test
    // comes first so that mainMenuAnim is read only from a live controller.
    PipeItUpGameController* c = controller.get();
    return !c || c->mainMenuAnim;
}

void ContainerController::Awake() {
    if (transform()->childCount() > 0) {
        container = transform()->GetChild(0);
        if (container->childCount() > 0) filledWater = container->GetChild(0);
    }
    // Taken once, before any stream has raised the water, so that OnEnable can lower it again on a
    // replay.
    if (Transform* w = filledWater.get()) iniPos = w->localPosition();
    increment = {0, 7, 0};
    responseImage.clear();
    if (Transform* marks = responseParent.get())
        for (int i = 0; i < marks->childCount() && i < 10; ++i)
            responseImage.push_back(
                Ref<Image>(marks->GetChild(i)->gameObject()->GetComponent<Image>()));
    totalResponseImages = int(responseImage.size());
    // In a tutorial the label stays unset here, which makes WriteCount return early and OnEnable
    // skip its reset of the totals.
    if (!GamePlayUIController::tutorialBool) correctAnswerText = scoreLabel;
}

void ContainerController::OnEnable() {
    for (const Ref<Image>& m : responseImage)
        if (Image* i = m.get()) i->color = KivoScoringSystem::invisibleColor();
    currentResponseIndex = 0;
    judged = 0;
    if (!Demo() && !GamePlayUIController::tutorialBool) {
        timer = sceneClock;
        if (Timer* t = timer.get()) {
            t->min = pipes::ClockMinutes(PipeItUpLevelController::currentLevel);
            t->sec = 0;
        }
    }
    if (Transform* w = filledWater.get()) w->set_localPosition(iniPos);
    if (Demo()) return;
    // Arms the level judgement that JudgeLevel later disarms; demo jars have already returned and
    // cannot arm it.
    resultShowBool = true;
    if (correctAnswerText) {
        totaldrops = 0;
        if (KivoScoringSystem* scorer = KivoScoringSystem::instance())
            scorer->totalCorrectAnswers = 0;
        WriteCount();
    }
}

void ContainerController::WriteCount() {
    Text* label = correctAnswerText.get();
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    if (!label || !scorer) return;
    // A missing or empty translation leaves the English word: 3 right out of 5 reads "3 of 5".
    std::string of = "of";
    if (GamesTranslationManager::game_Translation) {
        const std::string& word =
            GamesTranslationManager::game_Translation->gamePlayData.OtherGameInformation.of;
        if (!word.empty()) of = word;
    }
    const std::string right = std::to_string(scorer->totalCorrectAnswers);
    const std::string all = std::to_string(totaldrops);
    label->set_text(right + " " + of + " " + all);
}

// The height is tested before the step, so the last step may carry the water past zero: from -20
// it goes to -13, -6 and 1, and then stays there.
void ContainerController::RaiseWater() {
    if (Transform* w = filledWater.get())
        if (w->localPosition().y < 0) w->set_localPosition(w->localPosition() + increment);
}

void ContainerController::StreamArrived(StreamWaterController* stream) {
    if (!stream) return;
    GameObject* go = stream->gameObject();
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    // The demo's streams, and any after the play is over, only fill the jar.
    const bool fillOnly = go->CompareTag("1") || Demo() || (scorer && scorer->playEnded());
    if (fillOnly) {
        RaiseWater();
        stream->resetPosBool = true;
        stream->PositionReset();
        stream->Hide();
        return;
    }
    if (!go->CompareTag("sea")) return;
    currentStream = go;
    // The release number is copied now, so that Judge can tell later whether the same stream has
    // been sent out again.
    StartCoroutine(Judge(Ref<StreamWaterController>(stream), stream->release));
}

Routine ContainerController::Judge(Ref<StreamWaterController> stream, int release) {
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    PipeItUpGameController* c = controller.get();
    if (!scorer || !stream) co_return;
    // Each arrival takes its own answer mark.
    Image* mark = nullptr;
    // Marks are used in rotation so that overlapping arrivals do not share one; with ten marks,
    // index 9 is followed by 0. With no marks the judging goes on and mark stays null.
    if (!responseImage.empty()) {
        currentResponseIndex %= int(responseImage.size());
        mark = responseImage[size_t(currentResponseIndex)].get();
        currentResponseIndex = (currentResponseIndex + 1) % int(responseImage.size());
    }
    if (mark)
        if (Transform* at = container.get()) mark->transform()->set_position(at->position());
    // Counted before the verdict, so right and wrong streams both enter the total that WriteCount
    // shows and LevelPassed receives.
    totaldrops += 1;
    judged += 1;
    const bool tutorial = GamePlayUIController::tutorialBool;
    if (containerID != stream->streamWaterID) {
        if (tutorial) {
            // One line, shaped for right to left.
            if (c)
                c->SetGuide(PipeItUpGameController::GameText("dropUnmatchedText",
                                                             "Not that jar! Match the colours"),
                            1000);
            scorer->PlaySound(scorer->wrongAnswerSound, 0.15f, "wrong");
        } else {
            scorer->WrongAnswer();
        }
        scorer->WrongeAnswerResponseImage1(mark, 0.5f);
    } else if (tutorial) {
        scorer->tutorialGuideIndex += 1;
        if (c)
            c->SetGuide(
                PipeItUpGameController::GameText("dropMatchedText", "Well done! The right jar"),
                1000);
        if (!scorer->correctAnswerSound.empty())
            scorer->PlaySound(scorer->correctAnswerSound[0], 0.15f, "correct");
        scorer->CorrectAnswerResponseImage1(mark, 0.5f);
        RaiseWater();
        // The third match ends the tutorial after a short pause. The controller is fetched anew
        // because it may be gone by the time the coroutine resumes.
        if (scorer->tutorialGuideIndex >= 3) {
            co_await WaitForSeconds{0.3f};
            if (PipeItUpGameController* again = controller.get()) again->FinishTutorial();
        }
    } else {
        // The multiplier is the level (the scorer caps it at 10).
        scorer->scoreMulitplier = PipeItUpLevelController::currentLevel;
        scorer->CorrectAnswer();
        scorer->CorrectAnswerResponseImage1(mark, 0.5f);
        RaiseWater();
    }
    WriteCount();
    // The pool may release this stream again during a wait. A changed number means it now carries
    // a newer drop and must not be altered or hidden, so the test is repeated after the pause.
    if (stream && stream->release == release) {
        if (Image* water = stream->dropImage.get()) water->fillOrigin = Image::Top;
        co_await WaitForSeconds{0.2f};
        if (stream && stream->release == release) stream->Hide();
    }
}

void ContainerController::LateUpdate() {
    // After every Update of the frame, so it runs in the frame the clock's minutes reach −1,
    // before the clock ends the play on the next one: the play's one upload carries the level.
    if (Demo() || GamePlayUIController::tutorialBool || !timer || !resultShowBool) return;
    if (timer->min != -1) return;
    if (!pipes::PlayIsJudged(PlayerPrefs::GetInt(kStoredLevels, 0))) return;
    JudgeLevel();
}

void ContainerController::JudgeLevel() {
    KivoScoringSystem* scorer = KivoScoringSystem::instance();
    if (!scorer || !resultShowBool) return;
    // Cleared before the work starts, so that the other jars find the judgement already made and
    // do not raise the level a second time.
    resultShowBool = false;
    const int stored = PlayerPrefs::GetInt(kStoredLevels, 0);
    if (pipes::LevelPassed(scorer->totalCorrectAnswers, totaldrops)) {
        scorer->currentGameLevelIndex = 1;
        scorer->levelDependentIndex = 1;
        scorer->LevelControl();
        const int level = PipeItUpLevelController::currentLevel;
        scorer->level = level + 1;
        const int after = pipes::StoredLevelsAfter(stored, level, true);
        // Written only when the count grows, so a replay of an earlier level cannot lower what is
        // stored.
        if (after > stored) PlayerPrefs::SetInt(kStoredLevels, after);
        scorer->unlock_level = pipes::UnlockAfterJudgement(scorer->unlock_level, after);
    } else {
        scorer->currentGameLevelIndex = -1;
    }
    for (const Ref<Image>& m : responseImage)
        if (Image* i = m.get()) i->color = KivoScoringSystem::invisibleColor();
}

}  // namespace kq
