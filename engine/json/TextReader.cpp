// The JSON pull reader: strict RFC 8259 syntax, UTF-8 checked, surrogate pairs joined.
#include "engine/json/TextReader.h"

#include <cstring>

#include "engine/text/Utf8.h"

namespace kq::json::detail {
namespace {

// Pulls values one at a time out of JSON text by moving p_ towards end_. Reads begin with Peek,
// which skips whitespace, then check the syntax as they advance. A failure returns false after
// filling `error` through Malformed, TypeError or RangeError, and Message puts the path kept in
// `trail` in front of it. SkipValue combines the scalar readers with Enter and Leave to check a
// whole nested value, and CaptureValue uses it to cut out that value's text.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Moves past whitespace but not the character it returns. '\0' can mean the end or a real zero
// byte in the text, so callers that must tell them apart compare p_ with end_.
char TextReader::Peek() {
    while (p_ < end_ && IsSpace(*p_)) ++p_;
    return p_ < end_ ? *p_ : '\0';
}

bool TextReader::Consume(char c) {
    // Without the end test, Consume('\0') would match at the end and step past it.
    if (Peek() != c || p_ == end_) return false;
    ++p_;
    return true;
}

bool TextReader::Expect(char c) {
    if (Consume(c)) return true;
    return Malformed(std::string("expected '") + c + "'");
}

// SkipValue calls itself for each nested container, so this limit also bounds the call stack.
// Leave pairs with it only on success; after an error the depth stays raised.
bool TextReader::Enter() {
    if (++depth_ > kMaxDepth)
        return Malformed("nested deeper than " + std::to_string(kMaxDepth) + " levels");
    return true;
}

// The result points either into the source text or into `scratch`, so it holds only while both are
// alive and `scratch` is unchanged. The first case, a text of plain ASCII without escapes, copies
// nothing.
bool TextReader::ReadStringView(std::string_view& out, std::string& scratch) {
    if (Peek() != '"' || p_ == end_) return TypeError("a text");
    const char* start = ++p_;
    // Fast path: plain ASCII up to the closing quote.
    while (p_ < end_ && *p_ != '"' && *p_ != '\\' && (unsigned char)*p_ >= 0x20 &&
           (unsigned char)*p_ < 0x80)
        ++p_;
    if (p_ < end_ && *p_ == '"') {
        out = std::string_view(start, size_t(p_ - start));
        ++p_;
        return true;
    }
    // The fast path stopped at a byte it cannot handle; what it passed is already checked and is
    // kept, and the loop goes on from that byte.
    scratch.assign(start, size_t(p_ - start));
    while (p_ < end_) {
        unsigned char c = (unsigned char)*p_;
        if (c == '"') {
            ++p_;
            out = scratch;
            return true;
        }
        // JSON requires control characters to be escaped, so a raw line break inside a text is
        // refused.
        if (c < 0x20) return Malformed("control character in a text");
        if (c >= 0x80) {
            // The length covers one well-formed sequence, which is copied whole; 0 means the bytes
            // at this position are not valid UTF-8.
            size_t n = text::WellFormedLengthAt(std::string_view(p_, size_t(end_ - p_)), 0);
            if (n == 0) return Malformed("invalid UTF-8 in a text");
            scratch.append(p_, n);
            p_ += n;
            continue;
        }
        if (c != '\\') {
            scratch += char(c);
            ++p_;
            continue;
        }
        // A backslash as the last byte has nothing to escape, and leaving the loop reports the
        // text as unterminated.
        if (++p_ == end_) break;
        char e = *p_++;
        switch (e) {
            case '"':
                scratch += '"';
                break;
            case '\\':
                scratch += '\\';
                break;
            case '/':
                scratch += '/';
                break;
            case 'b':
                scratch += '\b';
                break;
            case 'f':
                scratch += '\f';
                break;
            case 'n':
                scratch += '\n';
                break;
            case 'r':
                scratch += '\r';
                break;
            case 't':
                scratch += '\t';
                break;
            case 'u': {
                // Reads exactly four hex digits and moves p_ only when all are good: "00e9" gives
                // 0xE9. The length test comes first so that p_[i] stays inside the text.
                auto hex4 = [&](uint32_t& v) {
                    if (end_ - p_ < 4) return false;
                    v = 0;
                    for (int i = 0; i < 4; ++i) {
                        int h = HexValue(p_[i]);
                        if (h < 0) return false;
                        v = v * 16 + uint32_t(h);
                    }
                    p_ += 4;
                    return true;
                };
                uint32_t cp = 0;
                if (!hex4(cp)) return Malformed("bad \\u escape");
                // Low surrogates are valid only as the second half of a pair, which is consumed
                // below, so one met here has no partner.
                if (cp >= 0xDC00 && cp <= 0xDFFF) return Malformed("lone low surrogate");
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    uint32_t low = 0;
                    if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u')
                        return Malformed("lone high surrogate");
                    p_ += 2;
                    if (!hex4(low) || low < 0xDC00 || low > 0xDFFF)
                        return Malformed("bad surrogate pair");
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                }
                text::AppendUtf8(scratch, char32_t(cp));
                break;
            }
            default:
                return Malformed("bad escape in a text");
        }
    }
    return Malformed("unterminated text");
}

bool TextReader::ReadString(std::string& out) {
    std::string_view view;
    std::string scratch;
    if (!ReadStringView(view, scratch)) return false;
    // Equal pointers mean the text was built in `scratch`, which can be moved out. Otherwise the
    // view points into the source and must be copied.
    if (view.data() == scratch.data())
        out = std::move(scratch);
    else
        out.assign(view);
    return true;
}

bool TextReader::ReadNumber(NumberToken& out, const char* expected) {
    char first = Peek();
    if (first != '-' && !IsDigit(first)) return TypeError(expected);
    const char* start = p_;
    out.integral = true;
    if (*p_ == '-') ++p_;
    if (p_ < end_ && *p_ == '0') {
        // A leading zero stands alone. For 012 the token is 0, and the 1 is left for the next
        // read, which finds no comma or bracket there.
        ++p_;
    } else if (p_ < end_ && IsDigit(*p_)) {
        while (p_ < end_ && IsDigit(*p_)) ++p_;
    } else {
        return Malformed("bad number");
    }
    if (p_ < end_ && *p_ == '.') {
        out.integral = false;
        ++p_;
        // At least one digit must follow the point, so "1." fails; the exponent below has the same
        // rule after its optional sign.
        if (p_ == end_ || !IsDigit(*p_)) return Malformed("bad number");
        while (p_ < end_ && IsDigit(*p_)) ++p_;
    }
    if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
        out.integral = false;
        ++p_;
        if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
        if (p_ == end_ || !IsDigit(*p_)) return Malformed("bad number");
        while (p_ < end_ && IsDigit(*p_)) ++p_;
    }
    out.text = std::string_view(start, size_t(p_ - start));
    return true;
}

