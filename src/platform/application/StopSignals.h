// SPDX-License-Identifier: MIT
#pragma once

namespace Engine {

/// Turns SIGINT and SIGTERM into a StopRequest, so that any run (in a window or headless, with sound playing or
/// not) stops at the end of its frame and stores what is pending; SDL is told to leave those signals alone.
class StopSignals {
public:
    /// Installs the handlers; call before SDL starts.
    static void Install();
};

} // namespace Engine
