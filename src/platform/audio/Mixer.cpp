// SPDX-License-Identifier: MIT
#include "platform/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "core/scene/ContentLimits.h"
#include "platform/audio/OggHeader.h"
#include "platform/audio/WavHeader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Engine {

namespace {

constexpr int kBytesPerFrame = Mixer::kChannels * 2;

enum class State { Closed, Decoder, Device };

// What SDL has open, asked of SDL itself: the process keeps no state of its own beside it.
State Opened() {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return State::Closed;
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver && SDL_strcmp(driver, "dummy") == 0 ? State::Decoder : State::Device;
}

bool Open(const char* driver, std::string& error) {
    // Over SDL_AUDIODRIVER too: a decoder never takes a real device, which would play to someone (or write a file).
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    else SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    // No format changes allowed: SDL converts to the device's own, so every chunk is in ours.
    if (Mix_OpenAudioDevice(Mixer::kFrequency, AUDIO_S16SYS, Mixer::kChannels, 1024, nullptr, 0) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(Mixer::kVoices);
    return true;
}

void CloseAudio() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace

Mixer::Mixer() = default;

Mixer::~Mixer() {
    if (Opened() != State::Device) return;
    Mix_SetPostMix(nullptr, nullptr);
    CloseAudio();
}

void Mixer::AfterMix(void* mixer, Uint8* stream, int length) {
    auto& self = *static_cast<Mixer*>(mixer);
    self.limiter_.Process(reinterpret_cast<int16_t*>(stream), size_t(length) / sizeof(int16_t));
    self.playedBytes_.fetch_add(uint64_t(length), std::memory_order_relaxed);
}

std::unique_ptr<Mixer> Mixer::OpenDevice(std::string& error) {
    if (Opened() == State::Device) {
        error = "another run holds the sound device";
        return nullptr;
    }
    Close();
    const char* chosen = SDL_getenv("SDL_AUDIODRIVER");
    if (chosen && SDL_strcmp(chosen, "dummy") == 0) {
        std::string ignored;
        EnsureOpen(ignored);
        error = "the dummy audio driver plays nothing";
        return nullptr;
    }
    if (!Open(nullptr, error)) {
        std::string ignored;
        EnsureOpen(ignored);
        return nullptr;
    }
    std::unique_ptr<Mixer> mixer(new Mixer());
    Mix_SetPostMix(AfterMix, mixer.get());
    return mixer;
}

bool Mixer::EnsureOpen(std::string& error) {
    if (Opened() != State::Closed) return true;
    return Open("dummy", error);
}

void Mixer::Close() {
    if (Opened() == State::Decoder) CloseAudio();
}

double Mixer::playedSeconds() const {
    return double(playedBytes_.load(std::memory_order_relaxed)) / kBytesPerFrame / kFrequency;
}

bool Mixer::CheckHeader(std::string_view bytes, std::string& error) {
    std::uint32_t rate = 0;
    unsigned channels = 0;
    double seconds = 0;
    if (bytes.substr(0, 4) == "RIFF") {
        const std::optional<WavHeader> wav = WavHeader::Read(bytes);
        if (!wav) {
            error = "cannot decode sound: not a plain WAV file (integer or float samples, all inside the file)";
            return false;
        }
        rate = wav->sampleRate;
        channels = wav->channels;
        seconds = wav->length();
    } else if (bytes.substr(0, 4) == "OggS") {
        const std::optional<OggHeader> ogg = OggHeader::Parse(bytes, error);
        if (!ogg) {
            error = "cannot decode sound: " + error;
            return false;
        }
        rate = ogg->sampleRate;
        channels = ogg->channels;
        seconds = ogg->length();
    } else {
        error = "cannot decode sound: not a WAV or Ogg Vorbis sound";
        return false;
    }
    if (channels == 0 || channels > 8) {
        error = fmt::format("the sound has {} channels; at most 8 are read", channels);
        return false;
    }
    if (rate < ContentLimits::kLowestSampleRate || rate > ContentLimits::kHighestSampleRate) {
        error = fmt::format("the sound's sample rate is {} Hz; the sound limits allow {} to {} Hz", rate,
                            ContentLimits::kLowestSampleRate, ContentLimits::kHighestSampleRate);
        return false;
    }
    if (seconds > ContentLimits::kSoundSeconds) {
        error = fmt::format("the sound lasts {:.0f} s; the sound limit is {:g} s", seconds, ContentLimits::kSoundSeconds);
        return false;
    }
    return true;
}

Mix_Chunk* Mixer::Decode(const std::string& bytes, std::string& error) {
    // The header is judged first: a decoder told of a tiny sample rate or an endless stream spends gigabytes.
    if (!CheckHeader(bytes, error)) return nullptr;
    if (!EnsureOpen(error)) {
        error = "cannot start the sound decoder: " + error;
        return nullptr;
    }
    SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = in ? Mix_LoadWAV_RW(in, 1) : nullptr;
    if (!chunk) error = std::string("cannot decode sound: ") + Mix_GetError();
    return chunk;
}

void Mixer::SetChannelVolume(int channel, float volume) const {
    Mix_Volume(channel, int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MixLimiter::kHeadroom * MIX_MAX_VOLUME)));
}

double Mixer::Length(const Mix_Chunk& chunk) { return double(chunk.alen) / kBytesPerFrame / kFrequency; }

} // namespace Engine
