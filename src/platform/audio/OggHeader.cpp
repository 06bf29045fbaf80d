// SPDX-License-Identifier: MIT
#include "platform/audio/OggHeader.h"

#include "core/scene/ContentLimits.h"

namespace Engine {

namespace {

constexpr std::string_view kCapture = "OggS";
// An Ogg page header before its segment table: capture pattern, version, flags, granule position (8), serial (4),
// sequence (4), checksum (4) and the number of segments.
constexpr std::size_t kPageHeader = 27;
// A page holds at most 255 segments of 255 bytes.
constexpr std::size_t kLongestPage = kPageHeader + 255 + 255 * 255;

std::uint64_t Little(std::string_view b, std::size_t at, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + std::size_t(i)]);
    return v;
}

} // namespace

std::optional<OggHeader> OggHeader::Parse(std::string_view b, const std::string& file,
                                          std::vector<ContentProblem>& problems) {
    if (b.size() < kPageHeader || b.substr(0, 4) != kCapture) {
        problems.push_back({file, "", "not an Ogg stream"});
        return std::nullopt;
    }
    const std::size_t segments = static_cast<unsigned char>(b[26]);
    const std::size_t packet = kPageHeader + segments;
    // The identification packet: type 1, "vorbis", version 0, channels, rate.
    if (b.size() < packet + 16 || b[packet] != 1 || b.substr(packet + 1, 6) != "vorbis" || Little(b, packet + 7, 4) != 0) {
        problems.push_back({file, "", "not an Ogg Vorbis stream"});
        return std::nullopt;
    }
    OggHeader h;
    h.channels = static_cast<std::uint8_t>(b[packet + 11]);
    h.sampleRate = static_cast<std::uint32_t>(Little(b, packet + 12, 4));
    // The last page that ends a packet holds the stream's final granule position (all ones marks a page on which
    // none ends); it starts within the longest page's length of the end.
    const std::size_t from = b.size() > kLongestPage ? b.size() - kLongestPage : 1;
    for (std::size_t at = b.size() - kPageHeader + 1; at-- > from;) {
        if (b.substr(at, 4) != kCapture) continue;
        const std::uint64_t granule = Little(b, at + 6, 8);
        if (granule == ~std::uint64_t{0}) continue;
        h.samples = granule;
        break;
    }
    return h;
}

std::optional<OggHeader> OggHeader::Read(std::string_view b) {
    std::vector<ContentProblem> ignored;
    const std::optional<OggHeader> h = Parse(b, "", ignored);
    if (!h || h->channels == 0 || h->sampleRate < ContentLimits::kLowestSampleRate ||
        h->sampleRate > ContentLimits::kHighestSampleRate || h->samples == 0 ||
        h->length() > ContentLimits::kSoundSeconds)
        return std::nullopt;
    return h;
}

} // namespace Engine
