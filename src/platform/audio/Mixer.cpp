// SPDX-License-Identifier: MIT
#include "platform/audio/Mixer.h"

#include "platform/audio/MixLimiter.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "core/scene/ContentLimits.h"
#include "platform/audio/OggHeader.h"
#include "platform/audio/WavHeader.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>

namespace Engine {

namespace {

enum class State { Closed, Decoder, Device };
State state = State::Closed;
// Bytes the device has consumed, counted on the audio thread.
std::atomic<uint64_t> playedBytes{0};

constexpr int kBytesPerFrame = Mixer::kChannels * 2;

// Lives while the device is open; only the audio thread touches it then.
std::optional<MixLimiter> deviceLimiter;

// On the audio thread, after the voices are mixed: the limiter brings them to their volume, and the bytes count.
void AfterMix(void*, Uint8* stream, int length) {
    deviceLimiter->Process(reinterpret_cast<int16_t*>(stream), size_t(length) / sizeof(int16_t));
    playedBytes.fetch_add(uint64_t(length), std::memory_order_relaxed);
}

bool Open(const char* driver, std::vector<ContentProblem>& problems) {
    if (driver) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
    else SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problems.push_back({"", "", SDL_GetError()});
        return false;
    }
    // No format changes allowed: SDL converts to the device's own, so every chunk is in ours.
    if (Mix_OpenAudioDevice(Mixer::kFrequency, AUDIO_S16SYS, Mixer::kChannels, 1024, nullptr, 0) != 0) {
        problems.push_back({"", "", Mix_GetError()});
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(Mixer::kVoices);
    return true;
}

} // namespace

bool Mixer::OpenDevice(std::vector<ContentProblem>& problems) {
    if (state == State::Device) return true;
    Close();
    // Without a device the mixer still decodes; a decoder that cannot start says so at the first decode.
    std::vector<ContentProblem> decoder;
    const char* chosen = SDL_getenv("SDL_AUDIODRIVER");
    if (chosen && SDL_strcmp(chosen, "dummy") == 0) {
        EnsureOpen(decoder);
        problems.push_back({"", "", "the dummy audio driver plays nothing"});
        return false;
    }
    if (!Open(nullptr, problems)) {
        EnsureOpen(decoder);
        return false;
    }
    playedBytes = 0;
    deviceLimiter.emplace(kFrequency, kChannels);
    Mix_SetPostMix(AfterMix, nullptr);
    state = State::Device;
    return true;
}

bool Mixer::EnsureOpen(std::vector<ContentProblem>& problems) {
    if (state != State::Closed) return true;
    if (!Open("dummy", problems)) return false;
    state = State::Decoder;
    return true;
}

bool Mixer::playing() { return state == State::Device; }

void Mixer::Close() {
    if (state == State::Closed) return;
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    deviceLimiter.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state = State::Closed;
}

double Mixer::playedSeconds() {
    return state == State::Device ? double(playedBytes.load(std::memory_order_relaxed)) / kBytesPerFrame / kFrequency : 0;
}

bool Mixer::CheckHeader(std::string_view bytes, const std::string& file, std::vector<ContentProblem>& problems) {
    const auto fail = [&](std::string message) {
        problems.push_back({file, "", std::move(message)});
        return false;
    };
    std::uint32_t rate = 0;
    unsigned channels = 0;
    double seconds = 0;
    if (bytes.substr(0, 4) == "RIFF") {
        const std::optional<WavHeader> wav = WavHeader::Read(bytes);
        if (!wav) return fail("cannot decode sound: not a plain WAV file (integer or float samples, all inside the file)");
        rate = wav->sampleRate;
        channels = wav->channels;
        seconds = wav->length();
    } else if (bytes.substr(0, 4) == "OggS") {
        const size_t from = problems.size();
        const std::optional<OggHeader> ogg = OggHeader::Parse(bytes, file, problems);
        if (!ogg) {
            PrefixMessages(problems, from, "cannot decode sound: ");
            return false;
        }
        rate = ogg->sampleRate;
        channels = ogg->channels;
        seconds = ogg->length();
    } else {
        return fail("cannot decode sound: not a WAV or Ogg Vorbis sound");
    }
    if (channels == 0 || channels > 8) return fail(fmt::format("the sound has {} channels; at most 8 are read", channels));
    if (rate < ContentLimits::kLowestSampleRate || rate > ContentLimits::kHighestSampleRate)
        return fail(fmt::format("the sound's sample rate is {} Hz; the sound limits allow {} to {} Hz", rate,
                                ContentLimits::kLowestSampleRate, ContentLimits::kHighestSampleRate));
    if (seconds > ContentLimits::kSoundSeconds)
        return fail(fmt::format("the sound lasts {:.0f} s; the sound limit is {:g} s", seconds, ContentLimits::kSoundSeconds));
    return true;
}

Mix_Chunk* Mixer::Decode(const std::string& bytes, const std::string& file, std::vector<ContentProblem>& problems) {
    // The header is judged first: a decoder told of a tiny sample rate or an endless stream spends gigabytes.
    if (!CheckHeader(bytes, file, problems)) return nullptr;
    const size_t from = problems.size();
    if (!EnsureOpen(problems)) {
        // The decoder's own fault, reported as the file it could not decode.
        for (size_t i = from; i < problems.size(); ++i) problems[i].file = file;
        PrefixMessages(problems, from, "cannot start the sound decoder: ");
        return nullptr;
    }
    SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = in ? Mix_LoadWAV_RW(in, 1) : nullptr;
    if (!chunk) problems.push_back({file, "", std::string("cannot decode sound: ") + Mix_GetError()});
    return chunk;
}

const MixLimiter* Mixer::limiter() { return deviceLimiter ? &*deviceLimiter : nullptr; }

void Mixer::SetChannelVolume(int channel, float volume) {
    Mix_Volume(channel, int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MixLimiter::kHeadroom * MIX_MAX_VOLUME)));
}

double Mixer::Length(const Mix_Chunk& chunk) { return double(chunk.alen) / kBytesPerFrame / kFrequency; }

} // namespace Engine
