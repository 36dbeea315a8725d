// GameData's id parsing.
#include "services/GameData.h"

#include <charconv>

namespace kq {

// Takes the text whole or not at all: "12" gives 12, "12a", "" or an int overflow the fallback.
int GameData::GameId(int fallback) const {
    int value = 0;
    const char* end = game_id.data() + game_id.size();
    auto [ptr, ec] = std::from_chars(game_id.data(), end, value);
    return (ec == std::errc() && ptr == end && !game_id.empty()) ? value : fallback;
}

}  // namespace kq
