// The requests around one play: the game's data at its start, the result at its end, the tutorial.
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/json/Record.h"
#include "engine/net/Url.h"
#include "engine/store/PlayerPrefs.h"
#include "services/ApiHandler.h"
#include "services/GamesTranslationManager.h"
#include "services/GlobalScript.h"
#include "services/Overlay.h"
#include "services/OverlayLogic.h"
#include "services/ResultOutbox.h"
#include "services/SuccessAnswer.h"

namespace kq {
namespace {

StartPanelKeys* FindStartPanelKeys(GameObject* panel) {
    if (!panel) return nullptr;
    for (const auto& component : panel->components())
        if (auto* keys = dynamic_cast<StartPanelKeys*>(component.get())) return keys;
    return nullptr;
}

// Raises a stored value to the server's when the server's is higher.
void RaiseStored(const std::string& key, int server) {
    if (key.empty()) return;
    if (PlayerPrefs::GetInt(key, 0) < server) PlayerPrefs::SetInt(key, server);
}

void SetLabel(const LabelSink& label, const std::string& text) {
    if (label) label(text);
}

constexpr ApiHeaders kSessionJson =
    ApiHeaders::Json | ApiHeaders::RequestedWith | ApiHeaders::Session;

}  // namespace

void ApiHandler::UserGameInfoCall(int gameID, GameObject* currentGameMM, LabelSink menuScoreText,
                                  LabelSink menuStatText) {
    StartCoroutine(UserGameInfo(gameID, Ref<GameObject>(currentGameMM), std::move(menuScoreText),
                                std::move(menuStatText)));
}

Routine ApiHandler::UserGameInfo(int gameID, Ref<GameObject> currentGameMM, LabelSink menuScoreText,
                                 LabelSink menuStatText) {
    Debug::Log("user-game-info for game " + std::to_string(gameID));
    UserGameInfoBool = false;
    if (trainingBool) Send(Build("GET", "get-training-log", kSessionJson), {}, nullptr);
    HttpRequest request = Build("POST", "user-game-info", kSessionJson);
    request.SetBody(json::ToJson(GameIdData{gameID, 0}));
    auto answered = std::make_shared<HttpResponse>();
    Routine exchange = Exchange(std::move(request), {},
                                [answered](const HttpResponse& response) { *answered = response; });
    co_await std::move(exchange);
    Time::timeScale = 0.01f;  // frozen but animating until the texts are in
    const HttpResponse& response = *answered;
    if (response.connectionError) {
        // The game still starts, from its stored values; the box tells why the server's are not in.
        Overlay::ShowError("ERROR", ConnectionFailureText(response.error));
    } else {
        if (std::optional<APIUserGameData> read =
                ReadSuccessAnswer<APIUserGameData>(response.body)) {
            const APIUserGameData& answer = *read;
            GlobalScript::userGameInfo = answer;
            const GamePlayData& data = answer.data;
            if (StartPanelKeys* keys = FindStartPanelKeys(currentGameMM.get())) {
                RaiseStored(keys->TotalStatKey(), data.custom);
                RaiseStored(keys->BestScoreKey(), data.highscore);
            }
            totalUnlockedLevels = data.unlock_level > 0 ? data.unlock_level : 1;
            levelRatingBool = data.has_rating;
            levelBasedBool = data.levels_info.level_based;
            if (levelBasedBool) {
                if (data.levels_info.task_based) {
                    const LevelInfo& best = answer.best_performance;
                    SetLabel(menuScoreText,
                             best.time_spent.empty()
                                 ? "-"
                                 : best.time_spent + " (level " + std::to_string(best.level) + ")");
                } else if (data.levels_info.time_based) {
                    SetLabel(menuScoreText, std::to_string(data.highscore));
                }
                SetLabel(menuStatText, std::to_string(data.unlock_level));
            } else if (menuScoreText) {
                SetLabel(menuScoreText, std::to_string(data.highscore));
                SetLabel(menuStatText, std::to_string(data.custom));
            }
            if (levelRatingBool && data.game_id == 12) {
                std::vector<int> ratings;
                for (int i = 0; i <= totalUnlockedLevels - 2 && i < int(answer.level_rating.size());
                     ++i)
                    ratings.push_back(answer.level_rating[size_t(i)].rating);
                levels_Rating = std::move(ratings);
            }
            if (SetDataFromServer) {
                // Cleared before the call, so a handler that sets a new one keeps it.
                auto handOff = std::move(SetDataFromServer);
                SetDataFromServer = nullptr;
                handOff(data);
            }
        }
    }
    WaitUntil texts{[] { return GamesTranslationManager::gameTranslationDone; }};
    co_await texts;
    Overlay::HideLoading();
    Time::timeScale = 1.0f;
    UserGameInfoBool = true;
}

Routine ApiHandler::UserGameStatus(int gameID, int highestScore, int currentScore,
                                   int unlockedLevel, int highestLevel, int levelRating,
                                   int totalCorrectAnswers, std::string gamePlayTime,
                                   float levelperformance, bool ratingBool,
                                   std::string training_group, std::string _gameplay_stat_1,
                                   std::string _gameplay_stat_2) {
    Debug::Log("user-game-status score " + std::to_string(currentScore));
    GamePlayData result;
    result.game_id = gameID;
    result.score = currentScore;
    result.highscore = highestScore;
    result.unlock_level = unlockedLevel;
    result.level = highestLevel;
    result.rating = levelRating;
    result.custom = totalCorrectAnswers;
    result.time = gamePlayTime;
    result.level_performance = levelperformance;
    result.hasRating = ratingBool;
    result.language_id = PlayerPrefs::GetInt("language", 0);
    result.gameplay_stat_1 = _gameplay_stat_1;
    result.gameplay_stat_2 = _gameplay_stat_2;
    if (trainingBool) result.training_group = training_group;
    HttpRequest request = Build("POST", "user-game-status", kSessionJson);
    const OutboxEntry entry{ResultOutbox::NewKey(), json::ToJson(result), CurrentAccount()};
    lastResultKey = entry.key;
    request.SetBody(entry.body);
    request.SetHeader("Idempotency-Key", entry.key);
    auto answered = std::make_shared<HttpResponse>();
    Routine exchange = Exchange(std::move(request), {},
                                [answered](const HttpResponse& response) { *answered = response; });
    co_await std::move(exchange);
    switch (ClassifySend(*answered)) {
        case SendOutcome::Taken:
            break;
        case SendOutcome::NotSent:
            // Kept, and sent again once the service answers.
            Debug::LogWarning("user-game-status: not taken (" +
                              (answered->connectionError
                                   ? answered->error
                                   : "HTTP " + std::to_string(answered->status)) +
                              "); the result waits in the outbox");
            ResultOutbox::Add(entry);
            break;
        case SendOutcome::Unknown:
            // It may be stored already: never sent a second time.
            Debug::LogWarning(
                "user-game-status: the answer was lost after sending; not sent again");
            break;
        case SendOutcome::Refused:
            Debug::LogWarning("user-game-status: refused (HTTP " +
                              std::to_string(answered->status) + ")");
            break;
    }
}

namespace {

// Clears the outbox round's flag when its routine ends in any way.
struct FlushingFlag {
    Ref<ApiHandler> api;
    bool* flag;
    FlushingFlag(ApiHandler* handler, bool* f) : api(handler), flag(f) { *flag = true; }
    ~FlushingFlag() {
        if (api) *flag = false;
    }
    FlushingFlag(const FlushingFlag&) = delete;
    FlushingFlag& operator=(const FlushingFlag&) = delete;
};

}  // namespace

void ApiHandler::FlushOutbox() {
    if (flushing_ || GlobalScript::SessionToken().empty() || ResultOutbox::Entries().empty())
        return;
    StartCoroutine(SendOutbox());
}

Routine ApiHandler::SendOutbox() {
    FlushingFlag flag(this, &flushing_);
    for (const OutboxEntry& entry : ResultOutbox::Entries()) {
        // Another account's result waits for its own session.
        if (!SendableNow(entry)) continue;
        HttpRequest request = Build("POST", "user-game-status", kSessionJson);
        request.SetBody(entry.body);
        request.SetHeader("Idempotency-Key", entry.key);
        auto answered = std::make_shared<HttpResponse>();
        Routine exchange = Exchange(std::move(request), Options::NoWait(),
                                    [answered](const HttpResponse& r) { *answered = r; });
        co_await std::move(exchange);
        const SendOutcome outcome = ClassifySend(*answered);
        // Still out of reach: the rest waits for the next round.
        if (outcome == SendOutcome::NotSent) co_return;
        Debug::Log(std::string("outbox: a kept result ") +
                   (outcome == SendOutcome::Taken     ? "was taken"
                    : outcome == SendOutcome::Refused ? "was refused and is dropped"
                                                      : "lost its answer and is not sent again"));
        ResultOutbox::Remove(entry.key);
    }
}

namespace {

// Clears tutorialSetBool when the routine ends in any way, its owner's scene being left included,
// so that a later "get" does not wait for ever.
struct TutorialSetFlag {
    Ref<ApiHandler> api;
    explicit TutorialSetFlag(ApiHandler* handler) : api(handler) { api->tutorialSetBool = true; }
    ~TutorialSetFlag() {
        if (ApiHandler* handler = api.get()) handler->tutorialSetBool = false;
    }
    TutorialSetFlag(const TutorialSetFlag&) = delete;
    TutorialSetFlag& operator=(const TutorialSetFlag&) = delete;
};

}  // namespace

Routine ApiHandler::SetTutorialStatus(int game_ID) {
    Debug::Log("set-tutorial-status for game " + std::to_string(game_ID));
    TutorialSetFlag flag(this);
    HttpRequest request = Build("POST", "set-tutorial-status", kSessionJson);
    request.SetBody(json::ToJson(TutorialStatus{"", 0, game_ID, 1}));
    Routine exchange = ApiRequest(std::move(request), {}, nullptr);
    co_await std::move(exchange);
}

Routine ApiHandler::GetTutorialStatus(int game_id, std::string tutorialPP) {
    Ref<ApiHandler> self(this);
    tutorialInfoBool = false;
    HttpRequest request = Build("POST", "get-tutorial-status", kSessionJson);
    request.SetBody(json::ToJson(TutorialStatus{"", 0, game_id, 0}));
    // A pending "set" reaches the server first; then it goes out whether online or not.
    WaitWhile setPending{[self] { return self && self->tutorialSetBool; }};
    co_await setPending;
    auto answered = std::make_shared<HttpResponse>();
    Routine exchange = Exchange(std::move(request), Options::NoWait(),
                                [answered](const HttpResponse& response) { *answered = response; });
    co_await std::move(exchange);
    if (!self) co_return;
    const HttpResponse& response = *answered;
    TutorialStatus answer;
    std::string problem, shown;
    if (response.connectionError) {
        problem = response.error;
        shown = ConnectionFailureText(response.error);
    } else if (!response.isHttpSuccess()) {
        problem = "HTTP " + std::to_string(response.status);
        // The server's own message when it sent one; never an error page's markup.
        const size_t first = response.body.find_first_not_of(" \t\r\n");
        shown = first != std::string::npos && response.body[first] == '{'
                    ? ErrorBoxMessage(response.body)
                    : ServerErrorText();
    } else if (json::ReadResult read = json::FromJson(response.body, answer); !read) {
        problem = "unreadable answer: " + read.error;
        shown = ServerErrorText();
    } else if (!Succeeded(answer)) {
        problem = "refused";
        shown = ErrorBoxMessage(response.body);
    } else if (std::string missing = MissingPart(response.body, {"value"}); !missing.empty()) {
        // A success without the state would open the tutorial as if it had never been seen.
        problem = "a success without \"" + missing + "\"";
        shown = ServerErrorText();
    }
    if (!problem.empty()) {
        // The game starts with what is stored; the tutorial stays reachable from the pause panel.
        // The box says why, as for the game's own information.
        Debug::Log("tutorial errror: " + problem);
        Overlay::ShowError("ERROR", shown);
        self->tutorialInfoBool = true;
        co_return;
    }
    // A tutorial seen here stays seen: when its report failed the server still says 0, and the
    // shell reports it again at the next start.
    const int seen = PlayerPrefs::GetInt(tutorialPP, 0) == 1 ? 1 : answer.value;
    if (seen != answer.value) Debug::Log("tutorial seen here; the server's 0 is not taken");
    PlayerPrefs::SetInt(tutorialPP, seen);
    PlayerPrefs::SetInt("tutorials", 1);
    Debug::Log("tutorial status " + std::to_string(seen) + ", tutorials 1");
    if (PlayerPrefs::GetInt(tutorialPP, 0) == 0 && PlayerPrefs::GetInt("tutorials", 0) == 1 &&
        openTutorial)
        openTutorial();
    self->tutorialInfoBool = true;
}

}  // namespace kq
