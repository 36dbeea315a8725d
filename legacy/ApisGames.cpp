// The older client's game requests: the game names, the generic lists, a play's result, a game's
// best values for its start panel, the play days of the calendar and the activity board.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Arabic.h"
#include "engine/text/Case.h"
#include "framework/mainMenuScript.h"
#include "legacy/APIsManager.h"
#include "legacy/AppTranslationManager.h"
#include "legacy/CalendarController.h"
#include "legacy/CalendarRules.h"
#include "legacy/LegacyMenuRules.h"
#include "legacy/Panels.h"
#include "services/GamesTranslationManager.h"
#include "services/records/MenuRecords.h"
#include "services/records/OlderClientRecords.h"
#include "services/rtl/ArabicLineFixer.h"

namespace kq {

using legacy::Show;

namespace {

// A reference whose get() gives null is skipped, so routines can fill labels after a wait without
// checking each one first.
void SetLabel(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.get()) t->set_text(text);
}

// The placeholder panel with its picture, while an answer is awaited.
void ShowSkeleton(const Ref<GameObject>& panel, const SpritePtr& sprite) {
    GameObject* p = panel.get();
    if (!p) return;
    // A panel without children is still shown; only the picture step is skipped.
    if (p->transform()->childCount() > 0)
        if (Image* image = p->transform()->GetChild(0)->gameObject()->GetComponent<Image>())
            image->sprite = sprite;
    p->SetActive(true);
}

// An index past the end and an empty reference both come back as null, so the caller needs a
// single test.
template <class List>
Text* At(const List& list, size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

}  // namespace

// Names are matched to labels by position. With ten labels and eight names, the last two labels
// keep the text they had.
Routine APIsManager::GameList(std::vector<Ref<Text>> gameName,
                              std::vector<Ref<Text>> statGameNames) {
    auto reply = std::make_shared<LegacyReply>();
    co_await SendLegacy(Request(legacy_rows::kGameList), legacy_rows::kGameList, reply);
    Debug::Log("Game list : " + std::to_string(reply->body().size()) + " bytes");
    kq::GameList answer;
    // The order of the tests matters: the body is parsed only if the connection held, and the
    // status is read only once parsing has worked.
    if (reply->connectionFailed() || !kq::json::FromJson(reply->body(), answer) ||
        answer.status != "success") {
        Debug::Log("error  " + WithoutSecrets(reply->body()));
        co_return;
    }
    // Only the labels the list has names for change.
    for (size_t i = 0; i < gameName.size() && i < answer.data.size(); ++i) {
        SetLabel(gameName[i], answer.data[i].name);
        // The statistics list may be shorter than the game list; At then gives null and only the
        // first label changes.
        if (Text* t = At(statGameNames, i)) t->set_text(text::ToUpper(answer.data[i].name));
    }
}

// The hook is only a signal that a reply arrived: the body is not examined here, so an answer that
// reports an error runs it too. The hook also stays set afterwards and runs again for the next
// request made through this routine.
Routine APIsManager::APIRequestAuthentication(LegacyRow row) {
    auto reply = std::make_shared<LegacyReply>();
    co_await SendLegacy(Request(row), row, reply);
    if (reply->connectionFailed()) co_return;
    if (responseData) responseData();
}

Routine APIsManager::GameTypes() {
    co_await APIRequestAuthentication(legacy_rows::kGameTypes);
}

Routine APIsManager::UserGames() {
    co_await APIRequestAuthentication(legacy_rows::kUserGames);
}

Routine APIsManager::LastUserLogs() {
    // The hook is a member shared by these requests, so emptying it also silences a GameTypes or
    // UserGames call that is still waiting.
    ResponseData none;
    // Cleared before any answer can come: this request never runs the hook.
    std::swap(none, responseData);
    co_await APIRequestAuthentication(legacy_rows::kLastSignIns);
}

// Seven ints stand in a row, so the compiler cannot catch two swapped arguments. Note that the
// highest score comes before the current one. The reply is not examined, so the caller learns
// nothing of a failure.
Routine APIsManager::UserGameStatus(int gameID, int highestScore, int currentScore,
                                    int unlockedLevel, int highestLevel, int levelRating,
                                    int totalCorrectAnswers, std::string gamePlayTime,
                                    float levelperformance, bool ratingBool,
                                    std::string training_group, std::string _gameplay_stat_1,
                                    std::string _gameplay_stat_2) {
    GamePlayData d;
    d.game_id = gameID;
    d.score = currentScore;
    d.highscore = highestScore;
    d.unlock_level = unlockedLevel;
    d.level = highestLevel;
    d.rating = levelRating;
    // The same field comes back in UserGameInfo, where it is compared with the count stored under
    // totalStatsPP.
    d.custom = totalCorrectAnswers;
    d.time = gamePlayTime;
    d.level_performance = levelperformance;
    d.hasRating = ratingBool;
    d.language_id = LanguageId();
    d.gameplay_stat_1 = _gameplay_stat_1;
    d.gameplay_stat_2 = _gameplay_stat_2;
    // Outside training the field keeps its default, whatever group the caller passed.
    if (trainingBool) d.training_group = training_group;
    auto reply = std::make_shared<LegacyReply>();
    co_await SendLegacy(Request(legacy_rows::kUserGameStatus, LegacyBody(d)),
                        legacy_rows::kUserGameStatus, reply);
}

Routine APIsManager::UserGameInfo(int gameID, Ref<GameObject> currentGameMM,
                                  Ref<Text> menuScoreText, Ref<Text> menuStatText) {
    // Started alongside and not awaited, so the game's own values do not wait for the training
    // logs.
    if (trainingBool) StartCoroutine(TrainingLogs());
    GameIdData form;
    form.game_id = gameID;
    auto reply = std::make_shared<LegacyReply>();
    co_await SendLegacy(Request(legacy_rows::kUserGameInfo, LegacyBody(form)),
                        legacy_rows::kUserGameInfo, reply);
    // From here game time runs at a hundredth of its speed: 100 real seconds count as one. Every
    // path below must reach the end of the routine, where the speed is restored, so an early
    // co_return here would leave the game crawling.
    Time::timeScale = 0.01f;
    APIUserGameData answer;
    // A failed request resumes play as an answer does, rather than leave the game frozen under
    // the loading panel.
    if (!reply->connectionFailed() && kq::json::FromJson(reply->body(), answer) &&
        answer.status == "success") {
        const GamePlayData& d = answer.data;
        if (GameObject* mm = currentGameMM.get())
            if (auto* script = mm->GetComponent<mainMenuScript>()) {
                // The stored values only ever rise here. With 40 stored, an answer of 25 changes
                // nothing, while 55 is written.
                if (PlayerPrefs::GetInt(script->totalStatsPP) < d.custom)
                    PlayerPrefs::SetInt(script->totalStatsPP, d.custom);
                if (PlayerPrefs::GetInt(script->highestScorePP) < d.highscore)
                    PlayerPrefs::SetInt(script->highestScorePP, d.highscore);
            }
        // At least one level is open: an answer of 0 becomes 1. This is set before the ratings
        // below, which are built from it.
        totalUnlockedLevels = std::max(d.unlock_level, 1);
        levelRatingBool = d.has_rating;
        legacy::GameInfoLabels labels = legacy::GameInfoTexts(answer, menuScoreText.get());
        // The flags tell which texts apply; a label whose flag is off keeps its text.
        if (labels.score) SetLabel(menuScoreText, labels.scoreText);
        if (labels.stat) SetLabel(menuStatText, labels.statText);
        if (levelRatingBool && d.game_id == 12)
            levels_Rating = legacy::LevelRatings(answer.level_rating, totalUnlockedLevels);
        if (SetDataFromServer) {
            // Moved out and cleared before the call, so it runs once, and a new hook set from
            // inside it is not wiped afterwards. After a failed answer it stays set for the next
            // successful one.
            auto hook = std::move(SetDataFromServer);
            SetDataFromServer = nullptr;
            hook(d);
        }
    }
    // Reached after a failure as well. The loading panel stays and time crawls until this flag
    // turns true.
    co_await WaitUntil{[] { return GamesTranslationManager::gameTranslationDone; }};
    Show(loadingPanel, false);
    Time::timeScale = 1.0f;
}

Routine APIsManager::UserPlayLogs(Ref<CalendarController> calenderController,
                                  Ref<GameObject> skeletonPanel, SpritePtr skeltonSprite) {
    // Each call takes the next number. If call 4 starts while call 3 waits, the reply to 3 finds 4
    // here and leaves both the calendar and the placeholder alone.
    const int request = ++playDaysRequest_;
    ShowSkeleton(skeletonPanel, skeltonSprite);
    // Copied before the wait, because the shared values change when another month is chosen; the
    // marks must go to the month that was asked for.
    const std::string year = CalendarController::year, month = CalendarController::month;
    // Year and month are parts of the path, not a query: "2024" and "5" end the address in 2024/5.
    HttpRequest http =
        BuildLegacyRequest(basicURL + legacy_rows::kPlayDates.path + year + "/" + month,
                           legacy_rows::kPlayDates, sessionToken);
    auto reply = std::make_shared<LegacyReply>();
    co_await SendLegacy(std::move(http), legacy_rows::kPlayDates, reply);
    CalenderData answer;
    // Looked up after the wait, since the calendar may have gone in the meantime.
    CalendarController* calendar = calenderController.get();
    // A reply for an older month (the user moved on meanwhile) marks nothing.
    if (request == playDaysRequest_ && calendar && !reply->connectionFailed() &&
        kq::json::FromJson(reply->body(), answer) && answer.status == "success")
        calendar->MarkPlayDays(answer.data, std::atoi(year.c_str()), std::atoi(month.c_str()));
    // Hidden on failure too, but only by the newest request; an older one would uncover the
    // calendar while the newer answer is still awaited.
    if (request == playDaysRequest_) Show(skeletonPanel, false);
}

Routine APIsManager::GameActivityBoard(int game_ID, ActivityBoardWidgets w) {
    ShowSkeleton(w.skeletonPanel, w.skeltonSprite);
    GameIdData form;
    // The caller counts games from 0 and the request from 1, so game 0 is sent as 1. The label
    // lists below use the uncorrected number.
    form.game_id = game_ID + 1;
    form.language_id = LanguageId();
    auto reply = std::make_shared<LegacyReply>();
    co_await SendLegacy(Request(legacy_rows::kActivityBoard, LegacyBody(form)),
                        legacy_rows::kActivityBoard, reply);
    if (reply->connectionFailed()) {
        // After a lost connection the score and no-statistics panels stay as they were.
        Show(w.skeletonPanel, false);
        co_return;
    }
    kq::GameActivityBoard answer;
    // Kept for later rather than acted on now, because the labels are translated even when the
    // answer cannot be read.
    const bool read = static_cast<bool>(kq::json::FromJson(reply->body(), answer));
    // Both are hidden first, so just one of them is showing at the end.
    Show(w.scoreBoardPanel, false);
    Show(w.noStatsPanel, false);
    const bool rtl = Rtl();
    if (AppTranslationManager::app_Translation && game_ID >= 0) {
        const MainMenuPanels& m = AppTranslationManager::app_Translation->mainMenuPanels;
        // A list too short for this game gives an empty text instead of reading past its end.
        auto entry = [&](const std::vector<std::string>& list) {
            return size_t(game_ID) < list.size() ? list[size_t(game_ID)] : std::string();
        };
        // These are pointers into the widgets and the translations, valid because nothing in this
        // block waits.
        const std::pair<const Ref<Text>*, const std::vector<std::string>*> wrapped[] = {
            {&w.totalPlayLabel, &m.label_total_plays},
            {&w.totalTimeLabel, &m.label_time_spent},
            {&w.totalCustomLabel, &m.label_total_saved},
            {&w.customListLabel, &m.label_saved_list}};
        for (auto [label, list] : wrapped) {
            Text* t = label->get();
            if (!t) continue;
            if (rtl)
                ArabicLineFixer::instance()->SetArabicText(t, entry(*list), 3);
            else
                t->set_text(entry(*list));
        }
        if (Text* t = w.topScoreLabel.get()) {
            t->set_text(entry(m.label_top_scores));
            t->alignment = rtl ? TextAnchor::UpperRight : TextAnchor::UpperLeft;
        }
    }
    if (read && answer.status == "success") {
        const GameActivityData& d = answer.data;
        SetLabel(w.totalTimeText, d.time);
        SetLabel(w.totalCustomText, d.custom_total_score);
        SetLabel(w.totalPlayText, d.total_play);
        // Holds pointers to members: the game type decides which field of each statistic fills the
        // score and custom columns.
        const legacy::ActivityColumns columns = legacy::ColumnsFor(d.game_type);
        // Only as many rows as there are labels; extra statistics are left out.
        const size_t rows = std::min({w.countingText.size(), w.topScoreText.size(),
                                      w.topDateText.size(), w.topcustomText.size()});
        size_t n = 0;
        for (const GameStat& stat : d.game_stats) {
            if (n >= rows) break;
            // An entry without a date uses up no row, so the numbering has no gaps: if the second
            // of three is undated, the rows read 1 and 2.
            if (stat.date.empty()) continue;
            SetLabel(w.countingText[n], std::to_string(n + 1));
            SetLabel(w.topScoreText[n], stat.*columns.score);
            SetLabel(w.topcustomText[n], stat.*columns.custom);
            SetLabel(w.topDateText[n], stat.date);
            const TextAnchor near = rtl ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
            const TextAnchor far = rtl ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight;
            for (Text* t : {w.topScoreText[n].get(), w.countingText[n].get()})
                if (t) t->alignment = near;
            if (Text* t = w.topDateText[n].get()) t->alignment = far;
            ++n;
        }
        // Clears what an earlier board left behind. With 3 rows filled out of 8, indexes 3 to 7
        // are emptied.
        for (size_t i = n; i < rows; ++i)
            for (const auto* list :
                 {&w.topScoreText, &w.topDateText, &w.topcustomText, &w.countingText})
                SetLabel((*list)[i], "");
        // A negative slot would turn into a huge unsigned value, fail the size test below and
        // leave the background where it is.
        const size_t slot = size_t(legacy::BackgroundSlot(int(n)));
        if (RectTransform* bg = w.scoreBGPanel.get())
            if (slot < w.bgPos.size())
                if (RectTransform* at = w.bgPos[slot].get())
                    bg->set_anchoredPosition(at->anchoredPosition());
        Show(w.scoreBoardPanel, true);
    } else {
        SetLabel(w.totalTimeText, "");
        SetLabel(w.totalCustomText, "");
        SetLabel(w.totalPlayText, "");
        Show(w.noStatsPanel, true);
    }
    // Hidden last, once either branch has filled its texts, so half-filled panels are not
    // uncovered.
    Show(w.skeletonPanel, false);
}

}  // namespace kq
