// Pictures of server addresses for the older shell.
#include "legacy/LegacyPicture.h"

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/PictureDownload.h"
#include "engine/net/Url.h"
#include "engine/render/Texture2D.h"

namespace kq::legacy {

// Downloads one picture and gives a single shared sprite to the images. The parameters are values,
// since the coroutine can outlive the caller's arguments.
Routine FetchPicture(std::string address, std::vector<Ref<Image>> images, float pause) {
    // Unescaping comes first, so the scheme check sees the same text that is fetched.
    address = UnescapeUrl(address);
    // Only web addresses: a server-given "file:" or other scheme must not read the device.
    if (!IsHttpUrl(address)) {
        Debug::LogWarning("picture address refused: " + RedactUrl(address));
        co_return;
    }
    std::shared_ptr<PictureDownload> download = PictureDownload::Start(HttpClient::Main(), address);
    co_await download;
    // The pause also delays the failure path, since ok() is read after it.
    if (pause > 0) co_await WaitForSeconds{pause};
    if (!download->ok()) {
        Debug::Log("picture not loaded: " + download->error());
        co_return;
    }
    const RgbaImage& picture = download->image();
    Texture2DPtr texture =
        Texture2D::FromPixels(picture.width, picture.height, picture.pixels.data());
    if (!texture) co_return;
    SpritePtr sprite = Sprite::Create(
        texture, Rect{0, 0, float(picture.width), float(picture.height)}, Vector2{0, 0});
    // A target whose get() gives null is passed over; the rest still get the sprite.
    for (const Ref<Image>& target : images)
        if (Image* image = target.get()) image->sprite = sprite;
}

}  // namespace kq::legacy
