// SPDX-License-Identifier: MIT
#include "platform/physics2d/LayerFilter.h"

#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/PhysicsSettings.h"

namespace Engine {

// Tests b's layer bit in a's mask alone, since SetLayerCollision writes both directions. A fixture
// without a collider collides with everything.
bool LayerFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const Collider2D* ca = Collider2D::FromFixture(a);
    const Collider2D* cb = Collider2D::FromFixture(b);
    if (!ca || !cb) return true;
    return (settings_->MaskFor(ca->layer_) & (1u << cb->layer_)) != 0;
}

} // namespace Engine
