/*
 * Replaces the global `new` and `delete` with `malloc` and `free`, and counts each `new` in a
 * thread-local counter for AllocationCount to read.
 */
#include "allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t count = 0;

}  // namespace

std::size_t Brackwood::AllocationCount() {
    return count;
}

void* operator new(std::size_t size) {
    ++count;
    // `malloc(0)` may answer null, which would pass for exhausted memory.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
