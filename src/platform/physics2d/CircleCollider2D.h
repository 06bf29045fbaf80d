// SPDX-License-Identifier: MIT
#pragma once

#include "platform/physics2d/Collider2D.h"

namespace Engine {

/// A circle centred on the offset; scaled by the larger axis of the object's scale.
class CircleCollider2D : public Collider2D {
public:
    /// Metres before scale, default 0.5.
    float radius() const { return radius_; }
    void SetRadius(float r);

    static void Describe(TypeBuilder<CircleCollider2D>& t);

protected:
    double Reach() const override;
    void AddShapes(b2Body& body, const b2FixtureDef& def, const Frame& frame) override;

private:
    float radius_ = 0.5f;
};

} // namespace Engine
