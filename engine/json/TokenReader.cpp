// The token list from nlohmann's SAX parse, and the pull reader over it.
#include "engine/json/TokenReader.h"

#include <nlohmann/json.hpp>

namespace kq::json::detail {

// nlohmann's SAX handler: appends each event as a token, keeps texts in one store, refuses
// nesting past the limit and words the parser's errors.
class Tokenizer {
  public:
    explicit Tokenizer(TokenReader& reader) : r_(reader) {}

    // Returning true from a handler lets sax_parse go on; returning false stops it at once and
    // makes it return false.
    bool null() { return Push(TokenKind::Null); }
    bool boolean(bool value) {
        Push(TokenKind::Bool);
        r_.tokens_.back().boolean = value;
        return true;
    }
    // Minus zero comes here as 0 and takes Unsigned, so an Integer token is strictly negative.
    bool number_integer(Json::number_integer_t value) {
        // nlohmann gives negative integers here and the others as unsigned.
        Push(value < 0 ? TokenKind::Integer : TokenKind::Unsigned);
        r_.tokens_.back().integer = value;
        return true;
    }
    bool number_unsigned(Json::number_unsigned_t value) {
        Push(TokenKind::Unsigned);
        r_.tokens_.back().whole = value;
        return true;
    }
    bool number_float(Json::number_float_t value, const Json::string_t&) {
        Push(TokenKind::Float);
        r_.tokens_.back().number = value;
        return true;
    }
    bool string(Json::string_t& value) { return PushText(TokenKind::Text, value); }
    bool key(Json::string_t& value) { return PushText(TokenKind::Key, value); }
    bool binary(Json::binary_t&) { return false; }  // not in JSON text
    bool start_object(std::size_t) { return Open(TokenKind::BeginObject); }
    bool start_array(std::size_t) { return Open(TokenKind::BeginList); }
    bool end_object() { return Close(TokenKind::EndObject); }
    bool end_array() { return Close(TokenKind::EndList); }

    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& e) {
        // "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error ...;
        // last read: '...'": the reason alone, without the raw bytes that were read.
        std::string_view what = e.what();
        if (std::size_t at = what.find("] "); what.starts_with("[") && at != what.npos)
            what.remove_prefix(at + 2);
        // Only syntax errors carry a line and column. A number overflow such as 1e999 comes with
        // another wording and keeps its whole text after the bracketed prefix.
        if (std::size_t at = what.find("column ");
            what.starts_with("parse error") && at != what.npos)
            if (at = what.find(": ", at); at != what.npos) what.remove_prefix(at + 2);
        // With no "; last read" in the text, find gives npos and substr keeps everything.
        what = what.substr(0, what.find("; last read"));
        // The parser counts the bytes read, so position 2 means byte 1. The test for 0 keeps the
        // unsigned subtraction from wrapping.
        Fail(position > 0 ? position - 1 : 0, what);
        return false;
    }

    void Fail(std::size_t byte, std::string_view what) {
        r_.error = "malformed JSON at byte " + std::to_string(byte) + ": " + std::string(what);
    }

  private:
    bool Push(TokenKind kind) {
        r_.tokens_.emplace_back().kind = kind;
        return true;
    }
    // Tokens hold offsets, not pointers, because store_ may move its bytes as it grows during the
    // parse.
    bool PushText(TokenKind kind, const std::string& value) {
        Token& t = r_.tokens_.emplace_back();
        t.kind = kind;
        t.offset = r_.store_.size();
        t.length = value.size();
        r_.store_ += value;
        return true;
    }
    bool Open(TokenKind kind) {
        // The test runs before the push, so 200 open containers pass and the 201st is refused.
        // Stopping this way never calls parse_error, hence the error set here.
        if (int(open_.size()) >= TokenReader::kMaxDepth) {
            r_.error = "malformed JSON: nested deeper than " +
                       std::to_string(TokenReader::kMaxDepth) + " levels";
            return false;
        }
        // The size before Push is the index the begin token is about to get.
        open_.push_back(r_.tokens_.size());
        return Push(kind);
    }
    bool Close(TokenKind kind) {
        // For [1] the tokens are BeginList 0, Unsigned 1, EndList 2. The size is 2 when the list
        // closes, so token 0 gets offset 2, which SkipValue jumps to.
        r_.tokens_[open_.back()].offset = r_.tokens_.size();
        open_.pop_back();
        return Push(kind);
    }

    TokenReader& r_;
    // Indexes of the begin tokens still waiting for their end; its size is the current nesting
    // depth.
    std::vector<std::size_t> open_;
};

TokenReader::TokenReader(std::string_view text) {
    // nlohmann's lexer takes a NUL byte for the end of the input and would accept a text cut
    // there; a raw NUL is never valid JSON, inside a text or out.
    Tokenizer tokenizer(*this);
    if (std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        tokenizer.Fail(nul, "a NUL byte");
    } else {
        // A guess of one token per eight bytes to save regrowth; denser text still fits, as the
        // vector grows.
        tokens_.reserve(text.size() / 8 + 1);
        parsed_ = Json::sax_parse(text.begin(), text.end(), &tokenizer);
        if (!parsed_ && error.empty()) error = "malformed JSON";
    }
    // Tokens gathered before the failure are dropped, so no caller can read half a document.
    if (!parsed_) tokens_.clear();
    // Peek indexes tokens_ without a bounds check and relies on this last token being there, even
    // after a failed parse.
    tokens_.emplace_back().kind = TokenKind::End;
}

