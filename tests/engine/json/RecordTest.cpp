// Reading and writing records: absent, null, extra and wrongly typed keys, nesting, pre-sized
// lists.
#include <gtest/gtest.h>

#include <climits>

#include "tests/engine/json/TestRecords.h"

namespace kq::json::test {
namespace {

// Rows of JSON text are read into the records of TestRecords.h, and each result is compared with
// expected fields or an expected piece of error text. Table tests go through RunReadCases, which
// builds a fresh record per row, so rows share no state, and also verifies that a failed read
// changes nothing. The later tests call the reader and writer directly for malformed text,
// escapes, nesting depth, output order and round trips. The last one covers Document, which is
// parsed once and then queried repeatedly.
template <class T>
struct ReadCase {
    const char* name;
    std::string text;
    // Empty when the read must succeed; otherwise a part of the expected error.
    std::string error;
    // A plain function pointer, so the lambdas in the tables cannot capture anything. It stays
    // null in rows that expect an error, which have no result to inspect.
    void (*check)(const T&) = nullptr;
};

// Callers must name T explicitly, because it cannot be deduced from a braced table. T has to be
// default-constructible, copyable and comparable with ==.
template <class T>
void RunReadCases(const std::vector<ReadCase<T>>& cases) {
    for (const ReadCase<T>& c : cases) {
        // All rows share the same assertion lines, so the trace is what tells which row failed.
        SCOPED_TRACE(c.name);
        T value;
        // The copy is taken before the read so that the failure branch can detect a partly filled
        // target.
        T before = value;
        ReadResult result = FromJson(c.text, value);
        if (c.error.empty()) {
            // ASSERT returns from this function, so one row that unexpectedly fails to read also
            // ends the rows after it. An ASSERT inside a check lambda only leaves that lambda.
            ASSERT_TRUE(result.ok) << result.error;
            if (c.check) c.check(value);
        } else {
            EXPECT_FALSE(result.ok);
            // A substring search, so a row may give just the key path or just the reason.
            EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
            EXPECT_TRUE(value == before) << "a failed read leaves the target as it was";
        }
    }
}

const UserGameData& Fresh() {
    // Built once and then only read. Being reachable through a function, it can be used from the
    // captureless lambdas.
    static const UserGameData fresh;
    return fresh;
}

TEST(JsonRecord, ReadsOnlyPresentKeysOfNestedRecords) {
    RunReadCases<UserGameData>({
        {"empty object keeps every default", "{}", "",
         [](const UserGameData& d) { EXPECT_TRUE(d == Fresh()); }},
        {"nested record partly present",
         R"({"status":"success","data":{"game_id":12,"levels_info":{"level_based":true}}})", "",
         [](const UserGameData& d) {
             EXPECT_EQ(d.status, "success");
             EXPECT_EQ(d.data.game_id, 12);
             EXPECT_TRUE(d.data.levels_info.level_based);
             EXPECT_EQ(d.data.levels_info.time_spent, "");
             // The key is absent at the top level, so the whole nested record must still equal a
             // default one.
             EXPECT_EQ(d.best_performance, LevelInfo{});
         }},
        {"null is absent", R"({"status":null,"data":null,"best_performance":{"level":null}})", "",
         [](const UserGameData& d) { EXPECT_TRUE(d == Fresh()); }},
        {"unknown keys are ignored",
         R"({"unknown":[1,{"x":2}],"data":{"extra":"y","score":5,"name":"Pipes"}})", "",
         [](const UserGameData& d) { EXPECT_EQ(d.data.name, "Pipes"); }},
        {"list of records", R"({"data":{"top_scores":[{"score":900},{},null,{"score":-1}]}})", "",
         [](const UserGameData& d) {
             // The null entry keeps its place in the list and reads as a default record. Were it
             // skipped, the size would be 3 and the -1 would move to index 2.
             ASSERT_EQ(d.data.top_scores.size(), 4u);
             EXPECT_EQ(d.data.top_scores[0].score, 900);
             EXPECT_EQ(d.data.top_scores[1].score, 0);
             EXPECT_EQ(d.data.top_scores[2].score, 0);
             EXPECT_EQ(d.data.top_scores[3].score, -1);
         }},
        {"pre-sized list kept when absent", R"({"status":"success"})", "",
         [](const UserGameData& d) { EXPECT_EQ(d.level_rating.size(), 63u); }},
        {"pre-sized list replaced when present", R"({"level_rating":[{"rating":3},{"rating":2}]})",
         "",
         [](const UserGameData& d) {
             // The 63 default entries are dropped rather than overwritten from the front, so two
             // entries in the text give a size of 2, not 63.
             ASSERT_EQ(d.level_rating.size(), 2u);
             EXPECT_EQ(d.level_rating[1].rating, 2);
         }},
        {"pre-sized list replaced by an empty one", R"({"level_rating":[]})", "",
         [](const UserGameData& d) { EXPECT_TRUE(d.level_rating.empty()); }},
        {"numbers of every width", R"({"data":{"user_id":9007199254740993,"point":1e300,
            "level_performance":0.25,"game_id":-2147483648}})",
         "",
         [](const UserGameData& d) {
             // This is 2^53 + 1, the first whole number a double cannot hold. A reader that went
             // through double would give 9007199254740992.
             EXPECT_EQ(d.data.user_id, 9007199254740993LL);
             EXPECT_EQ(d.data.point, 1e300);
             // 0.25 is a power of two and therefore exact in a float, which makes plain equality
             // valid here.
             EXPECT_EQ(d.data.level_performance, 0.25f);
             EXPECT_EQ(d.data.game_id, INT_MIN);
         }},
        {"an integer written with a zero fraction", R"({"data":{"game_id":12.0,"point":3}})", "",
         [](const UserGameData& d) {
             // 12.0 has no fractional part and fits an int, whereas 2.5 is refused in the
             // wrong-type table below.
             EXPECT_EQ(d.data.game_id, 12);
             EXPECT_EQ(d.data.point, 3.0);
         }},
        {"unicode texts", R"({"status":"\u0645\u0631\u062d\u0628\u0627 ok"})", "",
         [](const UserGameData& d) { EXPECT_EQ(d.status, "مرحبا ok"); }},
    });
}

