// SPDX-License-Identifier: MIT
#pragma once

namespace Engine {

class Component;

/// A backend the frame loop calls at its fixed points: input, physics, rendering and the like.
class RuntimeService {
public:
    virtual ~RuntimeService() = default;
    /// Step 1: dispatch queued input.
    virtual void OnInput() {}
    /// Step 3, after the FixedUpdates of one fixed step: advance the simulation by dt and dispatch its contacts.
    virtual void OnFixedStep(float dt) {}
    /// Step 6.
    virtual void OnRender() {}
    /// Step 7, after destroys and scene loads: what the frame wrote becomes durable here.
    virtual void OnEndOfFrame() {}
    /// The run ends (quit or the runtime's destruction).
    virtual void OnShutdown() {}
    /// A component is about to be destroyed (after its OnDestroy).
    virtual void OnComponentDestroyed(Component&) {}
};

} // namespace Engine
