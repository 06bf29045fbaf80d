// SPDX-License-Identifier: MIT
// Sound files: the header check never crashes, and a file it lets through decodes to no more than its header
// declares (a plain WAV file) or the sound limits allow, or is refused with a message.
#include "FuzzSupport.h"

#include "core/scene/ContentLimits.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/WavHeader.h"

#include <SDL_mixer.h>

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] { return setenv("SDL_AUDIODRIVER", "dummy", 1) == 0; }();
    (void)quiet;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::vector<Engine::ContentProblem> problems;
    if (!Engine::Mixer::CheckHeader(bytes, "fuzz.wav", problems)) {
        PerchFuzz::Require(!problems.empty());
        return 0;
    }
    Mix_Chunk* chunk = Engine::Mixer::Decode(bytes, "fuzz.wav", problems);
    if (!chunk) {
        PerchFuzz::Require(!problems.empty());
        return 0;
    }
    // Decoded to the mixer's format: 44100 frames a second of two 16-bit samples, a little slack for resampling.
    const double limit = (Engine::ContentLimits::kSoundSeconds + 1) * Engine::Mixer::kFrequency * 4;
    PerchFuzz::Require(chunk->alen <= limit);
    if (const auto wav = Engine::WavHeader::Read(bytes))
        PerchFuzz::Require(Engine::Mixer::Length(*chunk) <= wav->length() + 1);
    Mix_FreeChunk(chunk);
    return 0;
}
