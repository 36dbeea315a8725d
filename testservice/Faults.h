// Faults that tests put on a route: a delay, a fixed answer, a malformed body, a cut connection, or
// the route's own answer bent out of shape.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace kq::service {

// What becomes of the route's own answer; the route runs and stores as usual.
enum class Bent {
    None,
    Nulls,   // "status" kept, every other top-level field null
    Types,   // "status" kept, every other top-level field of another kind (a text as a number...)
    Huge,    // "status" kept, a "message" of 5 MB
    Empty,   // status 200 and an empty body
    Lost,    // the connection closes before any byte of the answer
    Hangup,  // the whole answer, then the kept-alive connection closes
};

struct Fault {
    int delay_ms = 0;
    int status = 0;  // with `body`: answer this instead of the real one
    std::string body;
    bool malformed = false;  // answer 200 with a body that is not valid JSON
    bool drop = false;       // send the headers, then cut the connection
    Bent bent = Bent::None;
    int times = -1;  // how many requests it hits; -1 for all
};

class FaultTable {
  public:
    // "route=delay:500", "route=status:503:{...}", "route=malformed", "route=drop", or one of the
    // bent answers "route=nulls|types|huge|empty|lost|hangup", with an optional "*N" after the
    // route for the number of hits. False with the reason when malformed.
    bool AddRule(const std::string& rule, std::string* error);
    void Set(const std::string& route, const Fault& fault);
    void Clear();
    // The fault for this route, counting one hit; nothing when there is none.
    std::optional<Fault> Take(const std::string& route);

    // The kind of bent answer named so ("nulls", ...); nothing for another name.
    static std::optional<Bent> BentNamed(const std::string& name);

  private:
    std::mutex lock_;
    std::map<std::string, Fault> faults_;
};

}  // namespace kq::service
