// SPDX-License-Identifier: MIT
#pragma once

#include "core/frame/Runtime.h"

namespace Engine {

/// The platform's standard level analytics events, a service of the runtime (the host provides a journal in the
/// data directory). Reports are made on the main thread.
class StandardLevelEventsSink : public RuntimeService {
public:
    /// Every sink is found as this interface.
    using ServiceKey = StandardLevelEventsSink;

    ~StandardLevelEventsSink() override;
    /// A level (1-based number) was started.
    virtual void LevelStart(int level) = 0;
    /// A level was completed.
    virtual void LevelComplete(int level) = 0;
    /// A level ended in failure.
    virtual void LevelFail(int level) = 0;
};

} // namespace Engine
