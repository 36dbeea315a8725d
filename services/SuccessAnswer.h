// Reads a server answer into its record and keeps it only when the answer says "success"; the
// one place that tells a successful answer.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "engine/json/Record.h"

namespace kq {

// Whether a read answer says it succeeded.
template <class Record>
bool Succeeded(const Record& record) {
    return record.status == "success";
}

// The record of a readable answer whose "status" is "success"; otherwise nothing, with the reason
// (the parse error or the status it carried) in `why`.
template <class Record>
std::optional<Record> ReadSuccessAnswer(const std::string& body, std::string* why = nullptr) {
    Record record;
    json::ReadResult read = json::FromJson(body, record);
    if (!read) {
        if (why) *why = read.error;
        return std::nullopt;
    }
    if (!Succeeded(record)) {
        if (why) *why = "status \"" + record.status + "\"";
        return std::nullopt;
    }
    return record;
}

// The text a record field holds before any answer filled it; never shown to a person.
inline constexpr const char* kRecordDefaultText = "Backend Empty";
// `text`, or nothing when it is the record default.
inline std::string ShownText(const std::string& text) {
    return text == kRecordDefaultText ? std::string() : text;
}

// Whether the body is a JSON object whose "status" is "success", whatever the rest holds.
bool SaysSuccess(const std::string& body);
// Whether a 2xx answer's body tells of no refusal: a JSON object whose "status", when it has
// one, is "success".
bool TakenAnswer(const std::string& body);

// The first of `keys` that the answer lacks or holds as null (the name, or "answer" when the body
// is no JSON object); "" when each is there. A "success" without the data it exists for is no
// success.
std::string MissingPart(const std::string& body, std::initializer_list<const char*> keys);

// ReadSuccessAnswer, and each of `keys` present: else nothing, with the reason in `why`.
template <class Record>
std::optional<Record> ReadCompleteAnswer(const std::string& body,
                                         std::initializer_list<const char*> keys,
                                         std::string* why = nullptr) {
    std::optional<Record> record = ReadSuccessAnswer<Record>(body, why);
    if (!record) return std::nullopt;
    if (std::string missing = MissingPart(body, keys); !missing.empty()) {
        if (why) *why = "a success without \"" + missing + "\"";
        return std::nullopt;
    }
    return record;
}

}  // namespace kq
