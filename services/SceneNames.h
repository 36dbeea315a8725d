// The app's own scenes by name; each game's scene name comes from its game record.
#pragma once

#include <string>

namespace kq {

inline constexpr const char* kSplashScene = "0-Splash";
inline constexpr const char* kRegistrationScene = "0-Registration";
inline constexpr const char* kGamesMenuScene = "0-GamesMenu";

// The menu a game returns to: the current games menu, or the older shell's scene while a game
// started from the older menu runs.
inline std::string gamesMenuScene = kGamesMenuScene;

}  // namespace kq
