// The picture pipeline: the committed pictures are what the generators make, every picture under
// assets/ draws, and pictures meant to be told apart look apart.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "BuildPaths.h"
#include "engine/render/Texture2D.h"
#include "tools/pictures/PictureSet.h"

namespace fs = std::filesystem;

namespace kq::pictures {
namespace {

// These tests hold the generated pictures to three rules: the committed files equal what the
// generators make now, each picture under the two content roots loads and shows something, and the
// pictures of one distinct group differ visibly when drawn small. GenerateAll supplies the sets
// for the first and third test, while the second walks the folders on disk and so also covers
// pictures no generator makes. The helpers list, read and compare files and pixels; a file that
// cannot be opened reads as an empty text, so it shows up as a mismatch. The last test checks the
// number, colour and group rules of the writer itself.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The error code keeps a missing folder from throwing: it gives an empty set, and the comparison
// of names then reports the difference.
std::set<std::string> FilesIn(const fs::path& dir) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.is_regular_file()) names.insert(entry.path().filename().string());
    return names;
}

// The comparison is case-sensitive, so a file ending in .PNG is not taken for a picture.
bool IsPicture(const fs::path& file) {
    std::string ext = file.extension().string();
    return ext == ".svg" || ext == ".png" || ext == ".jpg" || ext == ".jpeg";
}

// The committed folder of a set: under assets/, or under the service's seed content.
fs::path CommittedRoot(const PictureSet& set) {
    return set.root() == PictureRoot::ServiceContent
               ? fs::path(KQ_SOURCE_DIR) / "testservice" / "content"
               : fs::path(KQ_ASSETS_DIR);
}

// Share of pixels whose premultiplied colours lie apart by more than a fifth of the RGBA cube's
// edge: what an eye tells apart at a glance.
double Difference(const Texture2D& a, const Texture2D& b) {
    // Both textures must have the same size, since the loops run over a's width and height and
    // read b at the same places.
    int differing = 0, total = a.width() * a.height();
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            // Multiplying by alpha makes fully transparent pixels equal whatever colour they hold.
            // For opaque greys, 0.5 against 0.6 gives a distance of about 0.17 and does not count;
            // 0.5 against 0.62 gives about 0.21 and does.
            float dr = p.r * p.a - q.r * q.a, dg = p.g * p.a - q.g * q.a,
                  db = p.b * p.a - q.b * q.a, da = p.a - q.a;
            differing += std::sqrt(dr * dr + dg * dg + db * db + da * da) > 0.2f ? 1 : 0;
        }
    return double(differing) / total;
}

TEST(PicturesTest, CommittedPicturesAreExactlyWhatTheGeneratorsMake) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path out = fs::temp_directory_path() / ("kq_pictures_" + std::to_string(::getpid()));
    // Leftovers under a reused process id would upset both the count of files written and the list
    // of files made.
    fs::remove_all(out);
    std::vector<PictureSet> sets = GenerateAll();
    // Without this an empty list would skip the loop and pass.
    ASSERT_FALSE(sets.empty());
    for (const PictureSet& set : sets) {
        SCOPED_TRACE(set.folder());
        EXPECT_FALSE(set.pictures().empty()) << "a generator that makes nothing";
        const fs::path into =
            out / (set.root() == PictureRoot::ServiceContent ? "service" : "assets");
        EXPECT_EQ(WriteSet(set, into), int(set.pictures().size()));
        fs::path committed = CommittedRoot(set) / set.folder();
        std::set<std::string> made = FilesIn(into / set.folder());
        // Fewer files than pictures means that two pictures of the set were written to one name.
        EXPECT_EQ(made.size(), set.pictures().size());
        EXPECT_EQ(FilesIn(committed), made)
            << committed << " holds other files than its generator makes: run "
            << "scripts/pictures and commit what changed";
        for (const std::string& name : made)
            EXPECT_EQ(ReadFile(committed / name), ReadFile(into / set.folder() / name))
                << (committed / name) << " is not what its generator "
                << "makes now: run scripts/pictures and commit what changed";
        // Writing again changes nothing.
        EXPECT_EQ(WriteSet(set, into), 0);
    }
    fs::remove_all(out);
}

