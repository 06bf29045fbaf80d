// SPDX-License-Identifier: MIT
#pragma once

namespace Engine {

template <class T>
class TypeBuilder;

/// A rig, a data asset ({"type": "SkeletonData", ...}): parts and named animations.
class SkeletonData {
public:
    static void Describe(TypeBuilder<SkeletonData>& t);
};

} // namespace Engine