// These rows leave out the check, since the runner compares the target with its earlier copy.
// Paths in the errors join nested keys with dots and give list positions in brackets, as in
// level_rating[1].rating. The value 2147483648 is one above the largest 32-bit int, and 1e300 fits
// a double but not a float.
TEST(JsonRecord, WrongTypesFailAndNameTheKey) {
    RunReadCases<UserGameData>({
        {"text for an int", R"({"data":{"game_id":"12"}})",
         "\"data.game_id\": expected an integer"},
        {"number for a text", R"({"status":200})", "\"status\": expected a text, got an integer"},
        {"int for a bool", R"({"data":{"has_rating":1}})", "\"data.has_rating\": expected a bool"},
        {"list for a record", R"({"best_performance":[]})", "expected an object, got a list"},
        {"record for a list", R"({"level_rating":{}})", "\"level_rating\": expected a list"},
        {"deep in a list", R"({"level_rating":[{},{"rating":"a"}]})", "\"level_rating[1].rating\""},
        {"fraction for an int", R"({"data":{"game_id":2.5}})", "\"data.game_id\""},
        {"int out of range", R"({"data":{"game_id":2147483648}})", "\"data.game_id\""},
        {"float out of range", R"({"data":{"level_performance":1e300}})", "level_performance"},
        {"top level not an object", "[]", "expected an object, got a list"},
        {"top level null", "null", "expected an object, got null"},
        // Later fields are not half-applied: the whole read fails and the target is unchanged.
        {"error after good fields", R"({"status":"success","data":{"game_id":1,"name":false}})",
         "data.name"},
    });
}

TEST(JsonRecord, MalformedTextFailsWithoutThrowing) {
    // None of these texts holds a NUL, so plain C strings are enough. They cover empty and blank
    // input, cut text, trailing characters, a trailing comma, single quotes and a byte that is not
    // UTF-8.
    for (const char* text : {"", "   ", "{", "{\"status\":}", "{\"status\":\"x\"}}", "[1,]",
                             "{'status':'x'}", "{\"status\":\"\xff\"}", "nul", "{}{}"}) {
        UserGameData value;
        // A marker that differs from the default, so both overwriting and resetting the field
        // would be noticed.
        value.status = "kept";
        ReadResult result = FromJson(text, value);
        EXPECT_FALSE(result.ok) << text;
        EXPECT_FALSE(result.error.empty()) << text;
        // In the text with one closing brace too many, the status "x" is complete before the error
        // comes. A reader that filled the target while parsing would leave "x" here.
        EXPECT_EQ(value.status, "kept") << text;
    }
}

