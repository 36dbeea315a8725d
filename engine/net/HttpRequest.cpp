// What an HTTP request sends (method, URL, headers, body) and what comes back.
#include "engine/net/HttpRequest.h"

#include <algorithm>
#include <cctype>

namespace kq {
namespace {

// Sizes are compared first because this form of std::equal takes no end for b and would read past
// a shorter one. The casts matter too: tolower is undefined for a negative char, which a byte
// above 127 can be.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// Returns a copy of the value, so the result stays valid when the headers change. A header that is
// present but empty gives an empty string, while an absent one gives nullopt.
std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
    for (const auto& [key, value] : headers)
        if (EqualsNoCase(key, name)) return value;
    return std::nullopt;
}

MultipartForm& MultipartForm::AddField(std::string name, std::string value) {
    parts_.push_back({std::move(name), std::move(value), false, "", ""});
    return *this;
}

MultipartForm& MultipartForm::AddFile(std::string name, std::string fileName,
                                      std::string contentType, std::string bytes) {
    parts_.push_back(
        {std::move(name), std::move(bytes), true, std::move(fileName), std::move(contentType)});
    return *this;
}

// Copies the bytes by iterator range, so zero bytes inside a binary file survive, then hands over
// to the string overload.
MultipartForm& MultipartForm::AddFile(std::string name, std::string fileName,
                                      std::string contentType,
                                      const std::vector<std::uint8_t>& bytes) {
    return AddFile(std::move(name), std::move(fileName), std::move(contentType),
                   std::string(bytes.begin(), bytes.end()));
}

HttpRequest::HttpRequest(std::string method, std::string url)
    : method_(std::move(method)), url_(std::move(url)) {
    // Upper-cases the method, so "post" is stored and logged as "POST".
    for (char& c : method_) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// An existing header keeps its place in the list and the spelling of its first use; just the value
// changes. A new name goes to the end.
HttpRequest& HttpRequest::SetHeader(std::string name, std::string value) {
    for (auto& [key, existing] : headers_) {
        if (EqualsNoCase(key, name)) {
            existing = std::move(value);
            return *this;
        }
    }
    headers_.emplace_back(std::move(name), std::move(value));
    return *this;
}

HttpRequest& HttpRequest::RemoveHeader(std::string_view name) {
    std::erase_if(headers_, [&](const auto& h) { return EqualsNoCase(h.first, name); });
    return *this;
}

// A request carries one kind of body, so setting raw bytes drops an earlier form or multipart body
// along with its log fields. An empty string still counts as a raw body, since the kind is set
// regardless of length.
HttpRequest& HttpRequest::SetBody(std::string bytes, std::string contentType) {
    bodyKind_ = HttpBodyKind::Raw;
    body_ = std::move(bytes);
    contentType_ = std::move(contentType);
    formFields_.clear();
    multipart_ = {};
    return *this;
}

HttpRequest& HttpRequest::SetForm(const UrlEncodedForm& form) {
    // SetBody clears formFields_, so the fields must be stored after this call or the log would
    // show just a byte count.
    SetBody(form.Encode(), "application/x-www-form-urlencoded");
    formFields_ = form.fields();
    return *this;
}

HttpRequest& HttpRequest::SetMultipart(MultipartForm form) {
    // The counterpart of SetBody: the raw bytes, their content type and the form fields go, so
    // neither the log nor a reader of body() sees remains of an earlier body.
    bodyKind_ = HttpBodyKind::Multipart;
    body_.clear();
    contentType_.clear();
    formFields_.clear();
    multipart_ = std::move(form);
    return *this;
}

HttpRequest& HttpRequest::SetTimeout(double seconds) {
    // Negative values and NaN both fail the comparison and become 0, which means the client's
    // total time-out.
    timeout_ = seconds > 0 ? seconds : 0;
    return *this;
}

std::string HttpRequest::DescribeForLog() const {
    std::string out = method_ + " " + RedactUrl(url_);
    for (const auto& [name, value] : headers_)
        out += "\n  " + name + ": " + (IsSecretName(name) ? "***" : value);
    for (const auto& [name, value] : formFields_)
        out += "\n  field " + name + "=" + (IsSecretName(name) ? "***" : value);
    for (const auto& part : multipart_.parts()) {
        if (part.isFile)
            out += "\n  file " + part.name + " (" + part.fileName + ", " + part.contentType + ", " +
                   std::to_string(part.data.size()) + " bytes)";
        else
            out += "\n  field " + part.name + "=" + (IsSecretName(part.name) ? "***" : part.data);
    }
    // The size stands in for a raw body that has no listed fields. A URL-encoded form is left out
    // because its fields were written above, unless it had none, when this prints 0 bytes.
    if (bodyKind_ == HttpBodyKind::Raw && formFields_.empty())
        out += "\n  body: " + std::to_string(body_.size()) + " bytes";
    return out;
}

// The three header names must match whole, while the other words may sit anywhere in the name:
// "X-Access-Token" and "new_password" both count, "cookies" does not.
bool IsSecretName(std::string_view name) {
    std::string lower = Lower(name);
    return lower == "authorization" || lower == "cookie" || lower == "set-cookie" ||
           lower.find("password") != std::string::npos ||
           lower.find("token") != std::string::npos || lower.find("secret") != std::string::npos;
}

std::string RedactUrl(std::string_view url) {
    // Credentials in the authority ("user:pass@host") go as well.
    std::string out(url);
    size_t scheme = out.find("://");
    if (scheme != std::string::npos) {
        size_t start = scheme + 3;
        size_t end = out.find_first_of("/?#", start);
        size_t at = out.rfind('@', end == std::string::npos ? out.size() : end);
        if (at != std::string::npos && at >= start) out.replace(start, at - start, "***");
    }
    size_t query = out.find('?');
    if (query == std::string::npos) return out;
    // The fragment is set aside before the parameters are split, so it is not masked as part of
    // the last value, and is put back unchanged at the end.
    size_t fragment = out.find('#', query);
    std::string tail = fragment == std::string::npos ? "" : out.substr(fragment);
    std::string params = out.substr(
        query + 1, fragment == std::string::npos ? std::string::npos : fragment - query - 1);
    std::string result = out.substr(0, query + 1);
    size_t pos = 0;
    // Copies the parameters one by one, keeping their order and separators: "a=1&token=x&b"
    // becomes "a=1&token=***&b". A piece without '=' has no value to hide and passes through.
    while (true) {
        size_t amp = params.find('&', pos);
        std::string pair = params.substr(pos, amp == std::string::npos ? amp : amp - pos);
        size_t eq = pair.find('=');
        // The name is decoded for the test alone, so "pass%77ord=x" is recognised as a password
        // while the result keeps the spelling it came with.
        if (eq != std::string::npos && IsSecretName(UnescapeUrl(pair.substr(0, eq), true)))
            pair = pair.substr(0, eq + 1) + "***";
        result += pair;
        if (amp == std::string::npos) break;
        result += '&';
        pos = amp + 1;
    }
    return result + tail;
}

}  // namespace kq
