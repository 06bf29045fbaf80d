// SPDX-License-Identifier: MIT
#include "platform/audio/MixMeter.h"

#include "platform/audio/Mixer.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace Engine {

// Mixes voices in software into a limiter set to the mixer's rate and channels, keeping only the
// loudness figures. Each Render continues at the frame where the last one ended, so its times must
// move forward.
MixMeter::MixMeter() : limiter_(Mixer::kFrequency, Mixer::kChannels) {}

void MixMeter::Render(const std::vector<Voice>& voices, double until) {
    constexpr int channels = Mixer::kChannels;
    const std::int64_t end = std::llround(until * Mixer::kFrequency);
    // No new whole frame is due yet, and rendered_ stays put, so the time is picked up by a later
    // call.
    if (end <= rendered_) return;
    const size_t frames = size_t(end - rendered_);
    sum_.assign(frames * channels, 0);
    for (const Voice& v : voices) {
        // Skipping chunks shorter than one frame also keeps length above 0 for the modulo below.
        if (!v.chunk || v.chunk->alen < sizeof(std::int16_t) * channels) continue;
        const auto* samples = reinterpret_cast<const std::int16_t*>(v.chunk->abuf);
        const std::int64_t length = std::int64_t(v.chunk->alen / (sizeof(std::int16_t) * channels));
        const std::int64_t first = std::llround(v.start * Mixer::kFrequency);
        // The device's channel volume, at the limiter's headroom, in its own steps of 1/128.
        const int volume = int(std::lround(std::clamp(v.volume, 0.0f, 1.0f) * MixLimiter::kHeadroom * MIX_MAX_VOLUME));
        for (size_t f = 0; f < frames; ++f) {
            std::int64_t at = rendered_ + std::int64_t(f) - first;
            // The voice begins later in this stretch: with rendered_ at 1000 and first at 1200, it
            // joins at f = 200.
            if (at < 0) continue;
            if (at >= length) {
                if (!v.loop) break;
                at %= length;
            }
            for (int c = 0; c < channels; ++c) sum_[f * channels + size_t(c)] += samples[at * channels + c] * volume / MIX_MAX_VOLUME;
        }
    }
    mix_.resize(sum_.size());
    std::transform(sum_.begin(), sum_.end(), mix_.begin(), [](std::int32_t s) { return std::int16_t(std::clamp(s, -32768, 32767)); });
    limiter_.Process(mix_.data(), mix_.size());
    rendered_ = end;
}

} // namespace Engine