void TokenReader::Rewind() {
    next_ = 0;
    error.clear();
    trail.clear();
}

// A mismatch sets no error, so this suits optional tokens. Don't pass End: next_ would move beyond
// the last token.
bool TokenReader::Consume(TokenKind kind) {
    if (Peek() != kind) return false;
    ++next_;
    return true;
}

bool TokenReader::ReadText(std::string_view& out) {
    if (Peek() != TokenKind::Text) return TypeError("a text");
    const Token& t = tokens_[next_++];
    // The substr is taken on a view; on the string itself it would make a temporary and leave
    // `out` dangling.
    out = std::string_view(store_).substr(t.offset, t.length);
    return true;
}

bool TokenReader::ReadKey(std::string_view& out) {
    if (Peek() != TokenKind::Key) return TypeError("a key");
    const Token& t = tokens_[next_++];
    out = std::string_view(store_).substr(t.offset, t.length);
    return true;
}

// The token is copied out whole; the caller must check its kind to know which union member holds
// the number.
bool TokenReader::ReadNumber(Token& out, const char* expected) {
    TokenKind k = Peek();
    if (k != TokenKind::Integer && k != TokenKind::Unsigned && k != TokenKind::Float)
        return TypeError(expected);
    out = tokens_[next_++];
    return true;
}

bool TokenReader::ReadBool(bool& out) {
    if (Peek() != TokenKind::Bool) return TypeError("a bool");
    out = tokens_[next_++].boolean;
    return true;
}

bool TokenReader::ReadNull() {
    return Consume(TokenKind::Null) || TypeError("null");
}

void TokenReader::SkipValue() {
    TokenKind k = Peek();
    if (k == TokenKind::End) return;
    // From the begin token of [1] at index 0, next_ goes to 2, and the increment below puts it at
    // 3, past the end token.
    if (k == TokenKind::BeginObject || k == TokenKind::BeginList) next_ = tokens_[next_].offset;
    ++next_;
}

void TokenReader::ReadTree(Json& out) {
    const Token& t = tokens_[next_];
    switch (t.kind) {
        case TokenKind::BeginObject:
            ++next_;
            out = Json::object();
            while (Peek() == TokenKind::Key) {
                const Token& key = tokens_[next_++];
                // A repeated key finds its existing entry, which is overwritten, so the last value
                // wins. Recursion is bounded by the depth limit in Open.
                ReadTree(out[store_.substr(key.offset, key.length)]);
            }
            ++next_;
            return;
        case TokenKind::BeginList:
            ++next_;
            out = Json::array();
            // The End test matters because ReadTree doesn't advance on End, so the loop would
            // otherwise add elements forever.
            while (Peek() != TokenKind::EndList && Peek() != TokenKind::End)
                ReadTree(out.emplace_back());
            ++next_;
            return;
        case TokenKind::Text:
            out = store_.substr(t.offset, t.length);
            break;
        case TokenKind::Integer:
            out = t.integer;
            break;
        case TokenKind::Unsigned:
            out = t.whole;
            break;
        case TokenKind::Float:
            out = t.number;
            break;
        case TokenKind::Bool:
            out = t.boolean;
            break;
        case TokenKind::Null:
            out = nullptr;
            break;
        // Not the start of a value: `out` and next_ stay as they were.
        default:
            return;
    }
    ++next_;
}

// Returns false in every case so that readers can return it directly. It describes the next token,
// so call it before consuming the offending one.
bool TokenReader::TypeError(const char* expected) {
    const char* got = "the end of the text";
    switch (Peek()) {
        case TokenKind::BeginObject:
            got = "an object";
            break;
        case TokenKind::BeginList:
            got = "a list";
            break;
        case TokenKind::Text:
            got = "a text";
            break;
        case TokenKind::Key:
            got = "a key";
            break;
        case TokenKind::Integer:
        case TokenKind::Unsigned:
            got = "an integer";
            break;
        case TokenKind::Float:
            got = "a number";
            break;
        case TokenKind::Bool:
            got = "a bool";
            break;
        case TokenKind::Null:
            got = "null";
            break;
        case TokenKind::EndObject:
        case TokenKind::EndList:
            got = "the end of a container";
            break;
        case TokenKind::End:
            break;
    }
    // A reader that never parsed keeps the parser's reason.
    if (parsed_) error = std::string("expected ") + expected + ", got " + got;
    return false;
}

bool TokenReader::RangeError(const char* expected) {
    error = std::string("expected ") + expected + ", got a number out of range";
    return false;
}

std::string TokenReader::Message() const {
    std::string where;
    // The trail is innermost first, so it is walked backwards: {"id", "[2]", "items"} becomes
    // items[2].id, with no dot before an index.
    for (auto it = trail.rbegin(); it != trail.rend(); ++it) {
        if (!where.empty() && (*it)[0] != '[') where += '.';
        where += *it;
    }
    return where.empty() ? error : "\"" + where + "\": " + error;
}

// This has no depth limit, so text nested deeper than kMaxDepth can pass here and still be refused
// by TokenReader.
bool WellFormed(std::string_view text) {
    return text.find('\0') == std::string_view::npos && Json::accept(text.begin(), text.end());
}

}  // namespace kq::json::detail
