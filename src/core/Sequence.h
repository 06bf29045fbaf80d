// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace Engine {

/// A process-wide creation counter: objects and components created later update after earlier ones.
inline uint64_t NextSequence() {
    static uint64_t next = 0;
    return ++next;
}

} // namespace Engine
