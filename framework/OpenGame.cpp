// Opens a game by id: session check, the game's records, the loading overlay and its scene.
#include "framework/OpenGame.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/json/Record.h"
#include "services/ApiHandler.h"
#include "services/CommanMethods.h"
#include "services/GlobalScript.h"
#include "services/Overlay.h"
#include "services/SuccessAnswer.h"
#include "services/ui/CommanCanvas.h"
#include "services/ui/CommanResources.h"
#include "services/ui/GameCatalog.h"

namespace kq {

namespace {

// The session of game `gameId` as a menu's play button leaves it; the client, or null with a
// message.
ApiHandler* PrepareGame(int gameId, const std::string& serverBase, std::string& error) {
    const std::string id = std::to_string(gameId);
    // The persistent overlay and asset holder, as the splash would have made them.
    if (!CommanCanvas::Instance)
        if (CommanCanvas* overlay = CreateCommanCanvas()) overlay->CloseSplash();  // no splash here
    CommanResources* resources = CommanResources::Instance.get();
    if (!resources) resources = CreateCommanResources();
    const GameData* game = resources ? resources->FindGame(gameId) : nullptr;
    if (!game) {
        error = "--open-game " + id + ": the game's pictures are not available";
        return nullptr;
    }
    ApiHandler* api = ApiHandler::Instance();
    if (!api) {
        api = GameObject::Create("ApiHandler")->AddComponent<ApiHandler>();
        api->baseUrl = serverBase;
    }
    // The screen texts the splash stored in the data folder: without them every shared caption
    // (the board's, the games' answer buttons) would stay English in another language.
    if (!GlobalScript::app_Translation) {
        if (std::optional<AppTranslation> texts = CommanMethods::ReadCache(GlobalScript::fileName))
            GlobalScript::app_Translation = std::move(*texts);
        else
            Debug::LogWarning("--open-game: no stored screen texts of language " +
                              std::to_string(GlobalScript::LanguageInd()) +
                              "; the shared captions stay as drawn");
    }
    GlobalScript::gameData = *game;
    GlobalScript::gameListData = GameListData{};
    GlobalScript::gameListData.game_id = gameId;
    GlobalScript::gameListData.name = game->name;
    GlobalScript::gameListData.english_name = game->name;
    return api;
}

}  // namespace

bool OpenGameAtStart(const std::string& id, const std::string& serverBase, std::string& error) {
    int gameId = 0;
    auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), gameId);
    const bool number = ec == std::errc() && end == id.data() + id.size();
    // Refusals first, before anything is drawn, so a refused start ends at once.
    const GameCatalogEntry* entry = number ? FindGameEntry(gameId) : nullptr;
    if (!entry) {
        error = "--open-game " + id + ": no game with that id";
        return false;
    }
    // A game whose folder is not built yet has no scene: say so now, rather than wait under the
    // loading overlay for a scene that never comes.
    if (!SceneManager::HasScene(entry->sceneName)) {
        error = "--open-game " + id + ": " + entry->name + " has no scene yet";
        return false;
    }
    if (GlobalScript::UserLogIn() != 1 || GlobalScript::SessionToken().empty()) {
        error = "--open-game needs a signed-in session in the data folder (sign in once first)";
        return false;
    }
    ApiHandler* api = PrepareGame(gameId, serverBase, error);
    if (!api) return false;
    Overlay::ShowLoading();
    const std::string scene = GlobalScript::gameData.sceneName;
    api->ApiGameList([gameId, scene](bool ok, const std::string& body) {
        std::optional<GameList> list = ok ? ReadSuccessAnswer<GameList>(body) : std::nullopt;
        if (list) {
            GlobalScript::gameList = *list;
            for (const GameListData& g : list->data)
                if (g.game_id == gameId) GlobalScript::gameListData = g;
        } else {
            Debug::LogWarning("game list not available; the game opens under its own name");
        }
        SceneManager::LoadSceneAsync(scene);
    });
    return true;
}

bool CanLaunchGame(int gameId) {
    const GameCatalogEntry* entry = FindGameEntry(gameId);
    return entry && SceneManager::HasScene(entry->sceneName);
}

bool LaunchGame(int gameId, const std::string& serverBase, int trainingType, std::string& error) {
    const GameCatalogEntry* entry = FindGameEntry(gameId);
    if (!entry || !SceneManager::HasScene(entry->sceneName)) {
        error = "game " + std::to_string(gameId) + " cannot be started here";
        return false;
    }
    ApiHandler* api = PrepareGame(gameId, serverBase, error);
    if (!api) return false;
    api->trainingBool = trainingType >= 1 && trainingType <= 3;
    api->trainingTypeIndex = api->trainingBool ? trainingType : 0;
    SceneManager::LoadSceneAsync(GlobalScript::gameData.sceneName);
    return true;
}

}  // namespace kq
