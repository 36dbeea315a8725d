// Case mapping through the C library's UTF-8 locale, with the built-in table as fallback.
#include "engine/text/Case.h"

#include <locale.h>
#include <wctype.h>

#include "engine/text/CaseTable.h"
#include "engine/text/Utf8.h"

namespace kq::text {
namespace {

// A private locale object: the process-wide locale is never changed.
locale_t Utf8Locale() {
    // Built once, on the first call, and kept for the life of the process. A null result is kept
    // too, so the names are not tried again.
    static const locale_t locale = [] {
        for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
            if (locale_t l = newlocale(LC_CTYPE_MASK, name, static_cast<locale_t>(0))) return l;
        }
        return static_cast<locale_t>(0);
    }();
    return locale;
}

template <typename Map>
std::string MapAll(std::string_view utf8, Map map) {
    std::string out;
    out.reserve(utf8.size());
    for (char32_t cp : Utf8ToUtf32(utf8)) AppendUtf8(out, map(cp));
    return out;
}

}  // namespace

char32_t ToUpper(char32_t c) {
    if (locale_t l = Utf8Locale())
        return static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), l));
    return detail::TableUpper(c);
}

char32_t ToLower(char32_t c) {
    if (locale_t l = Utf8Locale())
        return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), l));
    return detail::TableLower(c);
}

std::string ToUpper(std::string_view utf8) {
    // The char32_t parameter selects the code point overload, not this one again.
    return MapAll(utf8, [](char32_t c) { return ToUpper(c); });
}

std::string ToLower(std::string_view utf8) {
    return MapAll(utf8, [](char32_t c) { return ToLower(c); });
}

std::string UppercaseFirst(std::string_view utf8) {
    // Decoding reads the byte at pos without a bounds check, so empty text must leave here.
    if (utf8.empty()) return {};
    std::size_t pos = 0;
    const char32_t first = DecodeUtf8At(utf8, pos);
    std::string out;
    AppendUtf8(out, ToUpper(first));
    // The tail is copied as raw bytes, so malformed bytes there survive, unlike in ToUpper.
    out.append(utf8.substr(pos));
    return out;
}

}  // namespace kq::text
