// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/object/Transform.h"
#include "core/registry/TypeBuilderFwd.h"

#include <memory>
#include <vector>

namespace Engine {
class Template;
}

namespace Mechanics::Pointer {

class Pointer;
class PointerTarget;
class PointerUser;

/// The hub of a scene's on-screen pointers: it knows the user, the targets, the pointer template and the
/// rectangle pointers appear in, and makes pointers on request.
class PointerManager : public Engine::Component {
public:
    /// The manager created last; never cleared, so it may name a destroyed one (then null).
    static PointerManager* current() { return current_.Get(); }

    /// What new pointers point from; each PointerUser takes this place at its first frame.
    Engine::Ref<PointerUser> user;
    /// The known targets; scene data may list some, and targets append themselves.
    std::vector<Engine::Ref<PointerTarget>> targets;
    /// Copied by CreatePointer; its root carries the Pointer.
    std::shared_ptr<Engine::Template> pointerTemplate;
    /// The user-interface rectangle new pointers are placed in.
    Engine::Ref<Engine::Transform> parent;
    /// The live pointers, in the order of their first frames.
    std::vector<Engine::Ref<Pointer>> pointers;

    void Awake() override { current_ = this; }
    /// Replaces the pointer to target, if there is one, by a new one.
    void CreatePointer(PointerTarget* target);
    /// CreatePointer for each of targets, in list order.
    void CreatePointersForAll();

    static void Describe(Engine::TypeBuilder<PointerManager>& t);

private:
    static inline Engine::Ref<PointerManager> current_;
};

} // namespace Mechanics::Pointer
