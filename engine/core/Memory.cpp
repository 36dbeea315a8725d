// Resident memory from /proc/self/status; free pages returned with glibc's malloc_trim.
#include "engine/core/Memory.h"

#include <cstdio>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kq {

// Reads the resident size from the process status text, giving 0 if the file or its line is
// unavailable, and asks glibc to release free heap memory.
size_t Memory::ResidentKB() {
    size_t kb = 0;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::strncmp(line, "VmRSS:", 6) == 0) {
                if (std::sscanf(line + 6, "%zu", &kb) != 1) kb = 0;
                // Later lines are not needed.
                break;
            }
        std::fclose(f);
    }
    return kb;
}

void Memory::ReturnFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace kq
