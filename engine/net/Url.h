// Percent-encoding of URL parts and the URL-encoded form builder.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kq {

// Escapes every byte but the unreserved ones (A-Z a-z 0-9 - . _ ~); a space becomes "%20".
std::string EscapeQueryValue(std::string_view text);
// Same alphabet as a query value: '/', '?' and '#' inside a segment are escaped too.
std::string EscapePathSegment(std::string_view text);
// application/x-www-form-urlencoded escaping: like a query value, but a space becomes '+'.
std::string EscapeFormValue(std::string_view text);
// True for an absolute http:// or https:// address (the scheme in any case) with a host; other
// schemes (file:, ftp:, data:...) and relative paths are not web addresses.
bool IsHttpUrl(std::string_view text);
// Decodes %XX (and '+' as a space when asked); a malformed escape is kept as it is.
std::string UnescapeUrl(std::string_view text, bool plusAsSpace = false);

// Fields of an application/x-www-form-urlencoded body, sent in the order they were added.
class UrlEncodedForm {
  public:
    UrlEncodedForm& Add(std::string name, std::string value);
    const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }
    // "a=1&b=x+y": names and values escaped with EscapeFormValue.
    std::string Encode() const;

  private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace kq
