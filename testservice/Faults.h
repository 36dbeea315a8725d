// Faults that tests put on a route: a delay, a fixed answer, a malformed body or a cut connection.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace kq::service {

struct Fault {
    int delay_ms = 0;
    int status = 0;  // with `body`: answer this instead of the real one
    std::string body;
    bool malformed = false;  // answer 200 with a body that is not valid JSON
    bool drop = false;       // send the headers, then cut the connection
    int times = -1;          // how many requests it hits; -1 for all
};

class FaultTable {
  public:
    // "route=delay:500", "route=status:503:{...}", "route=malformed", "route=drop", with an
    // optional "*N" after the route for the number of hits. False with the reason when malformed.
    bool AddRule(const std::string& rule, std::string* error);
    void Set(const std::string& route, const Fault& fault);
    void Clear();
    // The fault for this route, counting one hit; nothing when there is none.
    std::optional<Fault> Take(const std::string& route);

  private:
    std::mutex lock_;
    std::map<std::string, Fault> faults_;
};

}  // namespace kq::service