bool TextReader::ReadBool(bool& out) {
    char c = Peek();
    // The length test keeps memcmp inside the text. p_ moves only on a match, so on a mismatch the
    // error describes the value still in place.
    if (c == 't' && end_ - p_ >= 4 && std::memcmp(p_, "true", 4) == 0) {
        p_ += 4;
        out = true;
        return true;
    }
    if (c == 'f' && end_ - p_ >= 5 && std::memcmp(p_, "false", 5) == 0) {
        p_ += 5;
        out = false;
        return true;
    }
    return TypeError("a bool");
}

bool TextReader::ReadNull() {
    if (Peek() == 'n' && end_ - p_ >= 4 && std::memcmp(p_, "null", 4) == 0) {
        p_ += 4;
        return true;
    }
    return TypeError("null");
}

// Checks the syntax of the next value as it passes over it, without building anything. It stops
// right behind the value, so content after it is for the caller to judge.
bool TextReader::SkipValue() {
    std::string scratch;
    std::string_view view;
    switch (Peek()) {
        case '{': {
            if (!Enter()) return false;
            ++p_;
            // Testing for the closing brace first allows {}. After a comma the loop demands
            // another key, so {"a":1,} is refused.
            if (!Consume('}')) {
                do {
                    if (Peek() != '"') return Malformed("expected a key");
                    if (!ReadStringView(view, scratch) || !Expect(':') || !SkipValue())
                        return false;
                } while (Consume(','));
                if (!Expect('}')) return false;
            }
            Leave();
            return true;
        }
        case '[': {
            if (!Enter()) return false;
            ++p_;
            if (!Consume(']')) {
                do {
                    // A trailing comma as in [1,] fails here, because ']' does not start a value.
                    if (!SkipValue()) return false;
                } while (Consume(','));
                if (!Expect(']')) return false;
            }
            Leave();
            return true;
        }
        case '"':
            return ReadStringView(view, scratch);
        case 't':
        case 'f': {
            bool b = false;
            // ReadBool's failure is a type error, which would make no sense for a misspelt literal
            // such as "trux", so Malformed overwrites it.
            return ReadBool(b) || Malformed("bad literal");
        }
        case 'n':
            return ReadNull() || Malformed("bad literal");
        default: {
            NumberToken number;
            if (ReadNumber(number)) return true;
            // No particular type was asked for here, so ReadNumber's message is replaced by one
            // about the syntax.
            error.clear();
            return Malformed(p_ == end_ ? "unexpected end of text" : "unexpected character");
        }
    }
}

