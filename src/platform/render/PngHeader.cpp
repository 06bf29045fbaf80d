// SPDX-License-Identifier: MIT
#include "platform/render/PngHeader.h"

#include <fmt/format.h>

namespace Engine {

namespace {

// Takes an image's declared size from the first 24 bytes of a PNG without decoding any pixels.
// Read checks the layout before the size, and each failure adds one problem and returns nothing.
// BigEndian32 does no bounds check, so its caller must make sure that four bytes exist from the
// given offset.
std::uint32_t BigEndian32(std::string_view b, std::size_t at) {
    std::uint32_t v = 0;
    // Without the cast, a byte such as 0x89 could be sign-extended and overwrite the higher bits.
    for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
}

} // namespace

std::optional<PngHeader> PngHeader::Read(std::string_view bytes, const std::string& file,
                                         std::vector<ContentProblem>& problems) {
    // The signature, then the first chunk, which must be IHDR: length 13, type, width, height.
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    // The length test must come first: the later tests and the reads up to byte 23 depend on it.
    if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR" ||
        BigEndian32(bytes, 8) != 13) {
        problems.push_back({file, "", "not a PNG image"});
        return std::nullopt;
    }
    PngHeader h{BigEndian32(bytes, 16), BigEndian32(bytes, 20)};
    if (h.width == 0 || h.height == 0 || h.width > kMaxSide || h.height > kMaxSide) {
        problems.push_back({file, "", fmt::format("the image is {} x {} pixels; at most {} x {} are read", h.width,
                                                  h.height, kMaxSide, kMaxSide)});
        return std::nullopt;
    }
    return h;
}

} // namespace Engine
