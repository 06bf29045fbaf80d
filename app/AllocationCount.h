// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace Perch {

/// Heap allocations (operator new) the process made so far; a region's count is the difference of two readings.
/// Linking AllocationCount.cpp replaces the global operator new to count them.
uint64_t AllocationCount();
/// False in sanitizer builds, whose own operator new must stay in place: the count then stays 0.
bool AllocationCountAvailable();

} // namespace Perch
