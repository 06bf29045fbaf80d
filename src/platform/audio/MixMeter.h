// SPDX-License-Identifier: MIT
#pragma once

#include "platform/audio/MixLimiter.h"

#include <cstdint>
#include <vector>

struct Mix_Chunk;

namespace Engine {

/// Mixes what a silent run's voices would sound like, through the same headroom and limiter as a sound device, to
/// measure how loud the game gets: a profiled headless run reports its loudest moment.
class MixMeter {
public:
    /// A voice as the meter hears it.
    struct Voice {
        const Mix_Chunk* chunk = nullptr;
        /// Audio-clock seconds at which it began.
        double start = 0;
        bool loop = false;
        float volume = 1;
    };

    MixMeter();

    /// Mixes the voices from where the last call ended up to until (audio-clock seconds).
    void Render(const std::vector<Voice>& voices, double until);

    const MixLimiter& limiter() const { return limiter_; }

private:
    MixLimiter limiter_;
    std::int64_t rendered_ = 0;
    std::vector<std::int32_t> sum_;
    std::vector<std::int16_t> mix_;
};

} // namespace Engine
