// A pull reader over JSON text that the record reader drives directly, without building a tree.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kq::json::detail {

// One number token as written; `integral` when it has neither fraction nor exponent.
struct NumberToken {
    std::string_view text;
    bool integral = true;
};

class TextReader {
  public:
    // Deeper nesting than any answer of ours; the limit keeps hostile text from exhausting the
    // stack of the recursive readers.
    static constexpr int kMaxDepth = 200;

    explicit TextReader(std::string_view text)
        : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()) {}

    // The first character of the next token ('\0' at the end), after white space.
    char Peek();
    bool AtEnd() { return Peek() == '\0' && p_ == end_; }
    // Consumes `c` when it is the next token.
    bool Consume(char c);
    bool Expect(char c);

    bool ReadString(std::string& out);
    // A key or short text: a view into the text when it has no escapes, else decoded in `scratch`.
    bool ReadStringView(std::string_view& out, std::string& scratch);
    // `expected` names the wanted kind in the error when the next token is no number.
    bool ReadNumber(NumberToken& out, const char* expected = "a number");
    bool ReadBool(bool& out);
    bool ReadNull();
    // Checks and skips one value of any kind.
    bool SkipValue();
    // Checks and skips one value, giving its text.
    bool CaptureValue(std::string_view& out);

    // Nesting bookkeeping for the callers that enter objects and lists themselves.
    bool Enter();
    void Leave() { --depth_; }

    bool Malformed(const std::string& what);
    // "expected <expected>, got <kind of the next token>"
    bool TypeError(const char* expected);
    bool RangeError(const char* expected);

    std::string error;
    // Keys and indexes that lead to the error, innermost first.
    std::vector<std::string> trail;
    std::string Message() const;

  private:
    const char* GotKind();

    const char* begin_;
    const char* p_;
    const char* end_;
    int depth_ = 0;
};

}  // namespace kq::json::detail
