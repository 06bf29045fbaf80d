// SPDX-License-Identifier: MIT
#pragma once

#include "platform/physics2d/Collider2D.h"

namespace Engine {

/// A rectangle centred on the offset.
class BoxCollider2D : public Collider2D {
public:
    /// Width and height in metres before the object's scale, default (1, 1).
    Vector2 size() const { return size_; }
    void SetSize(Vector2 s);

    static void Describe(TypeBuilder<BoxCollider2D>& t);

protected:
    double Reach() const override;
    void AddShapes(b2Body& body, const b2FixtureDef& def, const Frame& frame) override;

private:
    Vector2 size_{1, 1};
};

} // namespace Engine
