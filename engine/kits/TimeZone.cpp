// Finding the local time zone's IANA name the way the C library does, checked before use.
#include <cstdlib>
#include <system_error>

#include "engine/files/PersistentData.h"
#include "engine/kits/DeviceInfo.h"

namespace kq::kits {
namespace {

// A zone name as the database spells them: "UTC", "Asia/Dubai", "America/Argentina/Salta",
// "Etc/GMT+4". Anything else (POSIX rules like "CET-1CEST,M3.5.0", paths with "..") is refused.
bool IsZoneName(std::string_view name) {
    if (name.empty() || name.size() > 64 || name.front() == '/' || name.back() == '/') return false;
    std::size_t segmentStart = 0;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        if (i == name.size() || name[i] == '/') {
            const std::string_view segment = name.substr(segmentStart, i - segmentStart);
            if (segment.empty() || segment.front() == '.' || segment.front() == '-') return false;
            segmentStart = i + 1;
            continue;
        }
        const char c = name[i];
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '+';
        if (!ok) return false;
    }
    return (name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z');
}

// A path into the zone database names its zone: ".../zoneinfo/Europe/Berlin" -> "Europe/Berlin".
std::string ZoneFromPath(const std::string& path) {
    const std::string marker = "zoneinfo/";
    const std::size_t at = path.rfind(marker);
    if (at == std::string::npos) return {};
    std::string zone = path.substr(at + marker.size());
    for (const char* variant : {"posix/", "right/"}) {
        if (zone.starts_with(variant)) zone = zone.substr(std::string_view(variant).size());
    }
    return zone;
}

// Known when the zone database has the zone, or when there is no database to ask.
bool Known(const TimeZoneSources& s, const std::string& zone) {
    if (!IsZoneName(zone)) return false;
    std::error_code ec;
    if (!std::filesystem::is_directory(s.zoneinfoDir, ec)) return true;
    return std::filesystem::is_regular_file(s.zoneinfoDir / zone, ec);
}

}  // namespace

std::string LocalTimeZoneName(const TimeZoneSources& s) {
    if (s.tzVariable && !s.tzVariable->empty()) {
        std::string tz = *s.tzVariable;
        if (tz.front() == ':') tz.erase(0, 1);
        const std::string zone = tz.starts_with("/") ? ZoneFromPath(tz) : tz;
        if (Known(s, zone)) return zone;
    }
    if (const std::optional<std::string> text = files::ReadFile(s.timezoneFile.string())) {
        std::string zone = text->substr(0, text->find('\n'));
        while (!zone.empty() && (zone.back() == ' ' || zone.back() == '\r' || zone.back() == '\t'))
            zone.pop_back();
        if (Known(s, zone)) return zone;
    }
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::read_symlink(s.localtimeLink, ec);
    if (!ec) {
        const std::string zone = ZoneFromPath(target.string());
        if (Known(s, zone)) return zone;
    }
    return "UTC";
}

std::string LocalTimeZoneName() {
    TimeZoneSources sources;
    if (const char* tz = std::getenv("TZ")) sources.tzVariable = tz;
    return LocalTimeZoneName(sources);
}

}  // namespace kq::kits
