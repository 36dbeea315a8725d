// Built-in case table for Latin, Greek and Cyrillic, used when no UTF-8 locale is installed.
#pragma once

namespace kq::text::detail {

char32_t TableUpper(char32_t c);
char32_t TableLower(char32_t c);

}  // namespace kq::text::detail
