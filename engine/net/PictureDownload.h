// Downloading a picture: a GET whose answer is decoded into RGBA pixels.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/YieldInstruction.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Picture.h"

namespace kq {

// A picture on its way; a routine can co_await it (as std::shared_ptr<PictureDownload>).
class PictureDownload : public YieldInstruction {
    struct Key {};

  public:
    PictureDownload(Key, std::string url) : url_(std::move(url)) {}

    bool keepWaiting() const override { return !done_; }
    bool isDone() const { return done_; }
    // True when the answer was 2xx and decoded; otherwise error() tells why.
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    long status() const { return status_; }  // 0 when no HTTP answer came
    const std::string& url() const { return url_; }
    // Mutable so that a caller can move the pixels out.
    RgbaImage& image() { return image_; }
    const RgbaImage& image() const { return image_; }

    using Callback = std::function<void(PictureDownload&)>;
    // A plain GET without headers; connection errors, non-2xx answers and undecodable bytes fail.
    static std::shared_ptr<PictureDownload> Start(HttpClient& client, std::string url,
                                                  Callback onDone = {});

  private:
    std::string url_;
    bool done_ = false;
    bool ok_ = false;
    std::string error_;
    long status_ = 0;
    RgbaImage image_;
};

}  // namespace kq
