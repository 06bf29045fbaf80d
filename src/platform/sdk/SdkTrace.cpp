// SPDX-License-Identifier: MIT
#include "platform/sdk/SdkTrace.h"

namespace Engine {

std::string SdkTrace::Masked(std::string_view secret) {
    if (secret.empty()) return "(none)";
    // A value of four characters or fewer would show in full, so it shows as nothing but the ellipsis.
    if (secret.size() <= 4) return "...";
    // Cut before a UTF-8 continuation byte, so that the shown part never ends inside a character.
    std::size_t keep = 4;
    while (keep > 0 && (static_cast<unsigned char>(secret[keep]) & 0xC0) == 0x80) --keep;
    return std::string(secret.substr(0, keep)) + "...";
}

} // namespace Engine