TEST(PicturesTest, EveryPictureUnderAssetsDrawsAndUsesOnlyWhatTheLoaderDraws) {
    // The SVG loader draws shapes, paths, fills, strokes and gradients; these it leaves out
    // silently, so a picture relying on them would look wrong in the app.
    const std::vector<std::string> unsupported = {"<text",   "<use",     "<clipPath", "<mask",
                                                  "<filter", "<pattern", "<image",    "<style",
                                                  "<symbol", "<marker",  "<tspan"};
    int count = 0;
    std::vector<fs::path> pictures;
    for (const fs::path& root :
         {fs::path(KQ_ASSETS_DIR), fs::path(KQ_SOURCE_DIR) / "testservice" / "content"})
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file() && IsPicture(entry.path()))
                pictures.push_back(entry.path());
    for (const fs::path& path : pictures) {
        const fs::directory_entry entry(path);
        ++count;
        std::string name = fs::relative(entry.path(), KQ_SOURCE_DIR).string();
        SCOPED_TRACE(name);
        if (entry.path().extension() == ".svg") {
            std::string text = ReadFile(entry.path());
            // Each entry is the start of a tag, without its end, so it is found with or without
            // attributes; "<text" also finds "<textPath".
            for (const std::string& tag : unsupported)
                EXPECT_EQ(text.find(tag), std::string::npos)
                    << tag << " is not drawn by the loader";
        }
        for (int size : {0, 48}) {
            auto t = Texture2D::LoadFile(entry.path().string(), size, size);
            ASSERT_TRUE(t) << "does not load";
            if (size) {
                // Only an SVG has to come out at the requested width; for the other formats the
                // value is compared with itself.
                EXPECT_EQ(t->width(), entry.path().extension() == ".svg" ? size : t->width());
            }
            int visible = 0;
            std::set<uint32_t> colours;
            for (int y = 0; y < t->height(); ++y)
                for (int x = 0; x < t->width(); ++x) {
                    Color c = t->GetPixel(x, y);
                    visible += c.a > 0.1f ? 1 : 0;
                    // Each channel is cut to 16 levels and packed into 12 bits, so tiny shade
                    // differences mostly fall together: (1, 0.5, 0) becomes 15, 7, 0, or 0xF70.
                    // Transparent pixels are entered too, with the colour they hold.
                    colours.insert(uint32_t(c.r * 15) << 8 | uint32_t(c.g * 15) << 4 |
                                   uint32_t(c.b * 15));
                }
            // The division is a whole-number one: at 48 by 48 it gives 2304 / 100 = 23, so at
            // least 24 pixels must be visible.
            EXPECT_GT(visible, t->width() * t->height() / 100) << "draws (almost) nothing";
            EXPECT_GE(colours.size(), 2u) << "a plain block of one colour";
        }
    }
    EXPECT_GT(count, 0);
}

TEST(PicturesTest, PicturesMeantToBeToldApartLookApart) {
    for (const PictureSet& set : GenerateAll()) {
        for (const auto& group : set.distinct()) {
            std::vector<std::shared_ptr<Texture2D>> drawn;
            for (const std::string& name : group) {
                auto it = std::find_if(set.pictures().begin(), set.pictures().end(),
                                       [&](const Picture& p) { return p.file == name + ".svg"; });
                // This has to stop the test, because the iterator is dereferenced next.
                ASSERT_NE(it, set.pictures().end()) << set.folder() << " has no " << name;
                // Small, as on a phone at a glance.
                drawn.push_back(Texture2D::FromSvg(it->content, 48, 48));
                ASSERT_TRUE(drawn.back());
            }
            // Each pair is compared once. The indexes of drawn and group match because each name
            // pushed exactly one texture. At 48 by 48 a pair needs 116 of 2304 pixels to differ.
            for (size_t i = 0; i < group.size(); ++i)
                for (size_t j = i + 1; j < group.size(); ++j)
                    EXPECT_GE(Difference(*drawn[i], *drawn[j]), 0.05)
                        << set.folder() << ": " << group[i] << " and " << group[j] << " look alike";
        }
    }
}

TEST(PicturesTest, WriterFormatsNumbersAndNestsGroups) {
    const std::pair<double, const char*> numbers[] = {
        {12, "12"}, {3.5, "3.5"}, {-0.25, "-0.25"}, {1.0 / 3, "0.33"}, {-0.001, "0"}, {2.999, "3"}};
    for (auto [value, text] : numbers) EXPECT_EQ(Num(value), text) << value;
    // A negative amount goes towards black (0x80 halved is 0x40), a positive one towards white.
    EXPECT_EQ(Shade("#808080", -0.5), "#404040");
    EXPECT_EQ(Shade("#000000", 1), "#ffffff");
    // Half of 255 is 127.5, which is rounded up to 0x80.
    EXPECT_EQ(Mix("#000000", "#ff0000", 0.5), "#800000");
    Svg svg(10, 10);
    svg.BeginGroup("rotate(45 5 5)").Circle(5, 5, 4, Paint::Fill("#ff0000"));
    // An open group would leave the document unbalanced, so the text is refused until EndGroup,
    // and an EndGroup with nothing open is refused as well.
    EXPECT_THROW(svg.Text(), std::logic_error);
    svg.EndGroup();
    EXPECT_THROW(svg.EndGroup(), std::logic_error);
    std::string text = svg.Text();
    EXPECT_NE(text.find("<g transform=\"rotate(45 5 5)\">"), std::string::npos);
    EXPECT_NE(text.find("<circle cx=\"5\" cy=\"5\" r=\"4\" fill=\"#ff0000\"/>"), std::string::npos);
    auto t = Texture2D::FromSvg(text, 40, 40);
    ASSERT_TRUE(t);
    // The drawing is scaled by four, so the circle's centre (5, 5) lands on pixel (20, 20); the
    // rotation is about that same point and does not move it.
    EXPECT_EQ(t->GetPixel(20, 20), Color::red());
    PictureSet set("x");
    set.Add("a", svg);
    // A set refuses a name it already has, and a name that would lead out of its folder.
    EXPECT_THROW(set.Add("a", svg), std::invalid_argument);
    EXPECT_THROW(set.Add("../a", svg), std::invalid_argument);
}

}  // namespace
}  // namespace kq::pictures
