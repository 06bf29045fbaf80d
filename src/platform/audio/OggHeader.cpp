// SPDX-License-Identifier: MIT
#include "platform/audio/OggHeader.h"

#include <cstring>

namespace Engine {

namespace {

constexpr std::string_view kCapture = "OggS";
// An Ogg page header before its segment table: capture pattern, version, flags, granule position, serial,
// sequence, checksum and the number of segments.
constexpr size_t kPageHeader = 27;
// Rates and lengths beyond these are not sounds of this game: the decoder judges such a file.
constexpr std::uint32_t kMinRate = 8000;
constexpr std::uint32_t kMaxRate = 192000;
constexpr double kMaxSeconds = 60 * 60;

std::uint64_t Little(std::string_view b, size_t at, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + size_t(i)]);
    return v;
}

} // namespace

std::optional<OggHeader> OggHeader::Read(std::string_view b) {
    if (b.size() < kPageHeader || b.substr(0, 4) != kCapture) return std::nullopt;
    const size_t segments = static_cast<unsigned char>(b[26]);
    const size_t packet = kPageHeader + segments;
    // The identification packet: type 1, "vorbis", version 0, channels, rate.
    if (b.size() < packet + 16 || b[packet] != 1 || b.substr(packet + 1, 6) != "vorbis" || Little(b, packet + 7, 4) != 0)
        return std::nullopt;
    OggHeader h;
    h.channels = static_cast<std::uint8_t>(b[packet + 11]);
    h.sampleRate = static_cast<std::uint32_t>(Little(b, packet + 12, 4));
    if (h.channels == 0 || h.sampleRate < kMinRate || h.sampleRate > kMaxRate) return std::nullopt;
    // The last page holds the stream's final granule position: its length in samples.
    const size_t last = b.rfind(kCapture);
    if (last == std::string_view::npos || last + kPageHeader > b.size() || last == 0) return std::nullopt;
    const std::uint64_t granule = Little(b, last + 6, 8);
    if (granule == 0 || granule == ~std::uint64_t{0} || double(granule) / h.sampleRate > kMaxSeconds) return std::nullopt;
    h.samples = granule;
    return h;
}

} // namespace Engine
