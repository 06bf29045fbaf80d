// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// How the outside SDKs' simulators show secrets in their trace lines and journal (the lines themselves go to the
/// run's Trace, kinds "ads" and "attribution").
class SdkTrace {
public:
    /// A key or identifier as it may be shown: its first 4 characters and an ellipsis, or "(none)" when empty.
    static std::string Masked(std::string_view secret);
};

} // namespace Engine
