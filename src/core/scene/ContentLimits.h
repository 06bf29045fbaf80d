// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine {

/// How much one game's content may ask the runtime to make. Each limit is named in the message that refuses content
/// beyond it, and the README lists them; content inside them loads in time proportional to its size.
struct ContentLimits {
    /// Objects one scene (or one template) may create, its templates' objects included.
    static constexpr std::size_t kObjectsPerScene = 200000;
    /// Frames of one sprite sheet.
    static constexpr std::size_t kFramesPerSheet = 100000;
    /// Particles one emitter may keep alive: its burst count, and its rate times its lifetime.
    static constexpr int kParticlesPerEmitter = 4096;
    /// Bytes of one Text's text, as written in content and as set in play.
    static constexpr std::size_t kTextBytes = 4096;
    /// Pixels of a Text's font size, as written and as drawn.
    static constexpr int kFontPixels = 512;
    /// The largest width or precision a format placeholder may ask for ("{0:1000}").
    static constexpr int kFormatWidth = 1000;
    /// Metres from the origin, and across, that a collider's shape and its body may reach: beyond, the physics
    /// engine's sums overflow.
    static constexpr float kPhysicsExtent = 100000.0f;
    /// Sample rates a sound file may have, in hertz.
    static constexpr std::uint32_t kLowestSampleRate = 8000;
    static constexpr std::uint32_t kHighestSampleRate = 192000;
    /// Seconds one sound may last once decoded.
    static constexpr double kSoundSeconds = 600;
    /// Pixels per side, and in all, of the headless screen (--screen).
    static constexpr int kScreenSide = 8192;
    static constexpr std::int64_t kScreenPixels = 4096 * 4096;
};

} // namespace Engine