// Offsets count bytes from zero. In {"status":} the brace is byte 0, the quoted key takes 1 to 8,
// the colon is 9, and the unexpected brace is therefore byte 10.
TEST(JsonRecord, MalformedTextSaysWhereItBreaks) {
    struct Case {
        // A std::string with an explicit length, because two rows contain a NUL that would cut a C
        // string short.
        std::string text;
        std::string error;
    } cases[] = {
        {"{\"status\":}", "malformed JSON at byte 10: "},
        {"{\"status\":\"x\"}}", "malformed JSON at byte 14: "},
        {"", "malformed JSON at byte 0: "},
        // Past a NUL, nlohmann's lexer would see the end of the text and take the cut value.
        {std::string("{\"status\":\"x\"}\0{", 16), "malformed JSON at byte 14: a NUL byte"},
        {std::string("{\"status\":\"a\0b\"}", 16), "malformed JSON at byte 12: a NUL byte"},
        // The reason, without the raw bytes the parser last read.
        {"{\"status\":\"\xff\"}", "ill-formed UTF-8 byte"},
        {"{\"data\":{\"point\":1e400}}", "number overflow"},
        {std::string(201, '[') + std::string(201, ']'), "nested deeper than 200 levels"},
    };
    // The row with 201 brackets is also a list read into a record, yet the error it must report is
    // the nesting one, not the type mismatch. 1e400 overflows because the largest double is about
    // 1.8e308.
    for (const Case& c : cases) {
        UserGameData value;
        ReadResult result = FromJson(c.text, value);
        EXPECT_FALSE(result.ok) << c.text;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        // Both phrases come from nlohmann's own exception messages, so finding either would mean
        // that the library's text was passed on unedited.
        EXPECT_EQ(result.error.find("last read"), std::string::npos) << result.error;
        EXPECT_EQ(result.error.find("json.exception"), std::string::npos) << result.error;
    }
    std::vector<Value> list;
    // The accepted side of the limit: 199 nested lists still read, while 201 above do not. The
    // target holds Value entries because they can take nested lists.
    EXPECT_TRUE(FromJson(std::string(199, '[') + std::string(199, ']'), list).ok);
}

// Raw literals pass the backslashes on to the JSON reader, while the expected side is decoded by
// the C++ compiler. The pair d83d, de00 combines as 0x10000 + 0x3d * 0x400 + 0x200 = 0x1F600, and
// either half alone is refused. An escaped NUL is kept as a character of the text, but a raw one
// after the list is an error. The bytes c0 af are an overlong slash, and ed a0 80 encodes a lone
// surrogate.
TEST(JsonRecord, TextEscapesAreDecoded) {
    struct Case {
        std::string text;
        std::optional<std::string> expected;  // nothing: the text must be refused
    } cases[] = {
        {R"(["a\"b\\c\/d\n\t"])", "a\"b\\c/d\n\t"},
        {R"(["\u00e9\u0645"])", "\u00e9\u0645"},
        {R"(["\ud83d\ude00"])", "\U0001F600"},
        {std::string("[\"\\u0000x\"]"), std::string("\0x", 2)},
        {"[\"\xd8\xa7\"]", "\xd8\xa7"},
        {R"(["\ud83d"])", std::nullopt},
        {R"(["\ude00"])", std::nullopt},
        {R"(["\x41"])", std::nullopt},
        {"[\"tab\there\"]", std::nullopt},
        {"[\"\xc0\xaf\"]", std::nullopt},
        {"[\"\xed\xa0\x80\"]", std::nullopt},
        {std::string("[\"a\"]\0junk", 9), std::nullopt},
    };
    for (const Case& c : cases) {
        std::vector<std::string> texts;
        ReadResult result = FromJson(c.text, texts);
        EXPECT_EQ(result.ok, c.expected.has_value()) << c.text << " " << result.error;
        // Both conditions are needed, as the mismatch check above does not stop the loop and an
        // empty optional must not be dereferenced.
        if (result.ok && c.expected) {
            EXPECT_EQ(texts, std::vector<std::string>{*c.expected});
        }
    }
}

