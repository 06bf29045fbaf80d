// SPDX-License-Identifier: MIT
#include "core/time/Time.h"

#include "core/frame/Runtime.h"

namespace Engine {

namespace {
// With no current runtime, readers get a default TimeState: zero times, a scale of 1 and a 0.02 s
// step.
const TimeState& State() {
    static const TimeState none;
    Runtime* r = Runtime::Current();
    return r ? r->time() : none;
}
} // namespace

float Time::deltaTime() { return State().deltaTime; }
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::timeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) {
    // The comparison also turns NaN into 0. Without a runtime the call does nothing.
    if (Runtime* r = Runtime::Current()) r->time().timeScale = scale > 0 ? scale : 0;
}
double Time::time() { return State().time; }
double Time::realtimeSinceStartup() { return State().realtime; }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
int64_t Time::frameCount() { return State().frameCount; }
DateTime Time::Now() {
    Runtime* r = Runtime::Current();
    // Asks the runtime's own clock first, so a replaced clock is respected; the machine's time is
    // the fallback.
    return r ? r->dateTime().Now() : SystemDateTimeClock().Now();
}

} // namespace Engine
