// The two test uploads: a JPEG "warrior" with logged callbacks, and one with every default.
#include "legacy/dev/Test.h"

#include "engine/core/Log.h"
#include "legacy/dev/ImageUploader.h"

namespace kq {

namespace {

Texture2DPtr PictureOf(const Ref<Image>& image) {
    const Image* i = image.get();
    return i && i->sprite ? i->sprite->texture : nullptr;
}

}  // namespace

void Test::Start() {
    ImageUploader::Initialize()
        ->SetUrl(serverUrl)
        ->SetTexture(PictureOf(imageSprite))
        ->SetFieldName("myimage")
        ->SetType(ImageType::JPG)
        ->SetFileName("warrior")
        ->OnError([](const std::string& error) { Debug::Log("upload failed: " + error); })
        ->OnComplete([](const std::string& text) { Debug::Log("upload done: " + text); })
        ->Upload();
    ImageUploader::Initialize()
        ->SetUrl(serverUrl)
        ->SetTexture(PictureOf(imageSprite2))
        ->SetFieldName("myimage")
        ->Upload();
}

}  // namespace kq
