// Game texts: version check, download, cache and apply, with the failure path that always ends.
#include "services/GamesTranslationManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/files/PersistentData.h"
#include "engine/json/Record.h"
#include "engine/net/HttpClient.h"
#include "engine/store/PlayerPrefs.h"
#include "services/ApiHandler.h"
#include "services/GlobalScript.h"
#include "services/Overlay.h"
#include "services/OverlayLogic.h"
#include "services/SuccessAnswer.h"
#include "services/records/TextRecords.h"

namespace kq {

std::optional<GamesTransData> ReadGoodGameTexts(const std::string& body, std::string* why) {
    // A success without the game's texts would start the game with blank labels.
    return ReadCompleteAnswer<GamesTransData>(body, {"games"}, why);
}

void GamesTranslationManager::Awake() {
    // Every new manager, a second copy too, makes the scene wait for its own texts.
    gameTranslationDone = false;
    gameTranslationFailed = false;
    if (instance_ && instance_.get() != this) {
        Destroy(gameObject());
        return;
    }
    instance_ = this;
    DontDestroyOnLoad(gameObject());
}

void GamesTranslationManager::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

std::string GamesTranslationManager::GetFilePath(const std::string& fileName) {
    return GlobalScript::GetFilePath(fileName);
}

namespace {

std::string BaseUrl() {
    ApiHandler* api = ApiHandler::Instance();
    return api ? api->baseUrl : std::string();
}

std::string Query(int game_id) {
    return "?language_id=" + std::to_string(PlayerPrefs::GetInt("language", 0)) +
           "&game_id=" + std::to_string(game_id);
}

std::string CacheName(int game_id) {
    const std::string& name = GlobalScript::gameData.fileName;
    return name.empty() ? "Game" + std::to_string(game_id) + ".json" : name;
}

}  // namespace

Routine GamesTranslationManager::GameVersionCheck(std::string gameTranslationPP, int game_id,
                                                  GamesDataFetching gameDataFetching) {
    HttpRequest request = HttpRequest::Post(BaseUrl() + "get-version" + Query(game_id));
    request.SetBody("");
    std::shared_ptr<HttpOperation> op = HttpClient::Main().Send(std::move(request));
    co_await op;
    const HttpResponse& response = op->response();
    if (response.connectionError) {
        Debug::Log("game text version check failed: " + response.error);
        co_return;
    }
    std::optional<VersionCheck> version = ReadSuccessAnswer<VersionCheck>(response.body);
    if (!version) co_return;
    // Awaited, not started on this persistent manager: the download stays in the routine of the
    // scene that asked for it and ends with that scene.
    if (PlayerPrefs::GetInt(gameTranslationPP + "Ver", 0) != version->version)
        co_await GameTranslation(gameTranslationPP, game_id, gameDataFetching);
}

Routine GamesTranslationManager::GameTranslation(std::string gameTranslationPP, int game_id,
                                                 GamesDataFetching gameDataFetching) {
    const std::string path = GetFilePath(CacheName(game_id));
    HttpRequest request = HttpRequest::Get(BaseUrl() + "get-game-translate" + Query(game_id));
    request.SetHeader("Content-Type", "application/json");
    request.SetHeader("X-Requested-With", "XMLHttpRequest");
    std::shared_ptr<HttpOperation> op = HttpClient::Main().Send(std::move(request));
    co_await op;
    const HttpResponse& response = op->response();
    if (response.connectionError) {
        ReportFailure(path, gameTranslationPP, gameDataFetching, response.error,
                      ConnectionFailureText(response.error));
        co_return;
    }
    Debug::Log("game texts answered " + std::to_string(response.status) + ": " +
               response.body.substr(0, 200));
    std::string why;
    if (!response.isHttpSuccess() || !ReadGoodGameTexts(response.body, &why)) {
        if (why.empty()) why = "HTTP " + std::to_string(response.status);
        ReportFailure(path, gameTranslationPP, gameDataFetching,
                      "The game texts could not be loaded (" + why + ")", ServerErrorText());
        co_return;
    }
    // Atomic: a reader sees the old texts or the new ones, never a torn file.
    if (!files::WriteFileAtomic(path, response.body))
        Debug::LogWarning("The game texts could not be cached at " + path);
    TranslationFile(path, gameTranslationPP, gameDataFetching);
}

bool GamesTranslationManager::TranslationFile(const std::string& transFileUrl,
                                              const std::string& gameTranslationPP,
                                              GamesDataFetching gameDataFetching) {
    std::optional<std::string> text = files::ReadFile(transFileUrl);
    if (!text) return false;
    Debug::Log("updatedTranslation -> " + text->substr(0, 200));
    std::optional<GamesTransData> texts = ReadGoodGameTexts(*text);
    if (!texts) return false;
    game_Translation = std::move(*texts);
    PlayerPrefs::SetInt(gameTranslationPP, 1);
    PlayerPrefs::SetInt(gameTranslationPP + "Ver", game_Translation->version);
    if (gameDataFetching) gameDataFetching();
    gameTranslationDone = true;
    gameTranslationFailed = false;
    if (SetComlementsAndWrongCommets) SetComlementsAndWrongCommets();
    return true;
}

void GamesTranslationManager::ReportFailure(const std::string& path,
                                            const std::string& gameTranslationPP,
                                            const GamesDataFetching& gameDataFetching,
                                            const std::string& detail, const std::string& shown) {
    Debug::LogWarning("game texts: " + detail);
    // Texts of this game are already in (the other routine won): nothing to repair.
    if (gameTranslationDone) return;
    // The last good texts of this game, possibly of an earlier version, are better than none.
    if (TranslationFile(path, gameTranslationPP, gameDataFetching)) return;
    if (!game_Translation) game_Translation = GamesTransData{};
    gameTranslationFailed = true;
    gameTranslationDone = true;  // the game start goes on; the box says why the texts are missing
    Overlay::ShowError("ERROR", shown);
}

}  // namespace kq
