// The overlay's decisions: offline switch, canvas scaling, error message.
#include "services/OverlayLogic.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/json/Record.h"
#include "engine/net/Reachability.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Utf8.h"
#include "services/GlobalScript.h"
#include "services/SoundPause.h"
#include "services/records/AppTranslation.h"

namespace kq {

// Makes the overlay's decisions from plain values and shared state, without touching a widget. The
// connectivity check compares reachability with the shared offline flag and acts on a change; its
// caller must pass the same time scale variable each time, since the saved scale comes back from
// it. The message functions filter a server's answer down to a readable sentence, falling back to
// the app's own words, which follow the loaded texts or the language's direction.
ConnectivityChange InternetAvailabilityCheck(float& currentTimescale) {
    ConnectivityChange change = ConnectivityChange::None;
    const bool reachable = Reachability::IsReachable();
    // The flag keeps later offline frames out of this branch; otherwise the second one would save
    // the scale 0 and coming back would leave the game frozen.
    if (!reachable && !GlobalScript::interNetConnBool) {
        GlobalScript::interNetConnBool = true;
        currentTimescale = Time::timeScale;
        Time::timeScale = 0.0f;
        change = ConnectivityChange::WentOffline;
    } else if (reachable && GlobalScript::interNetConnBool) {
        GlobalScript::interNetConnBool = false;
        Time::timeScale = currentTimescale;
        change = ConnectivityChange::CameBack;
    }
    if (PlayerPrefs::GetInt("app_sound", 0) == 0) SoundPause::Set(true);
    return change;
}

bool CanvasShouldShrink(int screenWidth, int screenHeight) {
    // Avoids a division by zero before the layout has a width.
    if (screenWidth <= 0) return true;
    const float ratio = float(screenHeight) / float(screenWidth);
    return double(ratio) >= 1.74;
}

// The tests run from tall to wide, so the first match wins: 1920 by 1080 gives about 1.78, which
// misses 1.87 and becomes "16:9". The ratio 1.6 is matched with a tolerance because it has no
// exact float form.
std::string AspectRatioClass(float ratio) {
    if (ratio >= 1.87f) return "19.5:9";
    if (ratio >= 1.74f) return "16:9";
    if (ratio > 1.6f && std::fabs(ratio - 1.6f) > FLT_EPSILON) return "5:3";
    if (std::fabs(ratio - 1.6f) <= FLT_EPSILON) return "16:10";
    if (ratio >= 1.5f) return "3:2";
    return "4:3 or other";
}

namespace {

// A server's body rather than a screen's sentence: nothing, markup, or JSON cut short.
bool LooksLikeAnAnswer(const std::string& msg) {
    // Blank text gives npos, which must be tested before msg[first] is read.
    size_t first = msg.find_first_not_of(" \t\r\n");
    return first == std::string::npos || msg[first] == '<' || msg[first] == '{' ||
           msg[first] == '[';
}

}  // namespace

std::string ServerSentence(const std::string& text, const std::string& fallback) {
    if (LooksLikeAnAnswer(text)) return fallback;
    return text::Shorten(text, kMaxErrorMessageBytes);
}

std::string ErrorBoxMessage(const std::string& msg) {
    json::Dictionary body;
    if (json::IsJsonObject(msg) && json::ReadDictionary(msg, body)) {
        for (const char* key : {"message", "statusMessage"}) {
            auto field = body.find(key);
            if (field == body.end() || !field->second.IsText()) continue;
            // The empty fallback marks an unreadable field, so a "message" holding markup still
            // lets "statusMessage" be tried.
            if (std::string shown = ServerSentence(field->second.AsText(), ""); !shown.empty())
                return shown;
        }
        return ServerErrorText();
    }
    if (LooksLikeAnAnswer(msg)) {
        // Its size only: the answer of a sign-in, cut short, can hold a token.
        Debug::LogWarning("error box: an answer that cannot be shown (" +
                          std::to_string(msg.size()) + " bytes)");
        return ServerErrorText();
    }
    return text::Shorten(msg, kMaxErrorMessageBytes);
}

// With maxRun 3, "abcdefg" becomes "abc def g": at 'd' the run has reached 3, so a space goes in
// and counting restarts. Existing spaces, tabs and newlines reset the count too.
std::string BreakLongRuns(const std::string& text, size_t maxRun) {
    std::string out;
    // Room for the text plus one space per full run; the max keeps a maxRun of 0 from dividing by
    // zero.
    out.reserve(text.size() + text.size() / std::max<size_t>(maxRun, 1));
    size_t run = 0;
    for (size_t pos = 0; pos < text.size();) {
        const size_t start = pos;
        // Decoding moves pos past the whole character, which is what advances the loop. The bytes
        // are then copied from start, so a multi-byte character is never split.
        const char32_t c = text::DecodeUtf8At(text, pos);
        if (c == U' ' || c == U'\n' || c == U'\t') {
            run = 0;
        } else if (run == maxRun) {
            out += ' ';
            run = 0;
        }
        if (c != U' ' && c != U'\n' && c != U'\t') ++run;
        out.append(text, start, pos - start);
    }
    return out;
}

std::string AnswerForLog(const std::string& body) {
    if (body.size() <= kMaxLoggedAnswerBytes) return body;
    // The size added is that of the full body, so the log shows how much was cut.
    return text::Shorten(body, kMaxLoggedAnswerBytes) + " (" + std::to_string(body.size()) +
           " bytes)";
}

std::string NoConnectionText() {
    if (const auto& texts = GlobalScript::app_Translation) {
        const ExitPanels& exit = texts->RegisterationPanels.ExitPanels;
        // The second text is used only after a non-empty first one: "A" and "B" give "A. B". An
        // empty first text falls through to the built-in sentences.
        if (!exit.noInternetText.empty())
            return exit.noInternetText2.empty() ? exit.noInternetText
                                                : exit.noInternetText + ". " + exit.noInternetText2;
    }
    if (GlobalScript::RightToLeft()) return "تعذر الاتصال بالخادم. تحقق من اتصالك وحاول مرة أخرى.";
    return "No connection to the server. Please check your connection and try again.";
}

std::string ServerUnreachableText() {
    if (GlobalScript::RightToLeft())
        return "تعذر الوصول إلى الخادم. تحقق من اتصالك وحاول مرة أخرى لاحقًا.";
    return "The server could not be reached. Please check your connection and try again later.";
}

std::string ConnectionFailureText(const std::string& transportError) {
    // The match is exact, so any other transport error, an empty one included, gets the
    // unreachable text.
    return transportError == "offline" ? NoConnectionText() : ServerUnreachableText();
}

std::string ServerErrorText() {
    if (GlobalScript::RightToLeft()) return "حدث خطأ في الخادم. يرجى المحاولة لاحقًا.";
    return "Something went wrong on the server. Please try again later.";
}

}  // namespace kq
