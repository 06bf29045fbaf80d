// SPDX-License-Identifier: MIT
#include "platform/audio/MixLimiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Engine {
namespace {

// A second of a stereo sine of amplitude (a fraction of full scale), as the device mixes it: at the headroom.
std::vector<std::int16_t> Mixed(float amplitude, float hertz = 440) {
    std::vector<std::int16_t> s(44100 * 2);
    for (size_t f = 0; f < s.size() / 2; ++f) {
        const float v = amplitude * MixLimiter::kHeadroom * std::sin(2 * 3.14159265f * hertz * float(f) / 44100);
        s[2 * f] = s[2 * f + 1] = std::int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767));
    }
    return s;
}

TEST(MixLimiterTest, QuietMixesPassAtTheirVolumeAndLoudOnesStayUnderTheCeiling) {
    struct Case {
        float amplitude;
        bool limited;
    };
    // Up to four voices at full scale fit the headroom; the limiter keeps all of them under the ceiling.
    for (const Case& c : {Case{0.3f, false}, Case{0.85f, false}, Case{1.0f, true}, Case{2.5f, true}, Case{3.9f, true}}) {
        SCOPED_TRACE(c.amplitude);
        MixLimiter limiter(44100, 2);
        std::vector<std::int16_t> s = Mixed(c.amplitude);
        limiter.Process(s.data(), s.size());
        EXPECT_NEAR(limiter.unlimitedPeak(), c.amplitude, 0.01);
        EXPECT_EQ(limiter.limitedFrames() > 0, c.limited);
        EXPECT_LE(limiter.peak(), MixLimiter::kCeiling + 1e-4);
        EXPECT_NEAR(limiter.peak(), std::min(c.amplitude, MixLimiter::kCeiling), 0.01);
    }
}

TEST(MixLimiterTest, TheGainComesBackAfterALoudMoment) {
    MixLimiter limiter(44100, 2);
    std::vector<std::int16_t> loud = Mixed(3);
    limiter.Process(loud.data(), loud.size());
    // A second later a quiet tone is heard at its own volume again, not ducked.
    std::vector<std::int16_t> quiet = Mixed(0.4f);
    limiter.Process(quiet.data(), quiet.size());
    int loudest = 0;
    for (size_t i = quiet.size() / 2; i < quiet.size(); ++i) loudest = std::max(loudest, std::abs(int(quiet[i])));
    EXPECT_NEAR(loudest / 32768.0, 0.4, 0.01);
}

} // namespace
} // namespace Engine
