// Records <-> JSON: a struct lists its fields once with KQ_RECORD and can then be written and read.
//
//   struct LevelInfo { bool level_based = false; int level = 0; std::string time_spent; };
//   KQ_RECORD(LevelInfo, level_based, level, time_spent)
//
// Writing emits every field in declared order under its own name. Reading fills only the keys
// present, treats null as absent, ignores unknown keys and keeps the record's own values for the
// rest; a present list replaces the field's list whatever its length (so a pre-sized list keeps
// its entries only when the key is absent). Wrong types, out-of-range numbers and malformed text
// make the read fail with a message naming the key; the target is then left as it was. Nothing
// here throws. The text is checked whole by nlohmann's strict parser and read from its tokens into
// the record, without an intermediate tree; nesting deeper than 200 levels is refused. A record may
// list up to 1024 fields.
//
// Type rules: int-like fields take integers and floating-point numbers with no fraction; float
// and double take any number; bool only true/false; std::string only strings (a number is not
// taken as text); std::optional<T> is null when written and set when a value is read;
// std::array<T, N> takes at most N entries, the rest reset to T{}; Value and Json take anything.
#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/json/TokenReader.h"
#include "engine/json/Value.h"

// KQ_FOR_EACH(m, a, b, c) expands to m(a) m(b) m(c), for up to 1024 arguments.
#define KQ_JSON_PARENS ()
#define KQ_JSON_EXPAND(...) \
    KQ_JSON_EXPAND4(KQ_JSON_EXPAND4(KQ_JSON_EXPAND4(KQ_JSON_EXPAND4(__VA_ARGS__))))
#define KQ_JSON_EXPAND4(...) \
    KQ_JSON_EXPAND3(KQ_JSON_EXPAND3(KQ_JSON_EXPAND3(KQ_JSON_EXPAND3(__VA_ARGS__))))
#define KQ_JSON_EXPAND3(...) \
    KQ_JSON_EXPAND2(KQ_JSON_EXPAND2(KQ_JSON_EXPAND2(KQ_JSON_EXPAND2(__VA_ARGS__))))
#define KQ_JSON_EXPAND2(...) \
    KQ_JSON_EXPAND1(KQ_JSON_EXPAND1(KQ_JSON_EXPAND1(KQ_JSON_EXPAND1(__VA_ARGS__))))
