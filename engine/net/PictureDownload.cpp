// Downloading a picture: a GET whose answer is decoded into RGBA pixels.
#include "engine/net/PictureDownload.h"

#include "engine/core/Log.h"

namespace kq {

// Sends the GET and fills the download from inside HttpClient::Poll. The handler holds a
// shared_ptr, so the download lives until it completes even if the caller drops the result. The
// URL is copied into the download before it is moved into the request. done_ is set ahead of
// onDone, so the callback sees a finished download, whose image it may move out.
std::shared_ptr<PictureDownload> PictureDownload::Start(HttpClient& client, std::string url,
                                                        Callback onDone) {
    auto download = std::make_shared<PictureDownload>(Key{}, url);
    client.Send(HttpRequest::Get(std::move(url)),
                [download, onDone = std::move(onDone)](const HttpResponse& response) {
                    PictureDownload& d = *download;
                    d.status_ = response.status;
                    if (response.connectionError) {
                        d.error_ = response.error;
                    } else if (!response.isHttpSuccess()) {
                        d.error_ = "HTTP " + std::to_string(response.status);
                    } else if (DecodeImage(response.body, d.image_, d.error_)) {
                        d.ok_ = true;
                    }
                    if (!d.ok_)
                        Debug::LogWarning("picture " + RedactUrl(d.url_) + " failed: " + d.error_);
                    d.done_ = true;
                    if (onDone) onDone(d);
                });
    return download;
}

}  // namespace kq
