// Percent-encoding of URL parts and the URL-encoded form builder.
#include "engine/net/Url.h"

namespace kq {
namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

std::string Escape(std::string_view text, bool spaceAsPlus) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out += ch;
        } else if (c == ' ' && spaceAsPlus) {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string EscapeQueryValue(std::string_view text) {
    return Escape(text, false);
}
std::string EscapePathSegment(std::string_view text) {
    return Escape(text, false);
}
std::string EscapeFormValue(std::string_view text) {
    return Escape(text, true);
}

std::string UnescapeUrl(std::string_view text, bool plusAsSpace) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '%' && i + 2 < text.size()) {
            int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += (c == '+' && plusAsSpace) ? ' ' : c;
    }
    return out;
}

UrlEncodedForm& UrlEncodedForm::Add(std::string name, std::string value) {
    fields_.emplace_back(std::move(name), std::move(value));
    return *this;
}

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
