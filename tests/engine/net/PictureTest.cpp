// Picture decode/encode and picture downloads against the loopback server.
#include "engine/net/Picture.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "LoopbackServer.h"
#include "engine/net/PictureDownload.h"

namespace kq {
namespace {

using test::LoopbackServer;
using test::PollUntil;

// Round-trips small synthetic pictures through the PNG and JPEG codecs, then fetches encoded ones
// over HTTP from the loopback server. Gradient builds the valid inputs, so an expected picture can
// be made again by calling it with the same size. The download fixture starts a request, polls the
// client until it is done and checks that the callback ran once; the tests then read status, error
// and image from the finished download. Bad data and failed downloads must give an empty image
// together with an error text.
RgbaImage Gradient(int width, int height) {
    RgbaImage image{width, height, std::vector<std::uint8_t>(size_t(width) * height * 4)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            auto* p = image.at(x, y);
            // max(1, ...) keeps a picture one pixel wide from dividing by zero. For width 7 the
            // values run 0, 42, 85 and so on up to 255.
            p[0] = std::uint8_t(x * 255 / std::max(1, width - 1));
            p[1] = std::uint8_t(y * 255 / std::max(1, height - 1));
            p[2] = 64;
            // Alpha cycles through 255, 195, 135 and 75 by column, so the lossless test also
            // covers partly transparent pixels.
            p[3] = std::uint8_t(255 - x % 4 * 60);
        }
    return image;
}

std::string AsText(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

TEST(Picture, PngRoundTripsExactly) {
    RgbaImage original = Gradient(7, 5);
    std::string error;
    auto png = EncodePng(original, &error);
    ASSERT_FALSE(png.empty()) << error;
    RgbaImage decoded;
    ASSERT_TRUE(DecodeImage(AsText(png), decoded, error)) << error;
    EXPECT_EQ(decoded.width, 7);
    EXPECT_EQ(decoded.height, 5);
    EXPECT_EQ(decoded.pixels, original.pixels);
}

TEST(Picture, JpegAtQuality75RoundTripsToTheSameSize) {
    RgbaImage original = Gradient(64, 48);
    std::string error;
    auto jpeg = EncodeJpeg(original, 75, &error);
    // Stops the test before the two bytes of the JPEG start marker are read from a vector that may
    // be empty.
    ASSERT_GT(jpeg.size(), 2u) << error;
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);
    RgbaImage decoded;
    ASSERT_TRUE(DecodeImage(AsText(jpeg), decoded, error)) << error;
    EXPECT_EQ(decoded.width, 64);
    EXPECT_EQ(decoded.height, 48);
    // Lossy, but the picture is still the same picture; JPEG has no alpha.
    for (auto [x, y] : {std::pair{2, 2}, {61, 2}, {2, 45}, {61, 45}, {32, 24}}) {
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(decoded.at(x, y)[c], original.at(x, y)[c], 24) << x << "," << y;
        // At x = 61 the original alpha is 195 (61 % 4 = 1), so 255 here shows that decoding fills
        // in opaque alpha.
        EXPECT_EQ(decoded.at(x, y)[3], 255);
    }
    EXPECT_LT(EncodeJpeg(original, 10).size(), EncodeJpeg(original, 95).size());
}

TEST(Picture, BadInputFailsWithText) {
    auto png = AsText(EncodePng(Gradient(16, 16)));
    // Twelve bytes of a PNG hold its 8-byte signature and the length of the first chunk, but no
    // chunk data.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "empty"},
        {"<html>not found</html>", "text"},
        {png.substr(0, png.size() / 2), "truncated png"},
        {png.substr(0, 12), "png signature only"},
        {std::string("\xFF\xD8\xFF\xE0garbage", 11), "broken jpeg"},
    };
    for (const auto& [bytes, label] : cases) {
        SCOPED_TRACE(label);
        RgbaImage image;
        std::string error;
        EXPECT_FALSE(DecodeImage(bytes, image, error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(image.empty());
    }
    std::string error;
    EXPECT_TRUE(EncodeJpeg(RgbaImage{}, 75, &error).empty());
    EXPECT_FALSE(error.empty());
    // A 4x4 picture needs 4 * 4 * 4 = 64 bytes; with 10 the encoder has to refuse instead of
    // reading past the buffer.
    EXPECT_TRUE(EncodePng(RgbaImage{4, 4, std::vector<std::uint8_t>(10)}, &error).empty());
}

class PictureDownloadTest : public ::testing::Test {
  protected:
    // Returns the download already finished. The count is reset first, so each download is judged
    // on its own, and Start must return while the download is still pending.
    std::shared_ptr<PictureDownload> Download(const std::string& url) {
        calls = 0;
        auto d = PictureDownload::Start(client, url, [&](PictureDownload&) { ++calls; });
        EXPECT_TRUE(d->keepWaiting());
        EXPECT_TRUE(PollUntil(client, [&] { return d->isDone(); }));
        EXPECT_EQ(calls, 1);
        return d;
    }

    // Declared before the client, so it is destroyed after it and still exists while the client
    // shuts down.
    LoopbackServer server;
    HttpClient client;
    int calls = 0;
};

TEST_F(PictureDownloadTest, PngAndJpegDecodeToTheirSize) {
    server.Serve("/files/a.png", "image/png", AsText(EncodePng(Gradient(3, 2))));
    server.Serve("/files/b.jpg", "image/jpeg", AsText(EncodeJpeg(Gradient(40, 30))));

    auto png = Download(server.Url("/files/a.png"));
    ASSERT_TRUE(png->ok()) << png->error();
    EXPECT_EQ(png->status(), 200);
    EXPECT_EQ(png->image().width, 3);
    EXPECT_EQ(png->image().height, 2);
    EXPECT_EQ(png->image().pixels, Gradient(3, 2).pixels);

    auto jpg = Download(server.Url("/files/b.jpg"));
    ASSERT_TRUE(jpg->ok()) << jpg->error();
    EXPECT_EQ(jpg->image().width, 40);
    EXPECT_EQ(jpg->image().height, 30);

    auto seen = server.Seen();
    ASSERT_EQ(seen.size(), 2u);
    // Download waits for each request to finish, so the first entry is the PNG request; a plain
    // picture fetch must not carry credentials.
    EXPECT_FALSE(seen[0].hasHeader("authorization"));
}

TEST_F(PictureDownloadTest, FailuresGiveNoPictureAndText) {
    server.Serve("/files/page.png", "text/html", "<html>oops</html>");
    struct Case {
        std::string url;
        long status;
    };
    // The failures differ in kind: an HTTP error status, a 200 whose body is no picture, and a
    // connection that gets no HTTP answer and so leaves the status at 0.
    const std::vector<Case> cases = {
        {server.Url("/files/missing.png"), 404},
        {server.Url("/error500"), 500},
        {server.Url("/files/page.png"), 200},
        {"http://127.0.0.1:1/nothing.png", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto d = Download(c.url);
        EXPECT_FALSE(d->ok());
        EXPECT_FALSE(d->error().empty());
        EXPECT_EQ(d->status(), c.status);
        EXPECT_TRUE(d->image().empty());
        if (c.status == 404) {
            EXPECT_NE(d->error().find("404"), std::string::npos) << d->error();
        }
    }
}

}  // namespace
}  // namespace kq
