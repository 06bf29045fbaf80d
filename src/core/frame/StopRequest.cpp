// SPDX-License-Identifier: MIT
#include "core/frame/StopRequest.h"

#include <atomic>

namespace Engine {

namespace {
// Lock-free, so that a signal handler may set it.
std::atomic<int> requestedCause{0};
static_assert(std::atomic<int>::is_always_lock_free);
} // namespace

void StopRequest::Request(int cause) { requestedCause.store(cause == 0 ? -1 : cause, std::memory_order_relaxed); }
bool StopRequest::requested() { return requestedCause.load(std::memory_order_relaxed) != 0; }
int StopRequest::cause() { return requestedCause.load(std::memory_order_relaxed); }
void StopRequest::Reset() { requestedCause.store(0, std::memory_order_relaxed); }

} // namespace Engine
