// SPDX-License-Identifier: MIT
#include "platform/audio/Mixer.h"

#include "platform/audio/MixLimiter.h"

#include <SDL.h>
#include <SDL_mixer.h>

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

bool Open(const char* driver, std::string& error) {
    if (driver) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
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

} // namespace

bool Mixer::OpenDevice(std::string& error) {
    if (state == State::Device) return true;
    Close();
    const char* chosen = SDL_getenv("SDL_AUDIODRIVER");
    if (chosen && SDL_strcmp(chosen, "dummy") == 0) {
        std::string ignored;
        EnsureOpen(ignored);
        error = "the dummy audio driver plays nothing";
        return false;
    }
    if (!Open(nullptr, error)) {
        std::string ignored;
        EnsureOpen(ignored);
        return false;
    }
    playedBytes = 0;
    deviceLimiter.emplace(kFrequency, kChannels);
    Mix_SetPostMix(AfterMix, nullptr);
    state = State::Device;
    return true;
}

bool Mixer::EnsureOpen(std::string& error) {
    if (state != State::Closed) return true;
    if (!Open("dummy", error)) return false;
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

Mix_Chunk* Mixer::Decode(const std::string& bytes, std::string& error) {
    if (!EnsureOpen(error)) {
        error = "cannot start the sound decoder: " + error;
        return nullptr;
    }
    SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = in ? Mix_LoadWAV_RW(in, 1) : nullptr;
    if (!chunk) error = std::string("cannot decode sound: ") + Mix_GetError();
    return chunk;
}

const MixLimiter* Mixer::limiter() { return deviceLimiter ? &*deviceLimiter : nullptr; }

void Mixer::SetChannelVolume(int channel, float volume) {
    Mix_Volume(channel, int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MixLimiter::kHeadroom * MIX_MAX_VOLUME)));
}

double Mixer::Length(const Mix_Chunk& chunk) { return double(chunk.alen) / kBytesPerFrame / kFrequency; }

} // namespace Engine
