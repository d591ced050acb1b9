#include "platform/db/Speicher.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tmk {

void FreienSpeicherBehalten()
{
#if defined(__GLIBC__)
    // Up to 256 MiB of freed heap stay with the process; a regatta's tables are a few MiB.
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    // Large blocks (the rows of big views) come from the heap too, so that they are kept.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
#endif
}

} // namespace tmk