TEST(JsonRecord, NestingBeyondTheLimitIsRefused) {
    // Deep enough that a reader recursing once per bracket could run out of stack, so the refusal
    // has to come at the limit and not after the descent.
    std::string deep = std::string(100000, '[') + std::string(100000, ']');
    std::vector<Value> list;
    EXPECT_FALSE(FromJson(deep, list).ok);
    // The same depth under a key, because ReadDictionary is a separate way in and must apply the
    // limit too.
    std::string object = "{\"v\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    Dictionary dict;
    EXPECT_FALSE(ReadDictionary(object, dict).ok);
    // Brackets inside texts do not count.
    EXPECT_TRUE(FromJson("[\"" + std::string(1000, '[') + "\"]", list).ok);
}

TEST(JsonRecord, DefaultsPreSizedArraysAndOptionals) {
    RunReadCases<Profile>({
        {"constructor values survive absent keys", R"({"email":"a@b.c"})", "",
         [](const Profile& p) {
             EXPECT_EQ(p.badge, "Backend Empty");
             EXPECT_EQ(p.winners, std::vector<std::string>(10));
             // With the key absent, the sevens from the default member initializer remain. The
             // next row shows that a present but shorter list does not keep them.
             EXPECT_EQ(p.easy, (std::array<int, 3>{7, 7, 7}));
             EXPECT_FALSE(p.best.has_value());
         }},
        {"fixed array: shorter answer resets the rest", R"({"easy":[1,2]})", "",
         [](const Profile& p) {
             // The third entry becomes 0, the value of an empty int, and not the default 7.
             EXPECT_EQ(p.easy, (std::array<int, 3>{1, 2, 0}));
         }},
        {"fixed array: too long an answer", R"({"easy":[1,2,3,4]})", "at most 3 entries"},
        {"optional record set when present", R"({"best":{"level":4}})", "",
         [](const Profile& p) {
             // Stops this lambda before the next line dereferences an empty optional.
             ASSERT_TRUE(p.best.has_value());
             EXPECT_EQ(p.best->level, 4);
         }},
        {"list of ints", R"({"game_ids":[3,1,2]})", "",
         [](const Profile& p) {
             EXPECT_EQ(p.game_ids, (std::vector<int>{3, 1, 2}));
         }},
        {"list of ints with a text", R"({"game_ids":[3,"1"]})", "\"game_ids[1]\""},
    });
}

TEST(JsonRecord, WritesEveryFieldInDeclaredOrder) {
    GamePlayData d;
    d.game_id = 9;
    d.name = "Space \"gun\"";
    // A float must be written with the digits it needs as a float. Widened to double first, it
    // would come out as 0.10000000149011612.
    d.level_performance = 0.1f;
    d.levels_info.time_spent = "00:41";
    d.top_scores = {{120}, {80}};
    // The order follows the KQ_RECORD list, not the alphabet. A zero double is written as 0.0 and
    // a zero integer as 0, and quotes inside the name are escaped.
    EXPECT_EQ(ToJson(d),
              R"({"game_id":9,"name":"Space \"gun\"","user_id":0,"level_performance":0.1,)"
              R"("point":0.0,"has_rating":false,"levels_info":{"level_based":false,)"
              R"("task_based":false,"level":0,"time_spent":"00:41","rating":0},)"
              R"("gameplay_stat_1":"","top_scores":[{"score":120},{"score":80}]})");
    Profile p;
    // Defaults are written out as well: an empty optional becomes null, and the ten pre-sized
    // winners become ten empty texts.
    EXPECT_EQ(ToJson(p),
              R"({"email":"","badge":"Backend Empty","winners":["","","","","","","","","",""],)"
              R"("easy":[7,7,7],"best":null,"game_ids":[]})");
}

TEST(JsonRecord, WrittenRecordsReadBackEqual) {
    UserGameData d;
    d.status = "success";
    d.data.name = "تانغرام";
    d.data.user_id = -123456789012LL;
    d.data.level_performance = 3.14159f;
    // One third has no finite decimal form, so equality after the round trip needs enough digits
    // to identify the exact double.
    d.data.point = 1.0 / 3.0;
    // One entry replaces the 63 defaults, so reading back must also shrink the list of the new
    // record.
    d.level_rating = {{true, false, 5, "1:00", 3}};
    UserGameData back;
    ASSERT_TRUE(FromJson(ToJson(d, 2), back).ok);
    EXPECT_TRUE(back == d);
}

