// SPDX-License-Identifier: MIT
#include "platform/audio/OggHeader.h"

namespace Engine {

namespace {

std::uint64_t Little(std::string_view b, std::size_t at, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + std::size_t(i)]);
    return v;
}

// A page: "OggS", version, flags, granule position (8), serial (4), sequence (4), checksum (4), segment count, the
// segment table, then the segments.
constexpr std::size_t kPageHeader = 27;

} // namespace

std::optional<OggHeader> OggHeader::Read(std::string_view bytes, std::string& error) {
    if (bytes.size() < kPageHeader || bytes.substr(0, 4) != "OggS") {
        error = "not an Ogg stream";
        return std::nullopt;
    }
    const std::size_t segments = static_cast<unsigned char>(bytes[26]);
    const std::size_t body = kPageHeader + segments;
    // The identification header: packet type 1, "vorbis", version (4), channels (1), sample rate (4).
    if (bytes.size() < body + 16 || bytes.substr(body, 7) != std::string_view("\x01vorbis", 7)) {
        error = "not an Ogg Vorbis stream";
        return std::nullopt;
    }
    OggHeader h;
    h.channels = static_cast<std::uint8_t>(bytes[body + 11]);
    h.sampleRate = static_cast<std::uint32_t>(Little(bytes, body + 12, 4));
    // The last page's granule position counts the samples decoded by its end; pages are at most 65307 bytes, so
    // the last one starts within that much of the end.
    const std::size_t from = bytes.size() > 65307 + kPageHeader ? bytes.size() - 65307 - kPageHeader : 0;
    for (std::size_t at = bytes.size() - kPageHeader + 1; at-- > from;) {
        if (bytes.substr(at, 4) != "OggS") continue;
        const std::uint64_t granule = Little(bytes, at + 6, 8);
        // All ones marks a page on which no packet ends.
        if (granule == ~std::uint64_t(0)) continue;
        h.samples = granule;
        break;
    }
    return h;
}

} // namespace Engine
