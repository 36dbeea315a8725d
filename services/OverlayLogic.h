// What the overlay canvas decides, without its widgets: the offline switch, canvas scaling and the
// error box's message.
#pragma once

#include <string>

namespace kq {

enum class ConnectivityChange { None, WentOffline, CameBack };

// Once per frame: going offline sets GlobalScript::interNetConnBool, saves the time scale in
// `currentTimescale` and sets it to 0; coming back clears the flag and restores the saved scale.
// The flag flips only on a change. A stored "app_sound" of 0 (or none) pauses all sound.
ConnectivityChange InternetAvailabilityCheck(float& currentTimescale);

// Whether the canvas shrinks (tall screens, height / width at least 1.74) rather than expands.
bool CanvasShouldShrink(int screenWidth, int screenHeight);
// "19.5:9", "16:9", "5:3", "16:10", "3:2" or "4:3 or other", for the log.
std::string AspectRatioClass(float ratio);

// The error box's message: the "message" of a JSON object, else the text unchanged.
std::string ErrorBoxMessage(const std::string& msg);

}  // namespace kq
