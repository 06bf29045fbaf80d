// SPDX-License-Identifier: MIT
#pragma once

#include "core/scene/ContentProblem.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The size a PNG file declares in its header, read before anything is decoded: the decoder allocates what the
/// header asks for, so a hostile header must be refused first.
struct PngHeader {
    /// Larger than any phone screen needs, small enough that a decoded image stays well under 100 MB.
    static constexpr std::uint32_t kMaxSide = 4096;

    std::uint32_t width = 0;
    std::uint32_t height = 0;

    /// The header of bytes read from file; nothing, with a problem naming file, when they are not a PNG or declare a
    /// size that is zero or larger than kMaxSide on a side.
    static std::optional<PngHeader> Read(std::string_view bytes, const std::string& file,
                                         std::vector<ContentProblem>& problems);
};

} // namespace Engine
