// A SQLite file layer over the platform's own that writes each commit's log frames with one call.
#pragma once

#include <cstdint>

namespace kq::service {

// Registers the layer (once) and returns its name, for sqlite3_open_v2's vfs argument. Every file
// goes to the platform layer unchanged, except that consecutive writes to a write-ahead log are
// gathered and written together: a commit's frames arrive as two writes each (header, page), and
// most of what each write costs is the call, not the bytes.
const char* CoalescedLogVfs();

// What the layer did since the process started, for tests and measurements.
struct CoalescedLogCounts {
    std::uint64_t writes = 0;    // log writes SQLite asked for
    std::uint64_t flushes = 0;   // writes that reached the platform layer for them
    std::uint64_t failures = 0;  // flushes the platform layer refused
};
CoalescedLogCounts CoalescedLogCounted();

}  // namespace kq::service
