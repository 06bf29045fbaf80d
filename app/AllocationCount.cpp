// SPDX-License-Identifier: MIT
#include "AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<uint64_t> allocations{0};
} // namespace

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PERCH_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(PERCH_SANITIZED)
#define PERCH_COUNT_ALLOCATIONS 0
#else
#define PERCH_COUNT_ALLOCATIONS 1
#endif

#if PERCH_COUNT_ALLOCATIONS
// g++ sees these replacements inlined into their callers and takes malloc/free pairs for mismatched new/delete.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace Perch {

uint64_t AllocationCount() { return allocations.load(std::memory_order_relaxed); }
bool AllocationCountAvailable() { return PERCH_COUNT_ALLOCATIONS; }

} // namespace Perch
