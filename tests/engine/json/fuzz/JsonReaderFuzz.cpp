// libFuzzer target: arbitrary bytes through every reader. Checks that nothing crashes, that the
// record reader agrees with nlohmann's parser on what is well-formed and on decoded texts and
// numbers, and that a record read back from its own output is equal.
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/json/Record.h"
#include "engine/json/Value.h"
#include "tests/engine/json/TestRecords.h"

using namespace kq::json;

namespace {

template <class T>
void RoundTrip(std::string_view text) {
    T record;
    if (!FromJson(text, record).ok) return;
    T back;
    if (!FromJson(ToJson(record), back).ok || !(back == record)) std::abort();
}

// Our list reader and nlohmann agree on the values of a well-formed list of one kind.
template <class T>
void SameList(std::string_view text, const nlohmann::json& tree) {
    std::vector<T> ours;
    bool ok = FromJson(text, ours).ok;
    if (!tree.is_array()) return;
    bool all = true;
    for (const auto& item : tree) {
        if constexpr (std::is_same_v<T, std::string>) all = all && item.is_string();
        if constexpr (std::is_same_v<T, double>) all = all && item.is_number();
        if constexpr (std::is_same_v<T, long long>) all = all && item.is_number_integer();
    }
    if (!all) return;
    if constexpr (std::is_same_v<T, long long>) {
        // nlohmann keeps integers past 64 bits as unsigned or floating point.
        for (const auto& item : tree)
            if (item.is_number_unsigned() && item.get<unsigned long long>() > (1ull << 63) - 1)
                return;
    }
    if (!ok) std::abort();
    if (ours.size() != tree.size()) std::abort();
    for (size_t i = 0; i < ours.size(); ++i)
        if (!(ours[i] == tree[i].get<T>())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);

    Value value;
    ReadResult ours = FromJson(text, value);
    nlohmann::json tree = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    bool deep = !ours.ok && ours.error.find("nested deeper") != std::string::npos;
    // nlohmann takes a NUL byte for the end of the text; we refuse what follows it.
    bool nul = text.find('\0') != std::string_view::npos;
    if (!deep && !nul && ours.ok == tree.is_discarded()) std::abort();
    if (ours.ok) {
        SameList<std::string>(text, tree);
        SameList<double>(text, tree);
        SameList<long long>(text, tree);
        if (!(ValueFromJson(Json::parse(text.begin(), text.end())) == value)) std::abort();
    }

    RoundTrip<test::UserGameData>(text);
    RoundTrip<test::Profile>(text);
    RoundTrip<std::vector<test::Paragraph>>(text);

    Dictionary dict;
    bool isObject = IsJsonObject(text);
    bool read = ReadDictionary(text, dict).ok;
    if (read && !isObject) std::abort();
    if (read) (void)ToJson(Value(dict));
    return 0;
}
