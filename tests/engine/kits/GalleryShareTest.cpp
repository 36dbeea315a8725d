// The gallery picker and the share sheet.
#include <SDL_image.h>

#include "tests/engine/kits/KitFixture.h"

namespace kq::kits {
namespace {

// Checks the gallery picker, the picture it can offer and the share sheet. Pick() and Share()
// start an operation, make sure nothing has arrived yet, poll once and return the answer. The
// picture test needs no kit set: it makes an image, encodes it as PNG and decodes it again to
// compare the pixels. The share kit also records its requests, which the tests read back.
class GalleryTest : public KitTest {
  protected:
    // The outer optional says whether the callback ran and the inner one whether it got a path. A
    // cancelled pick is therefore a filled outer optional around an empty inner one.
    std::optional<std::optional<std::string>> Pick() {
        std::optional<std::optional<std::string>> got;
        Kits().gallery->PickImage("Select an image", "image/*",
                                  [&](std::optional<std::string> p) { got = p; });
        EXPECT_FALSE(got);
        Poll();
        return got;
    }
};

TEST_F(GalleryTest, PickGivesAPictureFileThatDecodes) {
    const auto picked = Pick();
    ASSERT_TRUE(picked && *picked);
    SDL_Surface* surface = IMG_Load(picked->value().c_str());
    ASSERT_NE(surface, nullptr) << IMG_GetError();
    EXPECT_EQ(surface->w, 512);
    EXPECT_EQ(surface->h, 512);
    SDL_FreeSurface(surface);
}

TEST_F(GalleryTest, ConfiguredPathCancelAndError) {
    Configure("gallery", "path", "/somewhere/photo.jpg");
    // The configured path comes back unchanged, although no such file was made.
    EXPECT_EQ(Pick()->value(), "/somewhere/photo.jpg");
    Configure("gallery", "pick", "cancel");
    EXPECT_EQ(Pick()->has_value(), false);
    setenv("KQ_KIT_GALLERY", "error", 1);
    // The "cancel" set above outranks the environment, so it must be cleared before the variable
    // can take effect.
    Context().Config().ClearAll();
    EXPECT_EQ(Pick()->has_value(), false);
}

TEST(StandInPicture, EncodesAsAPngThatDecodesToItsFace) {
    const RgbaImage picture = MakeStandInPicture(300, 200, 0x102030);
    std::string error;
    const std::vector<std::uint8_t> png = EncodePng(picture, &error);
    ASSERT_FALSE(png.empty()) << error;
    RgbaImage decoded;
    ASSERT_TRUE(DecodeImage(std::string_view(reinterpret_cast<const char*>(png.data()), png.size()),
                            decoded, error))
        << error;
    ASSERT_EQ(decoded.width, 300);
    ASSERT_EQ(decoded.height, 200);
    // The colour 0x102030 splits into red 0x10, green 0x20 and blue 0x30.
    EXPECT_EQ(decoded.at(0, 0)[0], 0x10);  // the corner has the background colour
    EXPECT_EQ(decoded.at(0, 0)[1], 0x20);
    EXPECT_EQ(decoded.at(0, 0)[2], 0x30);
    // (150, 100) is the middle of the 300 x 200 picture.
    EXPECT_EQ(decoded.at(150, 100)[0], 0xF5);  // the face
    // PNG is lossless, so the pixels must match exactly.
    EXPECT_EQ(decoded.pixels, picture.pixels);
}

ShareRequest Request(std::string subject, std::string text, std::string targetPackage = {}) {
    ShareRequest r;
    r.subject = std::move(subject);
    r.text = std::move(text);
    r.targetPackage = std::move(targetPackage);
    return r;
}

class ShareTest : public KitTest {
  protected:
    std::pair<ShareResult, std::string> Share(ShareRequest request) {
        std::optional<std::pair<ShareResult, std::string>> got;
        Kits().share->Share(std::move(request),
                            [&](ShareResult r, const std::string& t) { got.emplace(r, t); });
        EXPECT_FALSE(got);
        Poll();
        // Unknown is also a real outcome, so the text "no answer" marks a callback that did not
        // run.
        return got.value_or(std::pair{ShareResult::Unknown, std::string("no answer")});
    }
};

TEST_F(ShareTest, RecordsSubjectAndTextAndAnswersWithTheTarget) {
    const auto sheet = Share(Request("Kivoquest", "https://example.com/store"));
    EXPECT_EQ(sheet.first, ShareResult::Shared);
    EXPECT_EQ(sheet.second, "local.share-sheet");
    const auto direct = Share(Request("Kivoquest", "", "com.whatsapp"));
    EXPECT_EQ(direct.second, "com.whatsapp");

    const auto& requests = Kits().share->Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].subject, "Kivoquest");
    EXPECT_EQ(requests[0].text, "https://example.com/store");
    EXPECT_EQ(requests[1].targetPackage, "com.whatsapp");
    EXPECT_NE(Context().Log().Find("share", "Share")[0].detail.find("https://example.com/store"),
              std::string::npos);
}

TEST_F(ShareTest, OutcomesAndChosenTarget) {
    Configure("share", "target", "com.instagram.android");
    EXPECT_EQ(Share(Request("", "x")).second, "com.instagram.android");
    Configure("share", "share", "cancel");
    // A share that did not happen names no target, even though one is still configured.
    EXPECT_EQ(Share(Request("", "x")), (std::pair{ShareResult::NotShared, std::string()}));
    Configure("share", "share", "unknown");
    EXPECT_EQ(Share(Request("", "x")).first, ShareResult::Unknown);
}

}  // namespace
}  // namespace kq::kits