// The byte ff never occurs in UTF-8. Reading refuses it, but writing puts U+FFFD in its place, the
// bytes ef bf bd, so that the output remains valid JSON.
TEST(JsonRecord, InvalidUtf8IsReplacedWhenWriting) {
    Paragraph p{"", std::string("bad \xff byte")};
    std::string text = ToJson(p);
    EXPECT_NE(text.find("bad \xEF\xBF\xBD byte"), std::string::npos) << text;
}

TEST(JsonRecord, TopLevelListsOfRecordsAndTexts) {
    auto paragraphs = Parse<std::vector<Paragraph>>(R"([{"paragraph":"one"},{"heading":"H"}])");
    ASSERT_TRUE(paragraphs.has_value());
    ASSERT_EQ(paragraphs->size(), 2u);
    EXPECT_EQ((*paragraphs)[0].heading, "") << "absent heading reads empty";
    EXPECT_EQ((*paragraphs)[1].heading, "H");

    auto texts = Parse<std::vector<std::string>>(R"(["first","second"])");
    EXPECT_EQ(texts, (std::vector<std::string>{"first", "second"}));
    // An empty list is a successful result and must differ from the nullopt that reports a
    // failure.
    EXPECT_EQ(Parse<std::vector<std::string>>("[]"), std::vector<std::string>{});

    std::string error;
    EXPECT_EQ(Parse<std::vector<std::string>>(R"(["a",2])", &error), std::nullopt);
    // With a list at the top there is no key to name, so the path is just the position of the
    // wrong entry.
    EXPECT_NE(error.find("[1]"), std::string::npos) << error;
    EXPECT_EQ(Parse<std::vector<Paragraph>>(R"({"paragraph":"x"})", &error), std::nullopt);
    EXPECT_EQ(ToJson(std::vector<std::string>{"a", "b"}), R"(["a","b"])");
}

TEST(JsonRecord, FieldsCanBeFoundByName) {
    Paragraph p{"Title", "Body"};
    // ASSERT rather than EXPECT, because the next line dereferences the pointer.
    ASSERT_NE(FindText(p, "paragraph"), nullptr);
    EXPECT_EQ(*FindText(p, "paragraph"), "Body");
    EXPECT_EQ(FindText(p, "missing"), nullptr);
    LevelInfo info;
    EXPECT_EQ(FindText(info, "level"), nullptr) << "an int field is not a text";
}

// A text parsed once answers which top-level keys hold a value, and reads as a record as often as
// asked, whatever was asked before.
TEST(JsonRecord, ADocumentIsCheckedAndReadFromOneParse) {
    // The first time_spent is null and the second holds a value, so the answers show which of the
    // two counts. The copy inside nested must not be taken for the top-level key.
    Document doc(R"({"level": 3, "rating": null, "nested": {"time_spent": "x"},)"
                 R"( "time_spent": null, "time_spent": "00:01"})");
    ASSERT_TRUE(doc.Parsed());
    EXPECT_TRUE(doc.IsObject());
    struct Case {
        const char* key;
        bool has;
    } cases[] = {{"level", true},      {"rating", false},  // null counts as absent
                 {"time_spent", true},                     // the last of repeated keys counts
                 {"nested", true},     {"missing", false}, {"", false}};
    for (const Case& c : cases) EXPECT_EQ(doc.HasValue(c.key), c.has) << c.key;
    // The second pass fails if reading uses up the parsed tree or if the HasValue call in between
    // disturbs it.
    for (int read = 0; read < 2; ++read) {
        LevelInfo info;
        ASSERT_TRUE(doc.Read(info));
        EXPECT_EQ(info.level, 3);
        EXPECT_EQ(info.time_spent, "00:01");
        EXPECT_FALSE(doc.HasValue("missing"));
    }
    // Well-formed text that is not an object: parsing succeeds, while the key query simply answers
    // false.
    Document list("[1, 2]");
    EXPECT_TRUE(list.Parsed());
    EXPECT_FALSE(list.IsObject());
    EXPECT_FALSE(list.HasValue("level"));
    Document broken(R"({"level": )");
    EXPECT_FALSE(broken.Parsed());
    EXPECT_FALSE(broken.IsObject());
    LevelInfo kept{true, false, 7, "", 0};
    EXPECT_FALSE(broken.Read(kept));
    EXPECT_EQ(kept.level, 7) << "a failed read leaves the record as it was";
}

}  // namespace
}  // namespace kq::json::test
