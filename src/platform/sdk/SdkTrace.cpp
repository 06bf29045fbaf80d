// SPDX-License-Identifier: MIT
#include "platform/sdk/SdkTrace.h"

namespace Engine {

std::string SdkTrace::Masked(std::string_view secret) {
    if (secret.empty()) return "(none)";
    // A value of four characters or fewer would show in full, so it shows as nothing but the ellipsis.
    if (secret.size() <= 4) return "...";
    return std::string(secret.substr(0, 4)) + "...";
}

} // namespace Engine
