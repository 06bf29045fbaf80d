// SPDX-License-Identifier: MIT
#pragma once

#include "core/registry/Json.h"
#include "platform/input/KeyCode.h"
#include "platform/input/TapSide.h"

#include <optional>
#include <string>

namespace Engine {

enum class InputActionKind { Click, Toggle, Call, Key, Tap, Pause, Resume, Quit, Ads };

/// One line of an input script: what to do, and at which frame.
struct InputAction {
    /// The frame it runs at, counted from 1 (the first frame the script player sees).
    int frame = 1;
    /// The script line it came from, for messages.
    int line = 0;
    InputActionKind kind = InputActionKind::Quit;
    /// Click, Toggle, Call: the object's path in any loaded scene.
    std::string path;
    /// Call: the component type ("Button", or "SceneObject" for the object's own operations) and operation.
    std::string component;
    std::string operation;
    /// Call: the argument as written (a number, true/false or a string), if any; text is the token itself.
    std::optional<Json> argument;
    std::string argumentText;
    /// Ads: the ad simulation mode (fill, nofill, error, slow, watch, skip, close) is in argumentText.
    /// Key: the key released.
    KeyCode key = KeyCode::None;
    /// Tap: the screen half tapped.
    TapSide side = TapSide::Left;
};

} // namespace Engine
