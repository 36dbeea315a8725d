// Opens a game by id: session check, the game's records, the loading overlay and its scene.
#include "framework/OpenGame.h"

#include <charconv>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/json/Record.h"
#include "services/ApiHandler.h"
#include "services/GlobalScript.h"
#include "services/Overlay.h"

namespace kq {

namespace {
std::vector<GameData>& Registered() {
    static std::vector<GameData> games;
    return games;
}
}  // namespace

void RegisterGameData(const GameData& data) {
    for (GameData& g : Registered())
        if (g.game_id == data.game_id) {
            g = data;
            return;
        }
    Registered().push_back(data);
}

const GameData* FindGameData(int gameId) {
    for (const GameData& g : Registered())
        if (g.GameId(-1) == gameId) return &g;
    return nullptr;
}

bool OpenGameAtStart(const std::string& id, const std::string& serverBase, std::string& error) {
    int gameId = 0;
    auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), gameId);
    const GameData* game =
        ec == std::errc() && end == id.data() + id.size() ? FindGameData(gameId) : nullptr;
    if (!game) {
        error = "--open-game " + id + ": no game with that id";
        return false;
    }
    if (GlobalScript::UserLogIn() != 1 || GlobalScript::SessionToken().empty()) {
        error = "--open-game needs a signed-in session in the data folder (sign in once first)";
        return false;
    }
    ApiHandler* api = ApiHandler::Instance();
    if (!api) {
        api = GameObject::Create("ApiHandler")->AddComponent<ApiHandler>();
        api->baseUrl = serverBase;
    }
    GlobalScript::gameData = *game;
    GlobalScript::gameListData = GameListData{};
    GlobalScript::gameListData.game_id = gameId;
    GlobalScript::gameListData.name = game->name;
    GlobalScript::gameListData.english_name = game->name;
    Overlay::ShowLoading();
    const std::string scene = game->sceneName;
    api->ApiGameList([gameId, scene](bool ok, const std::string& body) {
        GameList list;
        if (ok && json::FromJson(body, list) && list.status == "success") {
            GlobalScript::gameList = list;
            for (const GameListData& g : list.data)
                if (g.game_id == gameId) GlobalScript::gameListData = g;
        } else {
            Debug::LogWarning("game list not available; the game opens under its own name");
        }
        SceneManager::LoadSceneAsync(scene);
    });
    return true;
}

}  // namespace kq
