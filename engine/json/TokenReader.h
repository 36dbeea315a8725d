// JSON text checked by nlohmann's strict parser into a flat list of tokens, and a pull reader over
// them that the record reader drives, without building a tree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Value.h"

namespace kq::json::detail {

enum class TokenKind : std::uint8_t {
    BeginObject,
    EndObject,
    BeginList,
    EndList,
    Key,
    Text,
    Integer,   // negative, within 64 bits
    Unsigned,  // not negative, within 64 bits
    Float,     // with a fraction or an exponent, or past 64 bits
    Bool,
    Null,
    End,  // after the last token
};

struct Token {
    TokenKind kind = TokenKind::End;
    bool boolean = false;
    // Key and Text: the bytes in the reader's text store. BeginObject and BeginList: `offset` is
    // the index of the matching end token.
    std::size_t offset = 0;
    std::size_t length = 0;
    union {
        std::int64_t integer = 0;
        std::uint64_t whole;
        double number;
    };
};

class TokenReader {
  public:
    // Deeper nesting than any answer of ours is refused, so the readers above can recurse.
    static constexpr int kMaxDepth = 200;

    // Parses the whole text at once; on malformed text `error` says why and every read fails.
    explicit TokenReader(std::string_view text);

    bool Parsed() const { return parsed_; }
    TokenKind Peek() const { return tokens_[next_].kind; }
    bool AtEnd() const { return Peek() == TokenKind::End; }
    // Consumes the next token when it is of that kind.
    bool Consume(TokenKind kind);

    // Texts and keys are views into the reader's store, valid while the reader lives.
    bool ReadText(std::string_view& out);
    bool ReadKey(std::string_view& out);
    // `expected` names the wanted kind in the error when the next token is no number.
    bool ReadNumber(Token& out, const char* expected = "a number");
    bool ReadBool(bool& out);
    bool ReadNull();
    // Skips one value of any kind.
    void SkipValue();
    // Back to the first token, for another read of the same text.
    void Rewind();
    // One value of any kind as a tree.
    void ReadTree(Json& out);

    // "expected <expected>, got <kind of the next token>"
    bool TypeError(const char* expected);
    bool RangeError(const char* expected);

    std::string error;
    // Keys and indexes that lead to the error, innermost first.
    std::vector<std::string> trail;
    std::string Message() const;

  private:
    friend class Tokenizer;

    std::vector<Token> tokens_;
    std::string store_;
    std::size_t next_ = 0;
    bool parsed_ = false;
};

// True when the text is well-formed JSON (strict: one value, no NUL byte, no comments).
bool WellFormed(std::string_view text);

}  // namespace kq::json::detail
