// Posts one picture as a multipart form, set up with chained setters; each upload runs on a scene
// object of its own, which goes away when the answer is in.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture2D.h"

namespace kq {

enum class ImageType { PNG = 0, JPG = 1 };

class ImageUploader : public Behaviour {
  public:
    Texture2DPtr imageTexture;
    std::string fieldName;
    std::string fileName = "defaultImageName";
    ImageType imageType = ImageType::PNG;
    std::string url;
    std::function<void(const std::string&)> OnErrorAction;
    std::function<void(const std::string&)> OnCompleteAction;

    // A new scene object "ImageUploader" carrying the uploader.
    static ImageUploader* Initialize();

    ImageUploader* SetUrl(std::string serverUrl);
    ImageUploader* SetTexture(Texture2DPtr texture);
    ImageUploader* SetFileName(std::string filename);
    ImageUploader* SetFieldName(std::string field);
    ImageUploader* SetType(ImageType type);
    ImageUploader* OnError(std::function<void(const std::string&)> action);
    ImageUploader* OnComplete(std::function<void(const std::string&)> action);

    void Upload();
    // A copy the uploader may read and encode while the source stays as it is.
    static Texture2DPtr GetTextureCopy(const Texture2DPtr& source);

  private:
    Routine StartUpload();
};

// "png" or "jpg".
const char* ImageTypeExtension(ImageType type);

}  // namespace kq
