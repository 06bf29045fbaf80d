// SPDX-License-Identifier: MIT
#include "platform/audio/WavHeader.h"

namespace Engine {

namespace {

// Walks the chunks of a RIFF/WAVE file to find its sample format and the size of its sample data,
// without reading the samples. Read takes the format from "fmt " and returns at the first "data"
// chunk, so the format has to come first. A chunk that runs past the end, or a format outside the
// accepted set, ends the walk with nothing.
std::uint32_t Little(std::string_view b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    // Starts from the last byte, which is the highest: bytes 44 AC give 0xAC, then 0xAC44 = 44100.
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + std::size_t(i)]);
    return v;
}

constexpr std::uint32_t kPcm = 1;
constexpr std::uint32_t kFloat = 3;
constexpr std::uint32_t kExtensible = 0xFFFE;

} // namespace

std::optional<WavHeader> WavHeader::Read(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
    std::optional<WavHeader> format;
    // Chunks: a four-letter id, a little-endian size, the body, padded to an even size.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t size = Little(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // The loop condition keeps body within the file, so this subtraction cannot wrap.
        if (size > bytes.size() - body) return std::nullopt;
        if (id == "fmt ") {
            if (size < 16) return std::nullopt;
            std::uint32_t tag = Little(bytes, body, 2);
            // An extensible format names its own in the first two bytes of its sub-format.
            if (tag == kExtensible && size >= 26) tag = Little(bytes, body + 24, 2);
            WavHeader h;
            h.channels = static_cast<std::uint16_t>(Little(bytes, body + 2, 2));
            h.sampleRate = Little(bytes, body + 4, 4);
            const std::uint32_t blockAlign = Little(bytes, body + 12, 2);
            h.bitsPerSample = static_cast<std::uint16_t>(Little(bytes, body + 14, 2));
            const bool integer = tag == kPcm && (h.bitsPerSample == 8 || h.bitsPerSample == 16 ||
                                                 h.bitsPerSample == 24 || h.bitsPerSample == 32);
            const bool real = tag == kFloat && h.bitsPerSample == 32;
            // Samples must be tightly packed: 2 channels of 16 bits need a blockAlign of 4. The
            // nonzero checks also keep length() from dividing by zero.
            if (!(integer || real) || h.channels == 0 || h.channels > 8 || h.sampleRate == 0 ||
                blockAlign != h.channels * (h.bitsPerSample / 8u))
                return std::nullopt;
            format = h;
        } else if (id == "data") {
            if (!format) return std::nullopt;
            format->dataBytes = size;
            return format;
        }
        // Steps over the pad byte of an odd chunk: a size of 5 advances 6.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

} // namespace Engine
