// By-name lookup of the game-text keys.
#include "services/records/GameTexts.h"

#include <unordered_map>

namespace kq {
namespace {

// Looks up GameInfo text fields by key name, through one table of member pointers built from
// kGameInfoKeys on the first call. The table holds no record, so all GameInfo objects share it. It
// is never deleted, so lookups still work during program shutdown. Both Find overloads search it,
// and Get copies what Find returns.
const std::unordered_map<std::string_view, std::string GameInfo::*>& FieldsByName() {
    static const auto* fields = [] {
        auto* map = new std::unordered_map<std::string_view, std::string GameInfo::*>();
        for (const GameInfoKey& key : kGameInfoKeys) map->emplace(key.name, key.field);
        return map;
    }();
    return *fields;
}

}  // namespace

const std::string* GameInfo::Find(std::string_view key) const {
    auto found = FieldsByName().find(key);
    return found == FieldsByName().end() ? nullptr : &(this->*(found->second));
}

std::string* GameInfo::Find(std::string_view key) {
    auto found = FieldsByName().find(key);
    return found == FieldsByName().end() ? nullptr : &(this->*(found->second));
}

std::string GameInfo::Get(std::string_view key) const {
    const std::string* text = Find(key);
    return text ? *text : std::string();
}

std::vector<GameInfoKey> GameInfoKeysOf(int gameId) {
    std::vector<GameInfoKey> keys;
    // This scans the whole table, and the copied entries keep their order.
    for (const GameInfoKey& key : kGameInfoKeys)
        if (key.gameId == gameId) keys.push_back(key);
    return keys;
}

}  // namespace kq
