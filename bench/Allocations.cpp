/*
 * Counts the calls of operator new per thread, so allocationCount reports just what the calling
 * thread asked for.
 */
#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local long allocations = 0;

} // namespace

long bench::allocationCount() {
    return allocations;
}

// The library's array and nothrow forms call these.
void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would pass for exhausted memory here.
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