#define KQ_JSON_EXPAND1(...) __VA_ARGS__
#define KQ_FOR_EACH(macro, ...) \
    __VA_OPT__(KQ_JSON_EXPAND(KQ_JSON_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define KQ_JSON_FOR_EACH_HELPER(macro, a1, ...) \
    macro(a1) __VA_OPT__(KQ_JSON_FOR_EACH_AGAIN KQ_JSON_PARENS(macro, __VA_ARGS__))
#define KQ_JSON_FOR_EACH_AGAIN() KQ_JSON_FOR_EACH_HELPER

#define KQ_JSON_VISIT_FIELD(field) visit(#field, record.field);

// Place after the struct, in the struct's namespace: lists the fields that reach JSON, in order.
#define KQ_RECORD(Type, ...)                                       \
    template <class Visit>                                         \
    inline void KqVisitFields(Type& record, Visit&& visit) {       \
        (void)record;                                              \
        (void)visit;                                               \
        KQ_FOR_EACH(KQ_JSON_VISIT_FIELD, __VA_ARGS__)              \
    }                                                              \
    template <class Visit>                                         \
    inline void KqVisitFields(const Type& record, Visit&& visit) { \
        (void)record;                                              \
        (void)visit;                                               \
        KQ_FOR_EACH(KQ_JSON_VISIT_FIELD, __VA_ARGS__)              \
    }

namespace kq::json {

// The outcome of a read: ok, or the reason it failed.
struct ReadResult {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
};

namespace detail {

struct AnyField {
    template <class F>
    void operator()(const char*, F&) const {}
};

}  // namespace detail

template <class T>
concept Record = requires(T& t) {
    KqVisitFields(t, detail::AnyField{});
};

// Calls visit(name, field) for each field of the record, in declared order.
template <Record T, class Visit>
void VisitFields(T& record, Visit&& visit) {
    KqVisitFields(record, visit);
}

// The text field of that name, or null when there is none (looking fields up by name at run time).
template <Record T>
const std::string* FindText(const T& record, std::string_view name) {
    const std::string* found = nullptr;
    KqVisitFields(record, [&](const char* field, const auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
            if (!found && name == field) found = &value;
    });
    return found;
}

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStdArray : std::false_type {};
template <class T, size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

template <class T>
constexpr bool kIsInteger = std::is_integral_v<T> && !std::is_same_v<T, bool>;

// Shortest text that reads back as the same float, so 0.1f is written as 0.1.
inline double FloatForJson(float value) {
    if (!std::isfinite(value)) return double(value);
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double result = double(value);
    std::from_chars(text, end, result);
    return result;
}

template <class T>
Json Write(const T& value);
template <class T>
bool Read(TokenReader& r, T& out);

template <class T>
Json WriteList(const T& list) {
    Json out = Json::array();
    for (const auto& item : list) out.push_back(Write(item));
    return out;
}

template <class T>
Json Write(const T& value) {
    if constexpr (std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (std::is_same_v<T, Value>) {
        return ValueToJson(value);
    } else if constexpr (std::is_same_v<T, bool> || kIsInteger<T> || std::is_same_v<T, double> ||
                         std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return Json(FloatForJson(value));
    } else if constexpr (IsOptional<T>::value) {
        return value ? Write(*value) : Json(nullptr);
    } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
        return WriteList(value);
    } else if constexpr (IsStringMap<T>::value) {
        Json out = Json::object();
        for (const auto& [key, item] : value) out[key] = Write(item);
        return out;
    } else if constexpr (Record<T>) {
        Json out = Json::object();
        KqVisitFields(value,
                      [&](const char* name, const auto& field) { out[name] = Write(field); });
        return out;
    } else {
        static_assert(sizeof(T) == 0, "this type cannot be written as JSON");
    }
}

template <class T>
bool ReadInteger(TokenReader& r, T& out) {
    Token n;
    if (!r.ReadNumber(n, "an integer")) return false;
    if (n.kind == TokenKind::Integer) {
        if constexpr (std::is_signed_v<T>) {
            if (n.integer < std::int64_t(std::numeric_limits<T>::min()) ||
                n.integer > std::int64_t(std::numeric_limits<T>::max()))
                return r.RangeError("an integer in range");
            out = T(n.integer);
            return true;
        } else {
            return r.RangeError("an integer in range");
        }
    }
    if (n.kind == TokenKind::Unsigned) {
        if (n.whole > std::uint64_t(std::numeric_limits<T>::max()))
            return r.RangeError("an integer in range");
        out = T(n.whole);
        return true;
    }
    double v = n.number;
    // 3.0 is taken as 3; 3.5 or a number past the type's range is not.
    if (std::trunc(v) != v) {
        r.error = "expected an integer, got a number with a fraction";
        return false;
    }
    if (!(v >= double(std::numeric_limits<T>::min())) ||
        !(v < double(std::numeric_limits<T>::max()) + 1.0))
        return r.RangeError("an integer in range");
    out = T(v);
    return true;
}

template <class T>
bool ReadFloating(TokenReader& r, T& out) {
    Token n;
    if (!r.ReadNumber(n)) return false;
    double v = n.kind == TokenKind::Integer    ? double(n.integer)
               : n.kind == TokenKind::Unsigned ? double(n.whole)
                                               : n.number;
    if (std::fabs(v) > double(std::numeric_limits<T>::max()))
        return r.RangeError("a number in range");
    out = T(v);
    return true;
}

// Reads the next value unless it is null, which leaves `out` as it is.
template <class T>
bool ReadUnlessNull(TokenReader& r, T& out) {
    if (r.Consume(TokenKind::Null)) return true;
    return Read(r, out);
}

template <class T, class Add>
bool ReadList(TokenReader& r, Add add) {
    if (!r.Consume(TokenKind::BeginList)) return r.TypeError("a list");
    for (size_t index = 0; !r.Consume(TokenKind::EndList); ++index) {
        T item{};
        if (!ReadUnlessNull(r, item) || !add(index, std::move(item))) {
            r.trail.push_back("[" + std::to_string(index) + "]");
            return false;
        }
    }
    return true;
}

// Position of each field by name, built once per record type from the first record read.
template <class T>
const std::unordered_map<std::string_view, int>& FieldIndex(const T& record) {
    static const auto index = [&] {
        std::unordered_map<std::string_view, int> names;
        int i = 0;
        KqVisitFields(record, [&](const char* name, const auto&) { names.emplace(name, i++); });
        return names;
    }();
    return index;
}

// Reads an object key by key; `entry` reads the value of one key.
template <class Entry>
bool ReadObject(TokenReader& r, Entry entry) {
    if (!r.Consume(TokenKind::BeginObject)) return r.TypeError("an object");
    while (!r.Consume(TokenKind::EndObject)) {
        std::string_view key;
        if (!r.ReadKey(key) || !entry(key)) return false;
    }
    return true;
}

template <class T>
bool ReadRecord(TokenReader& r, T& out) {
    const auto& index = FieldIndex(out);
    return ReadObject(r, [&](std::string_view key) {
        auto found = index.find(key);
        if (found == index.end()) {
            r.SkipValue();
            return true;
        }
        int i = 0;
        bool ok = true;
        KqVisitFields(out, [&](const char* name, auto& field) {
            if (i++ != found->second) return;
            if (!ReadUnlessNull(r, field)) {
                r.trail.push_back(name);
                ok = false;
            }
        });
        return ok;
    });
}

template <class T>
bool Read(TokenReader& r, T& out) {
    if constexpr (std::is_same_v<T, Json> || std::is_same_v<T, Value>) {
        Json tree;
        r.ReadTree(tree);
        if constexpr (std::is_same_v<T, Json>)
            out = std::move(tree);
        else
            out = ValueFromJson(tree);
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        return r.ReadBool(out);
    } else if constexpr (kIsInteger<T>) {
        return ReadInteger(r, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        return ReadFloating(r, out);
    } else if constexpr (std::is_same_v<T, std::string>) {
        std::string_view text;
        if (!r.ReadText(text)) return false;
        out.assign(text);
        return true;
    } else if constexpr (IsOptional<T>::value) {
        typename T::value_type value{};
        if (!Read(r, value)) return false;
        out = std::move(value);
        return true;
    } else if constexpr (IsVector<T>::value) {
        T list;
        if (!ReadList<typename T::value_type>(r, [&](size_t, auto&& item) {
                list.push_back(std::move(item));
                return true;
            }))
            return false;
        out = std::move(list);
        return true;
    } else if constexpr (IsStdArray<T>::value) {
        T list{};
        if (!ReadList<typename T::value_type>(r, [&](size_t i, auto&& item) {
                if (i >= list.size()) {
                    r.error = "expected at most " + std::to_string(list.size()) + " entries";
                    return false;
                }
                list[i] = std::move(item);
                return true;
            }))
            return false;
        out = std::move(list);
        return true;
    } else if constexpr (IsStringMap<T>::value) {
        T map;
        if (!ReadObject(r, [&](std::string_view key) {
                typename T::mapped_type item{};
                if (!ReadUnlessNull(r, item)) {
                    r.trail.emplace_back(key);
                    return false;
                }
                map.insert_or_assign(std::string(key), std::move(item));
                return true;
            }))
            return false;
        out = std::move(map);
        return true;
    } else if constexpr (Record<T>) {
        return ReadRecord(r, out);
    } else {
        static_assert(sizeof(T) == 0, "this type cannot be read from JSON");
    }
}

// Parses text into a tree; false with the reason on malformed or too deeply nested text.
bool ParseTree(std::string_view text, Json& out, std::string& error);
// Text of a tree; invalid UTF-8 in texts is replaced, never thrown.
std::string DumpTree(const Json& tree, int indent);

}  // namespace detail

// The JSON tree of a record, list, value or scalar.
template <class T>
Json ToJsonTree(const T& value) {
    return detail::Write(value);
}

// The JSON text; indent -1 gives one line.
template <class T>
std::string ToJson(const T& value, int indent = -1) {
    return detail::DumpTree(detail::Write(value), indent);
}

namespace detail {
// Reads `out` from the reader's next value; on failure `out` keeps its previous contents.
template <class T>
ReadResult ReadInto(TokenReader& reader, T& out) {
    if (!reader.Parsed()) return {false, reader.error};
    T copy = out;
    bool ok = false;
    try {
        ok = detail::Read(reader, copy);
    } catch (const std::exception& e) {
        reader.error = e.what();
        ok = false;
    }
    if (!ok) return {false, reader.Message()};
    out = std::move(copy);
    return {};
}
}  // namespace detail

// Fills `out` from JSON text (a record, a top-level list of records or texts, a Value, ...).
// On failure `out` keeps its previous contents.
template <class T>
ReadResult FromJson(std::string_view text, T& out) {
    detail::TokenReader reader(text);
    return detail::ReadInto(reader, out);
}

// JSON text parsed once, then checked and read as records as often as needed.
class Document {
  public:
    explicit Document(std::string_view text)
        : reader_(text),
          object_(reader_.Parsed() && reader_.Peek() == detail::TokenKind::BeginObject) {}
    bool Parsed() const { return reader_.Parsed(); }
    bool IsObject() const { return object_; }
    // True when the top-level object has `key`, with a value other than null.
    bool HasValue(std::string_view key);
    // Fills `out` as FromJson does from the text.
    template <class T>
    ReadResult Read(T& out) {
        reader_.Rewind();
        return detail::ReadInto(reader_, out);
    }

  private:
    detail::TokenReader reader_;
    bool object_;
};

// Fills `out` from a tree already parsed.
template <class T>
ReadResult FromJsonTree(const Json& tree, T& out) {
    return FromJson(detail::DumpTree(tree, -1), out);
}

// A fresh T read from the text; nothing (and the reason in `error`) when the read fails.
template <class T>
std::optional<T> Parse(std::string_view text, std::string* error = nullptr) {
    T value{};
    ReadResult result = FromJson(text, value);
    if (!result) {
        if (error) *error = result.error;
        return std::nullopt;
    }
    return value;
}

// Reads a record from a value already parsed, for example one entry of a dictionary.
template <class T>
ReadResult FromValue(const Value& value, T& out) {
    return FromJsonTree(ValueToJson(value), out);
}

// True when the text is well-formed JSON whose top level is an object.
bool IsJsonObject(std::string_view text);

// Reads a JSON object into a dictionary of values (texts, numbers, bools, lists, dictionaries).
ReadResult ReadDictionary(std::string_view text, Dictionary& out);

}  // namespace kq::json
