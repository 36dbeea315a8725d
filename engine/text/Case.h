// Unicode-aware upper and lower case of UTF-8 text (one code point to one code point).
#pragma once

#include <string>
#include <string_view>

namespace kq::text {

char32_t ToUpper(char32_t codePoint);
char32_t ToLower(char32_t codePoint);

std::string ToUpper(std::string_view utf8);
std::string ToLower(std::string_view utf8);
// First code point upper-cased, the rest left as it is; "" stays "".
std::string UppercaseFirst(std::string_view utf8);

}  // namespace kq::text
