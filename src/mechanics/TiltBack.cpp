// SPDX-License-Identifier: MIT
#include "mechanics/TiltBack.h"

#include "core/time/Time.h"
#include "core/object/Transform.h"
#include "core/registry/TypeBuilder.h"

#include <algorithm>
#include <cmath>

namespace Mechanics {

// Each frame reads the z angle as a signed tilt and turns it toward zero by at most speed times
// the scaled frame time.
void TiltBack::Update() {
    Engine::Transform& t = transform();
    float tilt = t.eulerAngles().z;
    // Makes the turn take the short way: 350 becomes -10, so the object turns by +10.
    if (tilt > 180) tilt -= 360;
    if (tilt == 0) return;
    const float step = std::max(0.0f, speed) * Engine::Time::deltaTime();
    // A tilt smaller than the step is removed exactly, so the object does not swing past level.
    t.Rotate({0, 0, std::abs(tilt) <= step ? -tilt : std::copysign(step, -tilt)});
}

void TiltBack::Describe(Engine::TypeBuilder<TiltBack>& t) { t.Field("speed", &TiltBack::speed).Doc("How fast the bird levels out, in degrees per second of scaled time; 0 keeps the tilt"); }

} // namespace Mechanics
