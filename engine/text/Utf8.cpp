// UTF-8 decoding and encoding by hand, so that bad input never throws.
#include "engine/text/Utf8.h"

namespace kq::text {
namespace {

// Converts between UTF-8 and code points, with DecodeOne as the one place where sequences are
// checked. Conversion, counting, the well-formedness test and splitting on blanks all step through
// the text with it, and since it moves pos by at least one byte whatever it meets, their loops end
// on any input. AppendUtf8 is the encoding half and replaces the same forbidden code points.
// Shorten and Split look at bytes without decoding them.
constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Decodes one code point at pos and advances pos past it (one byte on a bad sequence).
char32_t DecodeOne(std::string_view s, std::size_t& pos) {
    // The caller must make sure that pos is below the size; nothing here checks it.
    const auto lead = static_cast<unsigned char>(s[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int length = 0;
    char32_t cp = 0;
    // The smallest code point that needs this many bytes. A smaller result means an overlong form,
    // as C0 80 for zero.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
        // A continuation byte without a lead, or a byte from F8 up, cannot start a sequence.
        ++pos;
        return kReplacement;
    }
    if (pos + length > s.size()) {
        ++pos;
        return kReplacement;
    }
    for (int i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(s[pos + i]);
        if (!IsContinuation(c)) {
            // Moving by one byte instead of the full length keeps the byte that broke the
            // sequence: in C3 41 the 'A' is still decoded next.
            ++pos;
            return kReplacement;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the euro
        // sign.
        cp = (cp << 6) | (c & 0x3F);
    }
    pos += length;
    // These sequences have all their bytes, so pos is already past the whole of them and C0 80
    // gives one U+FFFD, not two.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    return cp;
}

}  // namespace

char32_t DecodeUtf8At(std::string_view utf8, std::size_t& pos) {
    return DecodeOne(utf8, pos);
}

std::size_t WellFormedLengthAt(std::string_view utf8, std::size_t pos) {
    if (pos >= utf8.size()) return 0;
    std::size_t next = pos;
    // A replacement character stands for a bad sequence unless it was written as one.
    if (DecodeOne(utf8, next) == kReplacement && utf8.compare(pos, 3, "\xEF\xBF\xBD") != 0)
        return 0;
    // A U+FFFD written out in the text passes the test above and gives 3.
    return next - pos;
}

namespace {

bool IsBlank(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' ||
           c == 0x00A0 || c == 0x2028 || c == 0x2029;
}

}  // namespace

std::u32string Utf8ToUtf32(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) out.push_back(DecodeOne(utf8, pos));
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    // Replacing these first keeps the output valid UTF-8 and leaves nothing that needs more than
    // four bytes.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Utf32ToUtf8(std::u32string_view codePoints) {
    std::string out;
    // One byte for each code point is the least the result can take; other than ASCII makes it
    // grow.
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints) AppendUtf8(out, cp);
    return out;
}

std::size_t CodePointCount(std::string_view utf8) {
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        DecodeOne(utf8, pos);
        ++count;
    }
    return count;
}

std::string Shorten(std::string_view utf8, std::size_t maxBytes) {
    if (utf8.size() <= maxBytes) return std::string(utf8);
    // The text is longer than maxBytes here, so the byte at end exists.
    std::size_t end = maxBytes;
    // Back to the first byte of the code point that the limit falls in.
    while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
    return std::string(utf8.substr(0, end)) + "\u2026";
}

std::vector<std::string> Split(std::string_view utf8, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = utf8.find(separator, start);
        if (at == std::string_view::npos) {
            // The rest is added even when empty, so empty text gives one empty part and "a " gives
            // "a" and "".
            parts.emplace_back(utf8.substr(start));
            return parts;
        }
        parts.emplace_back(utf8.substr(start, at - start));
        start = at + 1;
    }
}

std::vector<std::string> SplitOnBlanks(std::string_view utf8) {
    std::vector<std::string> parts;
    std::string current;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t begin = pos;
        const char32_t cp = DecodeOne(utf8, pos);
        if (IsBlank(cp)) {
            if (!current.empty()) parts.push_back(std::move(current));
            // A moved-from string has no specified content, so it is emptied before the next word.
            current.clear();
        } else {
            // Copies the original bytes instead of encoding cp, so malformed bytes stay as they
            // were.
            current.append(utf8.substr(begin, pos - begin));
        }
    }
    if (!current.empty()) parts.push_back(std::move(current));
    return parts;
}

}  // namespace kq::text