bool TextReader::CaptureValue(std::string_view& out) {
    // Skips leading whitespace before `start` is taken, so for "  [1, 2] ," the capture is "[1,
    // 2]". The view points into the source text, with quotes and escapes left as written.
    Peek();
    const char* start = p_;
    if (!SkipValue()) return false;
    out = std::string_view(start, size_t(p_ - start));
    return true;
}

// Names the next value for error messages from its first character, without checking the rest or
// consuming it.
const char* TextReader::GotKind() {
    switch (Peek()) {
        case '{':
            return "an object";
        case '[':
            return "a list";
        case '"':
            return "a text";
        case 't':
        case 'f':
            return "a bool";
        case 'n':
            return "null";
        case '\0':
            if (p_ == end_) return "the end of the text";
            return "something else";
        default: {
            if (*p_ != '-' && !IsDigit(*p_)) return "something else";
            // Scans the digits after the first character: 12 is "an integer", while 12.5 and 1e3
            // are "a number".
            const char* q = p_ + 1;
            while (q < end_ && IsDigit(*q)) ++q;
            return q < end_ && (*q == '.' || *q == 'e' || *q == 'E') ? "a number" : "an integer";
        }
    }
}

bool TextReader::Malformed(const std::string& what) {
    error = "malformed JSON at byte " + std::to_string(p_ - begin_) + ": " + what;
    // The byte offset locates a syntax error, so the path gathered so far is dropped.
    trail.clear();
    return false;
}

bool TextReader::TypeError(const char* expected) {
    const char* got = GotKind();
    // A wrong type can only be named when a value starts here. Otherwise the text itself is at
    // fault, and the error becomes a syntax error with a byte position.
    if (std::strcmp(got, "something else") == 0) return Malformed("unexpected character");
    if (std::strcmp(got, "the end of the text") == 0) return Malformed("unexpected end of text");
    error = std::string("expected ") + expected + ", got " + got;
    return false;
}

bool TextReader::RangeError(const char* expected) {
    error = std::string("expected ") + expected + ", got a number out of range";
    return false;
}

std::string TextReader::Message() const {
    std::string where;
    // The trail is stored innermost first, so it is walked backwards. The entries "name", "[2]",
    // "items" give items[2].name, with no dot before an index.
    for (auto it = trail.rbegin(); it != trail.rend(); ++it) {
        if (!where.empty() && (*it)[0] != '[') where += '.';
        where += *it;
    }
    return where.empty() ? error : "\"" + where + "\": " + error;
}

}  // namespace kq::json::detail
