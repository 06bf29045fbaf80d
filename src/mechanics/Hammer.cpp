// SPDX-License-Identifier: MIT
#include "mechanics/Hammer.h"

#include "core/registry/TypeBuilder.h"
#include "core/tween/Tweens.h"

// Runs a part through timed strokes with one coroutine, which starts a tween, waits out its length
// and then goes on to the next phase. Start launches it when autoStart is set; otherwise
// StartPushing has to be called. The events are raised from the same coroutine, so they follow its
// waits and not the tweens' completion.
void Hammer::Start() {
    if (autoStart) StartPushing();
}

void Hammer::StartPushing() { Engine::StartRoutine(this, PushCycle()); }

Engine::TimedRoutine Hammer::PushCycle() {
    OnIdle.Invoke();
    co_await Engine::Wait(delay);
    // Read again before each cycle, so a new count set during a cycle takes effect after that
    // cycle's rest. From 2, the count goes to 1 and then 0, giving two pushes.
    while (loops != 0) {
        OnPush.Invoke();
        // Fetched after OnPush, so a listener that changes hammer affects this very push.
        Engine::Transform* part = hammer.Get();
        if (!part) co_return;
        Engine::Tweens::MoveLocalTo(*part, pushPos, push).SetEase(pushEase);
        // Matches the tween's length, so the return starts when the push is due to end. With the
        // default times a full cycle takes 0.5 + 1 + 1 = 2.5 seconds.
        co_await Engine::Wait(push);
        OnBack.Invoke();
        // The part may have been destroyed during the wait, so it is fetched again; without it the
        // routine ends.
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
    t.Field("autoStart", &Hammer::autoStart).Doc("Start the cycle at the first frame");
    t.Field("loops", &Hammer::loops).Doc("Push cycles still to run; a negative count never reaches 0");
    t.Field("hammer", &Hammer::hammer).Doc("The moving part; its local position is animated");
    t.Field("push", &Hammer::push).Doc("Seconds of the push movement and of its wait");
    t.Field("back", &Hammer::back).Doc("Seconds of the return movement and of its wait");
    t.Field("idle", &Hammer::idle).Doc("Seconds of rest between cycles");
    t.Field("delay", &Hammer::delay).Doc("Seconds before the first cycle");
    t.Field("pushEase", &Hammer::pushEase).Doc("Ease of the push; the tweens' default unless set");
    t.Field("backEase", &Hammer::backEase).Doc("Ease of the return; the tweens' default unless set");
    t.Field("pushPos", &Hammer::pushPos).Doc("Local position of the part at the end of a push");
    t.Field("idlePos", &Hammer::idlePos).Doc("Local position of the part at rest");
    t.Property<&Hammer::Loops, &Hammer::SetLoops>("Loops").Doc("Push cycles still to run; a negative count never reaches 0");
    t.Event("OnPush", &Hammer::OnPush).Doc("Invoked when a push starts");
    t.Event("OnBack", &Hammer::OnBack).Doc("Invoked when the hammer starts back");
    t.Event("OnIdle", &Hammer::OnIdle).Doc("Raised when a rest starts, and once before the first delay");
    t.Operation<&Hammer::StartPushing>("StartPushing").Doc("Starts another push cycle routine, whatever is running already");
}
