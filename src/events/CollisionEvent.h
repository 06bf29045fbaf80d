// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "platform/physics2d/Collision2D.h"

namespace Events {

/// An event carrying the collision record of a contact; the record is valid only while the event runs.
using CollisionEvent = Engine::BoundEvent<Engine::Collision2D*>;

} // namespace Events
