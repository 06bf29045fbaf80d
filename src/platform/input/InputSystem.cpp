// SPDX-License-Identifier: MIT
#include "platform/input/InputSystem.h"

#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Selectable.h"

#include <memory>

namespace Engine {

// Events wait in arrival order until Dispatch passes them to Handle, which stamps each key or
// pointer change with the current frame count and updates the held state. The "this frame" queries
// compare those stamps with the running count, so nothing needs resetting between frames. A press
// remembers the widget under it, and the next release decides whether that widget is clicked.
void InputSystem::QueueKeyDown(KeyCode key) { queue_.push_back({Kind::KeyDown, key}); }

void InputSystem::QueueKeyUp(KeyCode key) { queue_.push_back({Kind::KeyUp, key}); }

void InputSystem::QueuePointerDown(Vector2 screenPoint) { queue_.push_back({Kind::PointerDown, KeyCode::None, screenPoint}); }

void InputSystem::QueuePointerUp(Vector2 screenPoint) { queue_.push_back({Kind::PointerUp, KeyCode::None, screenPoint}); }

void InputSystem::QueueTap(TapSide side) {
    // On the default 1080 x 1920 screen a left tap lands at (270, 960) and a right tap at (810,
    // 960).
    const Vector2 p{screenSize_.x * (side == TapSide::Left ? 0.25f : 0.75f), screenSize_.y * 0.5f};
    QueuePointerDown(p);
    QueuePointerUp(p);
}

void InputSystem::QueuePause(bool paused) { queue_.push_back({Kind::Pause, KeyCode::None, {}, paused}); }

void InputSystem::Dispatch() {
    // What the handlers queue waits for the next dispatch.
    std::vector<Event> events;
    // Swapping also keeps the loop valid, since a handler that queues input would otherwise grow
    // the vector being iterated.
    events.swap(queue_);
    for (const Event& e : events) Handle(e);
}

void InputSystem::Handle(const Event& e) {
    const int64_t frame = runtime_.time().frameCount;
    switch (e.kind) {
    case Kind::KeyDown:
        keyDownFrame_[e.key] = frame;
        held_[e.key] = true;
        break;
    case Kind::KeyUp:
        keyUpFrame_[e.key] = frame;
        held_[e.key] = false;
        break;
    case Kind::PointerDown:
        pointerDownFrame_ = frame;
        pointerHeld_ = true;
        pointerPosition_ = e.point;
        pressed_ = GraphicRaycaster::PointerTarget(runtime_.scenes(), e.point);
        break;
    case Kind::PointerUp: {
        pointerUpFrame_ = frame;
        // After a press and release in one dispatch, both stamps match this frame although the
        // pointer no longer counts as held.
        pointerHeld_ = false;
        pointerPosition_ = e.point;
        Selectable* pressed = pressed_.Get();
        // Forgotten before the click runs, so another release without a new press clicks nothing.
        pressed_ = nullptr;
        if (pressed && GraphicRaycaster::PointerTarget(runtime_.scenes(), e.point) == pressed) pressed->Click();
        break;
    }
    case Kind::Pause:
        runtime_.SendApplicationPause(e.paused);
        break;
    }
}

bool InputSystem::KeyHeld(KeyCode key) const {
    auto it = held_.find(key);
    return it != held_.end() && it->second;
}

// A key that never changed has no stamp and so reports false.
bool InputSystem::StampIsNow(const std::map<KeyCode, int64_t>& stamps, KeyCode key) const {
    auto it = stamps.find(key);
    return it != stamps.end() && it->second == runtime_.time().frameCount;
}

} // namespace Engine
