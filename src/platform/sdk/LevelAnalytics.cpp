// SPDX-License-Identifier: MIT
#include "platform/sdk/LevelAnalytics.h"


namespace Engine {

namespace {
LevelAnalyticsSink* installed = nullptr;

// Without an installed sink reports are dropped: only the perch command knows the player's data directory, so a
// test or tool that loads game scenes never writes into it.
class DiscardingSink : public LevelAnalyticsSink {
public:
    void LevelStart(int) override {}
    void LevelComplete(int) override {}
    void LevelFail(int) override {}
};

LevelAnalyticsSink& Default() {
    static DiscardingSink sink;
    return sink;
}
} // namespace

void LevelAnalytics::SetCurrent(LevelAnalyticsSink* sink) { installed = sink; }

LevelAnalyticsSink& LevelAnalytics::Current() { return installed ? *installed : Default(); }

} // namespace Engine
