// The chained uploader: a readable copy, PNG or JPEG bytes, one file field, the answer to a
// callback, then its object goes.
#include "legacy/dev/ImageUploader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Picture.h"

namespace kq {

// Uploads one picture per uploader object. Initialize creates the object, the chained setters fill
// it in, and Upload starts a coroutine that copies, encodes and posts the picture. The coroutine
// ends by calling at most one of the two callbacks and then destroying the object, so an uploader
// serves for one finished upload and its pointer must not be kept afterwards.
const char* ImageTypeExtension(ImageType type) {
    return type == ImageType::JPG ? "jpg" : "png";
}

ImageUploader* ImageUploader::Initialize() {
    return GameObject::Create("ImageUploader")->AddComponent<ImageUploader>();
}

// Like the other setters, returns this so that calls can be chained; the setters may come in any
// order, but before Upload.
ImageUploader* ImageUploader::SetUrl(std::string serverUrl) {
    url = std::move(serverUrl);
    return this;
}
ImageUploader* ImageUploader::SetTexture(Texture2DPtr texture) {
    imageTexture = std::move(texture);
    return this;
}
ImageUploader* ImageUploader::SetFileName(std::string filename) {
    fileName = std::move(filename);
    return this;
}
ImageUploader* ImageUploader::SetFieldName(std::string field) {
    fieldName = std::move(field);
    return this;
}
ImageUploader* ImageUploader::SetType(ImageType type) {
    imageType = type;
    return this;
}
ImageUploader* ImageUploader::OnError(std::function<void(const std::string&)> action) {
    OnErrorAction = std::move(action);
    return this;
}
ImageUploader* ImageUploader::OnComplete(std::function<void(const std::string&)> action) {
    OnCompleteAction = std::move(action);
    return this;
}

Texture2DPtr ImageUploader::GetTextureCopy(const Texture2DPtr& source) {
    return source ? source->Clone() : nullptr;
}

// Stops a transfer this uploader already has running before starting the new one, so the two
// cannot both report.
void ImageUploader::Upload() {
    // Without an address the transfer still goes ahead, and fails with the transport's own text.
    if (url.empty()) Debug::LogError("Url is not assigned, use SetUrl( url ) to set it. ");
    Debug::Log("ImageUploader: uploading \"" + fileName + "\" to " + RedactUrl(url));
    StopAllCoroutines();
    StartCoroutine(StartUpload());
}

Routine ImageUploader::StartUpload() {
    const Texture2DPtr copy = GetTextureCopy(imageTexture);
    RgbaImage pixels;
    // A missing texture leaves pixels empty, which gives no bytes below and ends in the error
    // callback without a request.
    if (copy) {
        pixels.width = copy->width();
        pixels.height = copy->height();
        pixels.pixels = copy->ReadPixels();
    }
    std::string encodeError;
    std::vector<std::uint8_t> bytes = pixels.empty() ? std::vector<std::uint8_t>{}
                                      : imageType == ImageType::JPG
                                          ? EncodeJpeg(pixels, 75, &encodeError)
                                          : EncodePng(pixels, &encodeError);
    std::string error;
    std::string body;
    // Covers both a missing picture and a failed encoding; the encoder's text is added when there
    // is one.
    if (bytes.empty()) {
        error = "no picture to send" + (encodeError.empty() ? "" : ": " + encodeError);
    } else {
        const std::string ext = ImageTypeExtension(imageType);
        MultipartForm form;
        // The extension follows the chosen type: "warrior" sent as JPG goes out as "warrior.jpg".
        form.AddFile(fieldName, fileName + "." + ext, "image/" + ext, bytes);
        auto op = HttpClient::Main().Send(HttpRequest::Post(url).SetMultipart(std::move(form)));
        co_await op;
        const HttpResponse& response = op->response();
        // A non-empty error is what marks failure below, so a connection error without text gets a
        // fixed one. An answer outside the success range is reported with its body, as in "HTTP
        // 404: not found".
        if (response.connectionError)
            error = response.error.empty() ? "the upload failed" : response.error;
        else if (!response.isHttpSuccess())
            error = "HTTP " + std::to_string(response.status) + ": " + response.body;
        else
            body = response.body;
    }
    // An empty body still counts as success, since only error is tested. A callback that was not
    // set is skipped.
    if (!error.empty()) {
        if (OnErrorAction) OnErrorAction(error);
    } else if (OnCompleteAction) {
        OnCompleteAction(body);
    }
    Destroy(gameObject());
}

}  // namespace kq
