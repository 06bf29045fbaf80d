// SPDX-License-Identifier: MIT
#include "Demo.h"

#include "core/frame/DelayedCalls.h"
#include "core/log/Log.h"
#include "core/frame/Routines.h"
#include "core/frame/Runtime.h"
#include "core/registry/TypeRegistry.h"

namespace Perch {

namespace {

using namespace Engine;

// Counts frames, schedules a delayed call by name and runs a routine that waits in scaled and real time.
class Metronome : public Component {
public:
    // Start passes the name "Tick" to Invoke, so the two strings have to stay the same.
    static void Describe(TypeBuilder<Metronome>& t) { t.Operation<&Metronome::Tick>("Tick"); }

    void Awake() override { Log::Debug("Metronome awake"); }
    void Start() override {
        Log::Debugf("Metronome started at frame {}", Time::frameCount());
        Invoke(this, "Tick", 0.5f);
        StartRoutine(this, Body());
    }
    void Tick() { Log::Debugf("Tick at {:.2f} s (frame {})", Time::time(), Time::frameCount()); }
    void OnDestroy() override { Log::Debug("Metronome destroyed"); }

private:
    TimedRoutine Body() {
        // This wait counts scaled time, which still runs at this point.
        co_await Wait(0.25);
        Log::Debugf("Routine resumed after 0.25 s at frame {}; freezing time", Time::frameCount());
        // With the scale at 0 scaled time stands still, so a scaled wait here would not end; the
        // next wait counts real time for that reason.
        Time::SetTimeScale(0);
        co_await WaitRealtime(0.5);
        Log::Debugf("Half a real second later (frame {}), scaled time still {:.2f} s", Time::frameCount(), Time::time());
        Time::SetTimeScale(1);
    }
};

} // namespace

int RunDemo() {
    TypeRegistry::Global().Register<Metronome>("Demo.Metronome");
    Runtime runtime;
    runtime.scenes().AddBuildScene("Demo", [](SceneBuilder& b) {
        b.CreateObject("Metronome").AddComponent<Metronome>();
        return true;
    });
    // Index 0 is the scene added just above, the only one in this runtime.
    runtime.scenes().LoadSceneNow(0);
    // The routine's waits add up to 0.75 s, so the run must last longer than that for its final
    // message to appear.
    runtime.RunFrames(150);
    Log::Debugf("Ran {} frames: {:.2f} s of game time, {:.2f} s real", Time::frameCount(), Time::time(),
                Time::realtimeSinceStartup());
    return 0;
}

} // namespace Perch
