// Device information for the device registration, and the local time zone by its IANA name.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kq::kits {

class KitContext;

struct DeviceInformation {
    std::string model;
    std::string name;             // the user-visible name (host name here)
    std::string kind;             // "Handheld", "Desktop", "Console" or "Unknown"
    std::string uniqueId;         // made once per data folder, then kept
    std::string operatingSystem;  // name and version
    int screenWidth = 0;
    int screenHeight = 0;
    // "1080 x 1920": width, " x ", height.
    std::string Dimensions() const;
};

class DeviceInfoKit {
  public:
    virtual ~DeviceInfoKit() = default;
    virtual DeviceInformation Info() const = 0;
    // The renderer reports the real window or screen size here.
    virtual void SetScreenSize(int width, int height) = 0;
};

// Values (kit "device"): model, name, kind, os, screen ("WxH") override what the machine
// says; the screen is 1080 x 1920 until SetScreenSize. The id lives in <data
// folder>/kits/device-id.
std::unique_ptr<DeviceInfoKit> MakeLocalDeviceInfoKit(std::shared_ptr<KitContext> context);

// Where the local time zone is read from, in this order; tests point them elsewhere.
struct TimeZoneSources {
    std::optional<std::string> tzVariable;  // the TZ environment variable, if set
    std::filesystem::path timezoneFile = "/etc/timezone";
    std::filesystem::path localtimeLink = "/etc/localtime";
    std::filesystem::path zoneinfoDir = "/usr/share/zoneinfo";
};

// The IANA name of the local time zone ("Asia/Dubai"): TZ (a name, ":name", or a path into
// the zone database), then /etc/timezone, then the /etc/localtime link; "UTC" when none names
// a known zone. The result is always a plain zone name, safe to send to a server.
std::string LocalTimeZoneName();
std::string LocalTimeZoneName(const TimeZoneSources& sources);

}  // namespace kq::kits
