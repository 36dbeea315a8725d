// The process's memory as the system counts it, and giving freed memory back to it.
#pragma once

#include <cstddef>

namespace kq {

class Memory {
  public:
    // The resident set in kilobytes (VmRSS); 0 where the system does not tell.
    static size_t ResidentKB();
    // Hands the allocator's free pages back to the system (a scene's worth of pictures and
    // sounds freed at once otherwise stays counted against the process); cheap, safe any time.
    static void ReturnFreePages();
};

}  // namespace kq
