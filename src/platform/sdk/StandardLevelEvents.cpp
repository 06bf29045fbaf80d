// SPDX-License-Identifier: MIT
#include "platform/sdk/StandardLevelEvents.h"


namespace Engine {

namespace {
StandardLevelEventsSink* installed = nullptr;

// Without an installed sink reports are dropped: only the perch command knows the player's data directory, so a
// test or tool that loads game scenes never writes into it.
class DiscardingSink : public StandardLevelEventsSink {
public:
    void LevelStart(int) override {}
    void LevelComplete(int) override {}
    void LevelFail(int) override {}
};

StandardLevelEventsSink& Default() {
    static DiscardingSink sink;
    return sink;
}
} // namespace

void StandardLevelEvents::SetCurrent(StandardLevelEventsSink* sink) { installed = sink; }

StandardLevelEventsSink& StandardLevelEvents::Current() { return installed ? *installed : Default(); }

} // namespace Engine
