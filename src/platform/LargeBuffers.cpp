#include "platform/LargeBuffers.h"

#include <mutex>

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

void KeepLargeBuffersInHeap() {
    static std::once_flag once;
    std::call_once(once, [] {
#if defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD)
        // 32 MB is the largest threshold the C library takes; a fixed one
        // also stops it from moving the trim threshold by itself.
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
    });
}
