// Parsing and dumping of JSON text without exceptions, and the generic Value.
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/json/Record.h"
#include "engine/json/Value.h"

namespace kq::json {
namespace {

// Connects JSON text, nlohmann trees and the generic Value. Text goes through ParseTree into a
// tree, ValueFromJson copies the tree into a Value recursively, and ValueToJson with DumpTree
// leads back to text. Failures are reported as false or a ReadResult with a reason, while the
// Value accessors answer a wrong kind or missing entry with a fallback, an empty container or one
// shared null. Document::HasValue moves the reader that Document::Read also uses, so both rewind
// it first.
const char* KindName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::string:
            return "a text";
        case Json::value_t::boolean:
            return "a bool";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number";
        default:
            return "something else";
    }
}

// Lookups return references, so a miss needs an object that outlives the call; the function-local
// static supplies it.
const Value& NullValue() {
    static const Value null;
    return null;
}

}  // namespace

namespace detail {

// The reader takes in the text on construction, so Parsed() settles success before the tree is
// built. On failure `out` is not touched.
bool ParseTree(std::string_view text, Json& out, std::string& error) {
    TokenReader reader(text);
    if (!reader.Parsed()) {
        error = reader.error;
        return false;
    }
    reader.ReadTree(out);
    return true;
}

std::string DumpTree(const Json& tree, int indent) {
    return tree.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace detail

bool Document::HasValue(std::string_view key) {
    if (!object_) return false;
    reader_.Rewind();
    // This cannot miss: object_ is set only when the first token of the parsed text opens an
    // object.
    reader_.Consume(detail::TokenKind::BeginObject);
    // The last of repeated keys counts, as it does when the object is read.
    bool found = false;
    std::string_view name;
    while (reader_.ReadKey(name)) {
        // Assigning rather than returning early lets a later duplicate override: {"a":1,"a":null}
        // ends with false for "a". Peek leaves the value in place for SkipValue.
        if (name == key) found = reader_.Peek() != detail::TokenKind::Null;
        reader_.SkipValue();
    }
    return found;
}

bool IsJsonObject(std::string_view text) {
    // These four characters are the whitespace JSON allows. Testing the first other character
    // rejects lists and scalars before the costlier full check.
    size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && text[first] == '{' && detail::WellFormed(text);
}

ReadResult ReadDictionary(std::string_view text, Dictionary& out) {
    Json tree;
    std::string error;
    if (!detail::ParseTree(text, tree, error)) return {false, error};
    if (!tree.is_object()) return {false, std::string("expected an object, got ") + KindName(tree)};
    // `out` is assigned only after both checks, so a failed read keeps its old entries. AsDict
    // refers into the temporary Value, which lives until this statement has copied from it.
    out = ValueFromJson(tree).AsDict();
    return {};
}

Value ValueFromJson(const Json& json) {
    switch (json.type()) {
        case Json::value_t::boolean:
            return Value(json.get<bool>());
        case Json::value_t::number_integer:
            return Value(json.get<long long>());
        case Json::value_t::number_unsigned: {
            auto v = json.get<unsigned long long>();
            // Value holds signed integers, so only what fits stays exact: 9223372036854775807
            // remains an integer, while 9223372036854775808 becomes a double and larger ones may
            // be rounded.
            if (v <= (unsigned long long)std::numeric_limits<long long>::max())
                return Value((long long)v);
            return Value(double(v));
        }
        case Json::value_t::number_float:
            return Value(json.get<double>());
        case Json::value_t::string:
            return Value(json.get<std::string>());
        case Json::value_t::array: {
            Value::List list;
            list.reserve(json.size());
            for (const Json& item : json) list.push_back(ValueFromJson(item));
            return Value(std::move(list));
        }
        case Json::value_t::object: {
            Value::Dict dict;
            for (auto it = json.begin(); it != json.end(); ++it)
                dict.insert_or_assign(it.key(), ValueFromJson(it.value()));
            return Value(std::move(dict));
        }
        // Null lands here, along with nlohmann's binary and discarded kinds.
        default:
            return Value();
    }
}

Json ValueToJson(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Bool:
            return Json(value.AsBool());
        case Value::Kind::Int:
            return Json(value.AsInt());
        case Value::Kind::Float:
            return Json(value.AsDouble());
        case Value::Kind::Text:
            return Json(value.AsText());
        case Value::Kind::List: {
            Json out = Json::array();
            for (const Value& item : value.AsList()) out.push_back(ValueToJson(item));
            return out;
        }
        case Value::Kind::Dict: {
            Json out = Json::object();
            for (const auto& [key, item] : value.AsDict()) out[key] = ValueToJson(item);
            return out;
        }
        default:
            return Json(nullptr);
    }
}

bool Value::AsBool(bool fallback) const {
    // A Bool is stored in int_. An Int is not converted, so the integer 1 gives the fallback.
    return kind_ == Kind::Bool ? int_ != 0 : fallback;
}

long long Value::AsInt(long long fallback) const {
    if (kind_ == Kind::Int) return int_;
    // 3.0 gives 3 and 3.5 the fallback. NaN fails the trunc comparison and infinities fail the
    // bounds, which sit just inside the long long range (about 9.223e18) so that the cast stays
    // defined.
    if (kind_ == Kind::Float && std::trunc(float_) == float_ && float_ >= -9.2e18 &&
        float_ <= 9.2e18)
        return (long long)float_;
    return fallback;
}

double Value::AsDouble(double fallback) const {
    // Integers beyond 2^53 may be rounded here.
    if (kind_ == Kind::Int) return double(int_);
    if (kind_ == Kind::Float) return float_;
    return fallback;
}

std::string Value::AsText(const std::string& fallback) const {
    return kind_ == Kind::Text ? text_ : fallback;
}

const Value::List& Value::AsList() const {
    // The static keeps the returned reference valid and lets callers loop over a value of another
    // kind without checking first.
    static const List empty;
    return kind_ == Kind::List ? list_ : empty;
}

const Value::Dict& Value::AsDict() const {
    static const Dict empty;
    return kind_ == Kind::Dict ? dict_ : empty;
}

// A miss gives the null Value, itself indexable, so value["a"]["b"] is null even when "a" is
// absent.
const Value& Value::operator[](std::string_view key) const& {
    if (kind_ != Kind::Dict) return NullValue();
    auto it = dict_.find(key);
    return it != dict_.end() ? it->second : NullValue();
}

const Value& Value::operator[](size_t index) const& {
    return kind_ == Kind::List && index < list_.size() ? list_[index] : NullValue();
}

// A key holding null counts as present here, unlike in Document::HasValue.
bool Value::Has(std::string_view key) const {
    return kind_ == Kind::Dict && dict_.find(key) != dict_.end();
}

size_t Value::size() const {
    return kind_ == Kind::List ? list_.size() : kind_ == Kind::Dict ? dict_.size() : 0;
}

}  // namespace kq::json
