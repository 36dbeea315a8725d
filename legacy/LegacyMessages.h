// The older shell's words for a request that failed: the app's own, in the stored direction; the
// transport's detail or a server's page goes to the log, never on screen.
#pragma once

#include <string>

namespace kq {

struct LegacyReply;

// A failed exchange as a person reads it: no reply at all gives the no-connection text; a reply
// gives `serverText` when a person can read it (the refusal's message), else the server-error text.
std::string LegacyFailureText(const LegacyReply& reply, const std::string& serverText = "");

// Why a list of the first start could not be had.
enum class ListFailure { None, NoConnection, BadAnswer };

// The first start's message for a list that could not be had, in logical order: in the stored
// direction, English before any language is chosen.
std::string ListFailureText(ListFailure failure);
// Its Arabic twin, shown beside it while no language is chosen (the direction is unknown then);
// "" once one is.
std::string ListFailureTwinText(ListFailure failure);

}  // namespace kq
