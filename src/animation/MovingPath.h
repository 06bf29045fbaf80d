// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/object/SceneObject.h"
#include "core/object/Transform.h"
#include "core/math/Vector3.h"
#include "core/registry/TypeBuilderFwd.h"
#include "core/tween/TweenHandle.h"

#include <vector>

namespace Animations {

/// Moves a target without end along a polyline whose corners are this object's children named "MP" and a number
/// (MP1, MP2, ...), restarting or going back and forth. The path is built once, at the first frame.
class MovingPath : public Engine::Component {
public:
    /// Seconds one pass along the path takes, default 5.
    float completeTime = 5;
    /// At the end of a pass, go back along the path instead of jumping to its start; default false.
    bool yoyo = false;
    /// What moves.
    Engine::Ref<Engine::SceneObject> target;

    /// The corners in path order, as built at the first frame.
    const std::vector<Engine::Vector3>& positions() const { return positions_; }

    void Start() override;

    static void Describe(Engine::TypeBuilder<MovingPath>& t);

private:
    /// Each "MP" child's world position goes to index number - 1 of the corners placed so far; a child whose
    /// number does not parse, or lands outside, is left out with an error line.
    void GetPathFromChildren();

    std::vector<Engine::Ref<Engine::Transform>> points;
    std::vector<Engine::Vector3> positions_;
    Engine::TweenHandle tween;
};

} // namespace Animations
