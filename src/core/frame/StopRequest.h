// SPDX-License-Identifier: MIT
#pragma once

namespace Engine {

/// A request from outside the game (SIGINT or SIGTERM on a desktop) that the run stop at the end of the frame it
/// is in, storing what is pending as at any quit. Safe to set from a signal handler; the run loop polls it.
class StopRequest {
public:
    /// Records the request and its cause (a signal number; any nonzero value).
    static void Request(int cause);
    /// Whether a stop was requested.
    static bool requested();
    /// The cause given to Request, 0 when none.
    static int cause();
    /// Forgets the request (tests, and a host that runs again).
    static void Reset();
};

} // namespace Engine
