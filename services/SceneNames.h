// The app's own scenes by name; each game's scene name comes from its game record.
#pragma once

namespace kq {

inline constexpr const char* kSplashScene = "0-Splash";
inline constexpr const char* kRegistrationScene = "0-Registration";
inline constexpr const char* kGamesMenuScene = "0-GamesMenu";

}  // namespace kq
