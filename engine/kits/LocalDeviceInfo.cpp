// Device information read from the machine, with settings to pin each value for tests.
#include <sys/utsname.h>
#include <unistd.h>

#include "engine/files/PersistentData.h"
#include "engine/kits/DeviceInfo.h"
#include "engine/kits/LocalKit.h"

namespace kq::kits {
namespace {

// Builds a description of the machine once, in the kit's constructor, and hands out copies of it.
// Each text is found on the machine first and then passed to the settings as the fallback value.
// The screen size starts from a fixed default that a setting or SetScreenSize can replace. The
// small readers return an empty string when a file or key is absent, which the constructor turns
// into a plain default.
std::string Trim(std::string s) {
    const auto blank = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    while (!s.empty() && blank(s.back())) s.pop_back();
    std::size_t start = 0;
    while (start < s.size() && blank(s[start])) ++start;
    return s.substr(start);
}

// With no newline, find gives npos and substr keeps the whole text, so a file without a final line
// break works too.
std::string ReadLine(const std::string& path) {
    const std::optional<std::string> text = files::ReadFile(path);
    if (!text) return {};
    return Trim(text->substr(0, text->find('\n')));
}

std::string OsRelease() {
    const std::optional<std::string> text = files::ReadFile("/etc/os-release");
    if (!text) return {};
    const std::string key = "PRETTY_NAME=";
    std::size_t at = text->find(key);
    if (at == std::string::npos) return {};
    // The length is the newline position less the key's start and size. For PRETTY_NAME="Debian"
    // at offset 0 the newline is at 20, so 20 - 0 - 12 = 8 characters, quotes included. Without a
    // newline the length is huge and substr stops at the end of the text.
    std::string value = text->substr(at + key.size(), text->find('\n', at) - at - key.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return value;
}

bool IsDeviceId(std::string_view id) {
    if (id.size() < 16 || id.size() > 64) return false;
    for (char c : id) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

// Writes width and height only after both numbers parse and are positive, so a failure leaves the
// caller's defaults whole. "720x1280" gives 720 and 1280; "720" has no separator and fails.
bool ParseSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    try {
        const int w = std::stoi(text.substr(0, x));
        const int h = std::stoi(text.substr(x + 1));
        if (w <= 0 || h <= 0) return false;
        width = w;
        height = h;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

class LocalDeviceInfoKit : public DeviceInfoKit, LocalKit {
  public:
    explicit LocalDeviceInfoKit(std::shared_ptr<KitContext> context)
        : LocalKit(std::move(context), "device") {
        KitContext& c = Context();
        std::string model = ReadLine("/sys/devices/virtual/dmi/id/product_name");
        info_.model = c.Text("device", "model", model.empty() ? "PC" : model);
        // The zero fill and the size less one keep a final null even if gethostname cuts a long
        // name without ending it.
        char host[256] = {};
        const bool haveHost = gethostname(host, sizeof host - 1) == 0 && host[0];
        info_.name = c.Text("device", "name", haveHost ? host : "localhost");
        info_.kind = c.Text("device", "kind", "Desktop");
        utsname u{};
        std::string os = OsRelease();
        // With release name "Debian" and kernel 6.1 this gives "Debian (Linux 6.1)"; with no
        // release name, the system name stands in its place.
        if (uname(&u) == 0)
            os = (os.empty() ? std::string(u.sysname) : os) + " (" + u.sysname + " " + u.release +
                 ")";
        info_.operatingSystem = c.Text("device", "os", os.empty() ? "Linux" : os);
        info_.screenWidth = 1080;
        info_.screenHeight = 1920;
        if (auto screen = c.Config().Value("device", "screen");
            screen && !ParseSize(*screen, info_.screenWidth, info_.screenHeight)) {
            Warn("screen setting \"" + *screen + "\" is not WxH; using 1080x1920");
        }
        info_.uniqueId =
            LoadOrCreateId(c, Name(), "device-id", IsDeviceId, [] { return RandomHex(32); });
    }

    DeviceInformation Info() const override {
        Record("Info", info_.model + ", " + info_.kind + ", " + info_.operatingSystem + ", " +
                           info_.Dimensions());
        return info_;
    }

    void SetScreenSize(int width, int height) override {
        // A size that is not positive is ignored and the previous one stays.
        if (width <= 0 || height <= 0) return;
        info_.screenWidth = width;
        info_.screenHeight = height;
    }

  private:
    DeviceInformation info_;
};

}  // namespace

std::string DeviceInformation::Dimensions() const {
    return std::to_string(screenWidth) + " x " + std::to_string(screenHeight);
}

std::unique_ptr<DeviceInfoKit> MakeLocalDeviceInfoKit(std::shared_ptr<KitContext> context) {
    return std::make_unique<LocalDeviceInfoKit>(std::move(context));
}

}  // namespace kq::kits
