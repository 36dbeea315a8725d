// Reads a server answer into its record and keeps it only when the answer says "success"; the
// one place that tells a successful answer.
#pragma once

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

}  // namespace kq
