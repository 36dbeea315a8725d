// A JSON value of any shape (text, number, bool, list, dictionary) with accessors that never throw.
#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace kq::json {

using Json = nlohmann::ordered_json;

class Value {
  public:
    enum class Kind { Null, Bool, Int, Float, Text, List, Dict };
    using List = std::vector<Value>;
    using Dict = std::map<std::string, Value, std::less<>>;

    Value() = default;
    Value(bool b) : kind_(Kind::Bool), int_(b) {}
    Value(int i) : kind_(Kind::Int), int_(i) {}
    Value(long long i) : kind_(Kind::Int), int_(i) {}
    Value(double d) : kind_(Kind::Float), float_(d) {}
    Value(const char* text) : kind_(Kind::Text), text_(text) {}
    Value(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
    Value(List list) : kind_(Kind::List), list_(std::move(list)) {}
    Value(Dict dict) : kind_(Kind::Dict), dict_(std::move(dict)) {}

    Kind kind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsBool() const { return kind_ == Kind::Bool; }
    bool IsNumber() const { return kind_ == Kind::Int || kind_ == Kind::Float; }
    bool IsText() const { return kind_ == Kind::Text; }
    bool IsList() const { return kind_ == Kind::List; }
    bool IsDict() const { return kind_ == Kind::Dict; }

    // Each accessor gives `fallback` when the value is of another kind. Numbers convert between
    // integer and floating point (a fraction or an out-of-range number gives the fallback as int).
    bool AsBool(bool fallback = false) const;
    long long AsInt(long long fallback = 0) const;
    double AsDouble(double fallback = 0.0) const;
    std::string AsText(const std::string& fallback = "") const;
    // Empty for values of other kinds.
    const List& AsList() const;
    const Dict& AsDict() const;

    // The entry under `key` of a dictionary, the element at `index` of a list; a null value when
    // there is none. Not on a temporary: the reference would outlive the value it points into.
    const Value& operator[](std::string_view key) const&;
    const Value& operator[](size_t index) const&;
    const Value& operator[](std::string_view key) const&& = delete;
    const Value& operator[](size_t index) const&& = delete;
    bool Has(std::string_view key) const;
    size_t size() const;

    bool operator==(const Value& other) const = default;

  private:
    Kind kind_ = Kind::Null;
    long long int_ = 0;
    double float_ = 0.0;
    std::string text_;
    List list_;
    Dict dict_;
};

using Dictionary = Value::Dict;

// Conversions to and from the JSON tree.
Value ValueFromJson(const Json& json);
Json ValueToJson(const Value& value);

}  // namespace kq::json
