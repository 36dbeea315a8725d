// The dictionary of values, Value accessors and the JSON-object test.
#include <gtest/gtest.h>

#include "engine/json/Record.h"
#include "engine/json/Value.h"

namespace kq::json {
namespace {

// JSON of unknown shape is read into Dictionary and Value, then walked by key and index and
// compared with the literals in the text. Block shows the step from there to a typed record
// through FromValue. The remaining tests cover fallbacks for values of another kind, refusal of
// non-objects, writing back, and the IsJsonObject check.
struct Block {
    int _row = 0;
    int _col = 0;
    int _length = 0;
    int _orientation = 0;
};
KQ_RECORD(Block, _row, _col, _length, _orientation)

TEST(JsonValue, DictionaryOfNestedValues) {
    Dictionary dict;
    ReadResult result = ReadDictionary(R"({"MoveCount":2,"ratio":0.5,"name":"board","ok":true,
        "none":null,"Moves":[{"_highlightIndex":-1,"_blocks":[{"_row":1,"_col":2,"_length":3,
        "_orientation":1}]},{"_highlightIndex":0,"_blocks":[]}]})",
                                       dict);
    ASSERT_TRUE(result.ok) << result.error;
    // Six top-level keys, the one holding null included: it is stored as an entry and not dropped.
    EXPECT_EQ(dict.size(), 6u);
    EXPECT_EQ(dict["MoveCount"].AsInt(), 2);
    EXPECT_EQ(dict["ratio"].AsDouble(), 0.5);
    EXPECT_EQ(dict["name"].AsText(), "board");
    EXPECT_TRUE(dict["ok"].AsBool());
    EXPECT_TRUE(dict["none"].IsNull());

    const Value& moves = dict["Moves"];
    ASSERT_TRUE(moves.IsList());
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0]["_highlightIndex"].AsInt(), -1);
    const Value& block = moves[0]["_blocks"][0];
    EXPECT_EQ(block["_length"].AsInt(), 3);
    Block read;
    // Converts a part of the tree already read, without going back to text.
    ASSERT_TRUE(FromValue(block, read).ok);
    EXPECT_EQ(read._col, 2);
    EXPECT_EQ(read._orientation, 1);
    EXPECT_TRUE(moves[1]["_blocks"].AsList().empty());
}

// The fallbacks -1 and "-" occur nowhere in the input, so getting one proves that the accessor
// refused the kind. The text "12" is not converted to a number, 7.5 is not cut to 7, but 8.0 reads
// as the integer 8.
TEST(JsonValue, AccessorsOfAnotherKindGiveTheFallback) {
    Dictionary dict;
    ASSERT_TRUE(
        ReadDictionary(R"({"text":"12","int":7,"float":7.5,"whole":8.0,"list":[1]})", dict).ok);
    struct Case {
        const char* key;
        long long asInt;
        double asDouble;
        std::string asText;
        bool isList;
    } cases[] = {
        {"text", -1, -1.0, "12", false}, {"int", 7, 7.0, "-", false},
        {"float", -1, 7.5, "-", false},  {"whole", 8, 8.0, "-", false},
        {"list", -1, -1.0, "-", true},   {"missing", -1, -1.0, "-", false},
    };
    // Wrapping the dictionary in a const Value sends the lookups through Value's own operator,
    // where a missing key gives a null value and inserts nothing.
    const Value whole(dict);
    for (const Case& c : cases) {
        const Value& v = whole[c.key];
        EXPECT_EQ(v.AsInt(-1), c.asInt) << c.key;
        EXPECT_EQ(v.AsDouble(-1.0), c.asDouble) << c.key;
        EXPECT_EQ(v.AsText("-"), c.asText) << c.key;
        EXPECT_EQ(v.IsList(), c.isList) << c.key;
        // Indexing a value of the wrong kind, or past the end of the one-entry list, gives null,
        // so chained lookups need no check at each step.
        EXPECT_TRUE(v["x"].IsNull()) << c.key;
        EXPECT_TRUE(v[5].IsNull()) << c.key;
    }
}

TEST(JsonValue, DictionaryNeedsAnObject) {
    // The first three are well-formed JSON of another kind, the last two are malformed, and both
    // groups must fail.
    for (const char* text : {"[]", "\"text\"", "1", "{", ""}) {
        Dictionary dict{{"old", Value(1)}};
        EXPECT_FALSE(ReadDictionary(text, dict).ok) << text;
    }
}

TEST(JsonValue, ValuesWriteBackAsTheSameJson) {
    // The keys are already in alphabetical order, so the comparison holds whether the writer sorts
    // them or keeps the order of the text.
    std::string text = R"({"a":[1,2.5,"x",true,null],"b":{"c":{}}})";
    Value value;
    ASSERT_TRUE(FromJson(text, value).ok);
    EXPECT_EQ(ToJson(value), text);
}

// The whole text must be one object. Blanks around it are accepted, but a second object after it
// is not, nor is a quoted text that merely contains braces.
TEST(JsonValue, IsJsonObject) {
    struct Case {
        const char* text;
        bool expected;
    } cases[] = {
        {"{}", true},
        {"  {\"message\":\"Unauthenticated.\"}\n", true},
        {"[]", false},
        {"\"{}\"", false},
        {"42", false},
        {"{", false},
        {"{}{}", false},
        {"", false},
        {"Couldn't connect to server", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsJsonObject(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace kq::json
