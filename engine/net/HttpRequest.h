// What an HTTP request sends (method, URL, headers, body) and what comes back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/Url.h"

namespace kq {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// Case-insensitive header lookup; the first match wins.
std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name);

// One part of a multipart/form-data body: a text field, or a file when isFile is set.
struct MultipartPart {
    std::string name;
    std::string data;  // the text of a field, the bytes of a file
    bool isFile = false;
    std::string fileName;
    std::string contentType;
};

// Parts of a multipart/form-data body, sent in the order they were added.
class MultipartForm {
  public:
    MultipartForm& AddField(std::string name, std::string value);
    MultipartForm& AddFile(std::string name, std::string fileName, std::string contentType,
                           std::string bytes);
    MultipartForm& AddFile(std::string name, std::string fileName, std::string contentType,
                           const std::vector<std::uint8_t>& bytes);
    const std::vector<MultipartPart>& parts() const { return parts_; }

  private:
    std::vector<MultipartPart> parts_;
};

enum class HttpBodyKind { None, Raw, Multipart };

class HttpRequest {
  public:
    HttpRequest() = default;
    HttpRequest(std::string method, std::string url);
    static HttpRequest Get(std::string url) { return {"GET", std::move(url)}; }
    static HttpRequest Post(std::string url) { return {"POST", std::move(url)}; }
    static HttpRequest Put(std::string url) { return {"PUT", std::move(url)}; }
    static HttpRequest Patch(std::string url) { return {"PATCH", std::move(url)}; }
    static HttpRequest Delete(std::string url) { return {"DELETE", std::move(url)}; }
    static HttpRequest Head(std::string url) { return {"HEAD", std::move(url)}; }

    // Replaces a header of the same name (names compare case-insensitively).
    HttpRequest& SetHeader(std::string name, std::string value);
    HttpRequest& RemoveHeader(std::string_view name);
    // Raw bytes; contentType is sent as Content-Type unless a header of that name is set.
    // Without either, no Content-Type goes out at all.
    HttpRequest& SetBody(std::string bytes, std::string contentType = "");
    HttpRequest& SetForm(const UrlEncodedForm& form);
    HttpRequest& SetMultipart(MultipartForm form);
    // Seconds for the whole transfer; 0 (the default) takes the client's total time-out.
    HttpRequest& SetTimeout(double seconds);

    const std::string& method() const { return method_; }
    const std::string& url() const { return url_; }
    const HttpHeaders& headers() const { return headers_; }
    HttpBodyKind bodyKind() const { return bodyKind_; }
    const std::string& body() const { return body_; }
    const std::string& contentType() const { return contentType_; }
    const MultipartForm& multipart() const { return multipart_; }
    double timeout() const { return timeout_; }

    // "POST https://host/path" plus headers and form fields, with secrets replaced by "***".
    std::string DescribeForLog() const;

  private:
    std::string method_ = "GET";
    std::string url_;
    HttpHeaders headers_;
    HttpBodyKind bodyKind_ = HttpBodyKind::None;
    std::string body_;
    std::string contentType_;
    std::vector<std::pair<std::string, std::string>> formFields_;  // kept for the log only
    MultipartForm multipart_;
    double timeout_ = 0;
};

struct HttpResponse {
    // The transfer did not complete (refused, DNS, TLS, time-out, offline); see error.
    bool connectionError = false;
    std::string error;
    // The request reached a connection and may have been acted on, even without an answer; false
    // when it surely never left (offline, refused, no connection made).
    bool requestSent = false;
    long status = 0;  // 0 when no HTTP answer arrived
    HttpHeaders headers;
    std::string body;

    bool isHttpSuccess() const { return !connectionError && status >= 200 && status < 300; }
    std::optional<std::string> header(std::string_view name) const {
        return FindHeader(headers, name);
    }
};

// Names whose values never reach a log: Authorization, and anything naming a password or token.
bool IsSecretName(std::string_view name);
// The URL with the values of secret query parameters replaced by "***".
std::string RedactUrl(std::string_view url);

}  // namespace kq
