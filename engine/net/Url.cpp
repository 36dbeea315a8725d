// Percent-encoding of URL parts and the URL-encoded form builder.
#include "engine/net/Url.h"

#include <curl/curl.h>

namespace kq {
namespace {

// libcurl escapes every byte but the unreserved ones, in upper-case hex.
std::string CurlEscape(std::string_view text) {
    // For a length of 0 libcurl measures the text with strlen, which an empty view, possibly with
    // a null pointer, cannot support.
    if (text.empty()) return {};
    char* escaped = curl_easy_escape(nullptr, text.data(), int(text.size()));
    if (!escaped) return {};
    std::string out(escaped);
    // The text was allocated by libcurl and has to go back through curl_free.
    curl_free(escaped);
    return out;
}

}  // namespace

std::string EscapeQueryValue(std::string_view text) {
    return CurlEscape(text);
}
std::string EscapePathSegment(std::string_view text) {
    return CurlEscape(text);
}
// Form bodies write a space as '+'. Replacing "%20" after escaping is unambiguous, because a
// literal '+' is "%2B" and a literal '%' is "%25" by then: "a b+c" becomes "a%20b%2Bc" and then
// "a+b%2Bc".
std::string EscapeFormValue(std::string_view text) {
    std::string escaped = CurlEscape(text);
    std::string out;
    out.reserve(escaped.size());
    for (size_t i = 0; i < escaped.size(); ++i) {
        if (escaped.compare(i, 3, "%20") == 0) {
            out += '+';
            i += 2;
        } else {
            out += escaped[i];
        }
    }
    return out;
}

std::string UnescapeUrl(std::string_view text, bool plusAsSpace) {
    if (text.empty()) return {};
    std::string raw(text);
    // A '+' is a space only in form bodies; an escaped "%2B" stays a '+'.
    if (plusAsSpace)
        for (char& c : raw)
            if (c == '+') c = ' ';
    int length = 0;
    char* decoded = curl_easy_unescape(nullptr, raw.data(), int(raw.size()), &length);
    if (!decoded) return raw;
    // Built with the explicit length, since a decoded "%00" would otherwise cut the text short.
    std::string out(decoded, size_t(length));
    curl_free(decoded);
    return out;
}

UrlEncodedForm& UrlEncodedForm::Add(std::string name, std::string value) {
    fields_.emplace_back(std::move(name), std::move(value));
    return *this;
}

// Fields keep their order and duplicates: q="a b" followed by an empty q gives "q=a+b&q=". Testing
// out for emptiness is enough to place the '&', as each field adds at least its '='.
std::string UrlEncodedForm::Encode() const {
    std::string out;
    for (const auto& [name, value] : fields_) {
        if (!out.empty()) out += '&';
        out += EscapeFormValue(name);
        out += '=';
        out += EscapeFormValue(value);
    }
    return out;
}

bool IsHttpUrl(std::string_view text) {
    auto startsWith = [&](std::string_view scheme) {
        if (text.size() <= scheme.size()) return false;
        for (size_t i = 0; i < scheme.size(); ++i) {
            char c = text[i];
            if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
            if (c != scheme[i]) return false;
        }
        return true;
    };
    size_t host = startsWith("https://") ? 8 : startsWith("http://") ? 7 : 0;
    if (host == 0) return false;
    char first = text[host];
    return first != '/' && first != '?' && first != '#' && first != ' ';
}

}  // namespace kq
