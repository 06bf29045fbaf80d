// SPDX-License-Identifier: MIT
#pragma once

namespace Engine {

/// The platform's standard level analytics events. Reports are made on the main thread.
class StandardLevelEventsSink {
public:
    virtual ~StandardLevelEventsSink();
    /// A level (1-based number) was started.
    virtual void LevelStart(int level) = 0;
    /// A level was completed.
    virtual void LevelComplete(int level) = 0;
    /// A level ended in failure.
    virtual void LevelFail(int level) = 0;
};

} // namespace Engine
