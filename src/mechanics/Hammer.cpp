// SPDX-License-Identifier: MIT
#include "mechanics/Hammer.h"

#include "core/registry/TypeBuilder.h"
#include "core/tween/Tweens.h"

// Moves a part between two local positions with a coroutine that starts a tween, waits as long as
// that tween is set to run, and goes on to the next phase. Start or scene data launches it through
// StartPushing. Durations, positions and eases are read afresh at each step, so a change during
// play shows from the next step that uses it.
void Hammer::Start() {
    if (autoStart) StartPushing();
}

void Hammer::StartPushing() { Engine::StartRoutine(this, PushCycle()); }

Engine::TimedRoutine Hammer::PushCycle() {
    OnIdle.Invoke();
    // With the default times the first push starts at about 0.5 s, the return at 1 s and the rest
    // at 2 s; the next push follows at 3 s, so a cycle takes 2.5 s.
    co_await Engine::Wait(delay);
    while (loops != 0) {
        OnPush.Invoke();
        Engine::Transform* part = hammer.Get();
        if (!part) co_return;
        Engine::Tweens::MoveLocalTo(*part, pushPos, push).SetEase(pushEase);
        co_await Engine::Wait(push);
        OnBack.Invoke();
        // Fetched again because the part may have been destroyed during the wait; the routine then
        // ends.
        part = hammer.Get();
        if (!part) co_return;
        Engine::Tweens::MoveLocalTo(*part, idlePos, back).SetEase(backEase);
        co_await Engine::Wait(back);
        OnIdle.Invoke();
        co_await Engine::Wait(idle);
        --loops;
    }
}

void Hammer::Describe(Engine::TypeBuilder<Hammer>& t) {
    t.Field("autoStart", &Hammer::autoStart);
    t.Field("loops", &Hammer::loops);
    t.Field("hammer", &Hammer::hammer);
    t.Field("push", &Hammer::push);
    t.Field("back", &Hammer::back);
    t.Field("idle", &Hammer::idle);
    t.Field("delay", &Hammer::delay);
    t.Field("pushEase", &Hammer::pushEase);
    t.Field("backEase", &Hammer::backEase);
    t.Field("pushPos", &Hammer::pushPos);
    t.Field("idlePos", &Hammer::idlePos);
    t.Property<&Hammer::Loops, &Hammer::SetLoops>("Loops");
    t.Event("OnPush", &Hammer::OnPush);
    t.Event("OnBack", &Hammer::OnBack);
    t.Event("OnIdle", &Hammer::OnIdle);
    t.Operation<&Hammer::StartPushing>("StartPushing");
}
