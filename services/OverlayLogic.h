// What the overlay canvas decides, without its widgets: the offline switch, canvas scaling and the
// error box's message.
#pragma once

#include <cstddef>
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

// The error box's message. A JSON object gives its "message" (else its "statusMessage") when that
// is a text a person can read, read field by field so that a status of another type does not hide
// it; an object with neither gives ServerErrorText(). A server's body that is not such an object
// (an empty body, an HTML page, JSON cut short) gives ServerErrorText() too, the body going to the
// log; any other text is a screen's own and shown as it is. Every message is cut to
// kMaxErrorMessageBytes.
constexpr size_t kMaxErrorMessageBytes = 600;
std::string ErrorBoxMessage(const std::string& msg);

// The text with a space put after every `maxRun` code points of an unbroken run (a word longer
// than a line, a long address), so that the box's wrap can break it inside the box.
constexpr size_t kMaxErrorRunCodePoints = 28;
std::string BreakLongRuns(const std::string& text, size_t maxRun = kMaxErrorRunCodePoints);

// A text the server sent for a person (a refusal's message) when a person can read it: not blank,
// no markup, cut to kMaxErrorMessageBytes; `fallback` otherwise.
std::string ServerSentence(const std::string& text, const std::string& fallback);

// What the log keeps of a server's answer: the first kMaxLoggedAnswerBytes and the whole length.
constexpr size_t kMaxLoggedAnswerBytes = 2000;
std::string AnswerForLog(const std::string& body);

// The app's own words for a failed request, in the app's language: a request that could not
// reach the service, and an answer that cannot be shown to a person. The transport's or the
// server's detail goes to the log, never on screen.
std::string NoConnectionText();
std::string ServerErrorText();
// A request that left a device with a network but reached no answer (refused, dropped, timed
// out): the server could not be reached.
std::string ServerUnreachableText();
// The words for a failed transfer with this transport error: "offline" is the device's own lack
// of network, anything else the server's.
std::string ConnectionFailureText(const std::string& transportError);

}  // namespace kq
