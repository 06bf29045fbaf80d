// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Ref.h"
#include "core/frame/Runtime.h"
#include "core/math/Vector2.h"
#include "platform/input/KeyCode.h"
#include "platform/input/TapSide.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Engine {

class InputRecorder;
class Selectable;

/// Queues input as it arrives (from the window, a script or a test) and dispatches it at the frame's input step:
/// key presses and releases, pointer presses and releases in screen pixels (origin bottom-left, y up; touch and
/// mouse are the same pointer), and pause and resume notifications. A press and a release over the same live,
/// interactable widget is a click on it.
class InputSystem : public RuntimeService {
public:
    explicit InputSystem(Runtime& runtime) : runtime_(runtime) {}

    /// The screen in pixels, default 1080 x 1920; taps land at the centres of its halves.
    Vector2 screenSize() const { return screenSize_; }
    void SetScreenSize(Vector2 s) { screenSize_ = s; }

    void QueueKeyDown(KeyCode key);
    void QueueKeyUp(KeyCode key);
    void QueuePointerDown(Vector2 screenPoint);
    void QueuePointerUp(Vector2 screenPoint);
    /// A pointer press and release at the centre of one half of the screen.
    void QueueTap(TapSide side);
    /// Delivered as OnApplicationPause(paused) to every live component.
    void QueuePause(bool paused);

    /// Tells recorder (or nobody, with null) every input as it is dispatched; the recorder outlives the system.
    void SetRecorder(InputRecorder* recorder) { recorder_ = recorder; }

    /// Dispatches everything queued, in order; the frame's input step calls it.
    void Dispatch();
    void OnInput() override { Dispatch(); }

    bool KeyDownThisFrame(KeyCode key) const { return StampIsNow(keyDownFrame_, key); }
    bool KeyUpThisFrame(KeyCode key) const { return StampIsNow(keyUpFrame_, key); }
    bool KeyHeld(KeyCode key) const;
    bool PointerDownThisFrame() const { return pointerDownFrame_ == runtime_.time().frameCount; }
    bool PointerUpThisFrame() const { return pointerUpFrame_ == runtime_.time().frameCount; }
    bool PointerHeld() const { return pointerHeld_; }
    Vector2 pointerPosition() const { return pointerPosition_; }

private:
    enum class Kind { KeyDown, KeyUp, PointerDown, PointerUp, Pause };
    struct Event {
        Kind kind;
        KeyCode key = KeyCode::None;
        Vector2 point{};
        bool paused = false;
    };

    void Handle(const Event& e);
    void Record(const Event& e);
    bool StampIsNow(const std::map<KeyCode, int64_t>& stamps, KeyCode key) const;

    Runtime& runtime_;
    Vector2 screenSize_{1080, 1920};
    std::vector<Event> queue_;
    // The frame in which each key last went down or up; "this frame" compares with the frame count.
    std::map<KeyCode, int64_t> keyDownFrame_;
    std::map<KeyCode, int64_t> keyUpFrame_;
    std::map<KeyCode, bool> held_;
    int64_t pointerDownFrame_ = -1;
    int64_t pointerUpFrame_ = -1;
    bool pointerHeld_ = false;
    Vector2 pointerPosition_{};
    Ref<Selectable> pressed_;
    InputRecorder* recorder_ = nullptr;
};

} // namespace Engine
