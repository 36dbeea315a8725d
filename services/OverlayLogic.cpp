// The overlay's decisions: offline switch, canvas scaling, error message.
#include "services/OverlayLogic.h"

#include <cfloat>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/json/Record.h"
#include "engine/net/Reachability.h"
#include "engine/store/PlayerPrefs.h"
#include "services/GlobalScript.h"
#include "services/SoundPause.h"
#include "services/records/AccountRecords.h"

namespace kq {

ConnectivityChange InternetAvailabilityCheck(float& currentTimescale) {
    ConnectivityChange change = ConnectivityChange::None;
    const bool reachable = Reachability::IsReachable();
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
    if (screenWidth <= 0) return true;
    const float ratio = float(screenHeight) / float(screenWidth);
    return double(ratio) >= 1.74;
}

std::string AspectRatioClass(float ratio) {
    if (ratio >= 1.87f) return "19.5:9";
    if (ratio >= 1.74f) return "16:9";
    if (ratio > 1.6f && std::fabs(ratio - 1.6f) > FLT_EPSILON) return "5:3";
    if (std::fabs(ratio - 1.6f) <= FLT_EPSILON) return "16:10";
    if (ratio >= 1.5f) return "3:2";
    return "4:3 or other";
}

std::string ErrorBoxMessage(const std::string& msg) {
    if (!json::IsJsonObject(msg)) return msg;
    ErrorData error;
    if (!json::FromJson(msg, error)) return "";
    return error.message;
}

}  // namespace kq
