// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

/// Trace lines of the outside SDKs' simulators ("ads", "attribution"): shown by `perch run --trace`, nowhere
/// else, so they never mix with the game's own log lines.
class SdkTrace {
public:
    static void Write(std::string_view kind, std::string_view line);
    /// Receives every trace line; empty to remove.
    static void SetHook(std::function<void(std::string_view kind, std::string_view line)> hook);
    /// A key or identifier as it may be shown: its first 4 characters and an ellipsis, or "(none)" when empty.
    static std::string Masked(std::string_view secret);
};

} // namespace Engine
