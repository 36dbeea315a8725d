// The older client's training and tutorial requests: today's plan into the menu's three lists,
// the training log, the week's play days, today's progress and one game's tutorial flag.
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Arabic.h"
#include "framework/GamePlayUIController.h"
#include "legacy/APIsManager.h"
#include "legacy/LegacyMenuRules.h"
#include "services/records/OlderClientRecords.h"

namespace kq {

namespace {

// Fetches the training plan, week labels, daily progress and tutorial flags, and hands them to the
// menu through caller-owned arrays, labels, manager fields and PlayerPrefs. StartTraining raises
// trainingDataBool once a complete plan is accepted, which is the signal the menu waits for.
// SetTutorialStatus and GetTutorialStatus share tutorialSetBool so that a read waits for a write
// in progress. SetWeekLabel skips a missing label, and a fontSize of zero or less leaves the
// label's own size alone.
void SetWeekLabel(const Ref<Text>& label, const legacy::WeekLabel& value) {
    Text* t = label.get();
    if (!t) return;
    t->set_text(value.text);
    if (value.fontSize > 0) t->fontSize = value.fontSize;
}

}  // namespace

// The arrays are written after one or more suspensions, so they must outlive the routine; a null
// pointer just skips that list. They change only when a whole plan is accepted, so a failed fetch
// leaves their earlier contents.
Routine APIsManager::StartTraining(std::array<int, 3>* easyGames,
                                   std::array<int, 4>* intermidiateGames,
                                   std::array<int, 5>* advanceGames, Ref<Text> todayTrainingText) {
    // A plan whose easy list is short is asked for again, a few times with a pause, then given
    // up on (the menu's wait for the plan then never ends, and nothing else is affected).
    for (int attempt = 0; attempt <= legacy::kPlanRetries; ++attempt) {
        // The first attempt goes out without a pause. The loop bound is inclusive: if kPlanRetries
        // were 2, there would be up to three requests with two pauses between them.
        if (attempt > 0) co_await WaitForSecondsRealtime{legacy::kPlanRetryPause};
        // Lowered again before every attempt, so a plan accepted earlier cannot pass for the one
        // being asked for.
        trainingDataBool = false;
        auto reply = std::make_shared<LegacyReply>();
        co_await SendLegacy(Request(legacy_rows::kTraining), legacy_rows::kTraining, reply);
        if (reply->connectionFailed()) co_return;
        TrainingParent plan;
        // An unreadable or refused answer ends the routine at once, as a lost connection does;
        // only a plan that CopyPlan turns down leads to another attempt.
        if (!kq::json::FromJson(reply->body(), plan) || legacy::StatusRefused(reply->body())) {
            Debug::Log("today's training not read");
            co_return;
        }
        // The text is set before the lists are checked, so it is updated even by a plan that is
        // then turned down.
        if (Text* t = todayTrainingText.get()) {
            t->set_text(plan.todayTrainingText);
            t->alignment = Rtl() ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
        }
        legacy::TrainingLists lists;
        if (!legacy::CopyPlan(plan.training, lists)) continue;
        // There is no suspension between raising the flag and filling the arrays, so a routine
        // waiting on the flag finds them complete when it resumes.
        trainingDataBool = true;
        if (easyGames) *easyGames = lists.easy;
        if (intermidiateGames) *intermidiateGames = lists.intermediate;
        if (advanceGames) *advanceGames = lists.advance;
        co_return;
    }
    Debug::LogWarning("today's training has too few games; the plan is not taken");
}

Routine APIsManager::TrainingLogs() {
    auto reply = std::make_shared<LegacyReply>();
    co_await SendLegacy(Request(legacy_rows::kTrainingLog), legacy_rows::kTrainingLog, reply);
    Debug::Log("training Logs " + WithoutSecrets(reply->body()));
}

// The unnamed fourth label is accepted but not written. Text and size for the other three are
// worked out together by WeekDayLabels from one answer and one reading direction, so they agree
// with each other.
Routine APIsManager::WeekTrainingDays(Ref<Text> mainDaysText, Ref<Text> mainDaysWritingText,
                                      Ref<Text> lbDaysText, Ref<Text>) {
    auto reply = std::make_shared<LegacyReply>();
    co_await SendLegacy(Request(legacy_rows::kWeekDays), legacy_rows::kWeekDays, reply);
    WeekDaysTraining week;
    // An error answer would read as empty texts over good ones.
    if (reply->connectionFailed() || legacy::StatusRefused(reply->body()) ||
        !kq::json::FromJson(reply->body(), week))
        co_return;
    const bool rtl = Rtl();
    legacy::WeekLabels labels = legacy::WeekDayLabels(week, rtl);
    SetWeekLabel(mainDaysText, labels.main);
    SetWeekLabel(mainDaysWritingText, labels.mainWriting);
    SetWeekLabel(lbDaysText, labels.board);
}

Routine APIsManager::TrainingState(ResponseData TrainingProgressStatus) {
    auto reply = std::make_shared<LegacyReply>();
    co_await SendLegacy(Request(legacy_rows::kTodayTraining), legacy_rows::kTodayTraining, reply);
    TodayTraining today;
    if (reply->connectionFailed() || !kq::json::FromJson(reply->body(), today) ||
        today.status != "success")
        co_return;
    // All three indexes are set before the callback, which gets no argument and so has to read
    // them from the manager.
    easyTrainingIndex = today.data.easy;
    intermidiateTrainingIndex = today.data.intermediate;
    advanceTrainingIndex = today.data.advance;
    if (TrainingProgressStatus) TrainingProgressStatus();
}

Routine APIsManager::SetTutorialStatus(int game_ID) {
    // Raised before the first co_await, and lowered after the reply whether or not the write
    // succeeded; otherwise a lost connection would leave GetTutorialStatus waiting for good.
    tutorialSetBool = true;
    TutorialStatus form;
    form.game_id = game_ID;
    form.tutorial_status = 1;
    auto reply = std::make_shared<LegacyReply>();
    co_await SendLegacy(Request(legacy_rows::kSetTutorial, LegacyBody(form)),
                        legacy_rows::kSetTutorial, reply);
    tutorialSetBool = false;
}

Routine APIsManager::GetTutorialStatus(int game_id, std::string tutorialPP) {
    TutorialStatus form;
    form.game_id = game_id;
    // Built before the wait below, so it carries the language and session token from before the
    // pending write was answered.
    HttpRequest request = Request(legacy_rows::kGetTutorial, LegacyBody(form));
    // A read started during a write goes out after the write's answer.
    co_await WaitWhile{[] { return tutorialSetBool; }};
    auto reply = std::make_shared<LegacyReply>();
    co_await SendLegacy(std::move(request), legacy_rows::kGetTutorial, reply);
    if (reply->connectionFailed()) {
        Debug::Log("tutorial errror: " + reply->response().error);
        co_return;
    }
    TutorialStatus answer;
    if (!kq::json::FromJson(reply->body(), answer)) co_return;
    // The caller chooses the key, and a failed or unreadable answer leaves its earlier value in
    // place.
    PlayerPrefs::SetInt(tutorialPP, answer.value);
    // The tutorial is switched on when this game's value is 0 and the general "tutorials" setting
    // is 1. With a value of 1, or the setting at 0, tutorialBool is left as it is, not cleared.
    if (PlayerPrefs::GetInt(tutorialPP) == 0 && PlayerPrefs::GetInt("tutorials") == 1)
        GamePlayUIController::tutorialBool = true;
}

}  // namespace kq
