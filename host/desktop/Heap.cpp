#include "host/desktop/Heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

namespace pipwall {

namespace {

/// Only addresses: memory is taken as they are touched, and the heap may still grow beyond them.
constexpr int RESERVED_BYTES = 512 << 20;
constexpr std::uintptr_t HUGE_PAGE = 2 << 20;

} // namespace

void prepareHeapForPictures()
{
    if (!mallopt(M_ARENA_MAX, 1) || !mallopt(M_MMAP_MAX, 0) || !mallopt(M_TRIM_THRESHOLD, -1))
        return; // another allocator, such as a sanitizer's
    void* block = std::malloc(RESERVED_BYTES);
    if (!block)
        return;
    const std::uintptr_t aligned = (reinterpret_cast<std::uintptr_t>(block) + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
    madvise(reinterpret_cast<void*>(aligned), RESERVED_BYTES - HUGE_PAGE, MADV_HUGEPAGE);
    std::free(block);
}

} // namespace pipwall
