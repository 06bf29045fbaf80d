// SPDX-License-Identifier: MIT
#include "platform/physics2d/PhysicsSettings.h"

#include <cstddef>

namespace Engine {

namespace {
bool ValidLayer(int l) { return l >= 0 && l < 32; }
} // namespace

void PhysicsSettings::SetLayerCollision(int a, int b, bool collide) {
    if (!ValidLayer(a) || !ValidLayer(b)) return;
    const auto ua = static_cast<size_t>(a);
    const auto ub = static_cast<size_t>(b);
    if (collide) {
        layerCollisionMasks[ua] |= 1u << b;
        layerCollisionMasks[ub] |= 1u << a;
    } else {
        layerCollisionMasks[ua] &= ~(1u << b);
        layerCollisionMasks[ub] &= ~(1u << a);
    }
}

bool PhysicsSettings::GetLayerCollision(int a, int b) const {
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (layerCollisionMasks[static_cast<size_t>(a)] & (1u << b)) != 0;
}

uint32_t PhysicsSettings::MaskFor(int layer) const {
    return ValidLayer(layer) ? layerCollisionMasks[static_cast<size_t>(layer)] : 0xFFFFFFFFu;
}

} // namespace Engine
