// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "platform/physics2d/Collider2D.h"

namespace Events {

/// An event carrying the other object's 2D collider of a trigger contact.
using TriggerEvent = Engine::BoundEvent<Engine::Collider2D*>;

} // namespace Events
