// Device information and the local time zone.
#include "tests/engine/kits/KitFixture.h"

namespace kq::kits {
namespace {

// Checks what the device kit reports about the machine and how the local time zone name is found.
// The device tests read Info() from kit sets built over a temporary folder, so dropping a set and
// asking again shows what was kept on disk. Settings files are written before the first Kits()
// call, because that call builds the set. The time zone tests hand LocalTimeZoneName a set of
// sources inside the temporary folder, except the last, which goes through the real TZ variable.
class DeviceTest : public KitTest {};

TEST_F(DeviceTest, UniqueIdIsMadeOnceAndKeptInTheDataFolder) {
    const std::string first = Kits().device->Info().uniqueId;
    EXPECT_EQ(first.size(), 32u);
    // The next Kits() call builds a new set over the same folder, so an equal id cannot come from
    // the old object's memory.
    set.reset();
    EXPECT_EQ(Kits().device->Info().uniqueId, first);
    EXPECT_TRUE(std::filesystem::exists(dir / "kits" / "device-id"));

    // Another data folder is another install.
    KitSet other(dir / "other");
    // The fixture silences the log of its own set; one made by hand needs it done here.
    other.context->Log().SetSink(nullptr);
    EXPECT_NE(other.device->Info().uniqueId, first);
}

TEST_F(DeviceTest, DamagedIdFileIsReplaced) {
    // No kit set exists yet to make this folder, and ofstream does not create folders.
    std::filesystem::create_directories(dir / "kits");
    std::ofstream(dir / "kits" / "device-id") << "not an id; rm -rf /";
    const std::string id = Kits().device->Info().uniqueId;
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_FALSE(Context().Log().Find("device", "warning").empty());
}

TEST_F(DeviceTest, SettingsPinEveryValue) {
    WriteConfigFile(R"({"device": {"model": "Pixel Local", "name": "Test phone", "kind": "Handheld",
                                   "os": "Android OS 13", "screen": "720x1280"}})");
    const DeviceInformation info = Kits().device->Info();
    EXPECT_EQ(info.model, "Pixel Local");
    EXPECT_EQ(info.name, "Test phone");
    EXPECT_EQ(info.kind, "Handheld");
    EXPECT_EQ(info.operatingSystem, "Android OS 13");
    EXPECT_EQ(info.Dimensions(), "720 x 1280");
    Kits().device->SetScreenSize(1080, 2340);
    // Info() is asked again because `info` is a copy taken before the size changed.
    EXPECT_EQ(Kits().device->Info().Dimensions(), "1080 x 2340");
    Kits().device->SetScreenSize(0, -1);  // nonsense is ignored
    EXPECT_EQ(Kits().device->Info().Dimensions(), "1080 x 2340");
}

TEST_F(DeviceTest, MachineValuesAreFilledWithoutSettings) {
    const DeviceInformation info = Kits().device->Info();
    EXPECT_FALSE(info.model.empty());
    EXPECT_FALSE(info.name.empty());
    EXPECT_EQ(info.kind, "Desktop");
    EXPECT_NE(info.operatingSystem.find("Linux"), std::string::npos);
    EXPECT_EQ(info.Dimensions(), "1080 x 1920");
}

class TimeZoneTest : public KitTest {
  protected:
    // Neither the timezone file nor the localtime link is created here, so a test starts with just
    // the zone folder and adds the sources it needs.
    TimeZoneSources Sources() {
        TimeZoneSources s;
        s.timezoneFile = dir / "timezone";
        s.localtimeLink = dir / "localtime";
        s.zoneinfoDir = dir / "zoneinfo";
        for (const char* zone :
             {"Asia/Dubai", "Europe/Berlin", "America/Argentina/Salta", "Etc/GMT+4", "UTC"}) {
            // "America/Argentina/Salta" needs two folders below zoneinfo before its file can be
            // opened.
            std::filesystem::create_directories((s.zoneinfoDir / zone).parent_path());
            std::ofstream(s.zoneinfoDir / zone) << "TZif";
        }
        return s;
    }
};

TEST_F(TimeZoneTest, TzVariableInItsForms) {
    struct Case {
        std::string tz;
        std::string zone;
    } cases[] = {
        {"Asia/Dubai", "Asia/Dubai"},
        {":Europe/Berlin", "Europe/Berlin"},
        {"/usr/share/zoneinfo/America/Argentina/Salta", "America/Argentina/Salta"},
        {"Etc/GMT+4", "Etc/GMT+4"},
        // Not a zone name: the next source (here none) decides.
        {"CET-1CEST,M3.5.0,M10.5.0/3", "UTC"},
        {"../../etc/passwd", "UTC"},
        {"Mars/Olympus", "UTC"},
        {"", "UTC"},
    };
    for (const Case& c : cases) {
        TimeZoneSources s = Sources();
        s.tzVariable = c.tz;
        EXPECT_EQ(LocalTimeZoneName(s), c.zone) << c.tz;
    }
}

TEST_F(TimeZoneTest, FallsBackToTimezoneFileThenLocaltimeLinkThenUtc) {
    TimeZoneSources s = Sources();
    s.tzVariable = "Not/AZone";
    // The name has to come from the link's target, since the zone files all hold the same four
    // letters.
    std::filesystem::create_symlink(s.zoneinfoDir / "Europe/Berlin", s.localtimeLink);
    EXPECT_EQ(LocalTimeZoneName(s), "Europe/Berlin");
    // The file outranks the link, which still exists, and its closing newline must not become part
    // of the name.
    std::ofstream(s.timezoneFile) << "Asia/Dubai\n";
    EXPECT_EQ(LocalTimeZoneName(s), "Asia/Dubai");
    std::ofstream(s.timezoneFile) << "garbage here\n";
    EXPECT_EQ(LocalTimeZoneName(s), "Europe/Berlin");
    std::filesystem::remove(s.localtimeLink);
    EXPECT_EQ(LocalTimeZoneName(s), "UTC");
}

TEST_F(TimeZoneTest, ReadsTzFromTheEnvironment) {
    const char* old = std::getenv("TZ");
    // Copied into a string because setenv may invalidate the pointer getenv returned.
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("TZ", ":UTC", 1);
    EXPECT_EQ(LocalTimeZoneName(), "UTC");
    if (std::filesystem::exists("/usr/share/zoneinfo/Asia/Dubai")) {
        setenv("TZ", "Asia/Dubai", 1);
        EXPECT_EQ(LocalTimeZoneName(), "Asia/Dubai");
    }
    // An unset TZ is put back as unset, which is not the same as an empty one.
    if (saved) {
        setenv("TZ", saved->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
}

}  // namespace
}  // namespace kq::kits
