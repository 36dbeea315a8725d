// Play results the service has not taken yet, kept in the data folder until it does.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/net/HttpRequest.h"

namespace kq {

struct OutboxEntry {
    std::string key;   // the result's Idempotency-Key, the same on every send
    std::string body;  // the "user-game-status" body as first sent
    // Whose play it is: a fingerprint of the signed-in e-mail address ("" when it was unknown),
    // so that a result is never sent in another account's name.
    std::string account;
};

// The fingerprint of the signed-in account's e-mail address; "" while no profile is known.
std::string CurrentAccount();
// Whether the entry may go out in the current session: one of no known account, or of the
// signed-in one once its profile is in.
bool SendableNow(const OutboxEntry& entry);

// What became of one send of a result.
enum class SendOutcome {
    Taken,    // a success answer
    Refused,  // the service answered and refused it for good (a 4xx other than 429)
    NotSent,  // it surely did not arrive: no connection made, a 5xx or a 429 answer
    Unknown,  // sent, and the answer lost: it may be stored already, so it goes out no more
};
SendOutcome ClassifySend(const HttpResponse& response);

// The file "Outbox.json" in the data folder, read once per folder and rewritten whole on each
// change through a temporary file and a rename, so a kill leaves the old or the new list. A
// missing or unreadable file counts as empty (an unreadable one is set aside, not overwritten).
class ResultOutbox {
  public:
    static std::string Path();
    static std::vector<OutboxEntry> Entries();
    static bool Contains(const std::string& key);
    // False when the file could not be written (the entry stays in memory for this run).
    static bool Add(const OutboxEntry& entry);
    static void Remove(const std::string& key);
    // A new key: 32 random hexadecimal digits.
    static std::string NewKey();
    // Forgets what was read (tests switch data folders).
    static void Reload();
};

// The score board's line for a result that waits in the outbox, in the app's language.
std::string ResultWaitingText();

}  // namespace kq
