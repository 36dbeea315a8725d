// The avatar flow shared by sign-up and the profile settings.
#include "services/ui/AvatarPicker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/files/PersistentData.h"
#include "engine/kits/Kits.h"
#include "engine/render/Texture2D.h"
#include "services/ui/CommanCanvas.h"

namespace kq {

// Moves pictures between files, textures and raw pixels for the avatar. A picked file is read,
// decoded, checked for size and made into a texture, which goes to the overlay's cropper or, with
// no overlay, to a centred square crop; the caller's callback hears only of success. The pixel
// copy goes the other way, from a texture to RGBA bytes.
std::shared_ptr<const RgbaImage> PixelsOf(const Texture2D& texture) {
    auto image = std::make_shared<RgbaImage>();
    image->width = texture.width();
    image->height = texture.height();
    image->pixels.resize(size_t(image->width) * size_t(image->height) * 4);
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            // Texture rows count from the bottom and image rows from the top, so in a picture 4
            // high, image row 0 reads texture row 3.
            Color c = texture.GetPixel(x, image->height - 1 - y);
            std::uint8_t* p = image->at(x, y);
            // Clamping first keeps the value within a byte, and rounding picks the nearest step:
            // 0.5 gives 127.5, stored as 128.
            p[0] = std::uint8_t(std::lround(std::clamp(c.r, 0.0f, 1.0f) * 255));
            p[1] = std::uint8_t(std::lround(std::clamp(c.g, 0.0f, 1.0f) * 255));
            p[2] = std::uint8_t(std::lround(std::clamp(c.b, 0.0f, 1.0f) * 255));
            p[3] = std::uint8_t(std::lround(std::clamp(c.a, 0.0f, 1.0f) * 255));
        }
    return image;
}

void PickAndCropAvatar(std::function<void(SpritePtr sprite)> done) {
    // The lambda holds its own copy of the callback, so it can still be called after this function
    // has returned.
    kits::Kits::Gallery().PickImage(
        "Select an image", "image/*", [done](std::optional<std::string> path) {
            if (!path) return;
            auto bytes = files::ReadFile(*path);
            if (!bytes) return;
            // The size test below multiplies in 64 bits, so large dimensions cannot overflow and
            // slip under the limit.
            RgbaImage picture;
            std::string error;
            // Pictures beyond 2073600 pixels (1920 x 1080) are refused, as the loader's limit.
            if (!DecodeImage(*bytes, picture, error) || picture.empty() ||
                int64_t(picture.width) * picture.height > 2073600) {
                Debug::LogWarning("The chosen picture could not be used");
                return;
            }
            Texture2DPtr texture =
                Texture2D::FromPixels(picture.width, picture.height, picture.pixels.data());
            // Both crop routes end here; a failed crop, a null sprite or an empty callback goes no
            // further.
            auto cropped = [done](bool ok, SpritePtr sprite) {
                if (ok && sprite && done) done(sprite);
            };
            if (CommanCanvas* overlay = CommanCanvas::Instance.get()) {
                overlay->CropImage(texture, cropped);
            } else if (Texture2DPtr square = CommanCanvas::CentredSquare(*texture)) {
                Texture2DPtr scaled = CommanCanvas::ScaleTexture(*square, 256, 256);
                cropped(true, Sprite::Create(scaled));
            }
        });
}

}  // namespace kq
