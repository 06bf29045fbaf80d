// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace Engine {

namespace Detail {
inline uint64_t lastSequence = 0;
} // namespace Detail

/// A process-wide creation counter: objects and components created later update after earlier ones.
inline uint64_t NextSequence() { return ++Detail::lastSequence; }
/// The value NextSequence gave last (0 before the first call); unchanged means nothing was created since.
inline uint64_t LastSequence() { return Detail::lastSequence; }

} // namespace Engine
